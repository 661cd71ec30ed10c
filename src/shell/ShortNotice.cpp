/*
 * Keeps the text as given and passes it through the language choice on each read, so a language
 * change only has to emit changed; a frame-loop coroutine ends the showing.
 */
#include "shell/ShortNotice.h"

namespace rummy {

ShortNotice::ShortNotice(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
{
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &ShortNotice::changed);
}

void ShortNotice::show(const QString& text, double after)
{
    m_text = text;
    m_showing = true;
    emit changed();
    m_timer = m_loop.start(hideLater(after));
}

Task ShortNotice::hideLater(double after)
{
    co_await seconds(after);
    m_showing = false;
    emit changed();
}

} // namespace rummy
