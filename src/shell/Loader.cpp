/*
 * Turns the spinner through a frame-loop duty whose id, m_duty, doubles as the shown flag: adding
 * the duty shows the overlay, removing it hides it.
 */
#include "shell/Loader.h"

#include "platform/Logging.h"

#include <cmath>

namespace rummy {

Loader::Loader(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
{
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &Loader::infoTextChanged);
}

Loader::~Loader()
{
    if (m_duty)
        m_loop.removeDuty(m_duty);
}

void Loader::ShowLoader(const QString& message)
{
    if (m_infoText != message) {
        m_infoText = message;
        emit infoTextChanged();
    }
    // While shown, a further call changes only the caption; a second duty would double the speed
    // and overwrite the id needed to remove the first.
    if (m_duty)
        return;
    qCDebug(lcShell).noquote() << "loader:" << message;
    m_duty = m_loop.addDuty([this](double dt) {
        // Clockwise on screen is a growing angle.
        m_rotation = std::fmod(m_rotation + rotateSpeed * dt, 360.0);
        emit rotationChanged();
        m_loop.requestFrame();
    });
    m_loop.requestFrame();
    emit showingChanged();
}

void Loader::HideLoader()
{
    if (!m_duty)
        return;
    m_loop.removeDuty(m_duty);
    m_duty = 0;
    emit showingChanged();
}

} // namespace rummy
