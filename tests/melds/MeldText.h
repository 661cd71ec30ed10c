#pragma once
// Hands written as text for the meld rule tests: groups split by "|", cards as a
// suit letter and a rank ("S1" ace of spades, "H12" queen of hearts, "J0" a printed
// joker), a trailing "*" for a card of the cut joker's rank ("D7*").
#include "melds/HandJudge.h"

#include <sstream>
#include <string>

namespace rummy::melds::test {

inline MeldCard meldCard(const std::string& word)
{
    MeldCard c;
    switch (word.at(0)) {
    case 'S': c.suit = MeldSuit::Spade; break;
    case 'H': c.suit = MeldSuit::Heart; break;
    case 'D': c.suit = MeldSuit::Diamond; break;
    case 'C': c.suit = MeldSuit::Club; break;
    default: c.suit = MeldSuit::Joker; break;
    }
    c.wild = word.back() == '*';
    c.rank = std::stoi(word.substr(1, word.size() - (c.wild ? 2 : 1)));
    return c;
}

inline std::vector<MeldCard> group(const std::string& text)
{
    std::vector<MeldCard> out;
    std::istringstream words(text);
    for (std::string w; words >> w;)
        out.push_back(meldCard(w));
    return out;
}

inline HandJudge::Groups hand(const std::string& text)
{
    HandJudge::Groups out;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        out.push_back(group(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos)
            return out;
        from = bar + 1;
    }
}

} // namespace rummy::melds::test
