/*
 * Runs a lobby screen that takes the player into a two-player practice table and back, as a small
 * state machine: Lobby, Joining, Playing, Ended. Joining starts from a request, while the later
 * steps follow signals from the UI manager, the alert pop-up and the table. The game room's
 * visibility marks the start of play; the end comes from the game-end event or from the room
 * closing, whichever is first. The deal's result text is kept here for display.
 */
#include "app/QuickPlay.h"

#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"

namespace rummy {

namespace {
const QString kNoPracticeTable = QStringLiteral("No practice table for two is open right now. Please try again.");
} // namespace

QuickPlay::QuickPlay(LiveClient& client, QObject* parent)
    : Screen(client.loop(), Screens::lobbyView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/LobbyPlaceholder.qml")),
             Orientation::Landscape, parent)
    , m_client(client)
{
    // The signal reports each screen by name; only the game room affects the phase.
    connect(&m_client.ui(), &UIManager::screenShowingChanged, this, [this](const QString& name) {
        if (name == Screens::gameRoom)
            onGameRoom();
    });
    connect(&m_client.ui().alertPopUp(), &AlerPopUp::showingChanged, this, &QuickPlay::onAlert);
    connect(&m_client.table(), &GameTableEventHandler::snapshotChanged, this, &QuickPlay::onSnapshot);
}

QuickPlay::~QuickPlay() = default;

QString QuickPlay::status() const
{
    switch (m_phase) {
    case Phase::Lobby: return QStringLiteral("Ready to play");
    case Phase::Joining: return QStringLiteral("Joining a practice table");
    case Phase::Playing: return QStringLiteral("Playing");
    case Phase::Ended: return QStringLiteral("Game over");
    }
    // Reached only by a value outside the cases above.
    return {};
}

void QuickPlay::setPhase(Phase phase)
{
    // Setting the current phase again is silent, so several handlers may report the same change.
    if (m_phase == phase)
        return;
    qCInfo(lcApp) << "quick play:" << phase;
    m_phase = phase;
    emit phaseChanged();
}

void QuickPlay::onShown()
{
    // The lobby's first show checks whether this app version is outdated.
    if (!m_versionChecked) {
        // Set before the call, so the check is started once per object, whatever its outcome.
        m_versionChecked = true;
        m_client.api().CheckVersion();
    }
}

void QuickPlay::openProfile()
{
    // A screen that is already on its way out ignores the tap, as does a hidden one.
    if (showing() && !closing())
        m_client.ui().showScreen(Screens::profilePanelView);
}

void QuickPlay::playAgain()
{
    if (showing() && canPlayAgain())
        join();
}

void QuickPlay::join()
{
    // The list is searched again on each join, so the choice follows the latest game list. With no
    // match the phase returns to Lobby, which keeps a retry possible.
    const auto game = practiceTableForTwo(m_client.games());
    if (!game) {
        setPhase(Phase::Lobby);
        m_client.ui().showAlert(kNoPracticeTable);
        return;
    }
    rememberChoice(*game);
    // The phase changes before the join starts because onAlert() only reacts while Joining. A
    // refusal raised during the call would otherwise be missed, and the screen would then stay in
    // Joining.
    setPhase(Phase::Joining);
    m_joiner.JoinTable(&*game, {}, {});
}

std::optional<GameListModel> QuickPlay::practiceTableForTwo(const QList<GameListModel>& games)
{
    // The first match in list order wins and is returned as a copy, independent of later changes
    // to the list.
    for (const GameListModel& g : games)
        if (g.game_type == Constants::GAME_TYPE::PRACTICE && g.game_sub_type == Constants::GAME_SUB_TYPE::POINT
            && g.number_of_players_per_table == 2)
            return g;
    return std::nullopt;
}

void QuickPlay::rememberChoice(const GameListModel& game)
{
    // The choice goes into the shared cache before the join begins, with the player count stored
    // as text.
    CacheMemory::GameType = game.game_type;
    CacheMemory::NumberOfPlayers = QString::number(game.number_of_players_per_table);
}

void QuickPlay::onGameRoom()
{
    const bool inRoom = m_client.ui().isScreenShowing(Screens::gameRoom);
    // The old result is cleared only on entering play. A repeated show signal during a game finds
    // the phase already Playing and leaves the current deal's text alone.
    if (inRoom && m_phase != Phase::Playing) {
        m_resultText.clear();
        emit resultChanged();
        setPhase(Phase::Playing);
    } else if (!inRoom && m_phase == Phase::Playing) {
        // Covers a room that closes without a game-end event. After a normal end the phase is
        // already Ended and nothing happens here.
        setPhase(Phase::Ended);
    }
}

void QuickPlay::onAlert()
{
    // A refused join leaves the lobby showing with its alert: let the player try again.
    if (m_phase == Phase::Joining && m_client.ui().isAlertShowing()
        && !m_client.ui().isScreenShowing(Screens::gameRoom))
        setPhase(Phase::Lobby);
}

void QuickPlay::onSnapshot()
{
    const QString event = m_client.table().currentEvent();
    // One event can span many snapshots, and acting on each would count a game or report a result
    // repeatedly. The name is stored even when the phase rules out handling it.
    if (event == m_lastEvent)
        return;
    m_lastEvent = event;
    if (event == Constants::GAME_TABLE_EVENT::GAME_PLAY_RESULT)
        takeResult();
    else if (event == Constants::GAME_TABLE_EVENT::GAME_END && m_phase == Phase::Playing) {
        // Only a game seen in the Playing phase is counted. If leaving the table hides the room at
        // once, onGameRoom() sets Ended first and the call below changes nothing.
        ++m_gamesFinished;
        emit resultChanged();
        m_client.table().LeaveTable();
        setPhase(Phase::Ended);
    }
}

void QuickPlay::takeResult()
{
    const GameTableResponse* snapshot = m_client.table().snapshot();
    if (!snapshot || !snapshot->liveGameModel)
        return;
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    QString winner;
    QString own;
    // One pass finds both the player's own points, matched by the stored token, and the winner.
    // Entries without a user model are skipped because the winner's name is read from it.
    for (const PlayerModel& p : snapshot->liveGameModel->playerModels) {
        if (!p.userModel)
            continue;
        if (p.hasAuthToken(token))
            own = QStringLiteral("Your points: %1").arg(p.points);
        if (p.gameWinner)
            winner = p.hasAuthToken(token) ? QStringLiteral("You won!") : QStringLiteral("%1 won").arg(p.userModel->unique_name);
    }
    // Missing parts are left out, so no stray separator appears: a win with 0 points reads "You
    // won!  ·  Your points: 0", and with no winner marked only the points remain.
    QStringList parts;
    if (!winner.isEmpty())
        parts << winner;
    if (!own.isEmpty())
        parts << own;
    m_resultText = parts.join(QStringLiteral("  ·  "));
    qCInfo(lcApp).noquote() << "deal result:" << m_resultText;
    // Sent even if the text came out empty, so the view drops the previous deal's result.
    emit resultChanged();
}

} // namespace rummy
