// A Points deal at two seats played from the keyboard alone through the real window
// against the house: D and O pick, the arrows ring a card, Space and G group, S
// sorts, Enter throws the ringed card, F drags it to Finish and Enter answers the
// show question, Tab reaches the Declare button, Escape closes the result and Tab
// reaches Leave. The house holds the hand the client shows after every move, and
// the table's announcements (the turn, the pick, the others' moves, the result) reach assistive
// technology as the name of its live item.
#include "hand/TableAnnouncer.h"
#include "hand/TableKeyboard.h"
#include "table/GameResult.h"
#include "tests/e2e/AccessWalk.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QAccessible>

using namespace rummy;
using rummy::test::GameCase;

namespace {

class KeyboardDeal : public test::GamePlayer<test::WindowRun>
{
protected:
    // What assistive technology reads: at every announcement, the accessible name of
    // the room's live item. (Offscreen has no bridge to carry the name-change events
    // themselves; Qt sends one whenever that name changes.)
    void listen()
    {
        QObject::connect(&client().announcer(), &TableAnnouncer::textChanged, view.get(), [this] {
            QQuickItem* live = test::findItem(view.get(), QStringLiteral("tableAnnouncement"), false);
            QAccessibleInterface* iface = live ? QAccessible::queryAccessibleInterface(live) : nullptr;
            const QString name = iface ? iface->text(QAccessible::Name) : QString();
            if (!name.isEmpty())
                spoken << name;
        });
    }

    void key(int k)
    {
        draw();
        QTest::keyClick(view.get(), Qt::Key(k));
        ++keys;
        frames.step();
    }
    QString focused() const
    {
        QQuickItem* item = view->activeFocusItem();
        return item ? item->objectName() : QString();
    }
    // Tab until the item of that name has the focus; false when a whole round of the
    // window's focus chain did not reach it.
    bool tabTo(const QString& objectName)
    {
        for (int i = 0; i < 80; ++i) {
            if (focused() == objectName)
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    }

    TableKeyboard& tableKeys() { return client().keys(); }
    // Rings a card with the arrows: End, then Left until the card is `fromRight` from the end.
    void ringFromRight(int fromRight)
    {
        key(Qt::Key_End);
        for (int i = 0; i < fromRight; ++i)
            key(Qt::Key_Left);
    }

    // One turn by keys: pick (O on odd turns, D otherwise, D again when the open card
    // is refused), then a move of the turn, then Enter on the ringed card.
    void playTurnByKeys(int turn)
    {
        ASSERT_EQ(clientHand(), houseHand()) << "own turn " << turn;
        if (turn == 0 && client().table().buttonStats()->sortVisible()) {
            key(Qt::Key_S);
            EXPECT_GE(hand().handRow().slotCount(), 2) << "S sorted the hand";
            ++sorts;
        }
        key(turn % 2 == 1 ? Qt::Key_O : Qt::Key_D);
        if (!pump([&] { return hand().handCardCount() == 14 && hand().animationFinished(); }, 1500)) {
            if (ui().isAlertShowing())
                key(Qt::Key_Escape);
            key(Qt::Key_D);
        }
        ASSERT_TRUE(pump([&] { return (hand().handCardCount() == 14 && hand().animationFinished()) || dealOver(); }, 8000))
            << "own turn " << turn << ": no pick reached the hand: " << why();
        if (dealOver())
            return;
        bool seen = false;
        EXPECT_TRUE(houseTook("pick", turn, 14, &seen));
        if (!seen)
            return;
        if (turn == 1) {
            // Two neighbours picked out with Space, grouped with G.
            const int groupsBefore = hand().handRow().slotCount();
            key(Qt::Key_Home);
            key(Qt::Key_Space);
            key(Qt::Key_Right);
            key(Qt::Key_Space);
            key(Qt::Key_G);
            EXPECT_EQ(hand().handRow().slotCount(), groupsBefore + 1) << "G made a group of the two";
            ++groupings;
        }
        if (turn == 0) {
            // A card inside a group: its ring is drawn whole, over its neighbour.
            key(Qt::Key_Home);
            for (int i = 0; i < 6; ++i)
                key(Qt::Key_Right);
            walk(QStringLiteral("own turn"));
            shoot(QStringLiteral("keyboard-ring.png"));
        }
        ringFromRight(turn % 3);
        const int thrown = tableKeys().highlightedCardId();
        ASSERT_GE(thrown, 0);
        key(Qt::Key_Return);
        ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13 || dealOver(); }, 5000));
        EXPECT_TRUE(houseTook("discard", turn, 13, &seen));
        EXPECT_FALSE(seen && houseHand().contains(thrown)) << "own turn " << turn << ": the house still holds " << thrown;
        ++discards;
    }

    // The show: F on the ringed card, Enter to the question, Tab to Declare, Enter.
    void showByKeys()
    {
        key(Qt::Key_D);
        ASSERT_TRUE(pump([&] { return (hand().handCardCount() == 14 && hand().animationFinished()) || dealOver(); }, 8000));
        if (dealOver())
            return;
        ringFromRight(0);
        key(Qt::Key_F);
        ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }, 3000)) << "F asks before the show";
        EXPECT_EQ(ui().alertPopUp().descriptionText(), QStringLiteral("Are you sure you want to place the show?"));
        walk(QStringLiteral("show question"));
        key(Qt::Key_Return);
        ASSERT_TRUE(pump([&] { return hand().declareCountdownRunning() || dealOver(); }, 5000)) << why();
        if (hand().declareCountdownRunning()) {
            walk(QStringLiteral("declare countdown"));
            ASSERT_TRUE(tabTo(QStringLiteral("declareBtn"))) << "Tab never reached Declare; focus on " << focused().toStdString();
            key(Qt::Key_Return);
        }
        ASSERT_TRUE(pump([&] { return dealOver(); }, 10000)) << "the house did not take the show: " << why();
        ++shows;
    }

    // The accessibility walk of what the window shows now, kept for the end.
    void walk(const QString& where)
    {
        frames.advance(0.5);
        draw();
        walkFaults << test::AccessWalk(view.get()).faults(where);
    }

    QStringList spoken;
    QStringList walkFaults;
    int keys = 0, sorts = 0, groupings = 0, discards = 0;
};

TEST_F(KeyboardDeal, APointsDealPlayedWithKeysOnly)
{
    ASSERT_TRUE(load({1280, 720})) << view->errors().value(0).toString().toStdString();
    signInAndSit(GameCase{"KeyboardPoints2", "points", 2, 1});
    if (HasFatalFailure())
        return;
    listen();
    const int tapsBefore = taps;
    int turn = 0;
    QDeadlineTimer deadline(120000);
    while (!dealOver() && !deadline.hasExpired()) {
        if (!pump([&] { return myTurn() || dealOver(); }, 60000))
            break;
        if (dealOver())
            break;
        frames.advance(0.3);
        if (turn == 3) {
            showByKeys();
            break;
        }
        playTurnByKeys(turn++);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(dealOver()) << "the deal did not end: " << why();
    EXPECT_GE(discards, 2) << "turns the house took a pick and a keyboard discard of";
    EXPECT_EQ(groupings, 1);
    EXPECT_EQ(shows, 1) << "the bots ended the deal before the player's show";
    EXPECT_EQ(taps, tapsBefore) << "no pointer input once seated";

    // The result comes up and is said; Escape closes it.
    ASSERT_TRUE(pump([&] { return client().results().result().showing(); }, 15000)) << why();
    ASSERT_TRUE(pump([&] { return spoken.join('\n').contains(QStringLiteral("Result: ")); }, 5000))
        << "said: " << spoken.join(" | ").toStdString();
    walk(QStringLiteral("deal result"));
    shoot(QStringLiteral("keyboard-deal-result.png"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(pump([&] { return !client().results().result().showing(); }, 3000)) << "Escape closes the result";

    // The turn and the pick reached assistive technology as they came.
    EXPECT_TRUE(spoken.join('\n').contains(QStringLiteral("Your turn"))) << spoken.join(" | ").toStdString();
    EXPECT_TRUE(spoken.join('\n').contains(QStringLiteral("You picked "))) << spoken.join(" | ").toStdString();
    const bool othersSaid = std::any_of(spoken.begin(), spoken.end(), [](const QString& s) {
        return !s.startsWith(QLatin1String("You ")) && s.contains(QLatin1String(" discarded the "));
    });
    EXPECT_TRUE(othersSaid) << "the bot's discards: " << spoken.join(" | ").toStdString();
    EXPECT_EQ(spoken, client().announcer().said().mid(client().announcer().said().size() - spoken.size()))
        << "every announcement reached it, in order";

    // Leave by Tab and Enter, the question answered with Enter.
    ASSERT_TRUE(tabTo(QStringLiteral("leaveTableBtn"))) << "focus on " << focused().toStdString();
    frames.advance(0.3);
    shoot(QStringLiteral("keyboard-focus-leave.png"));
    key(Qt::Key_Return);
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }, 3000));
    frames.advance(0.5);
    key(Qt::Key_Return);
    EXPECT_TRUE(pump([&] { return !seated() && ui().isScreenShowing(Screens::lobbyView); }, 15000)) << why();
    EXPECT_TRUE(walkFaults.isEmpty()) << walkFaults.join('\n').toStdString();
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
    std::printf("[ keys ] %d keys, own turns %d (sorts %d, groups %d, discards %d), show %d, %lld announcements\n", keys,
                turn, sorts, groupings, discards, shows, qlonglong(spoken.size()));
}

} // namespace
