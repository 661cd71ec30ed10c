// Watching a game again in the real window: the shell's QML at 1280x720 offscreen,
// no server (nothing is asked of one), and a six-seat game of 300 table events (the
// shared six-seat snapshot as seat, pick and turn-end events, then the result)
// stored by the recorder. Times opening it from its file until the room is drawn,
// and one step back from the last event (the room emptied, the game run forward
// again) until drawn; prints medians over 15 runs. Goal: under 50 ms each.
#include "app/LiveClient.h"
#include "app/ReplayEntries.h"
#include "app/ShellSession.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/GraphicsSetup.h"
#include "platform/QmlImports.h"
#include "platform/device/Device.h"
#include "platform/device/LocationService.h"
#include "platform/device/SoundPlayer.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/UIManager.h"
#include "table/GameRecorder.h"
#include "table/GameReplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace rummy;

namespace {

constexpr int kEvents = 300;
constexpr int kRuns = 15;
const QString kOwn = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

QByteArray as(QByteArray packet, const char* event)
{
    return packet.replace("\"eventType\":\"PLAYER_TURN_FINISH\"", QByteArray("\"eventType\":\"") + event + '"');
}

QString storeGame(const QString& folder)
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray base = f.readAll();
    GameRecorder recorder(folder);
    const QString id = QStringLiteral("T1029384756");
    recorder.recordTableEvent(as(base, "PLAYER_TAKE_SEAT"), id, QStringLiteral("PLAYER_TAKE_SEAT"), kOwn);
    for (int i = 1; i < kEvents - 1; ++i) {
        const char* event = i % 2 ? "CARD_PICKED" : "PLAYER_TURN_FINISH";
        recorder.recordTableEvent(as(base, event), id, QString::fromLatin1(event), kOwn);
    }
    recorder.recordTableEvent(as(base, "GAME_PLAY_RESULT"), id, QStringLiteral("GAME_PLAY_RESULT"), kOwn);
    recorder.finish();
    return recorder.storedGames().value(0);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GraphicsSetup::beforeApplication();
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*.debug=false\nrummy.*.info=false"));
    QTemporaryDir folder;
    const QString path = storeGame(folder.path());
    if (path.isEmpty()) {
        std::fprintf(stderr, "the game was not stored\n");
        return 1;
    }

    RealClock clock;
    FrameLoop loop(clock);
    ShellSession::Layers layers = ShellSession::realLayers();
    layers.store = std::make_unique<MemorySettingsStore>();
    auto session = std::make_unique<ShellSession>(loop, std::move(layers));
    StoredSettingsManager::SetAuthToken(kOwn);
    QQuickView view;
    addQmlImportPaths(*view.engine());
    session->prepare(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setInitialProperties(session->sceneProperties());
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
    if (view.status() != QQuickView::Ready)
        return 2;
    view.show();
    (void)view.grabWindow();

    GameReplay& replay = session->client().replay();
    UIManager& ui = session->client().ui();
    std::vector<double> open, back;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        if (!session->replays().watch(path, {}) || replay.eventCount() != kEvents)
            return 3;
        loop.step();
        (void)view.grabWindow(); // polish, sync and render: the room drawn
        open.push_back(t.nsecsElapsed() / 1e6);

        replay.seek(kEvents - 1);
        loop.step();
        (void)view.grabWindow();
        t.restart();
        replay.stepBack();
        loop.step();
        (void)view.grabWindow();
        back.push_back(t.nsecsElapsed() / 1e6);
        if (replay.position() != kEvents - 2)
            return 4;
        replay.back();
        if (ui.isScreenShowing(Screens::gameRoom))
            return 5;
        loop.step();
    }
    std::printf("open a %d-event six-seat game until drawn, 1280x720: median %.1f ms (goal < 50)\n", kEvents,
                median(open));
    std::printf("one step back from the last event until drawn: median %.1f ms (goal < 50)\n", median(back));
    session.reset();
    return 0;
}
