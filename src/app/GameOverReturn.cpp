#include "app/GameOverReturn.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/lobby/LobbyView.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>

namespace rummy {

GameOverReturn::GameOverReturn(FrameLoop& loop, GameTableEventHandler& table, LobbyView& lobby, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_table(table)
    , m_lobby(lobby)
{
    connect(&m_table, &GameTableEventHandler::snapshotChanged, this, &GameOverReturn::onSnapshot);
}

void GameOverReturn::onSnapshot()
{
    // A game watched again ended long ago: its end moves the player nowhere.
    if (m_table.isReplaying())
        return;
    const QString event = m_table.currentEvent();
    if (event == m_lastEvent)
        return;
    m_lastEvent = event;
    if (event == Constants::GAME_TABLE_EVENT::GAME_PLAY_RESULT) {
        takeResult();
    } else if (event == Constants::GAME_TABLE_EVENT::GAME_END
               && UiServices::instance()->isScreenShowing(Screens::gameRoom)) {
        gameEnded();
    } else if (event == Constants::GAME_TABLE_EVENT::PLAYER_REMOVED
               || event == Constants::GAME_TABLE_EVENT::CARD_DEALING) {
        // A removal's pop-up or message leaves the table when closed; a deal means
        // the game goes on after all.
        m_removalWait.stop();
    }
}

void GameOverReturn::gameEnded()
{
    ++m_gamesFinished;
    const GameTableResponse* snapshot = m_table.snapshot();
    const QString subType = snapshot ? snapshot->gameModel.game_sub_type : QString();
    // Points: the next deal comes at this table; the dispatcher has cleared the last one.
    if (subType == Constants::GAME_SUB_TYPE::POOL || subType == Constants::GAME_SUB_TYPE::DEALS)
        m_removalWait = ScopedTask(m_loop.start(leaveUnlessRemoved(CacheMemory::RunningTableId)));
}

// Without the server's removal the player is not left on a finished table.
Task GameOverReturn::leaveUnlessRemoved(QString endedTable)
{
    co_await seconds(removalWaitSeconds);
    // Only the finished table is left: the player may be seated at another one by now.
    if (!UiServices::instance()->isScreenShowing(Screens::gameRoom) || CacheMemory::RunningTableId != endedTable)
        co_return;
    qCInfo(lcApp) << "no removal came after the game's end; back to the lobby";
    m_table.LeaveTable();
}

void GameOverReturn::takeResult()
{
    const GameTableResponse* snapshot = m_table.snapshot();
    if (!snapshot || !snapshot->liveGameModel)
        return;
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    QString winner;
    QString own;
    for (const PlayerModel& p : snapshot->liveGameModel->playerModels) {
        if (!p.userModel)
            continue;
        if (p.hasAuthToken(token))
            own = QCoreApplication::translate("Texts", "Your points: %1").arg(p.points);
        if (p.gameWinner)
            winner = p.hasAuthToken(token) ? QCoreApplication::translate("Texts", "You won!") : QCoreApplication::translate("Texts", "%1 won").arg(p.userModel->unique_name);
    }
    QStringList parts;
    if (!winner.isEmpty())
        parts << winner;
    if (!own.isEmpty())
        parts << own;
    const QString text = parts.join(QStringLiteral("  ·  "));
    qCInfo(lcApp).noquote() << "deal result:" << text;
    m_lobby.setLastResult(text);
}

} // namespace rummy
