// Only the top screen takes input, through the real QML window against the house:
// each screen shown over each screen it can cover (the game room over the lobby and
// its lists among them), a grid of clicks over the whole window and a few key
// presses reach items of the top screen only (or the window's own root), nothing is
// sent while the top one is not the input owner, and an opaque top screen leaves
// the one under it undrawn.
#include "foundation/RequestJournal.h"
#include "platform/device/QtLocationService.h"
#include "table/GameTableEventHandler.h"
#include "tests/e2e/WindowRun.h"

#include <QQuickItem>

using namespace rummy;

namespace {

// Which screen's host each press (pointer or key) reached; a release follows its
// press, and may meet a screen the press opened.
class DeliveryWatch : public QObject
{
public:
    // Stands for an item with no screen host above it, such as the window's root; checkPair
    // accepts it beside the top screen.
    static constexpr const char* window = "(window)";

    // Installed on the application, so it sees an event before its target does. The window object
    // gets the press first and is not a QQuickItem, so the cast drops that delivery. A press that
    // one item ignores and Qt offers to the next is recorded for both, so one click may leave
    // several entries.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::KeyPress:
            if (auto* item = qobject_cast<QQuickItem*>(target))
                reached << hostOf(item);
            break;
        default:
            break;
        }
        // False lets the event go on to its target; true would swallow the input under test.
        return false;
    }

    static QString hostOf(QQuickItem* item)
    {
        // Climbs from the item itself to the nearest ancestor named "screen-..."; mid(7) cuts off
        // that seven-character prefix, leaving the name the shell uses for the screen.
        for (; item; item = item->parentItem())
            if (item->objectName().startsWith(QLatin1String("screen-")))
                return item->objectName().mid(7);
        return QString::fromLatin1(window);
    }

    QStringList reached;
};

struct Pair
{
    QString lower;
    QString upper;
    // True when the lower screen's host must turn invisible while this one is up, false when it
    // must stay drawn behind it.
    bool upperOpaque;
};

class InputOwner : public test::WindowRun
{
protected:
    DeliveryWatch watch;
    // Requests journalled since the last clear; checkPair empties it before each click.
    QList<RequestJournal::Entry> sent;

    void SetUp() override
    {
        adjustLayers = [](ShellSession::Layers& layers) {
            LocationConfig where;
            where.latitude = 19.076;
            where.longitude = 72.8777;
            layers.location = std::make_unique<QtLocationService>(where);
        };
        WindowRun::SetUp();
        qApp->installEventFilter(&watch);
        RequestJournal::setListener([this](const RequestJournal::Entry& e) { sent << e; });
    }
    void TearDown() override
    {
        // The listener captures this fixture and the filter is one of its members, so both are
        // detached before the base tears the session down.
        RequestJournal::setListener({});
        qApp->removeEventFilter(&watch);
        WindowRun::TearDown();
    }

    QStringList showingScreens()
    {
        QStringList names;
        for (QObject* s : ui().property("screens").value<QList<QObject*>>())
            if (s->property("showing").toBool())
                names << s->property("name").toString();
        return names;
    }

    // Only `keep` shows, the lower first, with no alert or loader over them.
    void arrange(const QStringList& keep)
    {
        // A screen that is shown may bring up a loader or alert of its own, so the round is
        // repeated until one ends with neither. After three rounds it returns without failing,
        // which is why checkPair looks at the input owner afterwards.
        for (int round = 0; round < 3; ++round) {
            pump([&] { return !ui().isLoaderShowing(); }, 5000);
            for (int i = 0; i < 5 && ui().isAlertShowing(); ++i) {
                ui().closeAlert();
                frames.advance(0.7);
            }
            // showingScreens returns a list of its own, so hiding screens inside the loop does not
            // disturb the iteration.
            for (const QString& name : showingScreens())
                if (!keep.contains(name))
                    ui().hideScreen(name);
            // Order matters: the last name in the list is the one expected to own the input.
            for (const QString& name : keep)
                ui().showScreen(name);
            frames.advance(0.7);
            QCoreApplication::processEvents();
            if (!ui().isLoaderShowing() && !ui().isAlertShowing())
                return;
        }
    }

    // Must find hidden hosts too, since checkPair inspects the lower screen after an opaque one
    // has covered it.
    QQuickItem* host(const QString& name) { return test::findItem(view.get(), "screen-" + name, false); }

    // Clicks a grid over the window and presses keys; every event must reach the
    // top screen or the window's root, never the screen under it.
    void checkPair(const Pair& pair, const QStringList& base)
    {
        SCOPED_TRACE((pair.upper + " over " + pair.lower).toStdString());
        QStringList keep = base;
        for (const QString& s : {pair.lower, pair.upper})
            if (!keep.contains(s))
                keep << s;
        arrange(keep);
        // A failure here leaves only this pair; the test body goes on with the next one.
        ASSERT_EQ(ui().inputOwner().toStdString(), pair.upper.toStdString()) << why();
        ASSERT_TRUE(host(pair.lower));
        // Qt Quick gives no pointer or key input to a disabled item or its children, so disabling
        // the host shuts off the whole screen.
        EXPECT_FALSE(host(pair.lower)->isEnabled());
        EXPECT_EQ(host(pair.lower)->isVisible(), !pair.upperOpaque) << "an opaque top screen hides the one under it";
        // Counts deliveries to the top screen, not clicks; it proves that the grid did not pass
        // merely because nothing was hit.
        int upperHits = 0;
        const QSize size = view->size();
        for (int gy = 0; gy < 4; ++gy)
            for (int gx = 0; gx < 7; ++gx) {
                // The previous click may have opened, closed or covered a screen, so the pair is
                // set up again; a point where the top screen still does not own the input is
                // skipped.
                arrange(keep);
                if (ui().inputOwner() != pair.upper)
                    continue;
                draw();
                // Cleared after arranging and drawing, so what is recorded belongs to this click
                // alone.
                watch.reached.clear();
                sent.clear();
                // Centres of a 7 by 4 grid of cells: in a 1280 by 720 window x runs from 91 to
                // 1188 and y from 90 to 630.
                const QPoint at(size.width() * (2 * gx + 1) / 14, size.height() * (2 * gy + 1) / 8);
                QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
                frames.step();
                for (const QString& h : std::as_const(watch.reached)) {
                    EXPECT_TRUE(h == pair.upper || h == DeliveryWatch::window)
                        << "a click at " << at.x() << "," << at.y() << " reached " << h.toStdString();
                    upperHits += h == pair.upper;
                }
                // Only requests owned by the covered screen fail; the top screen, or one the click
                // opened, may send.
                for (const RequestJournal::Entry& e : std::as_const(sent))
                    EXPECT_NE(e.owner, pair.lower) << e.name.toStdString();
            }
        EXPECT_GT(upperHits, 0) << "the top screen took none of the clicks";
        for (Qt::Key key : {Qt::Key_1, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) {
            // Return or Escape may close the top screen, so each key starts from a fresh
            // arrangement. A key that reaches no item passes.
            arrange(keep);
            watch.reached.clear();
            QTest::keyClick(view.get(), key);
            frames.step();
            for (const QString& h : std::as_const(watch.reached))
                EXPECT_TRUE(h == pair.upper || h == DeliveryWatch::window)
                    << "key " << key << " reached " << h.toStdString();
        }
    }

    void guestToLobby()
    {
        frames.advance(0.5);
        ASSERT_TRUE(click(QStringLiteral("guestBtn")));
        // Waits for the games and the user name as well as the screen, so the lobby pairs start
        // from a filled lobby with no loader over it.
        ASSERT_TRUE(pump([&] {
            return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty() && !ui().isLoaderShowing()
                   && !lobby().usernameText().isEmpty();
        })) << why();
        frames.advance(0.8);
    }
};

TEST_F(InputOwner, EachScreenOverEachItCoversTakesEveryClickAndKey)
{
    ASSERT_TRUE(load(QSize(1280, 720))) << view->errors().value(0).toString().toStdString();
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    using namespace Screens;
    for (const Pair& p : {Pair{loginView, forgotPasswordView, false}, Pair{loginView, verificationPopUpView, false},
                          Pair{registerView, verificationPopUpView, false}})
        checkPair(p, {});
    // The last pair leaves the register screen up, while the guest sign-in starts from the login
    // screen.
    arrange({loginView});
    guestToLobby();
    for (const Pair& p : {
             Pair{lobbyView, accountMenuView, false}, Pair{lobbyView, withdrawPanelView, true},
             Pair{lobbyView, profilePanelView, true}, Pair{lobbyView, kycPanelView, true},
             Pair{lobbyView, contactUsForm, true}, Pair{lobbyView, notificationPanel, true},
             Pair{lobbyView, tournamentView, true}, Pair{lobbyView, privateTableView, false},
             Pair{lobbyView, onGoingGameList, false}, Pair{lobbyView, fortuneWheelPanel, false},
             Pair{lobbyView, accountPanelView, true}, Pair{lobbyView, pointRummyView, true},
             Pair{lobbyView, gameListView, true}, Pair{lobbyView, playTimePanel, true},
             Pair{withdrawPanelView, bankStatementRequestPanelView, true}, Pair{withdrawPanelView, kycPanelView, true},
             Pair{withdrawPanelView, withdrawConfirmationPanel, false}, Pair{withdrawPanelView, addCashPanelView, true},
             Pair{pointRummyView, gameListView, true}})
        checkPair(p, {});
    // Clears what the last pair left over the lobby before a table is joined.
    arrange({lobbyView});
    ASSERT_TRUE(playPracticePointsForTwo());
    // The game room pairs need a real seat and a table snapshot, so they come last; the room is
    // first the upper screen, then the lower one under its own panels.
    ASSERT_TRUE(pump([&] { return seated() && client().table().snapshot(); })) << why();
    frames.advance(1);
    for (const Pair& p : {Pair{lobbyView, gameRoom, true}, Pair{pointRummyView, gameRoom, true},
                          Pair{gameListView, gameRoom, true}, Pair{gameRoom, themeChangePanel, false},
                          Pair{gameRoom, reportAProblemPanel, false}})
        checkPair(p, {});
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
