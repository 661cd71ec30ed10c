#include "table/TableText.h"

#include <cmath>

namespace rummy::TableText {

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString seatName(const QString& uniqueName)
{
    return uniqueName.size() > 7 ? uniqueName.left(6) + QStringLiteral("..") : uniqueName;
}

QString tableIdText(const QString& id, int round)
{
    const QString text = id + QLatin1Char('-') + QString::number(round);
    if (text.size() > 20)
        return QLatin1Char('#') + text.left(2) + QStringLiteral("..") + text.right(6);
    return QLatin1Char('#') + text;
}

QString faceName(const CardModel& card)
{
    return card.suit + QLatin1Char('_') + QString::number(card.rank);
}

} // namespace rummy::TableText
