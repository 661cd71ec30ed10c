// The one formatter: Indian grouping of cash, chips and counts; paise rounding;
// dates and durations as the player reads them, in either language.
#include "foundation/Formatter.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using rummy::Formatter;

namespace {

// The rupee sign takes three bytes in UTF-8; decoding the literal turns it into one character, so
// it compares equal with the formatter's text.
QString u(const char* text) { return QString::fromUtf8(text); }

TEST(Formatter, CashHasTheRupeeSignIndianGroupingAndPaise)
{
    // Rounding has to come before grouping: 99999.995 becomes 100000.00 first, and then its last
    // three digits and the pairs before them give 1,00,000.00. The double nearest to 2.675 lies
    // slightly below it, so rounding the binary value would give 2.67; the expected 2.68 comes
    // from rounding the decimal digits. The sign is chosen after rounding too, which is why -0.004
    // has none.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "₹0.00"},
        {-0.0, "₹0.00"},
        {-0.004, "₹0.00"}, // rounds to zero: no "-₹0.00"
        {0.5, "₹0.50"},
        {999, "₹999.00"},
        {1000, "₹1,000.00"},
        {10000, "₹10,000.00"},
        {99999.99, "₹99,999.99"},
        {100000, "₹1,00,000.00"},
        {1234567.8, "₹12,34,567.80"},
        {10000000, "₹1,00,00,000.00"},   // a crore
        {1234567890123.45, "₹12,34,56,78,90,123.45"},
        {2.675, "₹2.68"},                // paise halves to even, as the text was written
        {2.665, "₹2.66"},
        {0.125, "₹0.12"},
        {99999.995, "₹1,00,000.00"},     // rounding carries into a new group
        {-5, "-₹5.00"},
        {-100000.5, "-₹1,00,000.50"},
    };
    // The value streamed after the check names the failing row, since the rows share one line of
    // code.
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::cash(c.value), u(c.text)) << c.value;
}

TEST(Formatter, ChipsAreWholeAndGroupedTheSameWay)
{
    // Halves go to the even whole number, so 2.5 gives 2 and 3.5 gives 4. -0.4 rounds to zero and
    // drops its sign, as cash does.
    const struct
    {
        double value;
        const char* chips;
        const char* amount;
    } cases[] = {
        {0, "0", "0 chips"},           {2.5, "2", "2 chips"},          {3.5, "4", "4 chips"},
        {999, "999", "999 chips"},     {1000, "1,000", "1,000 chips"}, {100000, "1,00,000", "1,00,000 chips"},
        {12345678, "1,23,45,678", "1,23,45,678 chips"},                {-2500, "-2,500", "-2,500 chips"},
        {-0.4, "0", "0 chips"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formatter::chips(c.value), u(c.chips)) << c.value;
        // The second argument picks the form: false gives the chip figure followed by the word,
        // true gives rupees with paise.
        EXPECT_EQ(Formatter::amount(c.value, false), u(c.amount)) << c.value;
    }
    // The same figure reads differently as cash and as chips.
    EXPECT_EQ(Formatter::amount(100000, true), u("₹1,00,000.00"));
    EXPECT_EQ(Formatter::forGameType(5, "Cash"), u("₹5.00"));
    EXPECT_EQ(Formatter::forGameType(5, "Practice"), u("5 chips"));
    // A lower-case "cash" gets the chip form, so a type sent in other letter case would show
    // without the rupee sign.
    EXPECT_EQ(Formatter::forGameType(5, "cash"), u("5 chips")); // game types match exactly
}

TEST(Formatter, CountsAndPlainNumbers)
{
    EXPECT_EQ(Formatter::count(0), "0");
    EXPECT_EQ(Formatter::count(12), "12");
    EXPECT_EQ(Formatter::count(-1234), "-1,234");
    // The largest qint64 has 19 digits: eight pairs and a final group of three. A detour through
    // double would end in 808 instead of 807, so the count has to be formatted as an integer.
    EXPECT_EQ(Formatter::count(std::numeric_limits<qint64>::max()), "92,23,37,20,36,85,47,75,807");
    // Unlike cash, a plain number is not padded or cut to two places: 0.1 keeps one decimal and
    // 250000 has none.
    EXPECT_EQ(Formatter::number(0.1), "0.1");
    EXPECT_EQ(Formatter::number(0.05), "0.05");
    EXPECT_EQ(Formatter::number(1250.75), "1,250.75");
    EXPECT_EQ(Formatter::number(-0.0), "0");
    EXPECT_EQ(Formatter::number(250000), "2,50,000");
    EXPECT_EQ(Formatter::number(250.5), "250.5");
    EXPECT_EQ(Formatter::number(-3), "-3");
    // The sum is 0.30000000000000004 at full precision, so the formatter has to settle for fewer
    // digits than a double can print.
    EXPECT_EQ(Formatter::number(0.1 + 0.2), "0.3"); // never the double's noise
    // 1e20 is beyond the range of qint64, so whole numbers here cannot be formatted by casting to
    // an integer.
    EXPECT_EQ(Formatter::number(1e20), "10,00,00,00,00,00,00,00,00,000"); // never exponent form
}

TEST(Formatter, AmountsSentAsTextAreCheckedBeforeFormatting)
{
    EXPECT_EQ(Formatter::cashText("150000"), u("₹1,50,000.00"));
    // Spaces around the number are dropped before it is formatted.
    EXPECT_EQ(Formatter::cashText(" 12.5 "), u("₹12.50"));
    EXPECT_EQ(Formatter::cashText("-40"), u("-₹40.00"));
    EXPECT_EQ(Formatter::chipsText("25000"), u("25,000"));
    // Not a number: shown as sent, never as "₹0.00".
    EXPECT_EQ(Formatter::cashText("Free"), "Free");
    EXPECT_EQ(Formatter::cashText(""), "");
    // Exponent form counts as text and not as a billion rupees, in line with Money::parse, which
    // refuses "1e5".
    EXPECT_EQ(Formatter::cashText("1e9"), "1e9");
}

TEST(Formatter, NonFiniteAmountsShowNothing)
{
    // Infinity and NaN have no digits to round or group, so the result is an empty string in both
    // the cash and the chip form.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Formatter::cash(inf), "");
    EXPECT_EQ(Formatter::cash(std::nan("")), "");
    EXPECT_EQ(Formatter::chips(-inf), "");
    EXPECT_EQ(Formatter::amount(inf, false), "");
}

TEST(Formatter, GroupDigitsHandlesSignsAndShortRuns)
{
    // A leading sign is set aside and not counted as a digit. Otherwise the seven characters of
    // "-123456" would be split in the wrong places.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"", ""},       {"7", "7"},          {"123", "123"},         {"1234", "1,234"},
                 {"12345", "12,345"}, {"123456", "1,23,456"}, {"-123456", "-1,23,456"}, {"+1000", "+1,000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::groupDigits(c.in), c.out) << c.in;
}

TEST(Formatter, ServerDatesReadAsDayMonthYearAndTwelveHourClock)
{
    // Midnight and noon are the edge cases of the twelve-hour clock: 00:21 reads 12:21 AM and
    // 12:05 reads 12:05 PM. Day and hour lose their leading zero while minutes keep it, and
    // seconds are dropped. A date without a time stays a date. Month 13 has the right shape but
    // does not exist, so the text comes back as it was.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"2026-12-26 00:21:55", "26 Dec 2026, 12:21 AM"},
        {"2026-12-26 12:05:00", "26 Dec 2026, 12:05 PM"},
        {"2027-01-05 23:59:59", "5 Jan 2027, 11:59 PM"},
        {"2027-01-05 09:07", "5 Jan 2027, 9:07 AM"},
        {"2026-02-03", "3 Feb 2026"},
        {"2027-01-05T09:07:00", "5 Jan 2027, 9:07 AM"},
        {"not a date", "not a date"},
        {"", ""},
        {"2026-13-40 10:00:00", "2026-13-40 10:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::dateText(c.in), c.out) << c.in;
}

TEST(Formatter, ZonedTimesMoveToTheDevicesZone)
{
    // Both sides are converted on the machine that runs the test, so it holds in whatever zone
    // that is. At +05:30, 18:51 UTC would read 27 Dec 2026, 12:21 AM.
    const QDateTime utc(QDate(2026, 12, 26), QTime(18, 51), Qt::UTC);
    EXPECT_EQ(Formatter::dateTime(utc), Formatter::dateTime(utc.toLocalTime()));
    // The ISO text of a UTC time ends in Z. That mark makes dateText convert it, whereas the
    // unmarked times in the table above are shown with the hour they carry.
    EXPECT_EQ(Formatter::dateText(utc.toString(Qt::ISODate)), Formatter::dateTime(utc.toLocalTime()));
}

TEST(Formatter, DurationsInSecondsMinutesAndHours)
{
    // Parts of a unit are cut and not rounded: 59.9 stays 59 s and 3599 stays 59 min. For 1e9
    // seconds, 277777 hours leave 2800 seconds, which is 46 min. Negative and NaN input give 0 s.
    const struct
    {
        double seconds;
        const char* text;
    } cases[] = {{-5, "0 s"},         {0, "0 s"},          {59.9, "59 s"},           {60, "1 min"},
                 {3599, "59 min"},    {3600, "1 h 00 min"}, {3 * 3600 + 5 * 60, "3 h 05 min"},
                 {1e9, "2,77,777 h 46 min"}, {std::nan(""), "0 s"}};
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::duration(c.seconds), c.text) << c.seconds;
}

TEST(Formatter, HindiKeepsIndianGroupingAndNamesMonthsInHindi)
{
    // The spy is attached before the first switch, or that signal would not be counted.
    QSignalSpy changed(&Formatter::instance(), &Formatter::languageChanged);
    Formatter::setLanguage("hi");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Formatter::instance().language(), "hi");
    EXPECT_EQ(Formatter::cash(1234567.5), u("₹12,34,567.50"));
    EXPECT_EQ(Formatter::chips(100000), u("1,00,000"));
    const QString day = Formatter::dateText("2026-12-26 00:21:55");
    // These three checks pin the day, the absence of the English month and the clock figures, and
    // leave the exact Hindi spelling of the month open.
    EXPECT_TRUE(day.startsWith("26 ")) << day.toStdString();
    EXPECT_FALSE(day.contains("Dec")) << day.toStdString();
    EXPECT_TRUE(day.contains("2026, 12:21")) << day.toStdString();
    Formatter::setLanguage("hi"); // no change, no signal
    EXPECT_EQ(changed.count(), 1);
    // The formatter is one shared instance, so this switch also puts English back for later tests
    // that expect "Dec" or "chips". It is a real change from Hindi and brings the second signal.
    Formatter::setLanguage("xx"); // unknown: back to English
    EXPECT_EQ(Formatter::instance().language(), "en");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Formatter::dateText("2026-12-26 00:21:55"), "26 Dec 2026, 12:21 AM");
}

} // namespace
