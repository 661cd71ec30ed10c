#include "app/ReplayEntries.h"

#include "app/GameRoomScreen.h"
#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "platform/Logging.h"
#include "screens/account/GameHistoryPanel.h"


namespace rummy {

ReplayEntries::ReplayEntries(LiveClient& client, GameRoomScreen& room, GameHistoryPanel& history, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_room(room)
    , m_history(history)
{
    GameRecorder& recorder = client.recorder();
    m_history.recordingsOf = [&recorder](const QString& tableId) { return recorder.storedGamesOf(tableId); };
    m_history.watch = [this](const QString& path) {
        watch(path, [this] {
            m_history.Show();
        });
    };
    GameResult& result = client.results().result();
    result.canWatchAgain = [&client] { return !client.table().isReplaying() && client.recorder().resultSeen(); };
    result.watchAgain = [this] { watchAgain(); };
    GameReplay& replay = client.replay();
    connect(&replay, &GameReplay::backRequested, this, &ReplayEntries::closed);
    // The room taken away under the replay (a kick, a logout) ends it.
    connect(&m_room, &Screen::hidden, this, [&replay] { replay.close(); });
    connect(&client.accountScope(), &AccountScope::ended, this, [&replay] { replay.close(); });
}

ReplayEntries::~ReplayEntries()
{
    m_history.recordingsOf = nullptr;
    m_history.watch = nullptr;
    GameResult& result = m_client.results().result();
    result.canWatchAgain = nullptr;
    result.watchAgain = nullptr;
}

bool ReplayEntries::watch(const QString& path, std::function<void()> back)
{
    if (!CacheMemory::RunningTableId.isEmpty()) {
        qCWarning(lcApp) << "no replay while seated at a table";
        return false;
    }
    // The game may still be on its way to the disk.
    m_client.recorder().waitForStored();
    if (!m_client.replay().openFile(path))
        return false;
    m_back = std::move(back);
    // The room's header hides the lobby under it; Back brings it again.
    m_lobbyUnder = m_client.ui().isScreenShowing(Screens::lobbyView);
    if (m_history.showing())
        m_history.Hide();
    m_client.ui().showScreen(Screens::gameRoom);
    return true;
}

void ReplayEntries::watchAgain()
{
    const QString path = m_client.recorder().currentPath();
    if (path.isEmpty() || m_opening.running())
        return;
    m_client.table().LeaveTable();
    m_opening = ScopedTask(m_client.loop().start(openOnceLeft(path)));
}

// The room leaves with its exit rhythm; the replay shows it again once it has gone.
Task ReplayEntries::openOnceLeft(QString path)
{
    co_await until([this] { return !m_client.ui().isScreenShowing(Screens::gameRoom); });
    watch(path, {});
}

void ReplayEntries::closed()
{
    m_client.ui().hideScreen(Screens::gameRoom);
    if (m_lobbyUnder)
        m_client.ui().showScreen(Screens::lobbyView);
    if (auto back = std::exchange(m_back, nullptr))
        back();
}

} // namespace rummy
