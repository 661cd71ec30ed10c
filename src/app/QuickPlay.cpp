#include "app/QuickPlay.h"

#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"

namespace rummy {

namespace {

const QString kSignInFailed = QStringLiteral("Could not sign in. Check your connection and try again.");
const QString kNoPracticeTable = QStringLiteral("No practice table for two is open right now. Please try again.");

} // namespace

QuickPlay::QuickPlay(LiveClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
    m_client.setScreenManager(this);
    connect(&m_client.ui(), &AppUiServices::screensChanged, this, &QuickPlay::onScreensChanged);
    connect(&m_client.ui(), &AppUiServices::alertChanged, this, &QuickPlay::onAlertChanged);
    connect(&m_client, &LiveClient::gamesChanged, this, &QuickPlay::onScreensChanged);
    connect(&m_client.table(), &GameTableEventHandler::snapshotChanged, this, &QuickPlay::onSnapshot);
    m_duty = m_client.loop().addDuty([this](double) { onFrame(); });
}

QuickPlay::~QuickPlay()
{
    m_client.loop().removeDuty(m_duty);
    m_client.setScreenManager(nullptr);
}

QString QuickPlay::status() const
{
    switch (m_phase) {
    case Phase::Idle: return {};
    case Phase::SigningIn: return QStringLiteral("Signing in as a guest");
    case Phase::Connecting: return QStringLiteral("Connecting to the game server");
    case Phase::Lobby: return QStringLiteral("In the lobby");
    case Phase::Joining: return QStringLiteral("Joining a practice table");
    case Phase::Playing: return QStringLiteral("Playing");
    case Phase::Ended: return QStringLiteral("Game over");
    case Phase::Failed: return QStringLiteral("Not signed in");
    }
    return {};
}

void QuickPlay::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    qCInfo(lcApp) << "quick play:" << phase;
    m_phase = phase;
    emit phaseChanged();
    onFrame(); // the connection line follows the phase at once
}

void QuickPlay::start()
{
    m_signInRetries = 0;
    if (StoredSettingsManager::GetAuthToken())
        EnableLobby();
    else
        signIn();
}

void QuickPlay::retry()
{
    if (m_phase == Phase::Failed)
        start();
}

void QuickPlay::playAgain()
{
    if (canPlayAgain())
        join();
}

void QuickPlay::signIn()
{
    setPhase(Phase::SigningIn);
    m_signIn = m_client.loop().start(guestSignIn());
}

Task QuickPlay::guestSignIn()
{
    co_await m_client.api().LoginAsGuest();
    // A valid reply stored the token and handed over to EnableLobby(); the web
    // layer already alerted a refusal, a transport failure is ours to tell.
    if (StoredSettingsManager::GetAuthToken())
        co_return;
    setPhase(Phase::Failed);
    if (!m_client.ui().isAlertShowing())
        m_client.ui().showAlert(kSignInFailed);
}

void QuickPlay::EnableLobby()
{
    setPhase(Phase::Connecting);
    if (m_client.server().isConnected())
        m_client.server().LoginRequest();
    else
        m_client.server().Initialise();
}

void QuickPlay::ShowUpgradePanel()
{
    m_client.ui().showAlert(QStringLiteral("A newer version of the app is available."));
}

void QuickPlay::join()
{
    const auto game = practiceTableForTwo(m_client.games());
    if (!game) {
        setPhase(Phase::Lobby);
        m_client.ui().showAlert(kNoPracticeTable);
        return;
    }
    rememberChoice(*game);
    setPhase(Phase::Joining);
    m_joiner.JoinTable(&*game, {}, {});
}

std::optional<GameListModel> QuickPlay::practiceTableForTwo(const QList<GameListModel>& games)
{
    for (const GameListModel& g : games)
        if (g.game_type == Constants::GAME_TYPE::PRACTICE && g.game_sub_type == Constants::GAME_SUB_TYPE::POINT
            && g.number_of_players_per_table == 2)
            return g;
    return std::nullopt;
}

void QuickPlay::rememberChoice(const GameListModel& game)
{
    CacheMemory::GameType = game.game_type;
    CacheMemory::NumberOfPlayers = QString::number(game.number_of_players_per_table);
}

void QuickPlay::onScreensChanged()
{
    AppUiServices& ui = m_client.ui();
    if (ui.isScreenShowing(Screens::loginView)) {
        // The zone refused the stored token: sign in afresh as a guest, a few times at most.
        ui.hideScreen(Screens::loginView);
        if (m_phase == Phase::SigningIn)
            return;
        if (++m_signInRetries > maxSignInRetries) {
            setPhase(Phase::Failed);
            ui.showAlert(kSignInFailed);
            return;
        }
        StoredSettingsManager::SetAuthToken(QString());
        signIn();
        return;
    }
    if (m_phase == Phase::Joining && ui.isScreenShowing(Screens::gameRoom)) {
        m_resultText.clear();
        emit resultChanged();
        setPhase(Phase::Playing);
        return;
    }
    if (m_phase == Phase::Playing && !ui.isScreenShowing(Screens::gameRoom)) {
        setPhase(Phase::Ended);
        return;
    }
    if (m_phase == Phase::Connecting && ui.isScreenShowing(Screens::lobbyView) && !m_client.games().isEmpty()) {
        m_signInRetries = 0;
        join();
    }
}

void QuickPlay::onAlertChanged()
{
    // A refused join leaves the lobby showing with its alert: let the player try again.
    if (m_phase == Phase::Joining && m_client.ui().isAlertShowing()
        && !m_client.ui().isScreenShowing(Screens::gameRoom))
        setPhase(Phase::Lobby);
}

void QuickPlay::onSnapshot()
{
    const QString event = m_client.table().currentEvent();
    if (event == m_lastEvent)
        return;
    m_lastEvent = event;
    if (event == Constants::GAME_TABLE_EVENT::GAME_PLAY_RESULT)
        takeResult();
    else if (event == Constants::GAME_TABLE_EVENT::GAME_END && m_phase == Phase::Playing) {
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
    for (const PlayerModel& p : snapshot->liveGameModel->playerModels) {
        if (!p.userModel)
            continue;
        if (p.hasAuthToken(token))
            own = QStringLiteral("Your points: %1").arg(p.points);
        if (p.gameWinner)
            winner = p.hasAuthToken(token) ? QStringLiteral("You won!") : QStringLiteral("%1 won").arg(p.userModel->unique_name);
    }
    QStringList parts;
    if (!winner.isEmpty())
        parts << winner;
    if (!own.isEmpty())
        parts << own;
    m_resultText = parts.join(QStringLiteral("  ·  "));
    qCInfo(lcApp).noquote() << "deal result:" << m_resultText;
    emit resultChanged();
}

void QuickPlay::onFrame()
{
    const ServerManager& server = m_client.server();
    const QString text = server.isConnected() ? QStringLiteral("Connected")
                         : m_phase == Phase::Idle || m_phase == Phase::SigningIn || m_phase == Phase::Failed
                             ? QStringLiteral("Not connected")
                             : QStringLiteral("Connecting…");
    if (text != m_connection) {
        m_connection = text;
        emit connectionChanged();
    }
}

} // namespace rummy
