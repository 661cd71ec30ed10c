#pragma once
// The player's side of a whole game for the end-to-end tests: guest sign-in, the
// lobby's join, then every own turn with a different move beside the pick and the
// discard (a sort, a group, a drag, picks from both decks, shows in Pool), the hand
// checked against the house's record at the start of each own turn and after its pick
// and its discard (a move the house did not take fails the test), offers turned down,
// a leave once out of the game, and the header checked against the house's wallet after.
#include "foundation/Constants.h"
#include "hand/Card.h"
#include "hand/HitTarget.h"
#include "hand/Slot.h"
#include "screens/lobby/DealRummyView.h"
#include "screens/lobby/PoolRummyView.h"
#include "shell/AlerPopUp.h"
#include "table/GameResult.h"
#include "table/RejoinGame.h"
#include "table/TableHeader.h"
#include "tests/e2e/ClientRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <algorithm>

namespace rummy::test {

struct GameCase
{
    const char* name;
    const char* variant; // points, pool101, deals
    int seats;
    // Own turns a whole game of this kind plays at least (the player never declares,
    // so the bots end each deal); fewer means the player was not really playing.
    int ownTurnsAtLeast = 1;
};
inline void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }

// The player's side of a game, over a bare client run or one drawn in the window.
template <class Run>
class GamePlayer : public Run
{
protected:
    using Run::client;
    using Run::control;
    using Run::frames;
    using Run::house;
    using Run::lobby;
    using Run::playFirstPracticeTable;
    using Run::pump;
    using Run::seated;
    using Run::session;
    using Run::ui;
    using Run::why;

    void SetUp() override
    {
        this->houseFlags = {QStringLiteral("--test-control")};
        Run::SetUp();
    }

    GamePlayManager& hand() { return client().hand(); }
    bool myTurn()
    {
        return hand().isOwnTurn() && hand().animationFinished() && !hand().isCardPicked() && hand().handCardCount() == 13;
    }
    // The game ended, or the player left it once out of it (Pool).
    bool backInLobby()
    {
        return (finished() || m_leaving || gameGone()) && !seated() && ui().isScreenShowing(Screens::lobbyView);
    }
    // A run with faults: the game ended while the client was away.
    virtual bool gameGone() { return false; }
    // A run with faults: the client may play (it is not rebuilding the table).
    virtual bool canPlay() { return true; }
    bool finished() { return session->gameOver().gamesFinished() > m_finishedBefore; }

    const PlayerModel* me()
    {
        const GameTableResponse* t = client().table().snapshot();
        if (!t)
            return nullptr;
        for (const ChairModel& c : t->chairListModel.chairModels)
            if (c.playerModel && c.playerModel->userModel && c.playerModel->userModel->unique_name == m_name)
                return &*c.playerModel;
        return nullptr;
    }
    // Out of the game at the table the player sits at now (not one left before).
    bool eliminated()
    {
        const GameTableResponse* t = client().table().snapshot();
        const PlayerModel* p = me();
        return p && p->gameFinish && t->id == CacheMemory::RunningTableId;
    }

    bool sit(const GameCase& game)
    {
        m_finishedBefore = session->gameOver().gamesFinished();
        m_leaving = false; // a new game: the last one's leave is done
        const QString v = QLatin1String(game.variant);
        bool pressed = false;
        if (v == QLatin1String("points"))
            pressed = playFirstPracticeTable(session->points(), [&] { lobby().pointRummyBtn(); }, game.seats);
        else if (v == QLatin1String("pool101"))
            pressed = playFirstPracticeTable(session->pool(), [&] { lobby().poolRummyBtn101(); }, game.seats);
        else
            pressed = playFirstPracticeTable(session->deals(), [&] { lobby().dealRummyBtn(); }, game.seats);
        return pressed && pump([&] { return seated(); });
    }

    QList<int> clientHand()
    {
        QList<int> ids;
        for (Card* c : hand().inHandCards())
            ids << c->cardId();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The house's record of the player's hand; empty while the player is at no running game.
    QList<int> houseHand()
    {
        const QJsonObject reply =
            QJsonDocument::fromJson(control(QStringLiteral("hand"), {QStringLiteral("unique_name=") + m_name}).toUtf8())
                .object();
        QList<int> ids;
        if (reply.value(QStringLiteral("status")).toString() != QLatin1String("valid"))
            return ids;
        for (const QString& id : reply.value(QStringLiteral("message")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << id.toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Yes to the question just asked; an older alert still up is answered first.
    void acceptQuestion()
    {
        for (int i = 0; i < 3 && ui().alertPopUp().showing(); ++i)
            ui().alertPopUp().OnAccept();
    }

    // Picks from the open deck, falling back to the closed deck when the house refuses.
    bool pick(bool open)
    {
        if (open) {
            hand().PickOpenDeckCard();
            if (pump([&] { return hand().handCardCount() == 14 && hand().animationFinished(); }, 1500))
                return true;
            ui().alertPopUp().OnReject();
        }
        hand().ClosedDeckTap();
        return pump([&] { return hand().handCardCount() == 14 && hand().animationFinished(); }, 8000);
    }

    // A run with faults: how many times the link was cut so far. A move made across a cut
    // may be lost on the way and is then not judged.
    virtual int interruptions() { return 0; }
    // The deal is over for the player: the table is at its result (not the last deal's
    // panel opened over a deal in play), or the player is out of it.
    bool dealOver()
    {
        const GameTableResponse* t = client().table().snapshot();
        const bool atResult = t && t->liveGameModel && t->liveGameModel->gameEnum == Constants::GAME_ENUM::GAME_RESULT;
        const PlayerModel* p = me();
        return atResult || !seated() || (p && (p->playerEnum == Constants::PLAYER_ENUM::WRONG_SHOW || p->gameFinish));
    }
    // The house holds the hand the client shows, of `cards` cards; its answer to the
    // move may still be on the way, so it is asked again for a while. The house holds
    // no hand once the deal has ended (a bot declared straight after the move).
    // `seen` says whether the house's hand was there to compare.
    ::testing::AssertionResult houseTook(const char* move, int turn, int cards, bool* seen)
    {
        QList<int> house, mine;
        QDeadlineTimer deadline(5000);
        *seen = true;
        do {
            mine = clientHand();
            house = houseHand();
            if (int(mine.size()) == cards && house == mine)
                return ::testing::AssertionSuccess();
            if (house.isEmpty() && dealOver()) {
                *seen = false;
                return ::testing::AssertionSuccess();
            }
            pump([] { return false; }, 50);
        } while (!deadline.hasExpired());
        QStringList c, h;
        for (int id : mine)
            c << QString::number(id);
        for (int id : house)
            h << QString::number(id);
        return ::testing::AssertionFailure() << "own turn " << turn << ": the house did not take the " << move
                                             << ": the client holds " << mine.size() << " [" << c.join(',').toStdString()
                                             << "], the house " << house.size() << " [" << h.join(',').toStdString()
                                             << "], " << cards << " wanted";
    }

    // One own turn, each time with a different move beside the pick and the discard.
    // It counts once the house has taken both the pick and the discard (or the show).
    void playTurn(int turn, bool show)
    {
        watch();
        const int cutsBefore = interruptions();
        // A turn that reached its extra time may be ended by the house's clock (it then
        // plays the move itself); on a loaded machine that is the clock, not the client.
        bool ranLate = false;
        const QMetaObject::Connection lateWatch =
            QObject::connect(&client().table(), &GameTableEventHandler::snapshotChanged, &client().table(), [&] {
                if (client().table().currentEvent() == QLatin1String("PLAYER_EXTRA_TIME") && hand().isOwnTurn())
                    ranLate = true;
            });
        const auto stopWatch = qScopeGuard([&] { QObject::disconnect(lateWatch); });
        const auto judged = [&] { return interruptions() == cutsBefore && !ranLate; };
        EXPECT_EQ(clientHand(), houseHand()) << "own turn " << turn;
        if (turn == 0)
            hand().SortCards();
        const bool picked = pick(turn % 2 == 1);
        if (!judged())
            return;
        if (!picked) {
            ADD_FAILURE() << "own turn " << turn << ": no pick reached the hand: " << why();
            return;
        }
        bool seen = false;
        const ::testing::AssertionResult pickTaken = houseTook("pick", turn, 14, &seen);
        EXPECT_TRUE(pickTaken || !judged()) << pickTaken.message();
        // The deal may have ended under the pick (a cut, the turn's time out): no move left.
        if (!pickTaken || !seen || hand().handCardCount() != 14)
            return;
        QList<Card*> cards = hand().inHandCards();
        if (turn % 4 == 2 && cards.size() >= 3) {
            cards[0]->tap();
            cards[1]->tap();
            hand().GroupCards();
            ++groups;
        } else if (turn % 4 == 3 && hand().handRow().slotCount() >= 2) {
            dragFirstCardOntoAnotherSlot();
        }
        frames.step(2);
        cards = hand().inHandCards();
        if (cards.isEmpty() || dealOver())
            return;
        Card* thrown = cards.last();
        const int thrownId = thrown->cardId();
        thrown->tap();
        if (show) {
            hand().FinishButton();
            acceptQuestion();
            pump([&] { return hand().declareCountdownRunning() || !hand().isOwnTurn(); }, 5000);
            if (hand().declareCountdownRunning())
                hand().DeclareGameBeforeTimeOut();
            // A show is taken when the house ends the deal for the player: a wrong show
            // (the likely one) or a win.
            const bool taken = pump([&] { return dealOver(); }, 10000);
            EXPECT_TRUE(taken || !judged()) << "own turn " << turn << ": the house did not take the show: " << why();
            if (!taken)
                return;
            ++shows;
        } else {
            hand().DiscardButton();
            pump([&] { return hand().handCardCount() <= 13; }, 5000);
            const ::testing::AssertionResult discardTaken = houseTook("discard", turn, 13, &seen);
            EXPECT_TRUE(discardTaken || !judged()) << discardTaken.message();
            EXPECT_FALSE(houseHand().contains(thrownId) && judged())
                << "own turn " << turn << ": the house still holds the card thrown, " << thrownId;
            if (!discardTaken || !seen)
                return;
        }
        if (judged())
            ++turnsChecked;
    }

    void dragFirstCardOntoAnotherSlot()
    {
        HandRow& row = hand().handRow();
        Slot* first = row.slotAtPosition(1);
        Slot* last = row.lastSlot();
        if (!first || !last || first == last || !first->at(0) || !last->last())
            return;
        const int id = first->at(0)->cardId();
        const int target = last->last()->cardId();
        if (!hand().beginDrag(id, 1, {10, 10}))
            return;
        frames.step();
        hand().dragTo({200, 20});
        hand().reportProbe(HitTarget::CardTarget, target);
        frames.step();
        hand().endDrag(HitTarget::Nothing, -1, HitTarget::Nothing, -1);
        ++drags;
    }

    // Called while the game is watched; a drawn run takes its pictures here.
    virtual void watch() {}

    // Between deals: turn down a rejoin and leave once out of the game.
    virtual void answerOffers()
    {
        // A notice left up (a table gone while away) is dismissed, as a player would.
        if (ui().alertPopUp().showing() && !m_leaving)
            ui().alertPopUp().OnAccept();
        RejoinGame& rejoin = client().results().rejoin();
        if (rejoin.showing())
            rejoin.rejectBtn();
        if (eliminated() && !m_leaving) {
            m_leaving = true;
            client().table().tableHeader()->leaveTableBtn();
            acceptQuestion();
        }
    }

    // A Points table keeps the player seated for the next game: leave once one has ended.
    void leaveFinishedGame()
    {
        const GameTableResponse* t = client().table().snapshot();
        const bool points = t && t->gameModel.game_sub_type == Constants::GAME_SUB_TYPE::POINT;
        if (points && finished() && seated() && !m_leaving) {
            m_leaving = true;
            client().table().tableHeader()->leaveTableBtn();
            acceptQuestion();
        }
    }

    // Plays until the client is back in the lobby after the game; `beforeDeal` runs at
    // the first own turn of each deal.
    void playGame(const GameCase& game, const std::function<void(int round)>& beforeDeal = {})
    {
        const bool pool = QLatin1String(game.variant) == QLatin1String("pool101");
        int turn = 0;
        int lastRound = -1;
        int turnInDeal = 0;
        QDeadlineTimer deadline(170000);
        while (!backInLobby() && !deadline.hasExpired()) {
            if (!pump([&] { answerOffers(); leaveFinishedGame(); watch(); return (myTurn() && canPlay()) || backInLobby(); }, 60000) || backInLobby())
                break;
            const GameTableResponse* t = client().table().snapshot();
            const int round = t ? t->round : 0;
            turnInDeal = round == lastRound ? turnInDeal + 1 : 0;
            if (round != lastRound && beforeDeal)
                beforeDeal(round);
            lastRound = round;
            // In Pool the player shows on the third turn of each deal: a wrong show, 80 points.
            const bool show = pool && turnInDeal == 2;
            playTurn(turn++, show);
            rounds.insert(round);
        }
    }

    QString m_name;
    int m_finishedBefore = 0;
    bool m_leaving = false;
    int turnsChecked = 0, groups = 0, drags = 0, shows = 0;
    QSet<int> rounds;

    qint64 houseChips()
    {
        const QList<QVariantList> rows = house.peek(
            QStringLiteral("SELECT w.chips FROM wallets w JOIN users u ON u.id = w.user_id WHERE u.unique_name = ?"),
            {m_name});
        return rows.isEmpty() ? -1 : rows.first().value(0).toLongLong();
    }
    static qint64 digits(const QString& text)
    {
        QString d;
        for (QChar c : text)
            if (c.isDigit())
                d += c;
        return d.toLongLong();
    }

    // Guest sign-in and a seat at the game, its hand dealt.
    void signInAndSit(const GameCase& game)
    {
        ui().showScreen(Screens::loginView);
        session->playAsGuest();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); }))
            << why();
        m_name = lobby().usernameText();
        ASSERT_FALSE(m_name.isEmpty());
        ASSERT_TRUE(sit(game)) << why();
        ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 40000)) << why();
    }

public:
    // Guest sign-in, the game played to its end, then the header against the house's wallet.
    void playWholeGame(const GameCase& game)
    {
        signInAndSit(game);
        if (::testing::Test::HasFatalFailure())
            return;
        const GameTableResponse* dealt = client().table().snapshot();
        ASSERT_TRUE(dealt);
        EXPECT_EQ(dealt->gameModel.number_of_players_per_table, game.seats);

        playGame(game);
        ASSERT_TRUE(backInLobby()) << game.name << " did not end: " << why();
        EXPECT_GE(turnsChecked, game.ownTurnsAtLeast) << "own turns the house took both moves of";
        if (QLatin1String(game.variant) == QLatin1String("pool101")) {
            EXPECT_GE(shows, 1);
        }
        if (QLatin1String(game.variant) == QLatin1String("deals")) {
            EXPECT_GE(rounds.size(), 1);
        }
        if (finished()) {
            EXPECT_FALSE(lobby().lastResult().isEmpty()) << "the lobby names the last game's result";
        } else {
            EXPECT_TRUE(m_leaving) << "only an eliminated player leaves before the end";
        }

        // The header shows the house's wallet once the game is settled.
        ASSERT_TRUE(pump([&] { return digits(lobby().funchipsText()) == houseChips(); }, 10000))
            << "header " << lobby().funchipsText().toStdString() << ", house " << houseChips();
        std::printf("[ game ] %s: own turns %d (pick and discard taken by the house at each), groups %d, drags %d, shows %d, deals %lld, %s\n",
                    game.name, turnsChecked, groups, drags, shows, qlonglong(rounds.size()),
                    finished() ? "played to the end" : "eliminated, then left");
    }
};

} // namespace rummy::test
