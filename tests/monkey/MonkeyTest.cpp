// The monkey: a seeded run of random taps, drags, keys and text through the real
// window offscreen against the house, signed in first, weighted toward the controls
// of the screen that has the input but also anywhere on the window. After every
// event it checks the invariants of one app:
//   - no QML warning or error;
//   - a press reaches only the screen that had the input (or the window's own
//     overlays), and a request sent in an event's wake is tagged with that screen
//     or one the same event brought up;
//   - no join, deposit, withdrawal, registration or purchase goes out without a
//     press on a named control (a re-join of the running table is the session's);
//   - every change of the chips or the cash is a balance the house's ledger had;
//   - an alert up for a while has its buttons drawn inside the window;
//   - no loader stays up 30 s with nothing sent meanwhile.
// A failing seed writes its event list to <build>/monkey/ and prints the tail.
// A short run (RUMMY_MONKEY_EVENTS, default 2500, seed 1) is part of the suite; the
// long one is opt-in: RUMMY_MONKEY_LONG=1 (100,000 events over seeds 11, 12, 13, or
// RUMMY_MONKEY_SEEDS="a,b,..."). RUMMY_MONKEY_REPLAY=<file> plays a written list again.
#include "foundation/RequestJournal.h"
#include "session/WalletModel.h"
#include "tests/e2e/WindowRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QSet>
#include <QTextStream>
#include <random>

using namespace rummy;

namespace {

// The host of whatever lies outside every screen, such as the alert. checkAfter lets presses on it
// through whichever screen has the input.
constexpr const char* kWindow = "(window)";

// Climbs to the nearest screen item and drops the seven characters of "screen-", so the result
// compares directly with the input owner's name. A null item counts as the window.
QString hostOf(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->objectName().startsWith(QLatin1String("screen-")))
            return item->objectName().mid(7);
    return QString::fromLatin1(kWindow);
}

// The nearest named item at or above `item`, within its screen.
QString namedControl(QQuickItem* item)
{
    // The climb ends at the screen item, so a press on bare background doesn't count the screen's
    // own name as a control.
    for (; item && !item->objectName().startsWith(QLatin1String("screen-")); item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return {};
}

// Where each press (pointer or key) landed during an event.
class PressWatch : public QObject
{
public:
    struct Press
    {
        QString host;
        QString control;
    };
    // Installed on the application, it sees the events of every object but keeps only those that
    // reach a Quick item, so the window's own copy of a press is left out. One press can leave
    // several entries when it is offered to more than one item. Returning false lets the event go
    // on as usual.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)
            if (auto* item = qobject_cast<QQuickItem*>(target))
                presses.push_back({hostOf(item), namedControl(item)});
        return false;
    }
    std::vector<Press> presses;
};

// One step of the run. line() and parse() must stay each other's inverse, because a written
// history is what a replay reads. Points are window positions; b is used by drags alone.
struct Event
{
    enum Kind { Tap, Drag, Key, Text, Wait } kind = Wait;
    QPoint a, b;
    int key = 0;
    QString text;
    double seconds = 0;

    QString line() const
    {
        switch (kind) {
        case Tap: return QStringLiteral("tap %1 %2").arg(a.x()).arg(a.y());
        case Drag: return QStringLiteral("drag %1 %2 %3 %4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
        case Key: return QStringLiteral("key %1").arg(key);
        case Text: return QStringLiteral("text %1").arg(text);
        case Wait: return QStringLiteral("wait %1").arg(seconds);
        }
        return {};
    }
    static Event parse(const QString& line)
    {
        // A missing word reads as 0, so "tap 5" taps at 5,0, and an unknown first word becomes a
        // wait of no length. Text is cut from the whole line after "text ", so any spaces in it
        // survive.
        const QStringList w = line.split(QLatin1Char(' '));
        Event e;
        const QString k = w.value(0);
        if (k == "tap") { e.kind = Tap; e.a = {w.value(1).toInt(), w.value(2).toInt()}; }
        else if (k == "drag") { e.kind = Drag; e.a = {w.value(1).toInt(), w.value(2).toInt()}; e.b = {w.value(3).toInt(), w.value(4).toInt()}; }
        else if (k == "key") { e.kind = Key; e.key = w.value(1).toInt(); }
        else if (k == "text") { e.kind = Text; e.text = line.mid(5); }
        else { e.kind = Wait; e.seconds = w.value(1).toDouble(); }
        return e;
    }
};

// Requests that need a press on a named control. The list mixes realtime message names with web
// paths, and the entries are compared literally, so each must be spelled as it is sent.
const QStringList kGuarded{QStringLiteral("JOIN_TABLE"), QStringLiteral("JOIN_PRIVATE_TABLE"),
                           QStringLiteral("CREATE_PRIVATE_TABLE"), QStringLiteral("/api/deposite"),
                           QStringLiteral("/api/withdraw_request"), QStringLiteral("/api/register"),
                           QStringLiteral("/api/add_coins"), QStringLiteral("/api/tournament_register")};

struct Figures
{
    int events = 0;
    qint64 invariants = 0;
    QSet<QString> reached;
    double seconds = 0;
};

// The presses, sent and ownersDuring describe a single event and are cleared before each one. The
// clock marks, the wallet flag and the first failure live on from event to event.
class Monkey : public test::WindowRun
{
protected:
    PressWatch watch;
    std::mt19937 rng;
    QStringList history;
    QList<RequestJournal::Entry> sent;
    // Time on the frame clock of the latest request. It isn't reset with the list of sent
    // requests, because the loader check looks back over many events.
    double lastSentAt = 0;
    QSet<QString> ownersDuring;
    bool walletChanged = false;
    // Here and for the alert, -1 means that it wasn't up at the last check.
    double loaderSince = -1;
    double alertSince = -1;
    QString failure;
    Figures figures;

    void SetUp() override
    {
        houseFlags = {QStringLiteral("--test-control")};
        WindowRun::SetUp();
        qApp->installEventFilter(&watch);
        RequestJournal::setListener([this](const RequestJournal::Entry& e) {
            sent << e;
            lastSentAt = frames.clock.now();
        });
    }
    void TearDown() override
    {
        // The listener and the filter point into this fixture, so both are taken off before the
        // base class tears the client down.
        RequestJournal::setListener({});
        qApp->removeEventFilter(&watch);
        WindowRun::TearDown();
    }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // Lets the house answer and the frames run for about `ms` of wall time.
    void settle(int ms)
    {
        QElapsedTimer t;
        t.start();
        // Runs at least one round even for 0 ms. Network answers need real time while animations
        // and timers need frames, so each round serves both.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            frames.step();
        } while (t.elapsed() < ms);
    }

    // The item whose controls may be tapped. It is null when nobody has the input or when the
    // loader or the upgrade notice has it, and next() then waits.
    QQuickItem* ownerRoot()
    {
        const QString owner = ui().inputOwner();
        if (owner == UIManager::alertOwner)
            return test::findItem(view.get(), QStringLiteral("alertPopUp"));
        if (owner.isEmpty() || owner == UIManager::loaderOwner || owner == UIManager::upgradeOwner)
            return nullptr;
        return test::findItem(view.get(), "screen-" + owner);
    }

    static bool isControl(QQuickItem* item)
    {
        // A MouseArea is known by its class name, since its clicked signal carries an argument and
        // doesn't match "clicked()". The cursorPosition property finds text fields, and the plain
        // signal finds buttons.
        const QMetaObject* m = item->metaObject();
        return m->inherits(&QQuickItem::staticMetaObject)
               && (QByteArray(m->className()).contains("MouseArea") || m->indexOfProperty("cursorPosition") >= 0
                   || m->indexOfSignal("clicked()") >= 0);
    }
    void collectControls(QQuickItem* item, QList<QPoint>& out)
    {
        // A hidden, disabled or transparent item is skipped with everything below it. The centres
        // are in scene coordinates, and those outside the window are dropped, for instance rows
        // scrolled out of a list. A control covered by another item stays in the list.
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0.01)
                continue;
            if (isControl(child) && child->width() > 2 && child->height() > 2) {
                const QPoint c = child->mapToScene(QPointF(child->width() / 2, child->height() / 2)).toPoint();
                if (QRect(QPoint(0, 0), view->size()).contains(c))
                    out << c;
            }
            collectControls(child, out);
        }
    }

    QPoint anywhere() { return {uniform(0, view->width() - 1), uniform(0, view->height() - 1)}; }

    // One roll decides the event: 58 in 100 tap a control, 12 tap anywhere, 5 drag, 10 press a
    // key, 7 type and 8 wait. On the login screen the rolls divisible by three, 34 of 100, go to
    // the guest button first if it is found.
    Event next()
    {
        Event e;
        const int roll = uniform(0, 99);
        // Signed out, it mostly finds its way back in as a guest, to roam on.
        if (ui().inputOwner() == Screens::loginView && roll % 3 == 0)
            if (QQuickItem* guest = test::findItem(view.get(), QStringLiteral("guestBtn"))) {
                e.kind = Event::Tap;
                e.a = guest->mapToScene(QPointF(guest->width() / 2, guest->height() / 2)).toPoint();
                return e;
            }
        if (roll < 58) {
            QList<QPoint> controls;
            if (QQuickItem* root = ownerRoot())
                collectControls(root, controls);
            // Nothing to tap, as under a loader: half a second passes instead, which gives the
            // screen time to change.
            if (controls.isEmpty()) {
                e.kind = Event::Wait;
                e.seconds = 0.5;
                return e;
            }
            e.kind = Event::Tap;
            e.a = controls.at(uniform(0, int(controls.size()) - 1));
        } else if (roll < 70) {
            e.kind = Event::Tap;
            e.a = anywhere();
        } else if (roll < 75) {
            e.kind = Event::Drag;
            e.a = anywhere();
            e.b = anywhere();
        } else if (roll < 85) {
            // The draw below runs from 0 to 7, so a key added here needs a higher upper end there.
            static const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Back,
                                       Qt::Key_Space, Qt::Key_1, Qt::Key_A};
            e.kind = Event::Key;
            e.key = keys[uniform(0, 7)];
        } else if (roll < 92) {
            e.kind = Event::Text;
            // Forty digits and six letters, so about 87 in 100 characters are digits. All are
            // plain Latin, as apply() sends them through toLatin1().
            static const QString chars = QStringLiteral("0123456789012345678901234567890123456789abcxyz");
            for (int n = uniform(1, 10); n > 0; --n)
                e.text += chars.at(uniform(0, int(chars.size()) - 1));
        } else {
            e.kind = Event::Wait;
            e.seconds = uniform(3, 30) / 10.0;
        }
        return e;
    }

    void apply(const Event& e)
    {
        draw();
        switch (e.kind) {
        case Event::Tap:
            QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, e.a);
            break;
        case Event::Drag:
            QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, e.a);
            for (int i = 1; i <= 4; ++i) {
                // The path is walked in quarters with a frame after each: from 0,0 to 100,40 it
                // passes 25,10, then 50,20 and 75,30. The last move is already at the point of
                // release.
                QTest::mouseMove(view.get(), e.a + (e.b - e.a) * i / 4);
                frames.step();
            }
            QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, e.b);
            break;
        case Event::Key:
            QTest::keyClick(view.get(), Qt::Key(e.key));
            break;
        case Event::Text:
            for (const QChar c : e.text)
                QTest::keyClick(view.get(), c.toLatin1());
            break;
        case Event::Wait:
            // This moves the frame clock by the event's seconds without sleeping that long;
            // settle() then gives the house real time to answer.
            frames.advance(e.seconds);
            break;
        }
        settle(e.kind == Event::Wait ? 30 : 12);
    }

    // Only the first reason is kept, since later ones in the same event often follow from it. A
    // set failure also ends the loop in run().
    void fail(const QString& why)
    {
        if (failure.isEmpty())
            failure = why;
    }
    void check(bool ok, const QString& why)
    {
        // Counts single checks and not events, so one event adds several.
        ++figures.invariants;
        if (!ok)
            fail(why);
    }

    // The chips and cash balances the house's ledger held for the account, in order:
    // from the opening balance (the wallet now less every change; the opening chips
    // have no row of their own) through each transaction.
    std::pair<QSet<qint64>, QSet<qint64>> ledger()
    {
        if (!CacheMemory::userModel)
            return {};
        const QString name = CacheMemory::userModel->unique_name;
        const auto rows = house.peek(QStringLiteral("SELECT t.chips_delta, t.deposit_delta + t.winnings_delta FROM transactions t "
                                                    "JOIN users u ON u.id = t.user_id WHERE u.unique_name = ? ORDER BY t.id"),
                                     {name});
        const auto now = house.peek(QStringLiteral("SELECT w.chips, w.deposit_paise + w.winnings_paise FROM wallets w "
                                                   "JOIN users u ON u.id = w.user_id WHERE u.unique_name = ?"),
                                    {name});
        // Works back from today's wallet to the opening balance, then forward again. With 1200
        // chips now and changes of +500 and -300, it opens at 1000 and the set becomes 1000, 1500,
        // 1200. Cash is counted in paise, deposit and winnings together.
        qint64 c = now.value(0).value(0).toLongLong(), p = now.value(0).value(1).toLongLong();
        for (const QVariantList& r : rows) {
            c -= r.value(0).toLongLong();
            p -= r.value(1).toLongLong();
        }
        QSet<qint64> chips{c}, cash{p};
        for (const QVariantList& r : rows) {
            c += r.value(0).toLongLong();
            p += r.value(1).toLongLong();
            chips << c;
            cash << p;
        }
        return {chips, cash};
    }

    // The three "before" values were taken ahead of the event, because the event itself may have
    // changed the screen, the input owner or the running table.
    void checkAfter(const Event& e, const QString& ownerBefore, const QStringList& showingBefore, bool rejoinBefore)
    {
        check(qmlWarnings().isEmpty(), "QML warned: " + qmlWarnings().join(QLatin1String(" | ")));
        for (const PressWatch::Press& p : watch.presses) {
            const bool overlay = p.host == QLatin1String(kWindow);
            check(p.host == ownerBefore || overlay, QStringLiteral("a press reached %1 while %2 had the input").arg(p.host, ownerBefore));
        }
        // During a wait, timers and late answers may send requests for other screens, so the owner
        // of a request is checked only after real input.
        const bool input = e.kind != Event::Wait;
        const bool named = std::any_of(watch.presses.cbegin(), watch.presses.cend(),
                                       [&](const PressWatch::Press& p) {
                                           // The alert is answered by its buttons or by Return at the window's root.
                                           if (ownerBefore == UIManager::alertOwner)
                                               return p.host == QLatin1String(kWindow);
                                           return !p.control.isEmpty() && p.host == ownerBefore;
                                       });
        for (const RequestJournal::Entry& r : std::as_const(sent)) {
            // A realtime name is cut at its first slash, so "JOIN_TABLE/x" is matched as
            // "JOIN_TABLE". On other channels the whole path is kept.
            const QString name = r.name.section(QLatin1Char('/'), 0, r.channel == RequestJournal::realtime ? 0 : -1);
            // Allowed owners are the one with the input before, those that got it during the
            // event, a screen that wasn't showing before, and the loader or the alert.
            if (input && !r.owner.isEmpty())
                check(r.owner == ownerBefore || ownersDuring.contains(r.owner) || !showingBefore.contains(r.owner)
                          || r.owner == UIManager::loaderOwner || r.owner == UIManager::alertOwner,
                      QStringLiteral("%1 went out for %2, under %3").arg(r.name, r.owner, ownerBefore));
            if (kGuarded.contains(name) || kGuarded.contains(r.name)) {
                const bool rejoin = name == QLatin1String("JOIN_TABLE") && rejoinBefore;
                // A wait never excuses a guarded request: without input only the re-join of a
                // running table passes.
                check(rejoin || (input && named), QStringLiteral("%1 went out with no press on a control (%2)").arg(r.name, e.line()));
            }
        }
        // Several changes within an event are checked once, against the latest figures. Any
        // balance the ledger ever held is accepted, so a wallet that lags behind the house still
        // passes.
        if (walletChanged) {
            walletChanged = false;
            WalletModel* w = WalletModel::instance();
            if (w && w->known()) {
                const auto [chips, cash] = ledger();
                check(chips.contains(w->chips()), QStringLiteral("chips %1 are no balance of the house's ledger").arg(w->chips()));
                // Rounded and not cut, because a decimal amount may sit just below its value: 0.29
                // times 100 is 28.999... in floating point and would be cut to 28.
                const qint64 paise = qRound64(w->cash() * 100);
                check(cash.contains(paise), QStringLiteral("cash %1 paise is no balance of the house's ledger").arg(paise));
            }
        }
        const double now = frames.clock.now();
        // An alert that is closing counts as gone. One that stays has a second on the frame clock
        // to get into place before its button is looked for.
        if (ui().isAlertShowing() && !ui().alertPopUp().closing()) {
            if (alertSince < 0)
                alertSince = now;
            if (now - alertSince > 1.0) {
                QQuickItem* accept = test::findItem(view.get(), QStringLiteral("alertAccept"));
                const QRect window(QPoint(0, 0), view->size());
                check(accept && window.contains(accept->mapToScene(QPointF(accept->width() / 2, accept->height() / 2)).toPoint()),
                      QStringLiteral("the alert \"%1\" has no button to answer it").arg(ui().alertPopUp().descriptionText()));
            }
        } else {
            alertSince = -1;
        }
        if (ui().isLoaderShowing()) {
            if (loaderSince < 0)
                loaderSince = now;
            // Both times must have run out. With the loader up at 10 s and the last request at 25
            // s, the check fails from 55 s on, not from 40 s.
            check(now - loaderSince < 30 || now - lastSentAt < 30, QStringLiteral("the loader \"%1\" stayed up 30 s with nothing pending")
                                                                       .arg(ui().loader().infoText()));
        } else {
            loaderSince = -1;
        }
    }

    // The file holds one event per line in the form parse() reads, and a later failure of the same
    // seed overwrites it. The printed tail is numbered from 0, so after 100 events it runs from 60
    // to 99.
    void writeHistory(int seed)
    {
        const QString dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/monkey");
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/seed-%1.txt").arg(seed));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(history.join(QLatin1Char('\n')).toUtf8() + '\n');
        std::fprintf(stderr, "[ monkey ] seed %d failed at event %lld: %s\n[ monkey ] events written to %s; the last ones:\n",
                     seed, qlonglong(history.size()), qPrintable(failure), qPrintable(f.fileName()));
        for (qsizetype i = std::max<qsizetype>(0, history.size() - 40); i < history.size(); ++i)
            std::fprintf(stderr, "  %lld: %s\n", qlonglong(i), qPrintable(history.at(i)));
    }

    // Signs in by code, then plays `count` events (or the replayed list).
    void run(int seed, int count, const QStringList& replay = {})
    {
        // The seed also picks the window size, odd for 1280x720 and even for 800x400, and the
        // account's number. Replay a list with the seed it came from, or its positions fall on
        // other controls.
        rng.seed(std::uint32_t(seed));
        const QSize size = seed % 2 ? QSize(1280, 720) : QSize(800, 400);
        ASSERT_TRUE(load(size)) << view->errors().value(0).toString().toStdString();
        session->start();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        // The remainder keeps the tail at eight digits, so the number has ten: seed 1 gives
        // 9710000001.
        signInByCode(QStringLiteral("97%1").arg(10000000 + seed % 89999999));
        // A fatal assertion in signInByCode only leaves that function, so it has to be asked for
        // here.
        ASSERT_FALSE(HasFatalFailure());
        frames.advance(1);
        // Connected after the sign-in, so the changes it causes aren't judged as the monkey's. The
        // view is the context object, which ends both connections when it is destroyed.
        QObject::connect(WalletModel::instance(), &WalletModel::changed, view.get(), [this] { walletChanged = true; });
        QObject::connect(&ui(), &UIManager::inputOwnerChanged, view.get(), [this] { ownersDuring << ui().inputOwner(); });
        QElapsedTimer wall;
        wall.start();
        // A replay plays its whole list, whatever count was asked for.
        const int total = replay.isEmpty() ? count : int(replay.size());
        for (int i = 0; i < total && failure.isEmpty(); ++i) {
            const QString ownerBefore = ui().inputOwner();
            QStringList showingBefore;
            for (QObject* s : ui().property("screens").value<QList<QObject*>>())
                if (s->property("showing").toBool())
                    showingBefore << s->property("name").toString();
            // Being in the game room or having a running table before the event makes a JOIN_TABLE
            // the session's own re-join.
            const bool rejoinBefore = ui().isScreenShowing(Screens::gameRoom) || !CacheMemory::RunningTableId.isEmpty();
            figures.reached << ownerBefore;
            const Event e = replay.isEmpty() ? next() : Event::parse(replay.at(i));
            history << e.line();
            // Emptied right before the event, so checkAfter sees only what this event caused.
            watch.presses.clear();
            sent.clear();
            ownersDuring.clear();
            apply(e);
            checkAfter(e, ownerBefore, showingBefore, rejoinBefore);
            ++figures.events;
        }
        figures.seconds += wall.elapsed() / 1000.0;
        if (!failure.isEmpty())
            writeHistory(seed);
        EXPECT_TRUE(failure.isEmpty()) << "seed " << seed << ": " << failure.toStdString();
    }

    void report(const char* what)
    {
        QStringList reached = figures.reached.values();
        reached.removeAll(QString());
        reached.sort();
        // The floor of 0.001 s avoids a division by zero when the run ended before its first
        // event.
        std::printf("[ monkey ] %s: %d events in %.1f s (%.0f events/s), %lld invariants checked, %lld input owners reached: %s\n",
                    what, figures.events, figures.seconds, figures.events / std::max(0.001, figures.seconds),
                    figures.invariants, qlonglong(reached.size()), qPrintable(reached.join(QLatin1Char(' '))));
    }
};

TEST_F(Monkey, AShortRunKeepsEveryInvariant)
{
    if (qEnvironmentVariableIsSet("RUMMY_MONKEY_LONG"))
        GTEST_SKIP() << "the long run is on";
    const QString replayFile = qEnvironmentVariable("RUMMY_MONKEY_REPLAY");
    QStringList replay;
    if (!replayFile.isEmpty()) {
        QFile f(replayFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << replayFile.toStdString();
        // Skipping empty parts drops the one after the file's last newline, which would otherwise
        // play as a wait. A file with no lines leaves the list empty, and run() then plays random
        // events.
        replay = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    const int events = qEnvironmentVariableIsSet("RUMMY_MONKEY_EVENTS") ? qEnvironmentVariableIntValue("RUMMY_MONKEY_EVENTS") : 2500;
    const int seed = qEnvironmentVariableIsSet("RUMMY_MONKEY_SEED") ? qEnvironmentVariableIntValue("RUMMY_MONKEY_SEED") : 1;
    run(seed, events, replay);
    report("short run");
}

// Each seed in a fresh house and client, 100,000 events in all.
class LongMonkey : public Monkey, public ::testing::WithParamInterface<int>
{
};

// The parameter is a place in the seed list and not a seed, because the tests are set up before
// the list is read.
TEST_P(LongMonkey, KeepsEveryInvariant)
{
    if (!qEnvironmentVariableIsSet("RUMMY_MONKEY_LONG"))
        GTEST_SKIP() << "opt-in: RUMMY_MONKEY_LONG=1";
    QStringList seeds = qEnvironmentVariable("RUMMY_MONKEY_SEEDS", QStringLiteral("11,12,13")).split(QLatin1Char(','));
    const int total = qEnvironmentVariableIsSet("RUMMY_MONKEY_EVENTS") ? qEnvironmentVariableIntValue("RUMMY_MONKEY_EVENTS") : 100000;
    if (GetParam() >= seeds.size())
        GTEST_SKIP() << "no seed at this place";
    // The events are shared out by whole division: 100,000 over three seeds is 33,333 each.
    run(seeds.at(GetParam()).toInt(), total / int(seeds.size()));
    report(qPrintable(QStringLiteral("long run, seed %1").arg(seeds.at(GetParam()))));
}

// Places 0 to 3: the default list fills three and the fourth is skipped. A list of more than four
// seeds needs a wider range here.
INSTANTIATE_TEST_SUITE_P(Seeds, LongMonkey, ::testing::Range(0, 4));

} // namespace
