#pragma once
// The notifications: fetched on every showing, one row per message (its title and
// date, the text with line breaks as blanks), each with its mark-as-read button. A
// refused fetch alerts and the panel stays without its entry; closing empties the
// list. The lobby's button shows how many are unread, counted again each time the
// lobby shows and every half minute while it does.
#include "effects/SlidingEffect.h"
#include "screens/support/NotificationModel.h"
#include "shell/Screen.h"

#include <QSet>
#include <QVariantList>

namespace rummy {

class UiServices;

class NotificationPanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QVariantList NotificationSlotparent READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadChanged)
    Q_PROPERTY(bool fetched READ fetched NOTIFY rowsChanged)

public:
    // One row: its text and whether it was marked in this showing.
    struct NotificationSlot
    {
        QString id;
        QString messageText;
        bool read = false;
        QString title, date;
    };

    NotificationPanel(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QVariantList rows() const;
    const QList<NotificationSlot>& slots_() const { return m_rows; }
    int unreadCount() const { return m_unread; }
    bool fetched() const { return m_fetched; }

    // Counts the unread ones for the lobby's button (no panel shown).
    void RefreshUnreadCount();
    // Counts again every `interval` seconds until stopped (while the lobby shows).
    void followUnreadCount(bool on);
    static constexpr double unreadInterval = 30.0;
    Q_INVOKABLE void MakeNotificationReadable(const QString& id);
    Q_INVOKABLE void backBtn() { DisableNotificationPanelPanelView(); }
    Q_INVOKABLE void DisableNotificationPanelPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableNotificationPanelPanelView(); }

    static QString oneLine(QString message);

signals:
    void rowsChanged();
    void unreadChanged();

protected:
    void onShown() override;
    void onHidden() override;
    void playEntry() override {} // played once the list has arrived

private:
    Task GetNotification();
    Task fetch(bool forPanel);
    Task markRead(QString id);
    Task recount();
    void setUnread(int count);

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QList<NotificationSlot> m_rows;
    bool m_fetched = false;
    int m_unread = 0;
    ScopedTask m_fetch, m_count, m_follow;
};

} // namespace rummy
