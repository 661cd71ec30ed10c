// What the client costs where it runs: in a real window on an X server (Xvfb,
// the xcb platform), with the software renderer and, where Mesa's GL works, the
// default one; and offscreen for memory. For each, a bare Qt Quick window and the
// real shell against a house with bots, each in a process of its own:
//   - start-up: from exec to the first frame on screen (no screenshot, no timer tick);
//   - frames drawn and CPU over each stretch: the lobby idle, seated waiting for
//     the others, the others' turns, the own turn running out, the result panel
//     counting down (the bare window: one idle stretch);
//   - resident memory (now and peak) at a six-seat table mid-deal.
//   bench_client_window [seconds per stretch, default 20] [configs, default xcb-software,xcb-gl,offscreen]
//   bench_client_window --continuous ...   the frame driver runs every frame (as before on-demand frames)
//   bench_client_window --startup [runs, default 9] [configs]   start-up and first-frame memory only, medians,
//                                                   as shipped and with GL contexts shared from the start
#include "app/LiveClient.h"
#include "app/ShellSession.h"
#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/GraphicsSetup.h"
#include "platform/QmlImports.h"
#include "platform/device/Device.h"
#include "platform/device/LocationService.h"
#include "platform/device/SoundPlayer.h"
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/PointRummyView.h"
#include "shell/AdsManager.h"
#include "shell/UIManager.h"
#include "hand/GamePlayManager.h"
#include "table/GameTableEventHandler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <sys/resource.h>

using namespace rummy;

namespace {

// The parent runs this same program again for each measurement, as a bare window or as the full
// client, and passes the renderer, the display and a clock reading through the environment. A
// child drives its window through the scenario and prints lines of a key followed by numbers. The
// parent collects these by key, turns them into percentages and ratios, and prints them beside the
// goals. The keys and the order of the numbers are the whole contract between the two sides, so a
// change in one needs the same change in the other. The window size is shared by the bare window,
// the client and the X screen, so their figures compare like with like.
constexpr int kWidth = 1280, kHeight = 720;

// CLOCK_MONOTONIC counts from one origin for every process on the machine, so a reading the parent
// takes before starting a child can be subtracted from one the child takes later.
qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u); // every thread: the render thread and Mesa's too
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The field must carry its colon, as "VmRSS:". A line such as "VmRSS:   123456 kB" loses those six
// characters, is trimmed to "123456 kB" and yields 123456. An unreadable file or an absent field
// gives 0.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

// Waits with the event loop running, so timers, network replies and frames go on meanwhile; a
// plain sleep would freeze what is being measured. Only one timer is added, and it wakes the loop
// once, at the end.
void spin(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// Tests the condition before the deadline, so one that already holds returns at once, even with a
// short limit. The polling wakes the process every 10 ms, so use it between stretches and not
// inside a measured one.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        spin(10);
    }
    return true;
}

// Frames drawn and CPU used over a stretch of the event loop.
struct Stretch
{
    // Both in seconds. The raw totals are kept and the ratios worked out on demand, so that slices
    // of unequal length add up correctly: 0.1 s of CPU in 10 s and 0.3 s in 5 s make 0.4 in 15, or
    // 2.67%, not the 3.5% that averaging 1% and 6% would give.
    double cpu = 0, wall = 0;
    int frames = 0;
    void add(const Stretch& o)
    {
        cpu += o.cpu;
        wall += o.wall;
        frames += o.frames;
    }
    // In percent of one core, so several busy threads can take it above 100. An empty stretch
    // gives 0 instead of a division by zero.
    double cpuPercent() const { return wall > 0 ? 100.0 * cpu / wall : 0.0; }
    double fps() const { return wall > 0 ? frames / wall : 0.0; }
};

// Counts from its construction and is never reset; whoever needs the frames of a stretch takes the
// difference of two readings. The connected lambda holds this object's address, so the counter
// must stay where it was built, and the destructor cuts the connection before the address goes
// stale.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow& window)
    {
        m_connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_frames; });
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }
    int frames() const { return m_frames; }

private:
    QMetaObject::Connection m_connection;
    int m_frames = 0;
};

// Runs the event loop for `seconds` and measures it.
Stretch measure(FrameCounter& counter, double seconds)
{
    // Starting values for the three differences returned below. The wall time is measured and not
    // assumed to be `seconds`, since a busy loop can return late.
    const int frames = counter.frames();
    const double cpu = cpuSeconds();
    const qint64 t0 = monotonicNs();
    spin(int(seconds * 1000));
    return {cpuSeconds() - cpu, (monotonicNs() - t0) / 1e9, counter.frames() - frames};
}

// The parent reads the three numbers by position, as CPU seconds, wall seconds and frames, for
// example "stretch_idle 0.1000 20.003 12".
void report(const char* key, const Stretch& s)
{
    std::printf("%s %.4f %.3f %d\n", key, s.cpu, s.wall, s.frames);
}

// Start-up: the parent put its clock reading just before exec in BENCH_T0_NS.
void reportFirstFrame(QQuickWindow& window, qint64 mainAt)
{
    // Must be connected before the window is shown, or the first swap could pass unseen. The
    // connection removes itself after one call, so later frames neither print again nor cost
    // anything in the stretches.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [mainAt] {
            const qint64 now = monotonicNs();
            // Started by hand, without the variable, the child counts from main() and both figures
            // come out equal.
            const qint64 t0 = qEnvironmentVariableIsSet("BENCH_T0_NS") ? qgetenv("BENCH_T0_NS").toLongLong() : mainAt;
            std::printf("startup_ms %.2f\nmain_to_frame_ms %.2f\n", (now - t0) / 1e6, (now - mainAt) / 1e6);
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
}

// Two values in KB: the resident size at index 0 and the peak at index 1, which is how the parent
// picks them. The peak covers the whole life of the process up to this call, not just the current
// stretch.
void reportMemory(const char* key)
{
    std::printf("%s %ld %ld\n", key, statusKb("VmRSS:"), statusKb("VmHWM:"));
}

// ---- the bare window (child) ----

int bareChild(double seconds, qint64 mainAt, int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWidth, kHeight);
    view.setSource(QUrl(QStringLiteral("data:text/plain,")));
    // The scene is built from text in memory, outside the view's own loading. The view therefore
    // does not adopt the item: it has to be parented to the content item to be drawn at all, and
    // sized by hand because the view's resize mode acts only on a root object of its own.
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nRectangle { color: \"#0e5a38\"; Text { anchors.centerIn: parent; text: \"RUMMY\"; "
                      "font.pixelSize: 48; color: \"gold\" } }",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    root->setParentItem(view.contentItem());
    root->setSize(QSizeF(kWidth, kHeight));
    reportFirstFrame(view, mainAt);
    FrameCounter counter(view);
    view.show();
    if (!waitFor([&] { return counter.frames() > 0; }, 20000))
        return 1;
    reportMemory("memory_first_frame");
    // In start-up mode the child ends here, so a run takes no longer than its first frame.
    if (qEnvironmentVariableIsSet("BENCH_STARTUP_ONLY"))
        return 0;
    // Lets the work that follows the first frame die down, so that it is not charged to the idle
    // stretch.
    spin(1000);
    report("stretch_idle", measure(counter, seconds));
    reportMemory("memory_end");
    std::fflush(stdout);
    return 0;
}

// ---- the real shell (child) ----

int clientChild(double seconds, const QString& houseDir, bool continuous, qint64 mainAt, int argc, char** argv)
{
    // As the app; BENCH_SHARED_GL=1 shares GL contexts from the start under every
    // renderer, to see what that costs where the app makes the web engine's context later.
    GraphicsSetup::beforeApplication();
    // Qt takes this attribute into account only if it is set before the application object exists,
    // so this has to stay above the construction below.
    if (qEnvironmentVariableIsSet("BENCH_SHARED_GL"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // BENCH_POOL_THREADS=N: the global thread pool's size, to see what one thread saves.
    if (qEnvironmentVariableIsSet("BENCH_POOL_THREADS"))
        QThreadPool::globalInstance()->setMaxThreadCount(qEnvironmentVariableIntValue("BENCH_POOL_THREADS"));
    // Where start-up goes: each phase's end, in ms since main().
    auto phase = [mainAt](const char* name) { std::printf("phase_%s %.2f\n", name, (monotonicNs() - mainAt) / 1e6); };
    QGuiApplication app(argc, argv);
    phase("application");
    DeploymentSettings::setCurrent(DeploymentSettings::fromFile(houseDir + QStringLiteral("/client.ini")));
    RealClock clock;
    FrameLoop loop(clock);
    ShellSession::Layers layers = ShellSession::realLayers();
    // The store is swapped while the layers are still ours; the session takes them over a few
    // lines down, after which `layers` must not be used.
    layers.store = std::make_unique<MemorySettingsStore>();
    phase("layers");
    auto session = std::make_unique<ShellSession>(loop, std::move(layers));
    phase("session");
    QQuickView view;
    addQmlImportPaths(*view.engine());
    session->prepare(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWidth, kHeight);
    // Initial properties are applied while the root object is being created, so they have to be in
    // place before the source is set.
    view.setInitialProperties(session->sceneProperties());
    phase("view");
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
    // Each return value marks how far the client came, and the parent prints it: 1 the scene did
    // not load, 2 no frame within 20 s, 3 no lobby, 4 no Points list, 5 not seated, 6 no deal.
    // Figures printed before the stop are still used.
    if (view.status() != QQuickView::Ready)
        return 1;
    phase("scene_loaded");
    FrameDriver driver(loop);
    if (FrameDriver::windowFramesPaced())
        driver.followWindow(&view);
    // On demand is the default; the continuous mode is there to compare against. In both cases the
    // driver has been told which window to follow before it starts.
    if (continuous)
        driver.start(60);
    else
        driver.startOnDemand(60);
    session->start(); // the splash, as the app starts
    phase("shown");
    reportFirstFrame(view, mainAt);
    FrameCounter counter(view);
    view.show();
    if (!waitFor([&] { return counter.frames() > 0; }, 20000))
        return 2;
    reportMemory("memory_first_frame");
    // Nothing beyond this point runs in start-up mode, where there is no house to log in to.
    if (qEnvironmentVariableIsSet("BENCH_STARTUP_ONLY"))
        return 0;

    UIManager& ui = session->client().ui();
    // The result is ignored on purpose of flow: if the splash is still up after 15 s, the login
    // screen is shown all the same.
    waitFor([&] { return !ui.isScreenShowing(Screens::splashView); }, 15000);
    ui.showScreen(Screens::loginView);
    session->playAsGuest();
    if (!waitFor([&] { return ui.isScreenShowing(Screens::lobbyView) && !session->client().games().isEmpty(); }, 30000))
        return 3;
    spin(3000); // the lobby's first requests and pictures settle
    report("stretch_lobby", measure(counter, seconds));
    session->ads().setRunning(false); // the ad strip is what moves in the lobby
    // A second for the strip to come to rest, so that the still stretch, half as long as the
    // others, holds none of its last movement. The strip is switched on again afterwards and runs
    // through the rest of the scenario.
    spin(1000);
    report("stretch_lobby_still", measure(counter, seconds / 2));
    session->ads().setRunning(true);
    std::fflush(stdout);

    LobbyView& lobby = session->lobby();
    PointRummyView& points = session->points();
    lobby.FunAndCashToggle(Constants::GAME_TYPE::PRACTICE);
    lobby.pointRummyBtn();
    if (!waitFor([&] { return points.showing() && !points.entryFees().isEmpty(); }, 10000))
        return 4;
    points.PlayerSelectionToggle(6);
    points.entryFees().first()->play();
    // Both are required: the room on screen and a table id on record. The screen alone would not
    // show that a seat was obtained.
    if (!waitFor([&] { return ui.isScreenShowing(Screens::gameRoom) && !CacheMemory::RunningTableId.isEmpty(); }, 10000))
        return 5;
    spin(3000); // the room's entry and the seat notice settle
    report("stretch_seated", measure(counter, seconds));
    std::fflush(stdout);

    // The bots sit down, the deal is dealt; mid-deal, the memory.
    GamePlayManager& hand = session->client().hand();
    GameTableEventHandler& table = session->client().table();
    // The hand has to be complete and its dealing animation over, or the memory sample and the
    // first turn slice would include the deal itself. The limit is long because the bots are held
    // back until after the seated stretch.
    if (!waitFor([&] { return hand.handCardCount() == 13 && hand.animationFinished(); }, 90000))
        return 6;
    spin(4000);
    reportMemory("memory_table");
    std::fflush(stdout);

    // The player does not move: the others' turns, the own turn running out (the
    // house plays it), and between deals the result panel counting down.
    enum Kind { Others, Own, Result };
    Stretch parts[3];
    // The result panel is tested first, so while it shows the time counts as Result whatever the
    // turn flag says.
    auto kindNow = [&] { return table.isResultShowing() ? Result : hand.isOwnTurn() ? Own : Others; };
    Kind kind = kindNow();
    int frames = counter.frames();
    double cpu = cpuSeconds();
    qint64 mark = monotonicNs();
    // Closes the open slice and starts the next. The slice goes to the kind that held since
    // `mark`, so `kind` may be read anew only after the booking: when the others have played for
    // 4.2 s and the turn passes to the player, 4.2 s go to Others and the next slice opens as Own.
    auto flush = [&] {
        const qint64 now = monotonicNs();
        const double c = cpuSeconds();
        parts[kind].add({c - cpu, (now - mark) / 1e9, counter.frames() - frames});
        frames = counter.frames();
        cpu = c;
        mark = now;
        kind = kindNow();
    };
    // Split at the table events (the turn and the result panel change with one), so
    // the bench adds no wake of its own to what it measures.
    const auto split = QObject::connect(&table, &GameTableEventHandler::snapshotChanged, [&] {
        // Events that leave the kind unchanged pass without a flush, and the open slice simply
        // grows.
        if (kindNow() != kind)
            flush();
    });
    // An upper limit in case a kind of slice never fills up: 20 s stretches give 240 s plus 120 s,
    // six minutes in all. What has been gathered by then is still reported.
    QDeadlineTimer bound(qint64(seconds * 12000) + 120000);
    // Counts the open slice without closing it, so a long turn can satisfy the target while still
    // running. With 20 s stretches it asks for 20 s of the others' turns, 10 s of the own turn and
    // 5 s of the result panel.
    auto enough = [&] {
        const double open = (monotonicNs() - mark) / 1e9;
        auto wall = [&](Kind k) { return parts[k].wall + (kind == k ? open : 0.0); };
        return wall(Others) >= seconds && wall(Own) >= seconds / 2 && wall(Result) >= seconds / 4;
    };
    while (!bound.hasExpired() && !enough())
        spin(2000);
    // Splitting stops before the last flush, which books the slice still open. Without that flush
    // the time since the last change of kind would be lost.
    QObject::disconnect(split);
    flush();
    report("stretch_others", parts[Others]);
    report("stretch_own", parts[Own]);
    report("stretch_result", parts[Result]);
    reportMemory("memory_end");
    std::fflush(stdout);
    // Destroyed here by hand, while the view, the driver and the frame loop still exist. Left to
    // the end of the scope, it would outlive the view, which is declared after it.
    session.reset();
    return 0;
}

// ---- the parent ----

struct Config
{
    // The name the command line selects by; the other two fields become environment variables of
    // the child.
    QString name;
    QString platform;
    QString backend; // QT_QUICK_BACKEND; empty: the default (GL)
};

// An X server of our own on a free display; false when none starts.
bool startXvfb(QProcess& x, QString& display)
{
    for (int n = 91; n < 140; ++n) {
        // A lock file means the number is taken, so the next one is tried, from 91 up to 139.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        x.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
        // If the program cannot be started at all, another display number would not help, so the
        // search ends.
        if (!x.waitForStarted(5000))
            return false;
        // A started process is not yet a server that accepts clients; the appearance of its socket
        // is taken as the sign that it does.
        if (waitFor([&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); }, 5000)) {
            display = QStringLiteral(":%1").arg(n);
            return true;
        }
        x.kill();
        // The same QProcess is started again in the next round, which works only once the killed
        // one has ended.
        x.waitForFinished(2000);
    }
    return false;
}

using Figures = std::map<QString, QList<double>>;

// Runs one child and blocks until it exits, with no time limit of its own: the waits inside the
// child are what bounds it. Measurements therefore never overlap.
Figures runChild(const QStringList& args, const Config& config, const QString& display, const QString& runtimeDir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), config.platform);
    // An empty backend has to remove the variable, not just leave it, since one inherited from the
    // caller's shell would force that renderer on the GL configuration.
    if (config.backend.isEmpty()) {
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    } else {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), config.backend);
    }
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // Taken late, just before the start, so start-up time includes launching the process but not
    // the preparation above.
    env.insert(QStringLiteral("BENCH_T0_NS"), QString::number(monotonicNs()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    Figures figures;
    // A line "memory_table 210000 260000" becomes the key memory_table with the values 210000 and
    // 260000. Lines of a single word are skipped, and a key that occurs twice has its values
    // appended.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() < 2)
            continue;
        QList<double>& values = figures[QString::fromLatin1(parts[0])];
        for (int i = 1; i < parts.size(); ++i)
            values << parts[i].toDouble();
    }
    // A failed child gets an extra key, "exit", which the caller tests to mark the configuration;
    // its other figures stay.
    if (child.exitCode() != 0)
        figures[QStringLiteral("exit")] = {double(child.exitCode())};
    return figures;
}

// A child that stopped early has no line for the later stretches, and these are shown as not
// reached instead of as zero. A goal of 0 means that there is none to print.
void printStretch(const char* label, const Figures& f, const QString& key, double goal)
{
    const auto it = f.find(key);
    if (it == f.end() || it->second.size() < 3) {
        std::printf("  %-28s (not reached)\n", label);
        return;
    }
    const Stretch s{it->second[0], it->second[1], int(it->second[2])};
    std::printf("  %-28s %6.2f%% CPU  %6.1f frames/s  over %5.1f s", label, s.cpuPercent(), s.fps(), s.wall);
    if (goal > 0)
        std::printf("   (goal <= %.1f%%)", goal);
    std::printf("\n");
}

// Gives 0 for a key or position that is absent, so a ratio built on it needs its own guard against
// dividing by zero.
double first(const Figures& f, const QString& key, int i = 0)
{
    const auto it = f.find(key);
    return it != f.end() && it->second.size() > i ? it->second[i] : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before anything else, because the child's phases and its main-to-frame time count from
    // here.
    const qint64 mainAt = monotonicNs();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The child modes branch off before the application object below is made: a process can have
    // only one, and the children need a QGuiApplication created after their own graphics settings.
    if (args.value(0) == QLatin1String("--bare"))
        return bareChild(args.value(1).toDouble(), mainAt, argc, argv);
    if (args.value(0) == QLatin1String("--client"))
        return clientChild(args.value(1).toDouble(), args.value(2), args.value(3) == QLatin1String("continuous"),
                           mainAt, argc, argv);

    QCoreApplication app(argc, argv);
    // The flags are taken out of the list wherever they stand, so the positions of the remaining
    // arguments do not depend on them.
    const bool continuous = args.removeAll(QStringLiteral("--continuous")) > 0;
    const bool startupOnly = args.removeAll(QStringLiteral("--startup")) > 0;
    // Anything under two seconds is raised to 2, and so is text that is not a number, since it
    // converts to 0.
    const double seconds = args.size() > 0 ? std::max(2.0, args[0].toDouble()) : 20.0;
    const QStringList wanted = (args.size() > 1 ? args[1] : QStringLiteral("xcb-software,xcb-gl,offscreen"))
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QList<Config> all = {{QStringLiteral("xcb-software"), QStringLiteral("xcb"), QStringLiteral("software")},
                               {QStringLiteral("xcb-gl"), QStringLiteral("xcb"), QString()},
                               {QStringLiteral("offscreen"), QStringLiteral("offscreen"), QStringLiteral("software")}};
    QTemporaryDir runtime;
    // Access for the owner alone, as is required of a directory named in XDG_RUNTIME_DIR.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess xvfb;
    QString display;
    const bool needX = std::any_of(wanted.begin(), wanted.end(), [](const QString& w) { return w.startsWith("xcb"); });
    if (needX && !startXvfb(xvfb, display)) {
        std::fprintf(stderr, "bench_client_window: no X server (Xvfb) could be started\n");
        return 1;
    }
    std::printf("bench_client_window: %.0f s per stretch, frame loop %s%s%s\n", seconds,
                continuous ? "continuous" : "on demand", display.isEmpty() ? "" : ", X display ",
                qPrintable(display));

    if (startupOnly) {
        // In this mode the first argument is the number of runs, at least one.
        const int runs = args.size() > 0 ? std::max(1, args[0].toInt()) : 9;
        // Set in the parent's own environment, which runChild copies for every child it starts.
        qputenv("BENCH_STARTUP_ONLY", "1");
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("client.ini")));
        ini.open(QIODevice::WriteOnly); // no house: nothing connects before the first frame
        ini.close();
        // Takes its list by value, so sorting leaves the caller's order alone. With an even count
        // it picks the upper of the two middle values: 1, 2, 3, 4 gives 3.
        auto median = [](QList<double> v) {
            std::sort(v.begin(), v.end());
            return v.isEmpty() ? 0.0 : v[v.size() / 2];
        };
        for (const Config& config : all) {
            if (!wanted.contains(config.name))
                continue;
            QList<double> bareMs, bareMain, bareKb;
            std::map<bool, QList<double>> appMs, appMain, appKb, appApplication;
            // Each round runs the bare window and both client variants in turn, so a slow spell of
            // the machine falls on all three and not on one series.
            for (int i = 0; i < runs; ++i) {
                const Figures bare = runChild({"--bare", "1"}, config, display, runtime.path());
                bareMs << first(bare, "startup_ms");
                bareMain << first(bare, "main_to_frame_ms");
                bareKb << first(bare, "memory_first_frame", 1);
                for (bool shared : {false, true}) {
                    if (shared)
                        qputenv("BENCH_SHARED_GL", "1");
                    else
                        qunsetenv("BENCH_SHARED_GL");
                    const Figures client = runChild({"--client", "1", dir.path(), "demand"}, config, display, runtime.path());
                    appMs[shared] << first(client, "startup_ms");
                    appMain[shared] << first(client, "main_to_frame_ms");
                    appKb[shared] << first(client, "memory_first_frame", 1);
                    appApplication[shared] << first(client, "phase_application");
                }
                qunsetenv("BENCH_SHARED_GL");
            }
            std::printf("\n[%s] start-up, medians of %d runs\n", qPrintable(config.name), runs);
            std::printf("  bare window: exec to first frame %.1f ms (main to frame %.1f ms), peak %.0f KB\n",
                        median(bareMs), median(bareMain), median(bareKb));
            for (bool shared : {false, true})
                std::printf("  rummy%s: exec to first frame %.1f ms (main to frame %.1f ms, of it the application "
                            "object %.1f ms), peak %.0f KB: %.2fx the bare window's time (goal <= 1.5x), %.2fx its "
                            "memory\n",
                            shared ? " (GL contexts shared from the start)" : " (as shipped)",
                            median(appMs[shared]), median(appMain[shared]), median(appApplication[shared]),
                            median(appKb[shared]), median(appMs[shared]) / std::max(1.0, median(bareMs)),
                            median(appKb[shared]) / std::max(1.0, median(bareKb)));
            std::fflush(stdout);
        }
        if (xvfb.state() != QProcess::NotRunning) {
            // Asked to end, not killed, so that the server can remove its lock file and socket.
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
        return 0;
    }

    // Goes through the fixed list and not the requested one, so the order of the report does not
    // depend on the command line, and an unknown name is passed over.
    for (const Config& config : all) {
        if (!wanted.contains(config.name))
            continue;
        // A house per configuration: the bots sit down only after the seated stretch.
        QTemporaryDir dir;
        QProcess house;
        house.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        house.start(QStringLiteral(RUMMY_HOUSE_BINARY),
                    {"--data", dir.path(), "--port", "0", "--ws-port", "0", "--https-port", "0", "--bots", "on",
                     "--bot-wait", QString::number(int(seconds) + 30), "--seed", "7"});
        // The children start only after the house has written its first output, which is taken as
        // the sign that it is up.
        if (!house.waitForStarted(10000) || !house.waitForReadyRead(30000)) {
            std::fprintf(stderr, "bench_client_window: the house did not start\n");
            return 1;
        }
        house.setStandardErrorFile(QProcess::nullDevice());
        const QString idle = QString::number(seconds);
        const Figures bare = runChild({"--bare", idle}, config, display, runtime.path());
        const Figures client = runChild({"--client", idle, dir.path(), continuous ? "continuous" : "demand"}, config,
                                        display, runtime.path());
        ::kill(pid_t(house.processId()), SIGTERM);
        // The house is given time to end before its data directory is deleted at the close of this
        // round.
        house.waitForFinished(10000);

        std::printf("\n[%s]%s%s\n", qPrintable(config.name), bare.count("exit") ? "  bare window failed" : "",
                    client.count("exit") ? qPrintable(QStringLiteral("  client stopped early (%1)")
                                                          .arg(first(client, QStringLiteral("exit"))))
                                         : "");
        const double appStart = first(client, "startup_ms"), bareStart = first(bare, "startup_ms");
        std::printf("  start-up to first frame      rummy %.1f ms (main to frame %.1f ms), bare window %.1f ms "
                    "(%.1f ms): %.2fx (goal <= 1.5x)\n",
                    appStart, first(client, "main_to_frame_ms"), bareStart, first(bare, "main_to_frame_ms"),
                    bareStart > 0 ? appStart / bareStart : 0.0);
        printStretch("bare window idle", bare, "stretch_idle", 0);
        printStretch("lobby idle", client, "stretch_lobby", 0.5);
        printStretch("lobby, the ad strip held", client, "stretch_lobby_still", 0.5);
        printStretch("seated waiting", client, "stretch_seated", 0.5);
        printStretch("others' turns", client, "stretch_others", 2.0);
        printStretch("own turn running out", client, "stretch_own", 3.0);
        printStretch("result panel counting down", client, "stretch_result", 0);
        // Index 0 is the resident size and index 1 the peak. Both are set against the bare
        // window's peak at the end of its run, so the resident ratio too compares with a peak.
        const double tableKb = first(client, "memory_table"), tablePeak = first(client, "memory_table", 1);
        const double bareKb = first(bare, "memory_end", 1);
        std::printf("  memory at a six-seat table mid-deal: resident %.0f KB, peak %.0f KB; bare window peak %.0f KB: "
                    "%.2fx resident, %.2fx peak (goal <= 2x)\n",
                    tableKb, tablePeak, bareKb, bareKb > 0 ? tableKb / bareKb : 0.0,
                    bareKb > 0 ? tablePeak / bareKb : 0.0);
        std::printf("  memory at the first frame: rummy %.0f KB, bare window %.0f KB\n",
                    first(client, "memory_first_frame"), first(bare, "memory_first_frame"));
        // Each figure is the moment a phase ended, not its length: application 40 and layers 60
        // mean that the layers took 20 ms.
        std::printf("  rummy start-up by phase (ms since main): application %.1f, layers %.1f, session %.1f, view %.1f, "
                    "scene loaded %.1f, shown %.1f, first frame %.1f\n",
                    first(client, "phase_application"), first(client, "phase_layers"), first(client, "phase_session"),
                    first(client, "phase_view"), first(client, "phase_scene_loaded"), first(client, "phase_shown"),
                    first(client, "main_to_frame_ms"));
        std::fflush(stdout);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return 0;
}
