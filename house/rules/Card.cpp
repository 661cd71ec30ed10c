/*
 * Gives suits their text names, counts a card's penalty points and builds a short text for a card.
 */
#include "house/rules/Card.h"

namespace house {

QString suitName(Suit suit)
{
    switch (suit) {
    case Suit::Spade: return QStringLiteral("SPADE");
    case Suit::Heart: return QStringLiteral("HEART");
    case Suit::Diamond: return QStringLiteral("DIAMOND");
    case Suit::Club: return QStringLiteral("CLUB");
    case Suit::Joker: return QStringLiteral("JOKER");
    }
    return QString();
}

// Jokers are tested first: with wildRank 13 a king counts 0 instead of 10, while a 5 still counts
// 5.
int Card::points(int wildRank) const
{
    if (isJoker(wildRank))
        return 0;
    if (rank == 1 || rank >= 10)
        return 10;
    return rank;
}

QString cardText(const Card& card)
{
    return suitName(card.suit) + QLatin1Char('_') + QString::number(card.rank) + QLatin1Char('#')
        + QString::number(card.id);
}

}  // namespace house
