#pragma once
// What the fields of a card record mean on the client: jokers, the sort key
// that orders suits, and the face name that picks its picture.
#include "foundation/CardModel.h"

#include <QString>

namespace rummy::CardRules {

// Suit "JOKER", whatever the rank.
bool IsPrintedJoker(const CardModel& card);
// A printed joker or a wild joker of this deal; the only joker test the client makes.
bool IsJoker(const CardModel& card);
// Writes the one-letter sort key: SPADE A, HEART B, DIAMOND C, CLUB D, anything else E.
void SuitValueForSorting(CardModel& card);
// suit + "_" + rank, the key of the face set.
QString FaceName(const CardModel& card);

// What a screen reader says for the card: "Queen of hearts", "Joker", "7 of clubs, joker"
// (a wild joker of this deal).
QString SpokenName(const CardModel& card);

inline const QString kEmptyCard = QStringLiteral("EMPTY_CARD");

// Numeric suits; suits travel as text and nothing converts between the two.
enum class CardSuit { SPADE = 0, DIAMOND = 1, CLUB = 2, HEART = 3 };

} // namespace rummy::CardRules
