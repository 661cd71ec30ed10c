/*
 * Holds the shown screens, the alert queue and the loader as plain state, and signals when what an
 * observer would see changes. Calls that alter nothing return early without a signal. The head of
 * the queue is the alert on screen: closing it removes it, announces the new head or the empty
 * queue, and then runs the chosen action.
 */
#include "app/AppUiServices.h"

#include "platform/Logging.h"

#include <algorithm>

namespace rummy {

AppUiServices::AppUiServices(QObject* parent)
    : QObject(parent)
    , m_previous(UiServices::instance())
{
    UiServices::setInstance(this);
}

AppUiServices::~AppUiServices()
{
    // The earlier instance comes back only if this one is still installed, so a later replacement
    // is left alone.
    if (UiServices::instance() == this)
        UiServices::setInstance(m_previous);
}

void AppUiServices::showScreen(const QString& name)
{
    if (m_showing.contains(name))
        return;
    m_showing.insert(name);
    qCDebug(lcApp) << "show" << name;
    emit screensChanged();
}

void AppUiServices::hideScreen(const QString& name)
{
    if (!m_showing.remove(name))
        return;
    qCDebug(lcApp) << "hide" << name;
    emit screensChanged();
}

void AppUiServices::playExit(const QString& name)
{
    // Screens have no exit effect yet; whoever asked hides the screen itself.
    qCDebug(lcApp) << "exit" << name;
}

void AppUiServices::showAlert(const QString& message)
{
    showAlert(message, {}, {}, {}, {});
}

void AppUiServices::showAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject,
                              const QString& rejectTitle)
{
    qCInfo(lcApp).noquote() << "alert:" << message;
    Alert alert{message, std::move(accept), acceptTitle.isEmpty() ? QStringLiteral("Ok") : acceptTitle,
                std::move(reject), rejectTitle};
    // The reject action decides whether there is a second button: without one a given title is
    // dropped, and with one an empty title becomes "Cancel".
    if (!alert.reject)
        alert.rejectTitle.clear();
    else if (alert.rejectTitle.isEmpty())
        alert.rejectTitle = QStringLiteral("Cancel");
    m_alerts.enqueue(std::move(alert));
    // An alert that joins a waiting queue leaves the visible one unchanged, so it sends no signal;
    // close() signals when it moves up.
    if (m_alerts.size() == 1)
        emit alertChanged();
}

void AppUiServices::close(bool accepted)
{
    if (m_alerts.isEmpty())
        return;
    // The alert leaves the queue before its action runs, so an action that raises another alert on
    // an empty queue gets it shown at once. The local copy keeps the action alive during the call.
    const Alert shown = m_alerts.dequeue();
    emit alertChanged();
    const Action& action = accepted ? shown.accept : shown.reject;
    if (action)
        action();
}

void AppUiServices::showLoader(const QString& caption)
{
    if (m_loaderShowing && m_loaderCaption == caption)
        return;
    m_loaderShowing = true;
    m_loaderCaption = caption;
    emit loaderChanged();
}

void AppUiServices::hideLoader()
{
    if (!m_loaderShowing)
        return;
    m_loaderShowing = false;
    m_loaderCaption.clear();
    emit loaderChanged();
}

QStringList AppUiServices::shownScreens() const
{
    // QSet has no dependable order; sorting gives equal sets equal lists.
    QStringList names(m_showing.cbegin(), m_showing.cend());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace rummy
