#pragma once
// Play-time care: today's time at the tables, a break reminder every so many
// minutes (off, 30, 60 or 90; 60 at first) and an optional daily limit. Kept per
// account in the settings store, so a restart keeps the count; a new day starts
// from nothing. The caller adds the seconds a table was on screen.
#include <QDate>
#include <QObject>
#include <functional>

namespace rummy {

class SettingsStore;

class PlayTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString todayText READ todayText NOTIFY changed)
    Q_PROPERTY(int reminderMinutes READ reminderMinutes WRITE setReminderMinutes NOTIFY changed)
    Q_PROPERTY(int dailyLimitMinutes READ dailyLimitMinutes WRITE setDailyLimitMinutes NOTIFY changed)
    Q_PROPERTY(bool limitReached READ limitReached NOTIFY changed)
    Q_PROPERTY(QVariantList reminderChoices READ reminderChoices CONSTANT)
    Q_PROPERTY(QVariantList limitChoices READ limitChoices CONSTANT)

public:
    using Today = std::function<QDate()>;

    PlayTime(SettingsStore& store, Today today = {}, QObject* parent = nullptr);

    // The account whose time is counted; empty: none (nothing is counted).
    void setAccount(const QString& account);
    QString account() const { return m_account; }

    void addPlayed(double seconds);
    // Writes the count to the store (done every 15 s of play and on demand).
    void save();

    double todaySeconds();
    QString todayText();
    int reminderMinutes() const { return m_reminder; }
    void setReminderMinutes(int minutes);
    int dailyLimitMinutes() const { return m_limit; }
    void setDailyLimitMinutes(int minutes);
    bool limitReached();
    // A reminder is due once the time passes the next multiple of the interval.
    bool reminderDue();
    void reminded();

    QVariantList reminderChoices() const;
    QVariantList limitChoices() const;

signals:
    void changed();

private:
    QString key(const char* name) const;
    void rollOver();
    void load();

    SettingsStore& m_store;
    Today m_today;
    QString m_account;
    QDate m_day;
    double m_seconds = 0;
    double m_unsaved = 0;
    double m_sinceDayCheck = 1; // the first addition checks the day
    double m_nextReminder = 0;
    int m_reminder = 60;
    int m_limit = 0;
};

} // namespace rummy
