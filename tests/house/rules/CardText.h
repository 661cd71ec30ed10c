#pragma once
// Cards written as text for rule tests: "S1 H12 D10 C5 J0" (suit letter, then rank;
// J is a printed joker). Every card gets a fresh id from the counter.
#include "house/rules/Card.h"

#include <QStringList>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace house::test {

inline CardList cards(const QString& text, int& nextId)
{
    CardList out;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Card c;
        c.id = nextId++;
        switch (word.at(0).toLatin1()) {
        case 'S': c.suit = Suit::Spade; break;
        case 'H': c.suit = Suit::Heart; break;
        case 'D': c.suit = Suit::Diamond; break;
        case 'C': c.suit = Suit::Club; break;
        default: c.suit = Suit::Joker; break;
        }
        c.rank = word.mid(1).toInt();
        out.append(c);
    }
    return out;
}

inline CardList cards(const QString& text)
{
    static int nextId = 1000;
    return cards(text, nextId);
}

inline QList<CardList> groups(const QStringList& texts)
{
    QList<CardList> out;
    for (const QString& t : texts)
        out.append(cards(t));
    return out;
}

}  // namespace house::test
