// Each group's kind and the hand's count, from a table of hands.
#include "MeldText.h"

#include <gtest/gtest.h>

using namespace rummy::melds;
using rummy::melds::test::group;
using rummy::melds::test::hand;

namespace {

constexpr GroupKind Pure = GroupKind::PureSequence;
constexpr GroupKind Seq = GroupKind::Sequence;
constexpr GroupKind Set = GroupKind::Set;
constexpr GroupKind Bad = GroupKind::Invalid;

struct GroupCase
{
    const char* cards;
    GroupKind kind;
};
void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.cards; }

class Groups : public ::testing::TestWithParam<GroupCase>
{};

TEST_P(Groups, AreJudgedAsTheTableSays)
{
    EXPECT_EQ(int(GroupJudge::judge(group(GetParam().cards))), int(GetParam().kind)) << GetParam().cards;
}

INSTANTIATE_TEST_SUITE_P(Rules, Groups, ::testing::Values(
    // pure sequences, in any order as dealt
    GroupCase{"S4 S5 S6", Pure},
    GroupCase{"H9 H7 H8 H10", Pure},
    GroupCase{"S1 S2 S3", Pure},                         // ace low
    GroupCase{"D12 D13 D1", Pure},                       // ace high
    GroupCase{"C10 C11 C12 C13 C1", Pure},
    GroupCase{"S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13", Pure},
    GroupCase{"S13 S1 S2", Bad},                         // never round the corner
    GroupCase{"H12 H13 H1 H2", Bad},
    GroupCase{"H4 H5 D6", Bad},                          // two suits
    GroupCase{"H4 H6 H7", Bad},                          // a gap and no joker
    GroupCase{"H4 H5", Bad},                             // two cards are no meld
    GroupCase{"S8", Bad},
    // the wild rank in its own suit and place keeps a sequence pure
    GroupCase{"S6 S7* S8", Pure},
    GroupCase{"S7* S8 S9", Pure},
    GroupCase{"S7* S8* S9*", Pure},                      // two decks' wild cards at their places
    GroupCase{"S1* S2* S3", Pure},                       // a printed joker cut: aces wild
    GroupCase{"S4 S5 J0", Seq},                          // a printed joker never does
    // impure sequences: jokers fill gaps and ends
    GroupCase{"S7* S9 S10", Seq},                        // the wild 7 stands for the 8 (or the jack)
    GroupCase{"S6 S7* S9", Bad},                         // a 7 and an 8 missing, one joker
    GroupCase{"H4 J0 H6", Seq},
    GroupCase{"H4 D7* H6", Seq},                         // another suit's wild card
    GroupCase{"C9 C10 J0 J0", Seq},
    GroupCase{"S12 S13 J0", Seq},
    GroupCase{"J0 S2 S3", Seq},
    GroupCase{"S13 J0 S2", Bad},                         // would go round the corner
    GroupCase{"C9 J0 J0 C13", Bad},                      // three gaps, two jokers
    GroupCase{"H4 H4 J0", Bad},                          // the same card twice in a run
    GroupCase{"J0 J0 J0", Seq},                          // jokers alone
    GroupCase{"J0 D7* C7*", Seq},
    GroupCase{"S7 J0 J0", Seq},                          // a run or a set: counts as the run
    // sets: one rank, different suits, three or four cards
    GroupCase{"S7 H7 D7", Set},
    GroupCase{"S7 H7 D7 C7", Set},
    GroupCase{"S1 H1 C1", Set},
    GroupCase{"S7 H7 J0", Set},
    GroupCase{"S7 H7 D4*", Set},
    GroupCase{"S7 H7 D7 J0", Set},
    GroupCase{"S7 H7 D7 C7 J0", Bad},                    // five cards
    GroupCase{"S7 H7 C7 D7 S7", Bad},
    GroupCase{"S7 S7 D7", Bad},                          // two decks' identical cards
    GroupCase{"S7 H7 S7 J0", Bad},
    GroupCase{"S7 H7 D8", Bad},
    GroupCase{"S7 H8 J0", Bad}));

struct HandCase
{
    const char* name;
    const char* groups;
    int points;
    bool validShow;
};
void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class Hands : public ::testing::TestWithParam<HandCase>
{};

TEST_P(Hands, CountAndShowAsTheTableSays)
{
    const HandVerdict v = HandJudge::judge(hand(GetParam().groups));
    EXPECT_EQ(v.points, GetParam().points) << GetParam().groups;
    EXPECT_EQ(v.validShow, GetParam().validShow) << GetParam().groups;
}

INSTANTIATE_TEST_SUITE_P(Rules, Hands, ::testing::Values(
    // 13 cards all in melds with a pure and a second sequence
    HandCase{"AllInGroups", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 C2 C3 C4", 0, true},
    HandCase{"TwoPureSequences", "S4 S5 S6 | H9 H10 H11 | D7 C7 S7 | C1 C2 C3 C4", 0, true},
    HandCase{"FourSequences", "S4 S5 S6 | H9 J0 H11 | D6 D7 D8 | C1 C2 C3 C4", 0, true},
    // melded, but no second sequence: all but the pure sequence counts
    HandCase{"SetsNoSecondSequence", "S4 S5 S6 | H2 C2 D2 | D7 C7 S7 | C3 H3 S3 D3", 39, false},
    // no pure sequence: every card counts, sets and impure sequences too
    HandCase{"NoPureSequence", "S4 J0 S6 | H9 J0 H11 | D7 C7 S7 | C1 H1 S1 D1", 80, false},
    HandCase{"NoPureSequenceSmall", "S2 J0 S4 | H2 J0 H4 | D2 C2 S2 | C3 H3 S3 D3", 30, false},
    // with both sequences only the cards in no meld count
    HandCase{"LooseCards", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 D2 | H13 S8", 30, false},
    HandCase{"WildCardsCountNothing", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 D2 | S3* H3*", 12, false},
    HandCase{"ACapOf80", "S1 H13 D12 C11 | S10 H10 D10 | C9 C8 S9 | H1 D13 C12", 80, false},
    // printed jokers alone make the second sequence
    HandCase{"PrintedJokersOnly", "S4 S5 S6 | J0 J0 J0 | D7 C7 S7 | C1 C2 C3 C4", 0, true},
    HandCase{"ImpureOnlyIsNoShow", "S4 J0 S6 | H9 J0 H11 | D7 C7 S7 | C1 C2 J0 C4", 66, false},
    // fourteen cards: a show when one card can go out to the finish slot
    HandCase{"FourteenOneOut", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 C2 C3 C4 | H13", 10, true},
    HandCase{"FourteenFourthInASet", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 H7 | C1 C2 C3 C4", 0, true},
    HandCase{"FourteenTwoLoose", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 C2 C3 | H13 D2", 12, false},
    HandCase{"FourteenLongRunShortened", "S4 S5 S6 S7 | H9 J0 H11 | D7 C7 S7 | C1 C2 C3 C4", 0, true},
    // empty groups (a slot emptied by a drag) change nothing
    HandCase{"EmptyGroups", "S4 S5 S6 | | H9 J0 H11 | D7 C7 S7 | | C1 C2 C3 C4", 0, true},
    HandCase{"TwelveCardsIsNoShow", "S4 S5 S6 | H9 J0 H11 | D7 C7 S7 | C1 C2 C3", 0, false}));

TEST(GroupLabels, NameEachKind)
{
    EXPECT_STREQ(GroupJudge::label(Pure), "Pure sequence");
    EXPECT_STREQ(GroupJudge::label(Seq), "Sequence");
    EXPECT_STREQ(GroupJudge::label(Set), "Set");
    EXPECT_STREQ(GroupJudge::label(Bad), "Invalid");
}

} // namespace
