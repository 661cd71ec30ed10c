// What the client costs a phone while the player waits: CPU over a stretch in
// the lobby, seated at a table waiting for the others and at a six-seat table in
// play while the others move, and the peak resident memory by the middle of that
// deal, beside the peak of a bare Qt Quick window.
// The real shell (its QML window offscreen, the real clock, the frame driver on
// demand as the app runs it) against a house started on loopback. The same
// stretches in a real window are bench_client_window's.
//   bench_client_idle [seconds per stretch, default 60]
#include "app/LiveClient.h"
#include "bench/startup/ChildRun.h"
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
#include "screens/lobby/GameTypeView.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/PointRummyView.h"
#include "table/GameTableEventHandler.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace rummy;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status in KB: VmRSS is resident now, VmHWM the peak so far.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}
long residentKb() { return statusKb("VmRSS:"); }
long peakKb() { return statusKb("VmHWM:"); }

// Peak resident memory of the bare window program once it has drawn its frame; 0 when
// it failed (said on the error output).
long bareWindowKb(const QString& picture)
{
    const bench::Run bare = bench::launch({std::string(RUMMY_BIN_DIR) + "/bench_bare_window", picture.toStdString()});
    if (!bare.ok()) {
        std::fprintf(stderr, "bench_client_idle: the bare window failed: %s\n", bare.why().c_str());
        return 0;
    }
    return bare.rssKb;
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return true;
}

// The process's CPU over `seconds` of the event loop running, in % of one core.
double idleCpuPercent(int seconds)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop wait;
    QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
    wait.exec();
    return 100.0 * (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
}

// CPU and frames drawn over `seconds`, split by whose turn it is: the figure that
// matters is the others' turns, when the player only watches.
struct TurnSplit
{
    double othersCpu = 0, othersWall = 0, ownCpu = 0, ownWall = 0;
    int othersFrames = 0, ownFrames = 0;
};

TurnSplit playingCpu(double seconds, QQuickWindow& window, GameTableEventHandler& table, GamePlayManager& hand)
{
    TurnSplit split;
    QElapsedTimer wall;
    wall.start();
    double cpuMark = cpuSeconds(), wallMark = 0;
    bool own = hand.isOwnTurn();
    int frames = 0;
    auto flush = [&] {
        const double now = wall.nsecsElapsed() / 1e9, cpu = cpuSeconds();
        (own ? split.ownCpu : split.othersCpu) += cpu - cpuMark;
        (own ? split.ownWall : split.othersWall) += now - wallMark;
        (own ? split.ownFrames : split.othersFrames) += frames;
        cpuMark = cpu;
        wallMark = now;
        frames = 0;
        own = hand.isOwnTurn();
    };
    const auto counted = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const auto turns = QObject::connect(&table, &GameTableEventHandler::snapshotChanged, [&] {
        if (hand.isOwnTurn() != own)
            flush();
    });
    // Until the others' turns add up to `seconds` (the own turn, left to run out, may
    // take most of a minute), within a bound.
    QDeadlineTimer bound(qint64(seconds) * 4000 + 60000);
    while (split.othersWall + (own ? 0 : wall.nsecsElapsed() / 1e9 - wallMark) < seconds && !bound.hasExpired()) {
        QEventLoop wait;
        QTimer::singleShot(250, &wait, &QEventLoop::quit);
        wait.exec();
    }
    flush();
    QObject::disconnect(counted);
    QObject::disconnect(turns);
    return split;
}

double percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

int fail(const char* what)
{
    std::fprintf(stderr, "bench_client_idle: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("QT_QUICK_CONTROLS_STYLE", "Basic", 0);
    GraphicsSetup::beforeApplication(); // as the app
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    // The house: bots sit down only after the seated stretch.
    QTemporaryDir dir;
    QProcess house;
    house.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    house.start(QStringLiteral(RUMMY_HOUSE_BINARY),
                {"--data", dir.path(), "--port", "0", "--ws-port", "0", "--https-port", "0", "--bots", "on",
                 "--bot-wait", QString::number(seconds + 8), "--seed", "7"});
    if (!house.waitForStarted(10000) || !house.waitForReadyRead(30000))
        return fail("the house did not start");
    house.setStandardErrorFile(QProcess::nullDevice());
    DeploymentSettings::setCurrent(DeploymentSettings::fromFile(dir.filePath("client.ini")));
    const long bareKb = bareWindowKb(dir.filePath("bare.png"));
    if (!bareKb)
        return fail("no yardstick");

    const long startKb = residentKb();
    RealClock clock;
    FrameLoop loop(clock);
    ShellSession::Layers layers = ShellSession::realLayers();
    layers.store = std::make_unique<MemorySettingsStore>();
    auto session = std::make_unique<ShellSession>(loop, std::move(layers));
    QQuickView view;
    addQmlImportPaths(*view.engine());
    session->prepare(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720); // the bare window's size
    view.setInitialProperties(session->sceneProperties());
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
    if (view.status() != QQuickView::Ready)
        return fail("the shell did not load");
    FrameDriver driver(loop);
    if (FrameDriver::windowFramesPaced())
        driver.followWindow(&view);
    driver.startOnDemand(60);
    view.show();

    UIManager& ui = session->client().ui();
    ui.showScreen(Screens::loginView);
    session->playAsGuest();
    if (!waitFor([&] { return ui.isScreenShowing(Screens::lobbyView) && !session->client().games().isEmpty(); }, 30000))
        return fail("no lobby");
    waitFor([] { return false; }, 2000); // the lobby's first requests and pictures settle
    const double lobbyCpu = idleCpuPercent(seconds);
    const long lobbyKb = residentKb();

    LobbyView& lobby = session->lobby();
    PointRummyView& points = session->points();
    lobby.FunAndCashToggle(Constants::GAME_TYPE::PRACTICE);
    lobby.pointRummyBtn();
    if (!waitFor([&] { return points.showing() && !points.entryFees().isEmpty(); }, 10000))
        return fail("no Points list");
    points.PlayerSelectionToggle(6);
    points.entryFees().first()->play();
    if (!waitFor([&] { return ui.isScreenShowing(Screens::gameRoom) && !CacheMemory::RunningTableId.isEmpty(); }, 10000))
        return fail("not seated");
    waitFor([] { return false; }, 2000);
    const double seatedCpu = idleCpuPercent(seconds);
    const long seatedKb = residentKb();

    // Bots come, the deal is dealt; a few turns into it, the memory.
    GamePlayManager& hand = session->client().hand();
    if (!waitFor([&] { return hand.handCardCount() == 13 && hand.animationFinished(); }, 60000))
        return fail("no deal");
    waitFor([] { return false; }, 8000);
    const long tableKb = residentKb();
    const long tablePeakKb = peakKb();
    // The player does not move: the others' turns (and the house playing the own turn
    // once its time runs out) go on around the table.
    const TurnSplit playing = playingCpu(seconds, view, session->client().table(), hand);

    std::printf("idle CPU over %d s (offscreen, %% of one core): lobby %.2f%%, seated waiting %.2f%% (goal < 2%%)\n",
                seconds, lobbyCpu, seatedCpu);
    std::printf("CPU at a six-seat table in play, the player not moving: during the others' turns %.2f%% over %.1f s, "
                "%.1f frames/s (goal <= 3%%); during the own turn running out %.2f%% over %.1f s, %.1f frames/s\n",
                percent(playing.othersCpu, playing.othersWall), playing.othersWall,
                playing.othersWall > 0 ? playing.othersFrames / playing.othersWall : 0.0,
                percent(playing.ownCpu, playing.ownWall), playing.ownWall,
                playing.ownWall > 0 ? playing.ownFrames / playing.ownWall : 0.0);
    std::printf("peak resident memory by a six-seat table mid-deal %ld KB (%ld KB resident then), peak of a bare Qt "
                "Quick window %ld KB: %.2fx (goal <= 2x)\n",
                tablePeakKb, tableKb, bareKb, double(tablePeakKb) / double(bareKb));
    std::printf("resident memory on the way: before the window %ld KB, lobby %ld KB, seated waiting %ld KB\n", startKb,
                lobbyKb, seatedKb);
    std::fflush(stdout);
    session.reset();
    ::kill(pid_t(house.processId()), SIGTERM);
    house.waitForFinished(10000);
    return 0;
}
