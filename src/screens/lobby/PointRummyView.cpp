/*
 * Builds the points screen on the shared game-type base and registers a translucent black fade as
 * a further effect of the screen.
 */
#include "screens/lobby/PointRummyView.h"

#include "foundation/Constants.h"
#include "foundation/UiServices.h"

namespace rummy {

PointRummyView::PointRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent)
    : GameTypeView(loop, lobby, Screens::pointRummyView, Constants::GAME_SUB_TYPE::POINT, parent)
{
    m_fading = new FadingColorEffect(loop, QColor(0, 0, 0, 150), this);
    addEffect(m_fading);
}

} // namespace rummy
