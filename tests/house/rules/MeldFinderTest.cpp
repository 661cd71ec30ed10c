#include "CardText.h"
#include "house/rules/Deck.h"
#include "house/rules/MeldFinder.h"
#include "house/rules/Rng.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace house;
using house::test::cards;

namespace {

struct FinderCase {
    const char* hand;
    int wildRank;
    bool valid;
    int deadwood;
};

class Finder : public ::testing::TestWithParam<FinderCase> {};

TEST_P(Finder, FindsTheLeastDeadwood)
{
    const FinderCase& c = GetParam();
    const Arrangement a = MeldFinder::best(cards(QString::fromLatin1(c.hand)), c.wildRank);
    EXPECT_EQ(a.check.valid, c.valid) << c.hand;
    EXPECT_EQ(a.check.deadwood, c.deadwood) << c.hand;
}

INSTANTIATE_TEST_SUITE_P(Hands, Finder, ::testing::Values(
    // a shuffled valid hand
    FinderCase{"D9 S2 H5 C12 S1 J0 C9 H12 S3 S9 D12 H7 S12", 4, true, 0},
    // jokers left over go into a sequence
    FinderCase{"S1 S2 S3 H5 H6 H7 D9 C9 S9 C11 C12 J0 J0", 4, true, 0},
    // a cut joker completes the second sequence
    FinderCase{"S1 S2 S3 H5 D4 H7 D9 C9 S9 C11 C12 C13 H8", 4, true, 0},
    // two decks: one seven runs in spades, its twin makes the set
    FinderCase{"S5 S6 S7 S7 S8 S9 H7 D7 C2 C3 C4 H13 D13", 11, false, 20},
    // no sequence at all: everything counts, capped
    FinderCase{"S1 H3 D5 C7 S9 H11 D13 C2 S4 H6 D8 C10 S12", 0, false, 80}));

// Any hand: the groups hold every card once and the check agrees with the validator.
TEST(FinderHands, GroupsCoverTheHand)
{
    Rng rng(99);
    for (int round = 0; round < 200; ++round) {
        CardList deck = Deck::build(2);
        rng.shuffle(deck);
        const CardList hand = deck.mid(0, 13 + round % 2);
        const int wild = 1 + round % 13;
        const Arrangement a = MeldFinder::best(hand, wild);
        QSet<int> seen;
        for (const CardList& g : a.groups())
            for (const Card& c : g)
                EXPECT_TRUE(!seen.contains(c.id)) << "card twice: " << cardText(c).toStdString();
        for (const CardList& g : a.groups())
            for (const Card& c : g)
                seen.insert(c.id);
        EXPECT_EQ(seen.size(), hand.size());
        const HandCheck again = MeldValidator::check(a.groups(), wild);
        EXPECT_EQ(again.valid, a.check.valid);
        EXPECT_EQ(again.deadwood, a.check.deadwood);
        for (int i = 0; i < a.melds.size(); ++i)
            EXPECT_NE(MeldValidator::classify(a.melds[i], wild), MeldKind::Invalid);
    }
}

}  // namespace
