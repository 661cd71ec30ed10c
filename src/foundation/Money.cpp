/*
 * Turns amounts into display text and text back into amounts. The cash and chip formatters share
 * one rounding step, while plain skips it and trims zeros instead. Text goes through one of two
 * parsers: a lenient decimal one that cashFromText feeds into cash, and a strict whole-number one
 * that reports why it failed.
 */
#include "foundation/Money.h"

#include "foundation/Constants.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace rummy {

double Money::roundHalfEven(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    const double factor = std::pow(10.0, places);
    const double scaled = value * factor;
    // Floor keeps the fraction between 0 and 1 for negatives too: -2.5 gives floor -3 and fraction
    // 0.5, and as -3 is odd the result is -2.
    const double floor = std::floor(scaled);
    const double frac = scaled - floor;
    // Amounts come from decimal text: 2.675 is a half even though its double is just below.
    const double tolerance = std::max(1e-9, std::fabs(scaled) * 4 * DBL_EPSILON);
    double rounded;
    if (std::fabs(frac - 0.5) <= tolerance)
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        rounded = std::round(scaled);
    return rounded / factor;
}

QString Money::cash(double rupees)
{
    double r = roundHalfEven(rupees, 2);
    // Negative zero compares equal to 0.0, so -0.004, which rounds to -0.0, is replaced by
    // positive zero here.
    if (r == 0.0)
        r = 0.0; // no "-0.00"
    return Constants::Country::currency_symbol + QString::number(r, 'f', 2);
}

QString Money::chips(double count)
{
    double r = roundHalfEven(count, 0);
    if (r == 0.0)
        r = 0.0;
    return QString::number(r, 'f', 0);
}

QString Money::forGameType(double amount, const QString& gameType)
{
    return gameType == Constants::GAME_TYPE::CASH ? cash(amount) : chips(amount);
}

std::optional<double> Money::parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only plain decimals: no exponents, hex, "inf" or "nan".
    for (QChar c : t) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')))
            return std::nullopt;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    // The character check lets misplaced signs and points such as "1-2" through; the conversion
    // rejects those.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString Money::symbol() { return Constants::Country::currency_symbol; }

QString Money::plain(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The 1e15 bound keeps the cast to qint64 in range; larger whole numbers take the fixed-point
    // path below.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value == 0.0 ? 0.0 : value));
    QString text = QString::number(value, 'f', 6);
    // 250.5 becomes "250.500000", then "250.5". The point stops the loop, so zeros of the whole
    // part survive.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::optional<qint32> Money::parseWhole(const QString& text, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<qint32> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString t = text.trimmed();
    if (t.isEmpty())
        return fail(QStringLiteral("Please enter an amount."));
    const int start = (t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-')) ? 1 : 0;
    if (start == t.size())
        return fail(QStringLiteral("Please enter the amount in whole rupees, digits only."));
    for (int i = start; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return fail(QStringLiteral("Please enter the amount in whole rupees, digits only."));
    // Only a sign and digits are left by now, so a failed conversion means overflow and the size
    // message fits.
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return fail(QStringLiteral("That amount is too large."));
    return qint32(value);
}

QString Money::cashFromText(const QString& text)
{
    const auto value = parse(text);
    return value ? cash(*value) : text;
}

} // namespace rummy
