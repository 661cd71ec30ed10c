#include "CardText.h"
#include "house/rules/MeldValidator.h"

#include <gtest/gtest.h>

using namespace house;
using house::test::cards;
using house::test::groups;

namespace {

struct MeldCase {
    const char* cards;
    int wildRank;
    MeldKind kind;
};

class MeldKinds : public ::testing::TestWithParam<MeldCase> {};

TEST_P(MeldKinds, Classify)
{
    const MeldCase& c = GetParam();
    EXPECT_EQ(MeldValidator::classify(cards(QString::fromLatin1(c.cards)), c.wildRank), c.kind) << c.cards;
}

constexpr MeldKind Pure = MeldKind::PureSequence;
constexpr MeldKind Impure = MeldKind::ImpureSequence;
constexpr MeldKind Set = MeldKind::Set;
constexpr MeldKind Bad = MeldKind::Invalid;

INSTANTIATE_TEST_SUITE_P(Rules, MeldKinds, ::testing::Values(
    // pure sequences; aces low and high, never round the corner
    MeldCase{"S1 S2 S3", 9, Pure},
    MeldCase{"S12 S13 S1", 9, Pure},
    MeldCase{"S10 S11 S12 S13 S1", 9, Pure},
    MeldCase{"S13 S1 S2", 9, Bad},
    MeldCase{"S12 S13 S1 S2", 9, Bad},
    MeldCase{"S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13", 0, Pure},
    MeldCase{"S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13 S1", 0, Pure},
    MeldCase{"H3 H5 H4", 9, Pure},
    MeldCase{"H4 H5 H6 H7", 5, Pure},          // a wild card at its own place keeps it pure
    MeldCase{"H4 H5 D6", 9, Bad},               // mixed suits
    MeldCase{"H4 H6 H8", 9, Bad},
    MeldCase{"H4 H5", 9, Bad},                  // too short
    // impure sequences: printed and cut jokers fill gaps and ends
    MeldCase{"H4 J0 H6", 9, Impure},
    MeldCase{"H4 D5 H6", 5, Impure},
    MeldCase{"C9 C10 J0 J0", 5, Impure},
    MeldCase{"S7 J0 J0", 5, Impure},           // a set or a run: counts as the run
    MeldCase{"C9 J0 J0 C13", 5, Bad},           // three gaps, two jokers
    MeldCase{"S12 S13 J0", 9, Impure},
    MeldCase{"S1 S2 J0", 9, Impure},
    MeldCase{"S13 J0 S2", 9, Bad},              // would go round the corner
    MeldCase{"H4 H4 J0", 9, Bad},               // same card twice in a run
    MeldCase{"J0 J0 D5", 5, Impure},            // jokers only
    // sets: distinct suits, 3 or 4 cards, no duplicate from the second deck
    MeldCase{"S7 H7 D7", 9, Set},
    MeldCase{"S7 H7 D7 C7", 9, Set},
    MeldCase{"S7 H7 J0", 9, Set},
    MeldCase{"S7 H7 D5", 5, Set},
    MeldCase{"S7 S7 D7", 9, Bad},
    MeldCase{"S7 S7 D7 J0", 9, Bad},
    MeldCase{"S7 H7 D7 C7 J0", 9, Bad},         // five cards
    MeldCase{"S7 H8 D7", 9, Bad},
    MeldCase{"S5 H5 D5", 5, Impure},            // all wild: a meld either way
    // a printed joker cut: aces are wild
    MeldCase{"H4 S1 H6", 1, Impure},
    MeldCase{"D1 D2 D3", 1, Pure},
    MeldCase{"S9 H9 C1", 1, Set}));

TEST(MeldRules, PointsOfCards)
{
    const CardList c = cards("S1 H13 D12 C11 S10 H9 D2 J0 C5");
    const int expected[] = {10, 10, 10, 10, 10, 9, 2, 0, 0};
    for (int i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].points(5), expected[i]) << cardText(c[i]);
}

TEST(MeldRules, WildRankOfTheCut)
{
    EXPECT_EQ(MeldValidator::wildRankFor(cards("J0").first()), 1);
    EXPECT_EQ(MeldValidator::wildRankFor(cards("H7").first()), 7);
}

struct HandCase {
    QStringList groups;
    int wildRank;
    bool valid;
    int deadwood;
};

class HandChecks : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandChecks, Check)
{
    const HandCase& c = GetParam();
    const HandCheck check = MeldValidator::check(groups(c.groups), c.wildRank);
    EXPECT_EQ(check.valid, c.valid) << c.groups.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(check.deadwood, c.deadwood) << c.groups.join(QLatin1String(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rules, HandChecks, ::testing::Values(
    // pure + impure + two sets
    HandCase{{"S1 S2 S3", "H5 J0 H7", "D9 C9 S9", "C12 H12 D12 S12"}, 4, true, 0},
    // two pure sequences, the rest a set
    HandCase{{"S1 S2 S3 S4", "H5 H6 H7", "D9 C9 S9", "C11 C12 C13"}, 4, true, 0},
    // a pure sequence, but no second sequence: all but the pure sequence count
    HandCase{{"S1 S2 S3", "D9 C9 S9", "C12 H12 D12", "H2 D6 C7 C8"}, 4, false, 27 + 30 + 23},
    // two impure sequences and no pure one: every card counts, capped at 80
    HandCase{{"S1 J0 S3", "H5 J0 H7", "D9 C9 S9", "C12 H12 D12 S12"}, 4, false, 80},
    HandCase{{"S2 J0 S3", "H2 J0 H3", "D2 C2 S2", "C3 H3 D3 S4"}, 9, false, 29},
    // rules met, one stray group counts alone
    HandCase{{"S1 S2 S3", "H5 J0 H7", "D9 C9 S9", "C12 H13 D3 S6"}, 4, false, 29},
    // a duplicate in a set spoils only that group
    HandCase{{"S1 S2 S3", "H5 H6 H7", "D9 D9 S9", "C12 H12 D12 S12"}, 4, false, 27},
    // a joker left alone counts nothing but still stops the show
    HandCase{{"S1 S2 S3", "H5 H6 H7", "D9 C9 S9", "C12 H12 D12 S12", "J0"}, 4, false, 0}));

}  // namespace
