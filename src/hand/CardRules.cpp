/*
 * Derives joker status, sort key, picture key and spoken name from a card's suit text, rank and
 * wild joker flag. The functions keep no changing state, and only SuitValueForSorting writes to
 * the card it is given.
 */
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

QString SpokenName(const CardModel& card)
{
    // Tested before the rank, as the suit text would otherwise be read out as "of jokers".
    if (IsPrintedJoker(card))
        return QStringLiteral("Joker");
    // The blank entry at 0 lets the rank serve as the index, so 12 gives "Queen"; a rank outside 1
    // to 13 is read as its plain number.
    static const char* const ranks[] = {"", "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    const QString rank = card.rank >= 1 && card.rank <= 13 ? QString::fromLatin1(ranks[card.rank]) : QString::number(card.rank);
    const QString name = rank + QStringLiteral(" of ") + card.suit.toLower() + QLatin1Char('s');
    return card.cutJoker ? name + QStringLiteral(", joker") : name;
}

} // namespace rummy::CardRules
