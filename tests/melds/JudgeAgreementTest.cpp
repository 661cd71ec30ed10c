// The client's meld rules and the house's judge are two programs written apart, so
// a fault in one cannot hide behind the other. Random hands, grouped the way
// players group them (runs, sets, jokers in both, loose cards, a card moved
// astray), must get the same kind for every group, the same count and the same
// verdict on a show from both.
#include "MeldText.h"
#include "house/rules/MeldValidator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>

using namespace rummy::melds;

namespace {

// One card written in both programs' types. The two halves travel together through every shuffle,
// cut and move, so houseGroups and clientGroups later read the same hand in the same order.
struct Dealt
{
    house::Card house;
    MeldCard client;
};
using DealtGroups = std::vector<std::vector<Dealt>>;

// Cards are drawn one by one and not from a deck, so the same face can turn up several times in a
// hand; only the house id is unique. wildRank() belongs to the latest next(), so read it before
// asking for another hand.
class RandomHands
{
public:
    explicit RandomHands(unsigned seed) : m_rng(seed) {}

    int wildRank() const { return m_wild; }

    // A new deal's wild rank and a hand of 13 or 14 cards in groups.
    DealtGroups next()
    {
        // The wild rank has to be settled before any group is made, because card() compares each
        // rank with it.
        m_wild = chance(10) ? 1 : pick(1, 13); // a printed joker cut makes aces wild
        const int cards = chance(50) ? 13 : 14;
        DealtGroups groups;
        int left = cards;
        while (left > 0) {
            std::vector<Dealt> g = makeGroup();
            // The last group is cut so that the hand holds exactly 13 or 14 cards: after groups of
            // 5 and 5 out of 13, a set of 4 keeps 3. makeGroup never returns an empty group, so
            // the loop ends.
            if (int(g.size()) > left)
                g.resize(size_t(left));
            left -= int(g.size());
            groups.push_back(std::move(g));
        }
        if (chance(30))
            moveOneCard(groups);
        if (chance(10))
            groups.insert(groups.begin() + pick(0, int(groups.size())), {}); // an emptied slot
        return groups;
    }

private:
    std::mt19937 m_rng;
    int m_wild = 1;
    int m_id = 0;

    // Both ends are included, so chance(40) is true for the draws 1 to 40 out of 100.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // The suit goes over to the client by its number, so both enums must list the suits in the
    // same order. The client's card carries its own wild mark, while the house gets the wild rank
    // as an argument. A printed joker has rank 0 and no wild mark.
    Dealt card(house::Suit suit, int rank)
    {
        Dealt d;
        d.house.id = ++m_id;
        d.house.suit = suit;
        d.house.rank = suit == house::Suit::Joker ? 0 : rank;
        d.client.suit = MeldSuit(int(suit));
        d.client.rank = d.house.rank;
        d.client.wild = suit != house::Suit::Joker && rank == m_wild;
        return d;
    }
    house::Suit suit() { return house::Suit(pick(0, 3)); }
    Dealt printedJoker() { return card(house::Suit::Joker, 0); }
    Dealt anyCard() { return chance(4) ? printedJoker() : card(suit(), pick(1, 13)); }

    // Of ten draws four make a run, three a set and three loose cards.
    std::vector<Dealt> makeGroup()
    {
        const int kind = pick(0, 9);
        std::vector<Dealt> g;
        if (kind < 4) { // a run, sometimes with a gap, a joker or a wrong card
            const house::Suit s = suit();
            const int length = pick(3, 6);
            // Rank 14 stands for the high ace and is dealt as rank 1. A run of 4 starts at 11 at
            // the latest: 11, 12, 13 and the ace.
            const int start = pick(1, 14 - length + 1);
            for (int r = start; r < start + length; ++r)
                g.push_back(card(s, r == 14 ? 1 : r));
            if (chance(40))
                g[size_t(pick(0, length - 1))] = chance(50) ? printedJoker() : card(suit(), m_wild);
            if (chance(15))
                g[size_t(pick(0, length - 1))] = anyCard();
            // The first and last cards are left out of the draw, so the cut falls inside the run
            // and not at an end. In a run of 3 only the middle card can go.
            if (chance(10))
                g.erase(g.begin() + pick(1, length - 2));
        } else if (kind < 7) { // a set, sometimes with a joker or a suit twice
            std::array<int, 4> suits{0, 1, 2, 3};
            // The first three or four suits of the shuffled list are all different, which makes
            // the set a proper one before it is spoiled below.
            std::shuffle(suits.begin(), suits.end(), m_rng);
            const int rank = pick(1, 13);
            const int size = pick(3, 4);
            for (int i = 0; i < size; ++i)
                g.push_back(card(house::Suit(suits[size_t(i)]), rank));
            if (chance(30))
                g[size_t(pick(0, size - 1))] = chance(50) ? printedJoker() : card(suit(), m_wild);
            if (chance(15))
                g.push_back(card(house::Suit(suits[0]), rank)); // the other deck's twin
            if (chance(10))
                g.back() = anyCard();
        } else { // loose cards
            const int size = pick(1, 4);
            for (int i = 0; i < size; ++i)
                g.push_back(anyCard());
        }
        // Shuffled last, since the steps above rely on positions; neither judge gets a run in rank
        // order as a hint.
        std::shuffle(g.begin(), g.end(), m_rng);
        return g;
    }

    // The number of cards stays the same. A group of one is left empty by the move, and when both
    // draws pick the same group the card just goes to its end.
    void moveOneCard(DealtGroups& groups)
    {
        auto& from = groups[size_t(pick(0, int(groups.size()) - 1))];
        auto& to = groups[size_t(pick(0, int(groups.size()) - 1))];
        if (from.empty())
            return;
        const size_t i = size_t(pick(0, int(from.size()) - 1));
        const Dealt moved = from[i];
        from.erase(from.begin() + long(i));
        to.push_back(moved);
    }
};

GroupKind asClient(house::MeldKind kind)
{
    // The names differ for a sequence with jokers: ImpureSequence at the house is Sequence at the
    // client.
    switch (kind) {
    case house::MeldKind::PureSequence: return GroupKind::PureSequence;
    case house::MeldKind::ImpureSequence: return GroupKind::Sequence;
    case house::MeldKind::Set: return GroupKind::Set;
    case house::MeldKind::Invalid: break;
    }
    return GroupKind::Invalid;
}

QList<house::CardList> houseGroups(const DealtGroups& groups)
{
    // Empty groups are kept here and in clientGroups, so group g is the same group in both
    // verdicts.
    QList<house::CardList> out;
    for (const auto& g : groups) {
        house::CardList list;
        for (const Dealt& d : g)
            list.append(d.house);
        out.append(list);
    }
    return out;
}

HandJudge::Groups clientGroups(const DealtGroups& groups)
{
    HandJudge::Groups out;
    for (const auto& g : groups) {
        out.emplace_back();
        for (const Dealt& d : g)
            out.back().push_back(d.client);
    }
    return out;
}

// The house judges a show of 13 cards; of 14, some card goes to the finish slot first.
bool houseShow(const QList<house::CardList>& groups, int wild)
{
    int cards = 0;
    for (const auto& g : groups)
        cards += int(g.size());
    if (cards == 13)
        return house::MeldValidator::check(groups, wild).valid;
    if (cards != 14)
        return false;
    for (qsizetype g = 0; g < groups.size(); ++g)
        for (qsizetype i = 0; i < groups[g].size(); ++i) {
            // Each try starts from a fresh copy of all 14 cards, so only one card is ever out.
            QList<house::CardList> rest = groups;
            rest[g].removeAt(i);
            if (house::MeldValidator::check(rest, wild).valid)
                return true;
        }
    return false;
}

std::string text(const DealtGroups& groups, int wild)
{
    std::string out = "wild " + std::to_string(wild) + ":";
    for (const auto& g : groups) {
        out += " |";
        for (const Dealt& d : g)
            out += " " + house::cardText(d.house).toStdString();
    }
    return out;
}

TEST(JudgeAgreement, TheClientAndTheHouseJudgeEveryRandomHandAlike)
{
    const int hands = std::getenv("RUMMY_AGREEMENT_HANDS") ? std::atoi(std::getenv("RUMMY_AGREEMENT_HANDS")) : 100000;
    // The seed is fixed, so a failing hand comes up again on the next run with the same standard
    // library.
    RandomHands deal(20270105);
    std::array<int, 4> kinds{};
    int shows = 0, capped = 0, disagreements = 0;
    // Five disagreements are enough to show a pattern; the rest of the hands are then left out.
    for (int n = 0; n < hands && disagreements < 5; ++n) {
        const DealtGroups groups = deal.next();
        const QList<house::CardList> theirs = houseGroups(groups);
        const house::HandCheck check = house::MeldValidator::check(theirs, deal.wildRank());
        const HandVerdict ours = HandJudge::judge(clientGroups(groups));
        // The show is compared with houseShow and not with check.valid, because a 14-card hand
        // first has to put a card out.
        bool same = ours.points == check.deadwood && ours.validShow == houseShow(theirs, deal.wildRank());
        for (qsizetype g = 0; g < theirs.size(); ++g) {
            same = same && ours.kinds[size_t(g)] == asClient(check.kinds[g]);
            // The kind's number is the index, and the summary below prints slots 0 to 3 as
            // invalid, pure, sequence and set, so the enum's order matters here.
            ++kinds[size_t(ours.kinds[size_t(g)])];
        }
        shows += ours.validShow ? 1 : 0;
        capped += ours.points == HandJudge::kFullCount ? 1 : 0;
        if (!same) {
            ++disagreements;
            std::string kindsSeen;
            for (qsizetype g = 0; g < theirs.size(); ++g)
                kindsSeen += std::string(" ") + GroupJudge::label(ours.kinds[size_t(g)]) + "/"
                    + GroupJudge::label(asClient(check.kinds[g]));
            ADD_FAILURE() << text(groups, deal.wildRank()) << "\n client/house kinds:" << kindsSeen << "\n client "
                          << ours.points << " points, show " << ours.validShow << "; house " << check.deadwood
                          << " points, show " << houseShow(theirs, deal.wildRank());
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The hands reach every kind and every outcome, or the check proves little.
    const int enough = hands / 100;
    // With 100000 hands each kind needs 1000 groups, the full count 1000 hands and the valid shows
    // 500. A change to the odds in makeGroup can break these floors without any disagreement.
    for (GroupKind k : {GroupKind::Invalid, GroupKind::PureSequence, GroupKind::Sequence, GroupKind::Set})
        EXPECT_GE(kinds[size_t(k)], enough) << GroupJudge::label(k);
    EXPECT_GE(shows, enough / 2) << "valid shows";
    EXPECT_GE(capped, enough) << "hands at the full count";
    std::printf("%d hands judged alike; groups: %d invalid, %d pure, %d sequences, %d sets; %d valid shows, %d at 80\n",
                hands, kinds[0], kinds[1], kinds[2], kinds[3], shows, capped);
}

} // namespace
