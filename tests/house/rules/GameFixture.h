/*
 * Runs a RummyGame without a server or a real clock: tests move time with seconds() and its
 * shortcuts, and a listener records each event as it is raised. A test calls make() first, then
 * either startToTurn() for a seeded deal, or start(), rig(), toDeal() and toTurn() for a chosen
 * one. The move helpers act for whichever player is on turn.
 */
#pragma once
// A game on game time with every event recorded, and the moves the rule tests repeat.
#include "CardText.h"
#include "house/rules/RummyGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace house::test {

class GameFixture : public ::testing::Test {
protected:
    void make(GameConfig config, int players, quint64 seed = 1)
    {
        QStringList ids;
        for (int i = 0; i < players; ++i)
            ids.append(QStringLiteral("p%1").arg(i));
        game = std::make_unique<RummyGame>(config, ids, seed);
        // Set before the game starts, so that the TOSS event is recorded too.
        game->setListener([this](const GameEvent& e) {
            events.append(e.name);
            log.append(e);
        });
    }

    static GameConfig points(int seats, qint64 pointValue = 10, int rake = 10)
    {
        GameConfig c = GameConfig::forVariant(Variant::Points, seats);
        c.pointValue = pointValue;
        c.rakePercent = rake;
        return c;
    }

    // Takes fractions, so 2.999 moves the game to just before a three-second limit.
    void seconds(double s) { game->advance(qint64(s * 1000)); }
    // From start() to the deal: toss and re-arrange.
    void toDeal() { seconds(game->config().tossTime + game->config().reArrangeTime); }
    void toTurn() { seconds(game->config().dealingTime); }
    void startToTurn()
    {
        game->start();
        toDeal();
        toTurn();
    }

    // The toss winner, known only once start() has run; -1 before that.
    int starter() const
    {
        for (int i = 0; i < game->playerCount(); ++i)
            if (game->player(i).cutForSeatWinner)
                return i;
        return -1;
    }

    // Rigs the first deal (call after start()): hands by player index, dealt from the starter.
    void rig(const QString& cut, const QStringList& hands, const QString& open, const QString& closedTopFirst)
    {
        const int n = game->playerCount();
        QList<CardList> dealt;
        for (const QString& h : hands)
            dealt.append(cards(h));
        // Builds the deck in drawing order: cut joker, thirteen rounds of one card per player from
        // the starter on, the open card, then the closed deck. Each hand needs at least 13 cards.
        // With two players and starter 1, the first two dealt cards are hands[1][0] and
        // hands[0][0].
        CardList draws = cards(cut);
        for (int r = 0; r < 13; ++r)
            for (int k = 0; k < n; ++k)
                draws.append(dealt[(starter() + k) % n][r]);
        draws += cards(open);
        draws += cards(closedTopFirst);
        // The game draws from the back of the list, so the first card to draw must come last.
        std::reverse(draws.begin(), draws.end());
        game->setNextDeck(draws);
    }

    // Gives the first card in the hand that matches the text. A missing card fails the test, and
    // the -1 only lets the helper return.
    int cardId(int player, const QString& text) const
    {
        for (const HandCard& hc : game->player(player).hand)
            if (suitName(hc.card.suit).left(1) == text.left(1) && hc.card.rank == text.mid(1).toInt()
                && (text.at(0) != QLatin1Char('J') || hc.card.isPrintedJoker()))
                return hc.card.id;
        ADD_FAILURE() << "no " << text.toStdString() << " in hand";
        return -1;
    }

    // Keeps the order of the groups, since a group's position becomes its groupId.
    QList<QList<int>> ids(int player, const QStringList& groupTexts) const
    {
        QList<QList<int>> out;
        for (const QString& g : groupTexts) {
            QList<int> group;
            for (const QString& t : g.split(QLatin1Char(' ')))
                group.append(cardId(player, t));
            out.append(group);
        }
        return out;
    }

    // The turn player picks from the closed deck and throws the card it picked.
    void passTurn()
    {
        const int p = game->turnPlayer();
        ASSERT_TRUE(game->pick(p, true).ok);
        ASSERT_TRUE(game->discard(p, game->picked().card->id).ok);
    }

    // The turn player shows with an unfinished hand.
    int wrongShow()
    {
        // Taken before the move, because the turn may have passed on afterwards. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        const int p = game->turnPlayer();
        EXPECT_TRUE(game->pick(p, true).ok);
        EXPECT_TRUE(game->declare(p, game->player(p).hand.first().card.id).ok);
        EXPECT_TRUE(game->submitMelds(p, {}).ok);
        EXPECT_EQ(game->player(p).playerEnum, PlayerState::WrongShow);
        return p;
    }

    int dropTurn()
    {
        const int p = game->turnPlayer();
        EXPECT_TRUE(game->drop(p).ok);
        return p;
    }

    void resultOver() { seconds(game->config().gameResultTime); }
    // Later deals have no toss, so the result time leads straight into dealing.
    void nextDealToTurn()
    {
        resultOver();
        toTurn();
    }

    // Adds up the settlement's entries; zero means that no chips were created or lost.
    qint64 ledgerSum() const
    {
        qint64 sum = 0;
        for (const LedgerEntry& e : game->settlement().entries)
            sum += e.amount;
        return sum;
    }

    int count(const QString& name) const { return int(events.count(name)); }

    std::unique_ptr<RummyGame> game;
    QStringList events;
    QList<GameEvent> log;
};

}  // namespace house::test
