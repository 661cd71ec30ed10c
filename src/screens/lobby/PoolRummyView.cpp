/*
 * Serves both pool variants from one game-type screen: the selected type feeds the title and
 * poolType().
 */
#include "screens/lobby/PoolRummyView.h"

#include "foundation/Constants.h"
#include "foundation/UiServices.h"

namespace rummy {

PoolRummyView::PoolRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent)
    : GameTypeView(loop, lobby, Screens::poolRummyView, Constants::GAME_SUB_TYPE::POOL, parent)
{
}

void PoolRummyView::setSelectedPoolType(const QString& type)
{
    if (m_selectedPoolType == type)
        return;
    m_selectedPoolType = type;
    emit headerChanged();
}

void PoolRummyView::playEntry()
{
    // Two players are chosen before the base entry runs, not in onShown().
    PlayerSelectionToggle(2);
    GameTypeView::playEntry();
}

} // namespace rummy
