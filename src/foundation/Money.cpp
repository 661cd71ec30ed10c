/*
 * Parses amounts from text and rounds them for display. parse() and parseWhole() trim the text and
 * check its characters before converting, which keeps out the wider number forms Qt accepts.
 * parseWhole() can also report why it failed, in English marked for LanguageChoice::shown(). No
 * state is kept.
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
    const double floor = std::floor(scaled);
    const double frac = scaled - floor;
    // Amounts come from decimal text: 2.675 is a half even though its double is just below.
    const double tolerance = std::max(1e-9, std::fabs(scaled) * 4 * DBL_EPSILON);
    double rounded;
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3,
    // gives -2.
    if (std::fabs(frac - 0.5) <= tolerance)
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        rounded = std::round(scaled);
    return rounded / factor;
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
    // Signs and dots in odd places, as in "1-2" or "1.2.3", pass the filter above and fail here.
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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
        return fail(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter an amount.")));
    const int start = (t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-')) ? 1 : 0;
    if (start == t.size())
        return fail(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter the amount in whole rupees, digits only.")));
    for (int i = start; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return fail(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter the amount in whole rupees, digits only.")));
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    // Only digits after an optional sign get this far, so a failed conversion means the 64-bit
    // range was exceeded. The 32-bit limits are checked before narrowing; 3000000000 and its
    // negative both end here.
    if (!ok || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return fail(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "That amount is too large.")));
    return qint32(value);
}

} // namespace rummy
