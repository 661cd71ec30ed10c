// The checked parse of amounts sent or typed as text, and their rounding.
#include "foundation/GameListModel.h"
#include "foundation/Money.h"

#include <gtest/gtest.h>

using namespace rummy;

TEST(Money, RoundsHalvesToEvenAsTheDecimalTextWasWritten)
{
    // The second column is the number of decimals kept. At 0 places 2.5 and -2.5 go to the even 2
    // and -2, while 160.4 is no half and simply goes down.
    const struct
    {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {2.675, 2, 2.68}, {2.665, 2, 2.66}, {0.125, 2, 0.12}, {-5, 2, -5},   {123456789.01, 2, 123456789.01},
        {99999.995, 2, 100000}, {2.5, 0, 2}, {3.5, 0, 4},     {160.4, 0, 160}, {-2.5, 0, -2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Money::roundHalfEven(c.value, c.places), c.rounded) << c.value;
}

TEST(Money, TextIsParsedWithACheck)
{
    // Spaces around the number and a minus sign pass. A comma is neither a decimal point nor a
    // separator, and forms that C's own parser takes, such as "inf", "0x10" and "1e5", give no
    // value.
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"100", 100.0}, {"12.5", 12.5}, {" 7 ", 7.0}, {"-3", -3.0}, {"0.10", 0.1},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1e5", std::nullopt}, {"12,5", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1.2.3", std::nullopt}, {"0x10", std::nullopt},
        {"₹10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::parse(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(GameListModel, EntryFeeAsANumber)
{
    GameListModel g;
    g.entry_fee = "10.125";
    // The fee is rounded to two places, and 10.125 is an exact half, so it goes to the even 10.12.
    EXPECT_DOUBLE_EQ(*g.getEntryFeesInNumericFormat(), 10.12);
    g.entry_fee = "50";
    EXPECT_DOUBLE_EQ(*g.getEntryFeesInNumericFormat(), 50.0);
    g.entry_fee = "n/a";
    // A fee that is no number gives an empty result and not 0, so callers have to test it before
    // dereferencing.
    EXPECT_FALSE(g.getEntryFeesInNumericFormat());
}

TEST(Money, TypedWholeAmountsAreCheckedWithinThirtyTwoBits)
{
    struct Case { const char* text; std::optional<qint32> value; };
    // A leading zero does not mean octal: "0150" is 150, not 104. 2147483648 is one past the
    // largest value and is refused instead of wrapping. Digits of other scripts are refused too.
    const Case cases[] = {
        {"150", 150},          {" 150 ", 150},   {"+150", 150},      {"0150", 150},
        {"-5", -5},            {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt},  {"+", std::nullopt}, {"12.5", std::nullopt}, {"1e3", std::nullopt},
        {"12ab", std::nullopt}, {"1 000", std::nullopt}, {"٣٠٠", std::nullopt},
    };
    for (const Case& c : cases) {
        // The reason starts empty for each row, so one left by an earlier failure cannot count for
        // this text.
        QString why;
        const auto parsed = rummy::Money::parseWhole(QString::fromUtf8(c.text), &why);
        EXPECT_EQ(parsed, c.value) << c.text;
        EXPECT_EQ(why.isEmpty(), c.value.has_value()) << c.text;
    }
}

