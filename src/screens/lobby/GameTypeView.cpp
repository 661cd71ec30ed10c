/*
 * Builds the rows behind the Points, Pool and Deals screens. A seat choice enters through
 * PlayerSelectionToggle(), which records it and calls rebuild(); that drops the old rows, filters
 * the games by type, sub-type, pool type and seats, and makes an EntryFee for each match. The
 * closing rowsChanged covers rows, selection and message, so they refresh together.
 */
#include "screens/lobby/GameTypeView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "platform/Logging.h"
#include "screens/lobby/GameListFilter.h"
#include "screens/lobby/LobbyView.h"

namespace rummy {

GameTypeView::GameTypeView(FrameLoop& loop, LobbyView& lobby, const QString& name, QString subType, QObject* parent)
    : Screen(loop, name, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/GameTypeView.qml")),
             Orientation::Landscape, parent)
    , m_lobby(lobby)
    , m_subType(std::move(subType))
{
    m_panelEffect = new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this);
    addEffect(m_panelEffect);
}

QList<QObject*> GameTypeView::rowObjects() const
{
    QList<QObject*> out;
    for (EntryFee* row : m_rows)
        out << row;
    return out;
}

QString GameTypeView::messageText() const
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "No tables of this kind are open right now. Try another number of players."));
}

QString GameTypeView::gameType() const { return CacheMemory::GameType; }

bool GameTypeView::privateMode() const { return m_lobby.isPrivateTable(); }

void GameTypeView::PlayerSelectionToggle(int players)
{
    // With 3, for example, m_players keeps its earlier value, while the cached number becomes "3"
    // and the list is built for three seats.
    if (players == 2 || players == 4 || players == 6)
        m_players = players;
    CacheMemory::NumberOfPlayers = QString::number(players);
    rebuild(players);
    qCDebug(lcScreens) << "Fecthed Players : " << players;
}

void GameTypeView::back()
{
    if (showing() && !closing())
        Close();
}

void GameTypeView::ClearEntryFeeHolder()
{
    // Later: the view may still hold a row being pressed.
    for (EntryFee* row : std::as_const(m_rows))
        row->deleteLater();
    // Emptied at once, so nothing here reaches a row awaiting deletion. No signal is sent, so a
    // caller has to emit rowsChanged, as rebuild() does.
    m_rows.clear();
}

void GameTypeView::rebuild(int n)
{
    ClearEntryFeeHolder();
    const QString& type = CacheMemory::GameType;
    // With neither practice nor cash chosen there is nothing to list, but the signal must still go
    // out because the old rows have just been cleared.
    if (type != Constants::GAME_TYPE::PRACTICE && type != Constants::GAME_TYPE::CASH) {
        emit rowsChanged();
        return;
    }
    m_gameListModel.clear();
    for (const GameListModel& g : GameListFilter::GetGames(type, m_subType, poolType())) {
        if (g.number_of_players_per_table != n)
            continue;
        auto* row = new EntryFee(loop(), m_lobby, this);
        row->SetGameData(g);
        m_rows << row;
        // Appended in step with m_rows, so the same index in both lists means the same table type.
        m_gameListModel << g;
    }
    m_messageVisible = m_gameListModel.isEmpty();
    emit rowsChanged();
}

} // namespace rummy
