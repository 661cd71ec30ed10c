/*
 * Reads a card record's suit, rank and cut joker mark and derives from them the joker tests, the
 * suit sort key, the picture name and the spoken name. The functions keep no state, and only
 * SuitValueForSorting() writes to the record.
 */
#include "hand/CardRules.h"

#include <QCoreApplication>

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
    // Suit HEART with rank 12 gives HEART_12.
    return card.suit + QLatin1Char('_') + QString::number(card.rank);
}

QString SpokenName(const CardModel& card)
{
    // Said in the chosen language: "Queen of hearts", "बेगम, पान".
    if (IsPrintedJoker(card))
        return QCoreApplication::translate("Texts", "Joker");
    // The empty entry at index 0 lets the rank serve as the index: 1 finds Ace, 13 finds King.
    static const char* const ranks[] = {"", QT_TRANSLATE_NOOP("Texts", "Ace"), "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        QT_TRANSLATE_NOOP("Texts", "Jack"), QT_TRANSLATE_NOOP("Texts", "Queen"),
                                        QT_TRANSLATE_NOOP("Texts", "King")};
    static const char* const suits[][2] = {{"SPADE", QT_TRANSLATE_NOOP("Texts", "spades")},
                                           {"HEART", QT_TRANSLATE_NOOP("Texts", "hearts")},
                                           {"DIAMOND", QT_TRANSLATE_NOOP("Texts", "diamonds")},
                                           {"CLUB", QT_TRANSLATE_NOOP("Texts", "clubs")}};
    // The range check guards the table index; a rank such as 0 or 14 is spoken as its plain
    // number.
    const QString rank = card.rank >= 1 && card.rank <= 13 ? QCoreApplication::translate("Texts", ranks[card.rank])
                                                           : QString::number(card.rank);
    // This is the fallback for a suit not in the table: its lower-case text plus an s. A match in
    // the loop replaces it.
    QString suit = card.suit.toLower() + QLatin1Char('s');
    for (const auto& s : suits)
        if (card.suit == QLatin1String(s[0]))
            suit = QCoreApplication::translate("Texts", s[1]);
    const QString name = QCoreApplication::translate("Texts", "%1 of %2").arg(rank, suit);
    // The joker suffix goes round the finished name, so a cut 7 of clubs is still named in full.
    return card.cutJoker ? QCoreApplication::translate("Texts", "%1, joker").arg(name) : name;
}

} // namespace rummy::CardRules
