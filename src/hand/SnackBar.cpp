/*
 * Runs a message bar's show, slide and hide steps as timed tasks that share two flags, visible and
 * slid in. A new message cancels a pending hide and restarts the show timer.
 */
#include "hand/SnackBar.h"

#include "platform/FrameLoop.h"

namespace rummy {

void SnackBar::set(bool visible, bool slidIn)
{
    if (m_visible == visible && m_slidIn == slidIn)
        return;
    m_visible = visible;
    m_slidIn = slidIn;
    emit changed();
}

void SnackBar::ShowMessage(const QString& message)
{
    const bool wasVisible = m_visible;
    m_exit.stop();
    m_message = message;
    set(true, m_slidIn);
    // set() stays silent when the flags are unchanged, but the text may still be new.
    emit changed();
    if (!wasVisible || !m_slidIn)
        m_entry = m_loop.start(entry());
    m_timer = m_loop.start(messageTimer());
}

void SnackBar::close()
{
    m_timer.stop();
    m_exit = m_loop.start(slideOut());
}

Task SnackBar::entry()
{
    co_await seconds(kEntryDelay);
    set(true, true);
}

Task SnackBar::messageTimer()
{
    co_await seconds(kShowTime);
    m_exit = m_loop.start(slideOut());
}

Task SnackBar::slideOut()
{
    // Otherwise closing within the 0.15 s entry delay would be undone when entry() slides the bar
    // in.
    m_entry.stop();
    set(m_visible, false);
    co_await seconds(kHideDelay);
    set(false, false);
}

} // namespace rummy
