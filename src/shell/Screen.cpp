/*
 * Moves a screen between hidden, showing and closing, and tells its view and the manager about
 * each change. Show() and Close() change the state at once and leave the delayed part to a
 * coroutine on the frame loop. Each coroutine is held in its own task member, so the opposite call
 * can stop it. Visibility changes only in setShowing(), which sends its signals in a fixed order.
 */
#include "shell/Screen.h"

#include "platform/Logging.h"

namespace rummy {

Screen::Screen(FrameLoop& loop, QString name, QUrl view, Orientation orientation, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_name(std::move(name))
    , m_view(std::move(view))
    , m_orientation(orientation)
{
}

Screen::~Screen() = default;

void Screen::addEffect(TimedEffect* effect)
{
    // An effect that already has a parent keeps it; the list itself owns nothing.
    if (!effect->parent())
        effect->setParent(this);
    m_effects << effect;
}

void Screen::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    qCDebug(lcShell) << (showing ? "show" : "hide") << m_name;
    // Raised before showingChanged, so its listeners already find viewCreated true.
    if (showing && !m_viewCreated) {
        m_viewCreated = true;
        emit viewCreatedChanged();
    }
    emit showingChanged();
    if (showing) {
        onShown();
        emit shown();
    } else {
        onHidden();
        emit hidden();
    }
}

void Screen::Show()
{
    if (m_closing) {
        // Without this the pending close would still hide the screen. It is still showing, so
        // setShowing() below does nothing and only the entry plays again.
        m_close.stop();
        setClosing(false);
    } else if (m_showing) {
        return;
    }
    setShowing(true);
    m_entry = m_loop.start(entry(this));
}

void Screen::Close()
{
    if (!m_showing || m_closing)
        return;
    // A close within the start delay would otherwise have the entry effects start after the exit
    // effects.
    m_entry.stop();
    setClosing(true);
    m_close = m_loop.start(close(this));
}

void Screen::Hide()
{
    m_entry.stop();
    if (m_closing) {
        m_close.stop();
        setClosing(false);
    }
    setShowing(false);
}

void Screen::setClosing(bool closing)
{
    if (m_closing == closing)
        return;
    m_closing = closing;
    emit closingChanged();
}

void Screen::setOpaque(bool opaque)
{
    if (m_opaque == opaque)
        return;
    m_opaque = opaque;
    emit opaqueChanged();
}

void Screen::setInputState(bool takesInput, bool covered)
{
    if (m_takesInput == takesInput && m_covered == covered)
        return;
    m_takesInput = takesInput;
    m_covered = covered;
    emit inputChanged();
}

void Screen::PlayExit()
{
    // Leaves showing and closing as they are, so the screen stays visible until someone hides it.
    playExit();
}

void Screen::playEntry()
{
    for (TimedEffect* e : std::as_const(m_effects))
        e->playEntry();
}

void Screen::playExit()
{
    for (TimedEffect* e : std::as_const(m_effects))
        e->playExit();
}

Task Screen::entry(Screen* self)
{
    co_await seconds(startDelay);
    self->playEntry();
}

Task Screen::close(Screen* self)
{
    self->playExit();
    co_await seconds(disableDelay);
    // Cleared first, so listeners to showingChanged never see a hidden screen that is still
    // closing.
    self->setClosing(false);
    self->setShowing(false);
}

} // namespace rummy
