/*
 * Fixes the shared game-type screen to the Deals sub-type; rows and closing come from
 * GameTypeView.
 */
#include "screens/lobby/DealRummyView.h"

#include "foundation/Constants.h"
#include "foundation/UiServices.h"

namespace rummy {

DealRummyView::DealRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent)
    : GameTypeView(loop, lobby, Screens::dealRummyView, Constants::GAME_SUB_TYPE::DEALS, parent)
{
}

} // namespace rummy
