/*
 * Turns amounts, counts, dates and durations into the text a player reads. Money and chips are
 * rounded and split by figure(), then groupDigits() places the commas; the text variants parse
 * first and hand back their input when that fails. The only state is the language of the single
 * instance. It picks month names and am/pm marks, while tr() words follow the installed
 * translator, which LanguageChoice::apply() swaps before it calls setLanguage().
 */
#include "foundation/Formatter.h"

#include "foundation/Constants.h"
#include "foundation/Money.h"

#include <cmath>

namespace rummy {

namespace {

// A rounded amount as sign and digits: "-", "100000", "50" for -100000.50 at two places.
struct Figure
{
    bool negative = false;
    QString whole;
    QString fraction;
};

// Rounding comes before the split, so a carry reaches the whole part: 99.999 at two places gives
// "100" and "00". Callers rule out NaN and infinity first.
Figure figure(double value, int places)
{
    double r = Money::roundHalfEven(value, places);
    if (r == 0.0)
        r = 0.0; // no "-0"
    Figure f;
    f.negative = r < 0;
    // The 'f' format never switches to an exponent, and the absolute value keeps the sign out of
    // the digits. With zero places there is no dot, so the fraction stays empty.
    const QString text = QString::number(std::fabs(r), 'f', places);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    f.whole = dot < 0 ? text : text.left(dot);
    f.fraction = dot < 0 ? QString() : text.mid(dot + 1);
    return f;
}

QString minus(bool negative) { return negative ? QStringLiteral("-") : QString(); }

} // namespace

Formatter& Formatter::instance()
{
    static Formatter* formatter = new Formatter; // lives as long as the process, QML included
    return *formatter;
}

void Formatter::setLanguage(const QString& code)
{
    const QString language = code == QLatin1String("hi") ? code : QStringLiteral("en");
    Formatter& f = instance();
    if (f.m_language == language)
        return;
    // Set before the signal, so slots that format again already get the new language.
    f.m_language = language;
    emit f.languageChanged();
}

QString Formatter::language() const { return m_language; }

QLocale Formatter::locale()
{
    return instance().m_language == QLatin1String("hi") ? QLocale(QLocale::Hindi, QLocale::India)
                                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString Formatter::symbol() { return Constants::Country::currency_symbol; }

QString Formatter::groupDigits(const QString& digits)
{
    QString sign;
    QString d = digits;
    if (d.startsWith(QLatin1Char('-')) || d.startsWith(QLatin1Char('+'))) {
        sign = d.left(1);
        d = d.mid(1);
    }
    if (d.size() <= 3)
        return sign + d;
    QString out = d.right(3);
    qsizetype end = d.size() - 3;
    // Walks left in pairs: "1234567" starts as "567", becomes "34,567", then "12,34,567". An odd
    // digit left over stands alone in front, as in "1,23,456".
    while (end > 0) {
        const qsizetype start = std::max<qsizetype>(0, end - 2);
        out.prepend(d.mid(start, end - start) + QLatin1Char(','));
        end = start;
    }
    return sign + out;
}

QString Formatter::cash(double rupees)
{
    if (!std::isfinite(rupees))
        return QString();
    const Figure f = figure(rupees, 2);
    return minus(f.negative) + symbol() + groupDigits(f.whole) + QLatin1Char('.') + f.fraction;
}

QString Formatter::chips(double count)
{
    if (!std::isfinite(count))
        return QString();
    const Figure f = figure(count, 0);
    return minus(f.negative) + groupDigits(f.whole);
}

QString Formatter::amount(double value, bool cash)
{
    if (cash)
        return Formatter::cash(value);
    // Empty for NaN or infinity, which must not turn into a bare " chips".
    const QString n = chips(value);
    return n.isEmpty() ? n : tr("%1 chips").arg(n);
}

QString Formatter::forGameType(double value, const QString& gameType)
{
    return amount(value, gameType == Constants::GAME_TYPE::CASH);
}

QString Formatter::cashText(const QString& text)
{
    const auto value = Money::parse(text);
    return value ? cash(*value) : text;
}

QString Formatter::chipsText(const QString& text)
{
    const auto value = Money::parse(text);
    return value ? chips(*value) : text;
}

QString Formatter::count(qint64 n) { return groupDigits(QString::number(n)); }

QString Formatter::number(double value)
{
    if (!std::isfinite(value))
        return QString();
    Figure f = figure(value, 6);
    // For 1250.75 the fraction "750000" shrinks to "75"; for 2 it empties and the dot goes too.
    while (f.fraction.endsWith(QLatin1Char('0')))
        f.fraction.chop(1);
    return minus(f.negative) + groupDigits(f.whole) + (f.fraction.isEmpty() ? QString() : QLatin1Char('.') + f.fraction);
}

QString Formatter::date(const QDate& day)
{
    if (!day.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3").arg(day.day()).arg(locale().monthName(day.month(), QLocale::ShortFormat)).arg(day.year());
}

QString Formatter::dateTime(const QDateTime& when)
{
    if (!when.isValid())
        return QString();
    const QDateTime local = when.timeSpec() == Qt::LocalTime ? when : when.toLocalTime();
    const QTime t = local.time();
    // Hours 0 and 12 both read 12: 00:21 is 12:21 AM, 12:21 is 12:21 PM.
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QLocale l = locale();
    const QString half = t.hour() < 12 ? l.amText() : l.pmText();
    //: A date and a time of day: "26 Dec 2026, 12:21 AM".
    return tr("%1, %2:%3 %4").arg(date(local.date())).arg(hour).arg(t.minute(), 2, 10, QLatin1Char('0')).arg(half);
}

QString Formatter::dateText(const QString& text)
{
    const QString t = text.trimmed();
    // These texts carry no zone and parse as local time, so dateTime() leaves their clock time
    // unshifted.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime when = QDateTime::fromString(t, QLatin1String(format));
        if (when.isValid())
            return dateTime(when);
    }
    // Qt's ISO parser also takes a bare date, as midnight; without this test "2026-12-26" would
    // gain a time of day.
    if (t.contains(QLatin1Char('T'))) {
        const QDateTime when = QDateTime::fromString(t, Qt::ISODate);
        if (when.isValid())
            return dateTime(when);
    }
    const QDate day = QDate::fromString(t, Qt::ISODate);
    return day.isValid() ? date(day) : text;
}

QString Formatter::duration(double seconds)
{
    // Negative, NaN and infinite input counts as 0, and fractions are cut: 59.9 gives 59 s. Larger
    // units are cut too, so 119 s is 1 min.
    const qint64 s = std::isfinite(seconds) ? qint64(std::max(0.0, seconds)) : 0;
    if (s < 60)
        return tr("%1 s").arg(s);
    const qint64 minutes = s / 60;
    if (minutes < 60)
        return tr("%1 min").arg(minutes);
    return tr("%1 h %2 min").arg(count(minutes / 60)).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace rummy
