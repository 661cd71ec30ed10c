#pragma once
// The one formatter of what the player reads as a number: money ("₹1,00,000.00"),
// chips ("1,00,000"), counts, dates ("26 Dec 2026, 12:21 AM") and durations.
// Grouping is Indian (last three digits, then pairs) in every language; the
// language comes from setLanguage() alone, so switching it changes every text.
// QML reaches the same instance as the singleton `Format` of Rummy.Common.
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>

namespace rummy {

class Formatter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    static Formatter& instance();

    // "en" (the default) or "hi"; anything else falls back to "en".
    static void setLanguage(const QString& code);
    QString language() const;

    // "₹1,00,000.00": paise rounded half to even; "-₹5.00" below zero, never "-₹0.00".
    Q_INVOKABLE static QString cash(double rupees);
    // "1,00,000": whole chips, halves to even.
    Q_INVOKABLE static QString chips(double count);
    // cash() when `cash` is true, chips() + " chips" otherwise ("500 chips").
    Q_INVOKABLE static QString amount(double value, bool cash);
    // The same for a game type: cash at "Cash", chips at any other.
    static QString forGameType(double value, const QString& gameType);
    // cash() of an amount a server sent as text; a text that is not a number stays as sent.
    Q_INVOKABLE static QString cashText(const QString& text);
    Q_INVOKABLE static QString chipsText(const QString& text);
    // A whole count with grouping: "12", "1,00,000".
    Q_INVOKABLE static QString count(qint64 n);
    // A plain decimal with grouping and no trailing zeros: "0.5", "1,250.75" (point values).
    Q_INVOKABLE static QString number(double value);

    // "26 Dec 2026, 12:21 AM": local times as they stand, others in the device's zone.
    Q_INVOKABLE static QString dateTime(const QDateTime& when);
    // "26 Dec 2026".
    Q_INVOKABLE static QString date(const QDate& day);
    // A server's date text in the form above: "2026-12-26 00:21:55" (its clock time as
    // sent), ISO 8601 with a zone (moved to the device's), "2026-12-26" (the day
    // alone). A text that is no date stays as sent.
    Q_INVOKABLE static QString dateText(const QString& text);
    // "45 s", "12 min", "1 h 05 min".
    Q_INVOKABLE static QString duration(double seconds);

    // The rupee sign every money text starts with.
    static QString symbol();
    // "1,00,000" from a run of digits (with or without a sign); the core of every figure above.
    static QString groupDigits(const QString& digits);

signals:
    void languageChanged();

private:
    Formatter() = default;
    static QLocale locale();
    QString m_language = QStringLiteral("en");
};

} // namespace rummy
