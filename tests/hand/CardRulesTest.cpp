// Card rules, faces, selection counting and the badge rule.
#include "HandFixture.h"
#include "hand/SortBySuitName.h"

namespace rummy::test {

TEST(CardRules, WhatAScreenReaderSays)
{
    // The card fields are id, suit, rank, group and cut joker flag, so the third row is a 7 of
    // clubs that counts as a joker through its flag.
    struct Row
    {
        CardModel card;
        const char* spoken;
    };
    const Row rows[] = {
        {{1, "HEART", 12}, "Queen of hearts"},
        {{2, "SPADE", 1}, "Ace of spades"},
        {{3, "CLUB", 7, 0, true}, "7 of clubs, joker"},
        {{4, "JOKER", 0}, "Joker"},
        {{5, "DIAMOND", 10}, "10 of diamonds"},
        {{6, "DIAMOND", 14}, "14 of diamonds"}, // out of range: said as sent, never a crash
    };
    for (const Row& r : rows)
        EXPECT_EQ(CardRules::SpokenName(r.card), QString::fromLatin1(r.spoken)) << r.spoken;
}

TEST(CardRules, JokersAndSortKeys)
{
    struct Row
    {
        CardModel card;
        bool printed, joker;
        const char* key;
    };
    // The keys put spades first, then hearts, diamonds, clubs and jokers, as A to E. A cut joker
    // keeps its own suit's key: the heart 5 is a joker but still sorts under B. The lower-case
    // suit is no joker, yet falls to E like any suit that is not matched.
    const Row rows[] = {
        {card(1, "JOKER", 0), true, true, "E"},   {card(2, "JOKER", 7), true, true, "E"},
        {card(3, "HEART", 5, 0, true), false, true, "B"}, {card(4, "SPADE", 1), false, false, "A"},
        {card(5, "DIAMOND", 9), false, false, "C"}, {card(6, "CLUB", 13), false, false, "D"},
        {card(7, "joker", 1), false, false, "E"},
    };
    for (const Row& r : rows) {
        // The sort key is written into the card itself, so each row works on a copy of the
        // constant table entry.
        CardModel c = r.card;
        EXPECT_EQ(CardRules::IsPrintedJoker(c), r.printed) << c.id;
        EXPECT_EQ(CardRules::IsJoker(c), r.joker) << c.id;
        CardRules::SuitValueForSorting(c);
        EXPECT_EQ(c.suitReArrange, QString::fromLatin1(r.key)) << c.id;
    }
}

TEST(CardRules, FaceNamesAndPictures)
{
    EXPECT_EQ(CardRules::FaceName(card(1, "SPADE", 7)), QStringLiteral("SPADE_7"));
    EXPECT_EQ(CardRules::FaceName(card(1, "JOKER", 2)), QStringLiteral("JOKER_2"));
    const CardsHolder faces;
    // A picture path comes back only for a name that exists exactly. Rank 14 and a lower-case suit
    // give an empty string, so a caller can tell that there is no picture.
    EXPECT_EQ(faces.GetSprite(QStringLiteral("SPADE_7")), QStringLiteral("qrc:/rummy/cards/SPADE_7.svg"));
    EXPECT_EQ(faces.GetSprite(QStringLiteral("EMPTY_CARD")), QStringLiteral("qrc:/rummy/cards/EMPTY_CARD.svg"));
    EXPECT_TRUE(faces.GetSprite(QStringLiteral("SPADE_14")).isEmpty());
    EXPECT_TRUE(faces.GetSprite(QStringLiteral("spade_7")).isEmpty());
}

TEST_F(HandTest, TogglingACardTwiceLeavesTheCounterWhereItWas)
{
    dealThirteen();
    // The count is traced through four taps: 1, 2, 1, and then 0, where the stored key disappears.
    tap(32);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(find(32)->IsCardSelected);
    tap(33);
    EXPECT_EQ(counter(), 2);
    // A hidden group button is accepted only while the game has not started.
    EXPECT_TRUE(table->buttonStats()->groupVisible() || !table->buttonStats()->isGameSarted);
    tap(33);
    EXPECT_EQ(counter(), 1);
    tap(32);
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter"))) << "0 is deleted, never stored";
}

TEST_F(HandTest, SelectedCardRisesFortyUnitsInAFifthOfASecond)
{
    dealThirteen();
    tap(32);
    // Halfway through the 0.2 s rise the lift must be between the ends. The next 0.15 s brings the
    // total to 0.25 s, past the end, where it must be exactly 40.
    frames.advance(0.1);
    EXPECT_GT(find(32)->lift(), 0.0);
    EXPECT_LT(find(32)->lift(), 40.0);
    frames.advance(0.15);
    EXPECT_DOUBLE_EQ(find(32)->lift(), 40.0);
    tap(32);
    frames.advance(0.25);
    EXPECT_DOUBLE_EQ(find(32)->lift(), 0.0);
}

TEST_F(HandTest, CutJokerBadgeFollowsTheCardOnlyInPractice)
{
    QJsonObject e = ownTurn();
    feed(e); // Practice
    // Three cases in one hand: a flagged card with a rank gets the badge, a flagged card of rank 0
    // does not, and an unflagged card does not.
    hand->StartDealing({card(1, "HEART", 5, 0, true), card(2, "HEART", 0, 0, true), card(3, "CLUB", 2, 0, false)});
    EXPECT_TRUE(find(1)->cutJokerBadge());
    EXPECT_FALSE(find(2)->cutJokerBadge()) << "rank 0 leaves the badge alone";
    EXPECT_FALSE(find(3)->cutJokerBadge());

    set(e, QStringLiteral("data/gameModel/game_type"), QStringLiteral("Cash"));
    // The game type is fed before the deal because the badge is decided while the hand is built.
    // The card is the same as the first one above, so only the game type can change the result.
    feed(e);
    hand->StartDealing({card(1, "HEART", 5, 0, true)});
    EXPECT_FALSE(find(1)->cutJokerBadge()) << "a cash game never changes the badge";
}

} // namespace rummy::test

namespace rummy::test {

TEST_F(HandTest, ComparersTellEqualCardsApartOnlyById)
{
    // The first two cards share suit and rank and differ only in id. Both comparers must return 0
    // for them, so neither takes the id into account.
    hand->StartDealing({card(1, "HEART", 5), card(2, "HEART", 5), card(3, "CLUB", 9)});
    Card& a = *find(1);
    Card& b = *find(2);
    Card& c = *find(3);
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_LT(a.CompareTo(c), 0);
    EXPECT_GT(c.CompareTo(a), 0);
    EXPECT_EQ(SortBySuitName::Compare(a, c), 0) << "no sort key yet";
    // The suit comparer works on the stored key, which is not filled in by the deal. Once set,
    // hearts have B and clubs have D, so the heart sorts before the club.
    for (Card* x : {&a, &b, &c})
        CardRules::SuitValueForSorting(x->cardModel);
    EXPECT_EQ(SortBySuitName::Compare(a, b), 0);
    EXPECT_LT(SortBySuitName::Compare(a, c), 0);
    EXPECT_GT(SortBySuitName::Compare(c, a), 0);
}

TEST_F(HandTest, ButtonRulesReadTheRealHand)
{
    dealThirteen();
    table->buttonStats()->isGameSarted = true;
    // Thirteen cards in four slots: no Sort; Drop on the own turn before a pick.
    frames.step();
    EXPECT_FALSE(table->buttonStats()->sortVisible());
    EXPECT_TRUE(table->buttonStats()->dropVisible());

    // With every card in group 0 the hand has a single slot, which is when Sort is offered.
    // Sorting splits it into several slots, and the button goes away again.
    QList<CardModel> one = thirteen();
    for (CardModel& c : one)
        c.groupId = 0;
    hand->StartDealing(one);
    // The buttons follow the hand on the next frame, so each change is followed by a step before
    // they are read.
    frames.step();
    EXPECT_TRUE(table->buttonStats()->sortVisible());
    hand->SortCards();
    frames.step();
    EXPECT_FALSE(table->buttonStats()->sortVisible());

    hand->ClosedDeckTap();
    // The pick counts only once its flight has landed. The limit of 600 frames makes a flight that
    // never ends fail the test instead of hanging it.
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    EXPECT_FALSE(table->buttonStats()->dropVisible()) << "picked";
    // Card 146 is the one just picked. With one card selected after a pick, Discard and Finish are
    // on offer; a second selection swaps Discard for Group.
    tap(146);
    frames.step();
    EXPECT_TRUE(table->buttonStats()->discardVisible());
    EXPECT_TRUE(table->buttonStats()->finishVisible());
    tap(32);
    frames.step();
    EXPECT_FALSE(table->buttonStats()->discardVisible()) << "two selected";
    EXPECT_TRUE(table->buttonStats()->groupVisible());
}

} // namespace rummy::test

namespace rummy::test {

// The deck options' folder reaches the cards already in the hand and the decks at once;
// printed jokers and backs keep the one face they have.
TEST_F(HandTest, TheFaceFolderReachesEveryCardShownAtOnce)
{
    dealThirteen();
    // Deals a small hand over the first one before the folder changes, so the new pictures have to
    // reach cards that already exist.
    hand->StartDealing({card(1, "DIAMOND", 5), card(2, "JOKER", 1), card(3, "CLUB", 12)});
    hand->setFaceFolder(QStringLiteral("four/"));
    EXPECT_EQ(find(1)->GetCardSprite(), QStringLiteral("qrc:/rummy/cards/four/DIAMOND_5.svg"));
    EXPECT_EQ(find(2)->GetCardSprite(), QStringLiteral("qrc:/rummy/cards/JOKER_1.svg"));
    EXPECT_EQ(find(3)->GetCardSprite(), QStringLiteral("qrc:/rummy/cards/four/CLUB_12.svg"));
    EXPECT_EQ(hand->cardBackSprite(), QStringLiteral("qrc:/rummy/cards/BACK.svg"));
    // A null string clears the folder, and the path loses its "four/" part.
    hand->setFaceFolder(QString());
    EXPECT_EQ(find(1)->GetCardSprite(), QStringLiteral("qrc:/rummy/cards/DIAMOND_5.svg")) << "and back again";
}

} // namespace rummy::test
