/*
 * Shortens names and ids to fit the table and builds the card face keys.
 */
#include "table/TableText.h"

#include <cmath>

namespace rummy::TableText {

QString seatName(const QString& uniqueName)
{
    return uniqueName.size() > 7 ? uniqueName.left(6) + QStringLiteral("..") : uniqueName;
}

QString tableIdText(const QString& id, int round)
{
    // The limit counts the round too: an 18-character id fits with round 3, but is cut with round
    // 10.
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
