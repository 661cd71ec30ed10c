/*
 * Fetches the player's notifications, for the whole list when the panel is shown and for the
 * unread count alone when RefreshUnreadCount asks. Both go through fetch(), whose flag decides
 * whether the rows are replaced and a refusal is shown. followUnreadCount repeats the count at an
 * interval. Marking as read changes the row and the count at once and tells the server separately,
 * so a later fetch settles any difference.
 */
#include "screens/support/NotificationPanel.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/SubResponse.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

#include <QVariantMap>

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {
// An empty or unknown status counts as unread.
bool unread(const NotificationModel& n) { return n.notification_status != QLatin1String("read") && n.notification_status != QLatin1String("1"); }
} // namespace

NotificationPanel::NotificationPanel(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::notificationPanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/NotificationPanel.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

QString NotificationPanel::oneLine(QString message)
{
    // Each character is replaced on its own, so a carriage return with a line feed becomes two
    // spaces.
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    message.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return message;
}

QVariantList NotificationPanel::rows() const
{
    QVariantList list;
    for (const NotificationSlot& r : m_rows)
        list << QVariantMap{{QStringLiteral("id"), r.id}, {QStringLiteral("messageText"), r.messageText},
                            {QStringLiteral("read"), r.read}, {QStringLiteral("title"), r.title},
                            {QStringLiteral("date"), r.date}};
    return list;
}

void NotificationPanel::onShown()
{
    // Back to false until the list arrives, so that a list still loading can be told from one that
    // came back empty.
    m_fetched = false;
    emit rowsChanged();
    m_fetch = loop().start(GetNotification());
}

void NotificationPanel::onHidden()
{
    m_rows.clear();
    m_fetched = false;
    emit rowsChanged();
}

Task NotificationPanel::GetNotification() { return fetch(true); }

void NotificationPanel::RefreshUnreadCount() { m_count = loop().start(fetch(false)); }

void NotificationPanel::followUnreadCount(bool on)
{
    if (on) {
        // Counts at once, because recount() waits a full interval before its first request.
        RefreshUnreadCount();
        m_follow = loop().start(recount());
    } else {
        m_follow.stop();
    }
}

Task NotificationPanel::recount()
{
    for (;;) {
        co_await seconds(unreadInterval);
        // A count still under way is left to finish, so slow replies don't pile up requests.
        if (!m_count.running())
            RefreshUnreadCount();
    }
}

// One fetch for both: the panel's list, or only the lobby's unread count.
Task NotificationPanel::fetch(bool forPanel)
{
    const auto request = ApiRequest::post(API::FETCH_NOTIFICATIONS, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()}});
    if (!request)
        co_return;
    const HttpReply http = co_await ApiRequest::send(*request);
    const auto reply = WebReply<QList<NotificationModel>>::read(http, API::FETCH_NOTIFICATIONS);
    // On a failed fetch the rows and the unread count stay as they were, and no alert is shown
    // even for the panel.
    if (reply.transportFailed() || !reply.readable()) {
        qCInfo(lcScreens) << "notifications not fetched:" << reply.http.error;
        co_return;
    }
    if (!reply.isValid()) {
        if (forPanel)
            m_ui.showAlert(reply.message());
        co_return;
    }
    // A valid answer without data is taken as an empty list: the count goes to 0 and the panel has
    // no rows.
    const QList<NotificationModel> list = reply.hasData() ? reply.data() : QList<NotificationModel>{};
    setUnread(int(std::count_if(list.begin(), list.end(), unread)));
    if (!forPanel)
        co_return;
    m_rows.clear();
    for (const NotificationModel& n : list)
        m_rows << NotificationSlot{n.id, oneLine(n.message), !unread(n), oneLine(n.subject), n.created_at};
    m_fetched = true;
    emit rowsChanged();
    // The slide starts only once the rows are published and startDelay has passed, so the list
    // doesn't move in without them.
    co_await seconds(startDelay);
    m_sliding->EntryEffect();
}

void NotificationPanel::MakeNotificationReadable(const QString& id)
{
    // With 3 unread, the first tap on a row gives 2; a second tap finds it read and leaves the
    // count at 2. A background recount may already have lowered the number, hence the floor of 0.
    for (NotificationSlot& r : m_rows)
        if (r.id == id && !r.read) {
            r.read = true;
            setUnread(std::max(0, m_unread - 1));
            emit rowsChanged();
        }
    // Every tap tells the server, as often as it comes.
    loop().start(markRead(id));
}

Task NotificationPanel::markRead(QString id)
{
    const auto request = ApiRequest::post(API::NOTIFICATION_MARK_READ, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                                                         {QStringLiteral("id"), id}});
    if (!request)
        co_return;
    const auto reply = WebReply<SubResponse>::read(co_await ApiRequest::send(*request), API::NOTIFICATION_MARK_READ);
    // A refusal is only logged: the row stays marked as read here until the next list fetch brings
    // the server's own status.
    if (!reply.isValid())
        qCInfo(lcScreens) << "mark as read not taken:" << reply.http.error << reply.message();
}

void NotificationPanel::setUnread(int count)
{
    // Repeated recounts with the same result stay silent.
    if (m_unread == count)
        return;
    m_unread = count;
    emit unreadChanged();
}

void NotificationPanel::DisableNotificationPanelPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
