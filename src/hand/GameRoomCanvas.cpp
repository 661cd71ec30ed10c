/*
 * Keeps the paid-mode flag for the table screen, and closes that screen by starting its exit
 * animation and hiding it from a delayed task.
 */
#include "hand/GameRoomCanvas.h"

#include "foundation/UiServices.h"
#include "platform/FrameLoop.h"

namespace rummy {

void GameRoomCanvas::onShown(bool paidMode)
{
    if (m_cashDetails == paidMode)
        return;
    m_cashDetails = paidMode;
    emit changed();
}

void GameRoomCanvas::DisableRoom()
{
    UiServices::instance()->playExit(Screens::gameRoom);
    // Held as a member, so closing() can tell whether the hide is still pending.
    m_exit = m_loop.start(exitLater());
}

Task GameRoomCanvas::exitLater()
{
    co_await seconds(kExitDelay);
    UiServices::instance()->hideScreen(Screens::gameRoom);
}

} // namespace rummy
