/*
 * Backs one row of the all-tables list: it copies a game record, derives the row's texts from it,
 * and sends a join press through the lobby's restriction check to joinTable(). Only the players
 * text and the shown flag announce changes, so SetGameRecordData() has to run before the view
 * reads the row.
 */
#include "screens/lobby/GameListRecord.h"

#include "foundation/Constants.h"
#include "screens/lobby/LobbyView.h"
#include "foundation/Formatter.h"

#include <QCoreApplication>

namespace rummy {

namespace Sub = Constants::GAME_SUB_TYPE;

GameListRecord::GameListRecord(LobbyView& lobby, QObject* parent) : QObject(parent), m_lobby(lobby) {}

void GameListRecord::SetGameRecordData(const GameListModel& game)
{
    m_game = game;
    // A plain number without currency, so a fee of 80 gives "80"; a fee that can't be read gives
    // "0".
    m_entryFee = QString::number(game.getEntryFeesInNumericFormat().value_or(0));
    m_players = game.lobby_seating;
    m_status = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Play Now"));
    m_maxPlayers = game.number_of_players_per_table;
}

void GameListRecord::SetRegisteredPlayers(const QString& text)
{
    // The seating text set with the record stays until a different text arrives; an equal one
    // sends no signal.
    if (text == m_players)
        return;
    m_players = text;
    emit playersChanged();
}

// Worked out from the record on each call. A pool type of "101" gives "101 Pool", and a sub-type
// that is none of the three is shown as its raw text.
QString GameListRecord::variantText() const
{
    if (m_game.game_sub_type == Sub::POINT)
        return tr("Points · %1 a point").arg(m_game.game_type == Constants::GAME_TYPE::CASH ? Formatter::cash(m_game.point_value)
                                                                                          : Formatter::number(m_game.point_value));
    if (m_game.game_sub_type == Sub::POOL)
        return tr("%1 Pool").arg(m_game.pool_game_type);
    if (m_game.game_sub_type == Sub::DEALS)
        return QCoreApplication::translate("Texts", "Deals · best of %1").arg(m_game.deals);
    return m_game.game_sub_type;
}

QString GameListRecord::feeCaption() const
{
    return m_game.game_type == Constants::GAME_TYPE::CASH ? tr("CASH ENTRY") : tr("CHIPS ENTRY");
}

QString GameListRecord::entryFeeText() const
{
    const double fee = m_game.getEntryFeesInNumericFormat().value_or(0);
    return m_game.game_type == Constants::GAME_TYPE::CASH ? Formatter::cash(fee) : Formatter::chips(fee);
}

void GameListRecord::setShown(bool on)
{
    if (on == m_shown)
        return;
    // Only the flag changes; the row stays in its list, so it can be shown again without being
    // rebuilt.
    m_shown = on;
    emit shownChanged();
}

void GameListRecord::join()
{
    // Nothing is joined here directly: OnJoinBtnClick() runs only when the lobby calls the lambda.
    m_lobby.RestrictBlockPlayer([this] { OnJoinBtnClick(); });
}

void GameListRecord::OnJoinBtnClick() { m_lobby.joinTable(m_game); }

} // namespace rummy
