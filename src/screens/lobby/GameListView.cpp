/*
 * Lists the game records of the current game type as rows, rebuilt from the cache on each showing.
 * A fresh GamesFilter reads the rows through a callback and sets their shown flags; each flag's
 * signal is passed on as shownCountChanged, which keeps the count current.
 */
#include "screens/lobby/GameListView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "screens/lobby/GameListFilter.h"
#include "screens/lobby/LobbyView.h"

namespace rummy {

namespace Sub = Constants::GAME_SUB_TYPE;

GameListView::GameListView(FrameLoop& loop, LobbyView& lobby, QObject* parent)
    : Screen(loop, Screens::gameListView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/GameListView.qml")),
             Orientation::Landscape, parent)
    , m_lobby(lobby)
{
    m_panelEffect = new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this);
    addEffect(m_panelEffect);
}

QList<QObject*> GameListView::rowObjects() const
{
    QList<QObject*> out;
    for (GameListRecord* row : m_rows)
        out << row;
    return out;
}

int GameListView::shownCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const GameListRecord* r) { return r->shown(); }));
}

void GameListView::back()
{
    if (showing() && !closing())
        Close();
}

void GameListView::onShown() { rebuild(); }

void GameListView::rebuild()
{
    // Later: the view may still hold a row being pressed.
    for (GameListRecord* row : std::as_const(m_rows))
        row->deleteLater();
    m_rows.clear();
    if (m_filter)
        m_filter->deleteLater();
    const QString& type = CacheMemory::GameType;
    // Gives the order of the list: Points, the two Pools, then Deals, with sorting inside each
    // kind only. The empty pool type is ignored for Points and Deals.
    const QList<QPair<QString, QString>> kinds{{Sub::POINT, {}},
                                               {Sub::POOL, QString::number(Constants::POOL_TYPE::POOL_101)},
                                               {Sub::POOL, QString::number(Constants::POOL_TYPE::POOL_201)},
                                               {Sub::DEALS, {}}};
    for (const auto& [subType, poolType] : kinds)
        for (const GameListModel& g : GameListFilter::GetGames(type, subType, poolType)) {
            auto* row = new GameListRecord(m_lobby, this);
            row->SetGameRecordData(g);
            connect(row, &GameListRecord::shownChanged, this, &GameListView::shownCountChanged);
            m_rows << row;
        }
    // The callback hands over m_rows as it stands when called, since the filter reads the rows
    // after a delay.
    m_filter = new GamesFilter(loop(), [this] { return m_rows; }, this);
    // Sent once rows and filter are both replaced, as both properties notify through it. The count
    // needs its own signal because new rows send no shownChanged.
    emit rowsChanged();
    emit shownCountChanged();
}

} // namespace rummy
