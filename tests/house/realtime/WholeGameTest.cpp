// A whole game over the real protocol: two scripted raw clients on loopback log in, sit
// at one table, and play it out against the house's rules, clock moved by hand.
#include "HouseFixture.h"
#include "RawClient.h"

#include <QJsonArray>

using namespace housetest;
using rummy::sfs2x::SfsObject;

namespace {

// Drives the server through two sockets. Tests send requests with tableEvent(), then runUntil()
// alternates between collecting replies and moving the server clock. Each player's event history
// and newest snapshot come only from collect(), so the lookups below are as fresh as the last
// collect.
class WholeGame : public HouseFixture {
protected:
    struct Player {
        TestUser user;
        RawClient client;
        QStringList events;
        QJsonObject lastSnapshot;
    };

    void SetUp() override
    {
        startHouse(false);
        players[0].user = makeUser(QStringLiteral("asha"));
        players[1].user = makeUser(QStringLiteral("bhanu"));
        for (Player& p : players) {
            // Connection, handshake and login have to happen in this order, and a login reply that
            // carries "ec" counts as refused.
            ASSERT_TRUE(p.client.connectTo(server->tcpPort()));
            p.client.handshake();
            auto login = p.client.login(p.user.token, QStringLiteral("482913"));
            ASSERT_TRUE(login && !login->params.contains("ec"));
        }
    }

    // Seats the players one after the other: the first has asked for its seat before the second
    // sends its join. The table id comes out of the join reply and must be stored before
    // tableEvent(), which puts it into the seat request.
    void joinAndSit(const QString& gameId)
    {
        for (Player& p : players) {
            SfsObject join;
            join.putUtfString("game_id", gameId);
            join.putBool("is_turbo", false);
            join.putBool("is_private_table", false);
            p.client.request(QStringLiteral("JOIN_TABLE"), join);
            auto reply = p.client.extension(QStringLiteral("JOIN_TABLE"));
            ASSERT_TRUE(reply);
            ASSERT_EQ(reply->packet["status"].toString(), "valid");
            tableId = reply->packet["data"].toString();
            tableEvent(p, QStringLiteral("PLAYER_TAKE_SEAT"));
        }
    }

    // Adds the table id and the event type to whatever fields the caller has already put into
    // extra, so joinAndSit() has to run first.
    void tableEvent(Player& p, const QString& type, SfsObject extra = {})
    {
        extra.putUtfString("table_id", tableId);
        extra.putUtfString("table_event_type", type);
        p.client.request(QStringLiteral("GAME_PLAY_EVENT"), extra);
    }

    // Collects the table events both clients got so far.
    void collect()
    {
        for (Player& p : players) {
            for (const RawClient::Reply& r : p.client.drain(QStringLiteral("GAME_PLAY_EVENT"))) {
                EXPECT_EQ(r.packet["status"].toString(), "valid") << r.raw.left(200).constData();
                p.events.append(r.packet["eventType"].toString());
                // Each event overwrites the snapshot, so after a drain only the state sent with
                // the newest one is left, while the names pile up in events.
                p.lastSnapshot = r.packet["data"].toObject();
            }
        }
    }

    // Moves the house clock half a second at a time until both saw the event.
    bool runUntil(const QString& eventType, int seconds = 60)
    {
        // With seconds = 2 this checks five times, at 0, 500, 1000, 1500 and 2000 ms. The check
        // comes before the advance, so an event that is already there costs no game time.
        for (int i = 0; i <= seconds * 2; ++i) {
            collect();
            // Looks through the whole history, not just new arrivals. To wait for a second event
            // of the same name, clear events first.
            if (players[0].events.contains(eventType) && players[1].events.contains(eventType))
                return true;
            server->advance(500);
        }
        return false;
    }

    // Tells whose turn it is from the first client's snapshot, by comparing login tokens. Gives -1
    // when no player model has its turn flag set, as before the first turn.
    int turnIndex() const
    {
        for (const QJsonValue& p : players[0].lastSnapshot["liveGameModel"]["playerModels"].toArray())
            if (p["turn"].toBool())
                return p["userModel"]["auth_token"].toString() == players[0].user.token ? 0 : 1;
        return -1;
    }

    // Finds the player's own model in its own snapshot. Without a match the empty object makes
    // later lookups yield empty arrays, so the size checks fail instead of crashing.
    QJsonObject ownPlayer(const Player& p) const
    {
        for (const QJsonValue& v : p.lastSnapshot["liveGameModel"]["playerModels"].toArray())
            if (v["userModel"]["auth_token"].toString() == p.user.token)
                return v.toObject();
        return {};
    }

    // Reads the balance straight from the house's store, not from anything the client was told.
    qint64 chips(const Player& p) const { return store->wallets().of(p.user.id)->chips; }

    Player players[2];
    QString tableId;
};

// The player on turn picks, shows with the picked card and melds a hand that does not hold up,
// which ends the two-player deal.
TEST_F(WholeGame, WrongShowEndsTheDealAndTheEventsArriveInOrder)
{
    joinAndSit(QStringLiteral("pts-p-2-1"));
    ASSERT_TRUE(runUntil(QStringLiteral("PLAYER_TURN_FINISH")));
    const int t = turnIndex();
    ASSERT_GE(t, 0);
    Player& shower = players[t];
    Player& other = players[1 - t];

    SfsObject pick;
    pick.putUtfString("auth_token", shower.user.token);
    pick.putBool("is_close_deck", true);
    tableEvent(shower, QStringLiteral("CARD_PICKED"), pick);
    // Two seconds is far less than a turn's time, so the event must answer the request and cannot
    // come from an automatic move.
    ASSERT_TRUE(runUntil(QStringLiteral("CARD_PICKED"), 2));
    // The picked card travels apart from the 13 in hand until the turn ends.
    EXPECT_EQ(ownPlayer(shower)["inHandCardList"].toArray().size(), 13);
    // The const view makes operator[] return a value. On a mutable QJsonObject it would add a
    // missing key to the stored snapshot.
    const QJsonObject finish =
        std::as_const(shower.lastSnapshot)["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].toObject();
    ASSERT_FALSE(finish.isEmpty());
    // Show with the picked card as the finish card, then meld the rest as they lie.
    SfsObject show;
    show.putUtfString("discarded_card", QString::fromUtf8(QJsonDocument(finish).toJson(QJsonDocument::Compact)));
    show.putBool("is_declare", true);
    show.putUtfString("auth_token", shower.user.token);
    tableEvent(shower, QStringLiteral("PLAYER_TURN_FINISH"), show);
    ASSERT_TRUE(runUntil(QStringLiteral("REQUEST_MELD_CARD"), 2));
    // The show is not judged yet: until the melds arrive the table still reports a running turn.
    EXPECT_EQ(std::as_const(other.lastSnapshot)["liveGameModel"]["gameEnum"].toString(), "PLAYER_TURN");

    // Sends the cards as one flat array with no grouping. There are 13 because the finish card has
    // already left the hand.
    QJsonArray melds;
    for (const QJsonValue& c : ownPlayer(shower)["inHandCardList"].toArray())
        melds.append(c);
    ASSERT_EQ(melds.size(), 13);
    SfsObject meld;
    meld.putUtfString("card_group", QString::fromUtf8(QJsonDocument(melds).toJson(QJsonDocument::Compact)));
    meld.putUtfString("auth_token", shower.user.token);
    tableEvent(shower, QStringLiteral("REQUEST_MELD_CARD"), meld);
    collect();
    // The seed pins the deal: the hand as dealt is no valid declaration.
    ASSERT_TRUE(other.events.contains(QStringLiteral("PLAYER_DROP")));
    ASSERT_TRUE(runUntil(QStringLiteral("GAME_END"), 60));

    const QStringList expected = {"TOSS", "RE_ARRANGE", "CARD_DEALING", "PLAYER_TURN_FINISH", "CARD_PICKED",
                                  "REQUEST_MELD_CARD", "PLAYER_DROP", "GAME_PLAY_RESULT", "GAME_END"};
    for (const Player* p : {&shower, &other}) {
        // Each name is searched for after the previous hit, so other events may lie in between but
        // the order must hold.
        qsizetype at = -1;
        for (const QString& e : expected) {
            const qsizetype next = p->events.indexOf(e, at + 1);
            EXPECT_GT(next, at) << e.toStdString() << " in " << p->events.join(' ').toStdString();
            // A missing name gives -1. Keeping the old position then lets the remaining names be
            // checked from the last hit and not from the start.
            at = qMax(at, next);
        }
    }
    // A wrong show counts the full 80 points at one chip a point, all to the winner.
    EXPECT_EQ(chips(shower), 10000 - 80);
    EXPECT_EQ(chips(other), 10000 + 80);
    EXPECT_EQ(store->history().forUser(shower.user.id).size(), 1);
}

// The drop comes before any pick, so it costs 20 points, which is 20 chips at one chip a point.
TEST_F(WholeGame, DropBeforePickingCostsTwentyAndTheTableGoesOn)
{
    joinAndSit(QStringLiteral("pts-p-2-1"));
    ASSERT_TRUE(runUntil(QStringLiteral("PLAYER_TURN_FINISH")));
    const int t = turnIndex();
    SfsObject drop;
    drop.putUtfString("auth_token", players[t].user.token);
    tableEvent(players[t], QStringLiteral("PLAYER_DROP"), drop);
    ASSERT_TRUE(runUntil(QStringLiteral("GAME_END"), 60));
    EXPECT_EQ(chips(players[t]), 10000 - 20);
    EXPECT_EQ(chips(players[1 - t]), 10000 + 20);
    // Both stay seated: the next game counts down at the same table.
    ASSERT_TRUE(runUntil(QStringLiteral("WAITING_FOR_GAME_START"), 5));
    // The first game left a CARD_DEALING in both histories; without clearing them the next wait
    // would return at once.
    players[0].events.clear();
    players[1].events.clear();
    ASSERT_TRUE(runUntil(QStringLiteral("CARD_DEALING"), 30));
    EXPECT_EQ(std::as_const(players[0].lastSnapshot)["id"].toString(), tableId);
    // The second deal at the same table counts as round 2.
    EXPECT_EQ(std::as_const(players[0].lastSnapshot)["round"].toInt(), 2);
}

// The pick before leaving matters: it makes the cost 40 points, where a drop before the first pick
// costs 20.
TEST_F(WholeGame, LeavingDuringTheGameIsAMiddleDropForTheLeaver)
{
    joinAndSit(QStringLiteral("pts-p-2-1"));
    ASSERT_TRUE(runUntil(QStringLiteral("PLAYER_TURN_FINISH")));
    const int t = turnIndex();
    SfsObject pick;
    pick.putBool("is_close_deck", true);
    tableEvent(players[t], QStringLiteral("CARD_PICKED"), pick);
    ASSERT_TRUE(runUntil(QStringLiteral("CARD_PICKED"), 2));
    tableEvent(players[t], QStringLiteral("PLAYER_LEAVE_TABLE"));
    // Watches only the player who stayed, since runUntil() would also demand GAME_END from the one
    // who left. 120 steps of 500 ms allow a minute of game time.
    for (int i = 0; i < 120 && !players[1 - t].events.contains(QStringLiteral("GAME_END")); ++i) {
        server->advance(500);
        collect();
    }
    ASSERT_TRUE(players[1 - t].events.contains(QStringLiteral("GAME_END")));
    EXPECT_EQ(chips(players[t]), 10000 - 40);
}

}  // namespace
