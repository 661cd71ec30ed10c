/*
 * Holds one game record with its display texts and forwards the join press to the lobby. Most
 * texts are worked out when the record is set; the variant and the fee caption are derived on each
 * read.
 */
#include "screens/lobby/GameListRecord.h"

#include "foundation/Constants.h"
#include "screens/lobby/LobbyView.h"
#include "table/TableText.h"

namespace rummy {

namespace Sub = Constants::GAME_SUB_TYPE;

GameListRecord::GameListRecord(LobbyView& lobby, QObject* parent) : QObject(parent), m_lobby(lobby) {}

// Emits no signal, and most properties it feeds are CONSTANT, so it has to run before the row is
// handed to the view.
void GameListRecord::SetGameRecordData(const GameListModel& game)
{
    m_game = game;
    // Going through a number makes 100.00 read 100, the form the filter compares; a fee that is
    // not a number reads 0.
    m_entryFee = QString::number(game.getEntryFeesInNumericFormat().value_or(0));
    m_players = game.lobby_seating;
    m_status = QStringLiteral("Play Now");
    m_maxPlayers = game.number_of_players_per_table;
}

void GameListRecord::SetRegisteredPlayers(const QString& text)
{
    if (text == m_players)
        return;
    m_players = text;
    emit playersChanged();
}

QString GameListRecord::variantText() const
{
    if (m_game.game_sub_type == Sub::POINT)
        return QStringLiteral("Points · ") + TableText::plainNumber(m_game.point_value) + QStringLiteral(" a point");
    if (m_game.game_sub_type == Sub::POOL)
        return QStringLiteral("Pool ") + m_game.pool_game_type;
    if (m_game.game_sub_type == Sub::DEALS)
        return QStringLiteral("Deals · best of ") + m_game.deals;
    // An unlisted sub-type is shown as its raw text.
    return m_game.game_sub_type;
}

QString GameListRecord::feeCaption() const
{
    return m_game.game_type == Constants::GAME_TYPE::CASH ? QStringLiteral("₹ ENTRY") : QStringLiteral("CHIPS ENTRY");
}

void GameListRecord::setShown(bool on)
{
    if (on == m_shown)
        return;
    m_shown = on;
    emit shownChanged();
}

void GameListRecord::join()
{
    m_lobby.RestrictBlockPlayer([this] { OnJoinBtnClick(); });
}

void GameListRecord::OnJoinBtnClick() { m_lobby.joinTable(m_game); }

} // namespace rummy
