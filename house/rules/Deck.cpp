/*
 * Builds decks in a fixed order: suit by suit, ace to king, then the joker.
 */
#include "house/rules/Deck.h"

namespace house {

namespace {
constexpr Suit kSuits[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};
}

CardList Deck::build(int decks)
{
    CardList cards;
    // Ids run on across decks: the first takes 1 to 53, the second 54 to 106.
    int id = 1;
    for (int d = 0; d < decks; ++d) {
        for (Suit suit : kSuits)
            for (int rank = 1; rank <= 13; ++rank)
                cards.append(Card{id++, suit, rank, d});
        cards.append(Card{id++, Suit::Joker, 0, d});
    }
    return cards;
}

CardList Deck::tossDeck()
{
    CardList cards = build(1);
    // build() puts the joker last, so 52 cards remain.
    cards.removeLast();
    return cards;
}

}  // namespace house
