/*
 * Converts rupee amounts between request text, integer paise and double.
 */
#include "house/web/Money.h"

#include <QRegularExpression>
#include <cmath>

namespace house::Money {

std::optional<qint64> parseRupees(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})(?:\\.(\\d{1,2}))?$"));
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const qint64 whole = m.captured(1).toLongLong();
    // Padding turns 5 into 50, so 100.5 gives 10050 paise; with no fraction it becomes 00.
    QString fraction = m.captured(2);
    while (fraction.size() < 2) fraction += QLatin1Char('0');
    return whole * 100 + fraction.toLongLong();
}

QString rupeesText(qint64 paise)
{
    // Kept apart because -50 / 100 is 0, which would lose the minus: -50 gives -0.5.
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const qint64 v = std::llabs(paise);
    QString out = sign + QString::number(v / 100);
    const qint64 cents = v % 100;
    if (cents == 0) return out;
    // Keeps the leading zero: 5 paise is 05, not 5.
    QString fraction = QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    return out + QLatin1Char('.') + fraction;
}

double rupees(qint64 paise) { return double(paise) / 100.0; }

// 250 paise at 5 percent is 12.5, which becomes 13; -12.5 becomes -12.
qint64 percentOf(qint64 paise, double percent) { return qint64(std::floor(double(paise) * percent / 100.0 + 0.5)); }

}  // namespace house::Money
