#include "hand/CardRules.h"

namespace rummy::CardRules {

bool IsPrintedJoker(const CardModel& card)
{
    return card.suit == QLatin1String("JOKER");
}

bool IsJoker(const CardModel& card)
{
    return IsPrintedJoker(card) || card.cutJoker;
}

void SuitValueForSorting(CardModel& card)
{
    if (card.suit == QLatin1String("SPADE"))
        card.suitReArrange = QStringLiteral("A");
    else if (card.suit == QLatin1String("HEART"))
        card.suitReArrange = QStringLiteral("B");
    else if (card.suit == QLatin1String("DIAMOND"))
        card.suitReArrange = QStringLiteral("C");
    else if (card.suit == QLatin1String("CLUB"))
        card.suitReArrange = QStringLiteral("D");
    else
        card.suitReArrange = QStringLiteral("E");
}

QString FaceName(const CardModel& card)
{
    return card.suit + QLatin1Char('_') + QString::number(card.rank);
}

} // namespace rummy::CardRules
