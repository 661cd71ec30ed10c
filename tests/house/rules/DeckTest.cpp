/*
 * Pins down how decks are built, what the random generator yields and what a seeded deal looks
 * like. The deal tests start a game from a fixed seed, advance it past the toss and compare hands
 * and piles with the expected cards. A change to the generator, the shuffle or the order of
 * dealing therefore shows up here as different cards.
 */
#include "house/rules/Deck.h"
#include "house/rules/RummyGame.h"
#include "house/rules/Rng.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace house;

namespace {

TEST(Decks, OneDeckForTwoSeatsTwoForMore)
{
    EXPECT_EQ(Deck::decksFor(2), 1);
    EXPECT_EQ(Deck::decksFor(4), 2);
    EXPECT_EQ(Deck::decksFor(6), 2);
    for (int decks : {1, 2}) {
        const CardList cards = Deck::build(decks);
        // Each deck is 52 cards and one printed joker, so two decks make 106.
        ASSERT_EQ(cards.size(), 53 * decks);
        QSet<int> ids;
        int jokers = 0;
        for (const Card& c : cards) {
            ids.insert(c.id);
            jokers += c.isPrintedJoker() ? 1 : 0;
        }
        // Ids stay unique across both decks, which keeps two copies of the same card apart.
        EXPECT_EQ(ids.size(), cards.size());
        EXPECT_EQ(jokers, decks);
        EXPECT_EQ(cards.first().id, 1);
    }
    EXPECT_EQ(Deck::tossDeck().size(), 52);
}

// The generator is our own, so a seed means the same numbers everywhere.
TEST(Decks, GeneratorIsPinned)
{
    Rng rng(7);
    EXPECT_EQ(rng.next(), 12923355070828475994ULL);
    EXPECT_EQ(rng.next(), 5142052590334782674ULL);
    EXPECT_EQ(rng.next(), 15488392906492639638ULL);
    Rng bounded(3);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(bounded.below(6), 6u);
}

// Writes the hand in its stored order with the card ids, so a changed deal order fails even when
// the cards are the same.
QString handText(const PlayerView& p)
{
    QStringList out;
    for (const HandCard& hc : p.hand)
        out.append(cardText(hc.card));
    return out.join(QLatin1Char(' '));
}

TEST(Decks, SeededDealIsPinned)
{
    RummyGame game(GameConfig::forVariant(Variant::Points, 2), {QStringLiteral("a"), QStringLiteral("b")}, 42);
    game.start();
    // Three seconds of toss and two of re-arranging end exactly where dealing begins.
    game.advance(5000);
    ASSERT_EQ(game.gameEnum(), QStringLiteral("GAME_DEALING"));
    EXPECT_EQ(cardText(*game.player(0).cutForSeatCard), QStringLiteral("SPADE_3#3"));
    EXPECT_EQ(cardText(*game.player(1).cutForSeatCard), QStringLiteral("CLUB_10#49"));
    // The ten beats the three in the toss, so player 1 starts.
    EXPECT_TRUE(game.player(1).cutForSeatWinner);
    EXPECT_FALSE(game.player(0).cutForSeatWinner);
    EXPECT_EQ(handText(game.player(0)),
              QStringLiteral("CLUB_2#41 JOKER_0#53 HEART_7#20 SPADE_4#4 SPADE_11#11 HEART_5#18 DIAMOND_4#30 "
                             "CLUB_6#45 CLUB_1#40 DIAMOND_5#31 CLUB_9#48 SPADE_12#12 DIAMOND_9#35"));
    EXPECT_EQ(handText(game.player(1)),
              QStringLiteral("SPADE_5#5 HEART_4#17 HEART_11#24 CLUB_7#46 DIAMOND_11#37 HEART_3#16 DIAMOND_1#27 "
                             "CLUB_5#44 HEART_2#15 DIAMOND_12#38 SPADE_1#1 CLUB_10#49 HEART_8#21"));
    EXPECT_EQ(cardText(*game.cutJoker()), QStringLiteral("SPADE_9#9"));
    EXPECT_EQ(game.wildRank(), 9);
    EXPECT_EQ(cardText(game.openDeck().last()), QStringLiteral("HEART_12#25"));
    // 53 cards less 26 in the hands, the cut joker and one open card leave 25.
    EXPECT_EQ(game.closedDeckCount(), 25);
}

TEST(Decks, SixSeatsDealTwoDecks)
{
    QStringList ids;
    for (int i = 0; i < 6; ++i)
        ids.append(QString::number(i));
    RummyGame game(GameConfig::forVariant(Variant::Points, 6), ids, 5);
    game.start();
    game.advance(5000);
    int held = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(game.player(i).hand.size(), 13);
        held += int(game.player(i).hand.size());
    }
    // The six hands hold 78 cards. The added 1 is the cut joker, which lies in neither deck pile.
    EXPECT_EQ(held + game.closedDeckCount() + int(game.openDeck().size()) + 1, 106);
}

}  // namespace
