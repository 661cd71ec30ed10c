#include "table/MessageInfo.h"

// The countdowns the table runs, as the translations know them.
[[maybe_unused]] static const char* const kCountdowns[] = {QT_TRANSLATE_NOOP("Texts", "Game will start in %1")};

namespace rummy {

MessageInfo::MessageInfo(QObject* parent) : QObject(parent)
{
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &MessageInfo::changed);
}

// A countdown reads "Game will start in %1" in the translations, since another
// language puts the number elsewhere.
QString MessageInfo::messageText() const
{
    if (!m_number)
        return LanguageChoice::shown(m_text);
    return LanguageChoice::shown(m_text + QStringLiteral("%1")).arg(*m_number);
}

void MessageInfo::show(const QString& text, std::optional<int> number)
{
    m_text = text;
    m_number = number;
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
    show(m_text, m_number);
    int count = 0;
    isCounterStart = false;
    while (!isCounterStart) {
        show(message, timer - count);
        co_await seconds(1);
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
