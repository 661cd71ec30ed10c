/*
 * Fills one shared view with the given texts and runs the supplied action when the view asks for
 * it.
 */
#include "shell/PlaceholderScreen.h"

#include "platform/Logging.h"

namespace rummy {

PlaceholderScreen::PlaceholderScreen(FrameLoop& loop, const QString& name, Orientation orientation, QString title,
                                     QString description, QString actionText, std::function<void()> action,
                                     QObject* parent)
    : Screen(loop, name, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/PlaceholderView.qml")), orientation, parent)
    , m_title(std::move(title))
    , m_description(std::move(description))
    , m_actionText(std::move(actionText))
    , m_action(std::move(action))
{
}

void PlaceholderScreen::runAction()
{
    // A press before the screen shows or while it closes does nothing, nor does one without an
    // action.
    if (!showing() || closing() || !m_action)
        return;
    qCInfo(lcShell).noquote() << name() << "action:" << m_actionText;
    m_action();
}

} // namespace rummy
