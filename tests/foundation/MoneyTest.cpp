// The one money formatter and the checked parse of amounts sent as text.
#include "foundation/GameListModel.h"
#include "foundation/Money.h"

#include <gtest/gtest.h>

using namespace rummy;

// Pins down how amounts turn into text and back. The formatters take a double and differ in form:
// cash has two decimals, chips none, and rupees only the decimals it needs. The parsers return an
// empty optional for text they refuse, which callers must check before using the value. Tables of
// input and expected result drive most tests, and a failing row names its input.
TEST(Money, CashHasTheSymbolAndTwoDecimals)
{
    // Halves are judged on the decimal digits, not on the stored binary value: 2.675 is stored
    // slightly below the half yet gives 2.68, and 2.665 slightly above it yet gives 2.66. Negative
    // zero loses its sign.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "₹0.00"},          {-0.0, "₹0.00"},         {250.5, "₹250.50"},
        {10, "₹10.00"},        {2.675, "₹2.68"},        {2.665, "₹2.66"}, // halves to even
        {0.125, "₹0.12"},      {-5, "₹-5.00"},          {123456789.01, "₹123456789.01"},
        {99999.995, "₹100000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::cash(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(Money, ChipsAreWholeNumbers)
{
    EXPECT_EQ(Money::chips(10000), "10000");
    // Halves go to the even neighbour here as well, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(Money::chips(2.5), "2");
    EXPECT_EQ(Money::chips(3.5), "4");
    EXPECT_EQ(Money::chips(160.4), "160");
    EXPECT_EQ(Money::forGameType(5, "Cash"), QString::fromUtf8("₹5.00"));
    EXPECT_EQ(Money::forGameType(5, "Practice"), "5");
    EXPECT_EQ(Money::forGameType(5, "cash"), "5"); // exact case only
}

TEST(Money, TextIsParsedWithACheck)
{
    // Spaces around the number are accepted. Exponents, hex, inf and nan are refused, although
    // common number parsers take them, and so are a decimal comma and a currency sign.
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

TEST(Money, TextThatIsNotANumberShowsAsIs)
{
    EXPECT_EQ(Money::cashFromText("12.5"), QString::fromUtf8("₹12.50"));
    EXPECT_EQ(Money::cashFromText("Free"), "Free");
    EXPECT_EQ(Money::cashFromText(""), "");
}

TEST(GameListModel, EntryFeeAsANumber)
{
    GameListModel g;
    g.entry_fee = "10.125";
    // 10.125 lies half way between 10.12 and 10.13 and goes to the even digit.
    EXPECT_DOUBLE_EQ(*g.getEntryFeesInNumericFormat(), 10.12);
    g.entry_fee = "50";
    EXPECT_DOUBLE_EQ(*g.getEntryFeesInNumericFormat(), 50.0);
    g.entry_fee = "n/a";
    EXPECT_FALSE(g.getEntryFeesInNumericFormat());
}

TEST(Money, TypedWholeAmountsAreCheckedWithinThirtyTwoBits)
{
    struct Case { const char* text; std::optional<qint32> value; };
    // The rows sit on both sides of the 32-bit limits: 2147483647 is accepted and 2147483648
    // refused. A plus sign and leading zeros are fine, while a space inside the number and digits
    // outside ASCII are not.
    const Case cases[] = {
        {"150", 150},          {" 150 ", 150},   {"+150", 150},      {"0150", 150},
        {"-5", -5},            {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt},  {"+", std::nullopt}, {"12.5", std::nullopt}, {"1e3", std::nullopt},
        {"12ab", std::nullopt}, {"1 000", std::nullopt}, {"٣٠٠", std::nullopt},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a reason left by one row cannot be taken for the next one's.
        // It must be filled exactly when the parse fails.
        QString why;
        const auto parsed = rummy::Money::parseWhole(QString::fromUtf8(c.text), &why);
        EXPECT_EQ(parsed, c.value) << c.text;
        EXPECT_EQ(why.isEmpty(), c.value.has_value()) << c.text;
    }
}

TEST(Money, WalletFiguresShowInTheirShortestForm)
{
    EXPECT_EQ(rummy::Money::rupees(150), QString::fromUtf8("₹150"));
    EXPECT_EQ(rummy::Money::rupees(150.5), QString::fromUtf8("₹150.5"));
    EXPECT_EQ(rummy::Money::rupees(0.25), QString::fromUtf8("₹0.25"));
    EXPECT_EQ(rummy::Money::rupees(-0.0), QString::fromUtf8("₹0"));
}
