#pragma once
// One playing card of a deal. Ranks: 1 = ace, 11 = jack, 12 = queen, 13 = king;
// a printed joker has suit Joker and rank 0. `id` is unique within the deal and is
// the only way cards are told apart (two decks hold equal suit and rank twice).
#include <QList>
#include <QString>

namespace house {

enum class Suit { Spade, Heart, Diamond, Club, Joker };

// The wire names: "SPADE", "HEART", "DIAMOND", "CLUB", "JOKER".
QString suitName(Suit suit);

struct Card {
    int id = 0;
    Suit suit = Suit::Spade;
    int rank = 0;
    int deck = 0;  // which physical deck the card came from (0 or 1)

    bool isPrintedJoker() const { return suit == Suit::Joker; }
    // A wild card of this deal: a printed joker, or any card of the cut joker's rank.
    bool isJoker(int wildRank) const { return isPrintedJoker() || rank == wildRank; }
    // Points the card counts as deadwood: ace, king, queen, jack and ten 10; jokers 0.
    int points(int wildRank) const;
    bool operator==(const Card& other) const { return id == other.id; }
};

// A card in a hand with the group (slot) it sits in, from 0.
struct HandCard {
    Card card;
    int groupId = 0;
};

using CardList = QList<Card>;

// Debugging text such as "SPADE_7#12".
QString cardText(const Card& card);

}  // namespace house
