/*
 * Drives one text line and its declare button through shared state, so the latest show() replaces
 * the text that stood there, and both timed coroutines hide the line themselves when their time
 * runs out.
 */
#include "table/MessageInfo.h"

namespace rummy {

MessageInfo::MessageInfo(QObject* parent) : QObject(parent) {}

void MessageInfo::show(const QString& text)
{
    m_text = text;
    m_visible = true;
    emit changed();
}

void MessageInfo::hide()
{
    if (!m_visible && !m_declareVisible)
        return;
    m_visible = false;
    m_declareVisible = false; // the button lives on the line
    emit changed();
}

void MessageInfo::ShowWithMessage(const QString& message)
{
    isCounterStart = true;
    show(message);
}

Task MessageInfo::ShowWithMessage(QString message, int timer)
{
    show(m_text);
    int count = 0;
    isCounterStart = false;
    while (!isCounterStart) {
        show(message + QString::number(timer - count));
        co_await seconds(1);
        // Tested after the wait, so zero gets its full second too: with timer 3 the line reads 3,
        // 2, 1, 0 and hides after four seconds.
        if (count >= timer) {
            isCounterStart = true;
            hide();
        }
        ++count;
    }
}

Task MessageInfo::ShowMessage(QString message, double timer)
{
    show(message);
    co_await seconds(timer);
    hide();
}

void MessageInfo::DeclareButton(bool status)
{
    if (m_declareVisible == status)
        return;
    m_declareVisible = status;
    emit changed();
}

void MessageInfo::pressDeclare()
{
    // With no action set, a press only hides the button.
    if (declareAction)
        declareAction();
    DeclareButton(false);
}

} // namespace rummy
