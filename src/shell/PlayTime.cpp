/*
 * Counts the seconds played today for one account and works out from that count when a break
 * reminder or the daily limit applies. setAccount() saves the old account and loads the new one.
 * After that, addPlayed() raises the count in memory and writes it to the settings store in steps.
 * Reads of the count go through todaySeconds(), which first starts a new day if the date has
 * changed. The caller polls reminderDue() and answers with reminded().
 */
#include "shell/PlayTime.h"

#include "foundation/Formatter.h"

#include "platform/settings/SettingsStore.h"

#include <QVariantMap>
#include <cmath>

namespace rummy {

PlayTime::PlayTime(SettingsStore& store, Today today, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_today(today ? std::move(today) : Today([] { return QDate::currentDate(); }))
{
}

QString PlayTime::key(const char* name) const
{
    // Both values are filled in by one arg() call, so a "%2" inside an account name is not
    // replaced.
    return QStringLiteral("PlayTime.%1.%2").arg(m_account, QLatin1String(name));
}

void PlayTime::setAccount(const QString& account)
{
    if (account == m_account)
        return;
    // Must run before m_account changes: key() builds the store keys from it, and the old
    // account's seconds would go to the new one.
    save();
    m_account = account;
    load();
}

void PlayTime::load()
{
    m_seconds = 0;
    m_unsaved = 0;
    m_day = m_today();
    m_reminder = 60;
    m_limit = 0;
    if (!m_account.isEmpty()) {
        // A count stored on another day, or none at all, leaves today at 0.
        if (m_store.getString(key("day")).value_or(QString()) == m_day.toString(Qt::ISODate))
            m_seconds = m_store.getInt(key("seconds"), 0);
        m_reminder = m_store.getInt(key("reminder"), 60);
        m_limit = m_store.getInt(key("limit"), 0);
    }
    // The first multiple of the interval still ahead: 3700 s at 60 min gives floor(1.03) + 1 = 2,
    // so 7200 s. Multiples already passed do not fire after a restart.
    m_nextReminder = m_reminder > 0 ? (std::floor(m_seconds / (m_reminder * 60.0)) + 1) * m_reminder * 60.0 : 0;
    emit changed();
}

void PlayTime::rollOver()
{
    if (m_today() == m_day)
        return;
    m_day = m_today();
    m_seconds = 0;
    // Any value above 0 gets past the check in save().
    m_unsaved = 1; // the new day is written with the next save
    m_nextReminder = m_reminder * 60.0;
    emit changed();
}

void PlayTime::addPlayed(double seconds)
{
    if (m_account.isEmpty() || seconds <= 0)
        return;
    // Asking the calendar costs a time-zone lookup: once a second of play is enough.
    m_sinceDayCheck += seconds;
    if (m_sinceDayCheck >= 1) {
        m_sinceDayCheck = 0;
        rollOver();
    }
    // Taken after rollOver(), which may have set the count back to 0.
    const int before = int(m_seconds / 60);
    m_seconds += seconds;
    m_unsaved += seconds;
    if (m_unsaved >= 15)
        save();
    // The text is announced only when a whole minute is crossed: 59.5 s plus 1 s goes from minute
    // 0 to 1.
    if (int(m_seconds / 60) != before)
        emit changed();
}

void PlayTime::save()
{
    if (m_account.isEmpty() || m_unsaved <= 0)
        return;
    m_store.setString(key("day"), m_day.toString(Qt::ISODate));
    m_store.setInt(key("seconds"), int(m_seconds));
    m_store.save();
    m_unsaved = 0;
}

double PlayTime::todaySeconds()
{
    rollOver();
    return m_seconds;
}

QString PlayTime::todayText() { return Formatter::duration(todaySeconds()); }

void PlayTime::setReminderMinutes(int minutes)
{
    if (minutes < 0 || minutes == m_reminder)
        return;
    m_reminder = minutes;
    // Counted from the time already played: 50 min played and 30 chosen puts the next reminder at
    // 60 min, not at once.
    m_nextReminder = minutes > 0 ? (std::floor(m_seconds / (minutes * 60.0)) + 1) * minutes * 60.0 : 0;
    if (!m_account.isEmpty()) {
        m_store.setInt(key("reminder"), minutes);
        m_store.save();
    }
    emit changed();
}

void PlayTime::setDailyLimitMinutes(int minutes)
{
    if (minutes < 0 || minutes == m_limit)
        return;
    m_limit = minutes;
    if (!m_account.isEmpty()) {
        m_store.setInt(key("limit"), minutes);
        m_store.save();
    }
    emit changed();
}

bool PlayTime::limitReached() { return m_limit > 0 && todaySeconds() >= m_limit * 60.0; }

bool PlayTime::reminderDue()
{
    // Stays true on every call until reminded() moves the mark on.
    return m_reminder > 0 && !m_account.isEmpty() && todaySeconds() >= m_nextReminder;
}

void PlayTime::reminded()
{
    // With an interval of 0 the loop below would never end.
    if (m_reminder <= 0)
        return;
    // Skips every multiple already passed: at 7300 s a mark of 3600 moves to 10800.
    while (m_nextReminder <= m_seconds)
        m_nextReminder += m_reminder * 60.0;
}

QVariantList PlayTime::reminderChoices() const
{
    return {QVariantMap{{QStringLiteral("minutes"), 0}, {QStringLiteral("label"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Off"))}},
            QVariantMap{{QStringLiteral("minutes"), 30}, {QStringLiteral("label"), QStringLiteral("30 min")}},
            QVariantMap{{QStringLiteral("minutes"), 60}, {QStringLiteral("label"), QStringLiteral("60 min")}},
            QVariantMap{{QStringLiteral("minutes"), 90}, {QStringLiteral("label"), QStringLiteral("90 min")}}};
}

QVariantList PlayTime::limitChoices() const
{
    QVariantList list{QVariantMap{{QStringLiteral("minutes"), 0}, {QStringLiteral("label"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Off"))}}};
    for (int hours : {1, 2, 3, 4})
        list << QVariantMap{{QStringLiteral("minutes"), hours * 60}, {QStringLiteral("label"), QStringLiteral("%1 h").arg(hours)}};
    return list;
}

} // namespace rummy
