// The table from the keyboard: which card the keys act on, what each key does in
// and out of the player's turn, and what the table says for a screen reader.
#include "HandFixture.h"
#include "hand/TableAnnouncer.h"
#include "hand/TableKeyboard.h"
#include "table/ButtonStats.h"
#include "table/GameSettingMenu.h"
#include "table/TableHeader.h"

namespace rummy::test {

// Puts a `TableKeyboard` and a `TableAnnouncer` over the fixture's real hand. Tests press keys
// through `press`, then read the ring from `highlightedCardId`, the spoken text from the announcer
// and the messages to the server from `requests`.
class KeyboardTest : public HandTest
{
protected:
    std::unique_ptr<TableAnnouncer> announcer;
    std::unique_ptr<TableKeyboard> keys;

    void SetUp() override
    {
        HandTest::SetUp();
        // Both objects take the hand by reference and the keyboard also takes the announcer's
        // pointer, so the order is base fixture, announcer, keyboard.
        announcer = std::make_unique<TableAnnouncer>(*hand);
        keys = std::make_unique<TableKeyboard>(*hand, announcer.get());
    }
    void TearDown() override
    {
        // The reverse of `SetUp`: the keyboard goes before the announcer it points to, and both go
        // before the hand.
        keys.reset();
        announcer.reset();
        HandTest::TearDown();
    }
    bool press(int key, int modifiers = 0) { return keys->keyPressed(key, modifiers); }
    // Empty when nothing has been said yet, since `last()` must not be called on an empty list.
    QString lastSaid() const { return announcer->said().isEmpty() ? QString() : announcer->said().last(); }
    int highlighted() const { return keys->highlightedCardId(); }
    // Play is on and the player's pick has landed: 14 cards, the pick 146 at the end.
    void pickFromTheClosedDeck()
    {
        table->buttonStats()->isGameSarted = true;
        ASSERT_TRUE(press(Qt::Key_D));
        // Waits for the fourteenth card and for the end of the animation, because a card may be
        // counted while it is still moving. The limit of 600 steps turns a pick that never lands
        // into a failure instead of a hang.
        ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished() && hand->handCardCount() == 14; }, 600));
        frames.step();
        // Forgets the pick's own messages, so a test that counts requests afterwards starts from
        // zero.
        requests.sent.clear();
    }
    // Reaches the card by key presses alone, from the first card rightwards. Fourteen cards need
    // 13 steps, so the limit of 20 covers a full hand and still ends when the id is not in it. The
    // presses speak too, so `lastSaid` changes on the way.
    void highlightCard(int id)
    {
        press(Qt::Key_Home);
        for (int i = 0; i < 20 && highlighted() != id; ++i)
            press(Qt::Key_Right);
        ASSERT_EQ(highlighted(), id);
    }
};

TEST_F(KeyboardTest, ArrowsWalkTheHandAsDrawnAndSayEachCard)
{
    dealThirteen();
    EXPECT_EQ(highlighted(), -1) << "no ring before the keyboard is used";
    // The hand: [32 33 34 35] [36 37 38 39] [40 41 42 43] [44].
    struct Step { int key; int card; const char* said; };
    // Left and Right cross group borders: Left from 44 gives 43. Up and Down go to the first card
    // of the neighbouring group and keep no column: Up from 41, the second card of its group,
    // gives 36 and not 37. At either end the ring stays, the key still counts as used and the card
    // is said again.
    const Step steps[] = {
        {Qt::Key_Right, 32, "6 of clubs"},   {Qt::Key_Right, 33, "5 of clubs"},  {Qt::Key_Left, 32, "6 of clubs"},
        {Qt::Key_Left, 32, "6 of clubs"},    {Qt::Key_Down, 36, "3 of diamonds"}, {Qt::Key_Down, 40, "6 of diamonds"},
        {Qt::Key_Right, 41, "10 of diamonds"}, {Qt::Key_Up, 36, "3 of diamonds"}, {Qt::Key_Up, 32, "6 of clubs"},
        {Qt::Key_Up, 32, "6 of clubs"},      {Qt::Key_End, 44, "5 of spades"},    {Qt::Key_Right, 44, "5 of spades"},
        {Qt::Key_Left, 43, "2 of clubs"},    {Qt::Key_Home, 32, "6 of clubs"},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(press(s.key));
        EXPECT_EQ(highlighted(), s.card) << "key " << s.key;
        EXPECT_EQ(lastSaid(), QString::fromLatin1(s.said));
    }
}

TEST_F(KeyboardTest, SpaceSelectsTheHighlightedCardAsATapDoes)
{
    dealThirteen();
    EXPECT_FALSE(press(Qt::Key_Space)) << "nothing highlighted: the key is not the table's";
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_TRUE(find(33)->isSelected());
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(lastSaid(), QStringLiteral("5 of clubs, selected"));
    // Space is a toggle on the same highlighted card, so the second press takes the selection and
    // the counter back to zero.
    press(Qt::Key_Space);
    EXPECT_FALSE(find(33)->isSelected());
    EXPECT_EQ(counter(), 0);
}

TEST_F(KeyboardTest, DeckKeysPickThroughTheDeckTapsAndSayTheRefusal)
{
    dealThirteen(false);
    // A refused pick still returns true: the key belongs to the table even when its action is not
    // allowed, and the refusal is spoken.
    EXPECT_TRUE(press(Qt::Key_D));
    EXPECT_TRUE(press(Qt::Key_O));
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 0) << "out of turn";
    EXPECT_EQ(lastSaid(), QStringLiteral("Please wait for your turn"));

    seat(thirteen(), true);
    EXPECT_TRUE(press(Qt::Key_D));
    const auto picks = requests.of(QStringLiteral("CARD_PICKED"));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_TRUE(picks[0].getBool(QStringLiteral("is_close_deck")));
    // The other deck is tried on purpose: the limit is one pick a turn over both decks, so the
    // count stays at 1.
    press(Qt::Key_O);
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 1) << "one pick a turn";
    EXPECT_EQ(lastSaid(), QStringLiteral("You have already picked card"));
}

TEST_F(KeyboardTest, SystemShortcutsAreNotTheTables)
{
    dealThirteen();
    // D and Right both work without a modifier, as other tests show, so the false result here
    // comes from the modifier alone.
    for (int modifier : {int(Qt::ControlModifier), int(Qt::AltModifier), int(Qt::MetaModifier)}) {
        EXPECT_FALSE(press(Qt::Key_D, modifier));
        EXPECT_FALSE(press(Qt::Key_Right, modifier));
    }
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 0);
    EXPECT_FALSE(press(Qt::Key_X)) << "an unused key goes on to the rest of the window";
}

TEST_F(KeyboardTest, APickMovesTheRingToTheNewCardAndIsSaid)
{
    dealThirteen();
    press(Qt::Key_Right);
    pickFromTheClosedDeck();
    // The ring stood on 32 before the pick, so this shows that it moved to the new card.
    EXPECT_EQ(highlighted(), 146);
    EXPECT_TRUE(announcer->said().contains(QStringLiteral("You picked 7 of hearts")));
}

TEST_F(KeyboardTest, EnterDiscardsTheHighlightedCardOnlyOnceThePickIsIn)
{
    dealThirteen();
    table->buttonStats()->isGameSarted = true;
    highlightCard(37);
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0) << "13 cards: nothing to discard yet";
    EXPECT_EQ(lastSaid(), QStringLiteral("Pick a card first, in your turn"));

    pickFromTheClosedDeck();
    // Another card picked out with Space does not change which card Enter throws.
    highlightCard(32);
    press(Qt::Key_Space);
    highlightCard(37);
    EXPECT_TRUE(press(Qt::Key_Enter));
    const auto finish = requests.of(QStringLiteral("PLAYER_TURN_FINISH"));
    ASSERT_EQ(finish.size(), 1);
    // The card travels as JSON text with its id first. The comma after the number keeps 37 from
    // matching a longer id such as 370.
    EXPECT_TRUE(finish[0].getText(QStringLiteral("discarded_card")).startsWith(QStringLiteral("{\"id\":37,")));
    EXPECT_FALSE(finish[0].getBool(QStringLiteral("is_declare")));
    EXPECT_EQ(hand->handCardCount(), 13);
    EXPECT_FALSE(find(32)->isSelected());
    EXPECT_EQ(lastSaid(), QStringLiteral("You discarded 7 of clubs"));
    // The thrown card's neighbour takes the ring where it stood.
    press(Qt::Key_Right);
    // With 37 gone its group reads 36, 38, 39, so Right lands on 38 and the ring has not gone back
    // to the start of the hand.
    EXPECT_EQ(highlighted(), 38);
}

TEST_F(KeyboardTest, EnterOutOfTurnSendsNothing)
{
    dealThirteen();
    pickFromTheClosedDeck();
    // The same fourteen cards are seated again with the turn taken away. The card count would
    // allow a discard, so the missing turn is the only thing left to stop Enter.
    seat(thirteen() << card(146, "HEART", 7, 3), false);
    frames.step();
    highlightCard(37);
    press(Qt::Key_Return);
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0);
}

TEST_F(KeyboardTest, GroupAndSortFollowTheirButtons)
{
    QList<CardModel> dealt = thirteen();
    // One shared group id makes the row a single group of thirteen, the state in which sorting is
    // offered.
    for (CardModel& c : dealt)
        c.groupId = 0;
    seat(dealt);
    hand->StartDealing(dealt);
    table->buttonStats()->isGameSarted = true;
    frames.step();

    EXPECT_TRUE(press(Qt::Key_G));
    EXPECT_EQ(lastSaid(), QStringLiteral("Select two or more cards to group"));
    EXPECT_EQ(rowIds().size(), 1);

    ASSERT_TRUE(table->buttonStats()->sortVisible()) << "a hand of one group of 13 sorts";
    EXPECT_TRUE(press(Qt::Key_S));
    EXPECT_EQ(rowIds().size(), 3) << "clubs, diamonds and spades";
    frames.step();
    EXPECT_FALSE(table->buttonStats()->sortVisible());
    // Kept because the next presses must not change the row: S is refused now that the hand has
    // three groups, and the later grouping is measured against this number.
    const int groupsAfterSort = int(rowIds().size());
    press(Qt::Key_S);
    EXPECT_EQ(lastSaid(), QStringLiteral("Sorting is for the hand as it was dealt"));

    highlightCard(40);
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    // Sorting has changed the order, so the id of the card to the right of 40 is read from the
    // ring instead of being written down.
    const int second = highlighted();
    EXPECT_TRUE(press(Qt::Key_G));
    // The two cards leave their places and form a new last group, while the groups they came from
    // still have cards: 3 + 1 = 4.
    EXPECT_EQ(rowIds().size(), groupsAfterSort + 1);
    EXPECT_EQ(rowIds().last(), (QList<int>{40, second}));
    EXPECT_EQ(lastSaid(), QStringLiteral("Grouped"));
}

TEST_F(KeyboardTest, FinishKeyDragsTheHighlightedCardToFinishAfterTheQuestion)
{
    dealThirteen();
    highlightCard(44);
    // With thirteen cards the key is still taken, but no question is raised and nothing is sent.
    EXPECT_TRUE(press(Qt::Key_F));
    EXPECT_FALSE(ui.alert) << "13 cards: no show yet";

    pickFromTheClosedDeck();
    highlightCard(146);
    EXPECT_TRUE(press(Qt::Key_F));
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Are you sure you want to place the show?"));
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0) << "nothing goes before the answer";
    // Only the answer sends the finish message, this time with `is_declare` true, where a plain
    // discard sends false. It also starts the declare countdown and leaves no drag open.
    ui.pressAccept();
    const auto finish = requests.of(QStringLiteral("PLAYER_TURN_FINISH"));
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish[0].getBool(QStringLiteral("is_declare")));
    EXPECT_TRUE(finish[0].getText(QStringLiteral("discarded_card")).startsWith(QStringLiteral("{\"id\":146,")));
    EXPECT_TRUE(hand->declareCountdownRunning());
    EXPECT_FALSE(hand->dragging());
}

TEST_F(KeyboardTest, FinishKeyRefusedQuestionKeepsTheHand)
{
    dealThirteen();
    pickFromTheClosedDeck();
    highlightCard(146);
    press(Qt::Key_F);
    ASSERT_TRUE(ui.alert);
    // Refusing undoes the move: nothing is sent, all fourteen cards stay and the card's picture is
    // shown again.
    ui.pressReject();
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0);
    EXPECT_EQ(hand->handCardCount(), 14);
    EXPECT_TRUE(find(146)->pictureShown());
}

TEST_F(KeyboardTest, EscapeClosesTheTopPopUpThenTheNext)
{
    GameSettingMenu* menu = table->tableHeader()->menu();
    bool historyOpen = true;
    // Each entry pairs a test for being open with a way to close it, topmost first. Escape closes
    // the first open one only, so with both open the menu goes on the first press and the history
    // on the second.
    keys->setPopUps({{[menu] { return menu->isVisible(); }, [menu] { menu->hide(); }},
                     {[&] { return historyOpen; }, [&] { historyOpen = false; }}});
    menu->toggle();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(historyOpen) << "one pop-up a press";
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_FALSE(historyOpen);
    EXPECT_FALSE(press(Qt::Key_Escape)) << "nothing open: Escape goes on to the window";
}

TEST_F(KeyboardTest, TheTurnIsSaidOnceAsItComes)
{
    dealThirteen();
    table->buttonStats()->isGameSarted = true;
    frames.step(3);
    ASSERT_FALSE(hand->turnPrompt().isEmpty());
    // Several frames have passed with the prompt standing, and it may still be said only once.
    EXPECT_EQ(announcer->said().count(hand->turnPrompt()), 1);
    EXPECT_TRUE(hand->turnPrompt().startsWith(QStringLiteral("Your turn")));
    pickFromTheClosedDeck();
    frames.step(3);
    EXPECT_EQ(lastSaid(), QStringLiteral("You picked 7 of hearts")) << "no second prompt over the pick";

    // The turn passes and comes back: said again.
    seat(thirteen(), false);
    // Clears the round while the turn is off, so the deal that follows is a new turn and not the
    // old one going on.
    hand->ResetGameplay();
    frames.step(3);
    seat(thirteen(), true);
    hand->StartDealing(thirteen());
    frames.step(3);
    int turns = 0;
    for (const QString& s : announcer->said())
        turns += s.startsWith(QStringLiteral("Your turn")) ? 1 : 0;
    // One for each of the two turns. They are counted by their opening words, so the rest of the
    // prompt may differ.
    EXPECT_EQ(turns, 2);
}

TEST_F(KeyboardTest, TheOthersPicksAndDiscardsAreSaid)
{
    dealThirteen(false);
    const QString name = table->playerHolder()->visibleSeatOf(kPlayer0Token)->fullName();
    ASSERT_FALSE(name.isEmpty());
    struct Case { const char* event; const char* field; bool closeDeck; bool declare; QString said; };
    // Every event carries the 4 of clubs, but only the open pick and the plain discard may name
    // it. For a closed deck pick or a show the sentence leaves the card out, so the table does not
    // tell a listener what was taken or put down.
    const Case cases[] = {
        {"CARD_PICKED", "picked", false, false, name + " took the 4 of clubs"},
        {"CARD_PICKED", "picked", true, false, name + " picked from the closed deck"},
        {"PLAYER_TURN_FINISH", "discarded", false, false, name + " discarded the 4 of clubs"},
        {"PLAYER_TURN_FINISH", "discarded", false, true, name + " placed a show"},
    };
    for (const Case& c : cases) {
        // Starts from the player's own turn event and switches that turn off, so that the move
        // belongs to the other player.
        QJsonObject e = ownTurn();
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
        set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/") + QLatin1String(c.field),
            QJsonObject{{"auth_token", kPlayer0Token}, {"cardModel", json(card(5, "CLUB", 4))}, {"closeDeck", c.closeDeck},
                        {"declare", c.declare}});
        e[QStringLiteral("eventType")] = QLatin1String(c.event);
        table->isAnimRun = true; // past the deal
        feed(e);
        EXPECT_EQ(lastSaid(), c.said) << c.event;
        // Lets the frames run on before the next event is fed in.
        frames.step(30);
    }
}

TEST_F(KeyboardTest, TheSameSentenceTwiceIsPublishedTwice)
{
    int changes = 0;
    QObject::connect(announcer.get(), &TableAnnouncer::textChanged, [&] { ++changes; });
    announcer->say(QStringLiteral("Grouped"));
    const int once = changes;
    announcer->say(QStringLiteral("Grouped"));
    // The text ends up the same both times, so the second call has to raise a change of its own.
    // At least one more signal is asked for, not an exact number.
    EXPECT_GT(changes, once) << "a screen reader reads a name only when it changes";
    EXPECT_EQ(announcer->text(), QStringLiteral("Grouped"));
}

} // namespace rummy::test
