/*
 * Runs house::Zone as a connected client would and judges it by the packets it sends back and by
 * what it leaves in the SQLite store. A test logs players in, sends commands with request() and
 * then looks up the newest matching packet in the fixture's per-session outbox. Time moves only
 * when a test calls zone->advance(), so countdowns, bot moves and timeouts happen inside the loops
 * that step the clock. At a table the order is fixed: log in, JOIN_TABLE to learn the table id,
 * then PLAYER_TAKE_SEAT with that id. The fixtures differ in how much of this they do beforehand,
 * from a bare zone to two seated players, while the bot tests start a zone of their own.
 */
#include "ZoneFixture.h"

#include <QJsonArray>
#include <QSet>
#include <QSqlQuery>

using namespace zonetest;

namespace {

// Passed as game_id in JOIN_TABLE and CREATE_PRIVATE_TABLE, and compared with the id field of the
// GAMES list, so it has to match the zone's own spelling exactly.
const QString kPracticePoints2 = QStringLiteral("pts-p-2-1");

// With bots off, the seats are filled by the sessions a test logs in and by nobody else, which
// keeps seat counts and event order predictable. The fixed seed keeps the deals the same from run
// to run.
house::ZoneConfig quietConfig()
{
    house::ZoneConfig c;
    c.bots = false;
    c.seed = 11;
    return c;
}

// Starts with an empty zone and no sessions. Each test logs in the players it needs, and so
// chooses their chips, cash and session ids.
class ZoneCommands : public ZoneFixture {
protected:
    void SetUp() override { startZone(quietConfig()); }
};

// Two players seated at one two-seat practice Points table.
class ZoneTable : public ZoneFixture {
protected:
    // The order matters: the tokens come from logging in, tableId comes from the first JOIN_TABLE
    // reply, and seat() sends that id. The second assertion proves that both joins landed at one
    // table. If either assertion fails, GoogleTest skips the test body, so the tests may rely on a
    // shared table.
    void SetUp() override
    {
        startZone(quietConfig());
        alice = player(1, QStringLiteral("alice"));
        bob = player(2, QStringLiteral("bob"));
        request(1, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
        request(2, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
        tableId = last(1, "JOIN_TABLE")->packet["data"].toString();
        ASSERT_FALSE(tableId.isEmpty());
        ASSERT_EQ(last(2, "JOIN_TABLE")->packet["data"].toString(), tableId);
        seat(1);
        seat(2);
    }

    void seat(int sid) { event(sid, "PLAYER_TAKE_SEAT"); }
    // Takes the extra parameters by value and adds the two fields a table event needs here. A
    // table_id or table_event_type already in `more` is replaced, so this helper can't address
    // another table; tests that need one call request() directly.
    void event(int sid, const QString& type, QVariantMap more = {})
    {
        more.insert("table_id", tableId);
        more.insert("table_event_type", type);
        request(sid, "GAME_PLAY_EVENT", more);
    }

    // Advances in half seconds until the session received the event (at most `seconds`).
    bool runUntil(int sid, const QString& eventType, int seconds = 120)
    {
        // Looks before it advances, so an event that is already in the outbox costs no simulated
        // time. The search covers the session's whole history: waiting a second time for the same
        // event name returns true at once. The default of 120 seconds makes 240 steps of 500 ms.
        for (int i = 0; i < seconds * 2; ++i) {
            if (events(sid).contains(eventType))
                return true;
            zone->advance(500);
        }
        // Catches an event that arrived during the very last step, which the loop has not looked
        // at yet.
        return events(sid).contains(eventType);
    }

    // A packet whose data is not an object gives an empty object, so chained lookups on it yield
    // undefined values and empty arrays instead of failing.
    const QJsonObject snapshotOf(const Sent& s) const { return s.packet["data"].toObject(); }

    // Reads the newest table event of session 1, whatever its type, so session 1 must have
    // received one. Alice is recognised by her own token; whoever else has the turn is reported as
    // 2, since session 1 is not shown bob's token. The result is 0 when the packet marks nobody's
    // turn, for example because it carries no liveGameModel.
    int turnPlayerSession()
    {
        const auto s = last(1, "GAME_PLAY_EVENT");
        for (const QJsonValue& p : snapshotOf(*s)["liveGameModel"]["playerModels"].toArray())
            if (p["turn"].toBool())
                return p["userModel"]["auth_token"].toString() == alice ? 1 : 2;
        return 0;
    }

    // alice and bob hold the auth tokens that player() returns, not the names. They are what the
    // auth_token fields in packets are compared with.
    QString alice, bob, tableId;
};

TEST_F(ZoneCommands, LoginNeedsALiveAuthToken)
{
    // Neither a token the store never issued nor a null string may log in.
    EXPECT_FALSE(zone->login(1, QStringLiteral("0123456789abcdef")).ok);
    EXPECT_FALSE(zone->login(1, QString()).ok);
    const QString token = player(1, QStringLiteral("carol"));
    // The token is already in use on session 1. A second session with it is accepted as well,
    // which is what lets a player come back on a new connection.
    const auto outcome = zone->login(3, token);
    ASSERT_TRUE(outcome.ok);
    const QJsonObject packet = QJsonDocument::fromJson(outcome.packet).object();
    EXPECT_EQ(packet["status"].toString(), "valid");
    EXPECT_EQ(packet["data"]["unique_name"].toString(), "carol");
    EXPECT_EQ(packet["data"]["is_username_updated_on_first_signup"].toString(), "1");
    // Revoking acts on the store alone, yet the next login fails, so the zone has to check the
    // token at each login rather than remember that it was once good.
    store->sessions().revoke(token);
    EXPECT_FALSE(zone->login(4, token).ok);
}

TEST_F(ZoneCommands, GamesCoverEveryVariantSeatCountAndFeeBand)
{
    player(1, QStringLiteral("carol"));
    request(1, "GAMES");
    const QJsonArray games = last(1, "GAMES")->packet["data"].toArray();
    // Maps each kind of game to its distinct entry fees. Because the values are sets, a fee listed
    // twice counts once.
    QHash<QString, QSet<QString>> fees;
    QSet<QString> ids;
    for (const QJsonValue& g : games) {
        // The third part follows the second without a slash, so the sub type and the pool type
        // together have to read Pool101 or Pool201, while Points and Deals need an empty pool
        // type. A two-seat practice game of the first pool gives the key Practice/Pool101/2.
        const QString key = QStringLiteral("%1/%2%3/%4")
                                .arg(g["game_type"].toString(), g["game_sub_type"].toString(),
                                     g["pool_game_type"].toString())
                                .arg(g["number_of_players_per_table"].toInt());
        fees[key].insert(g["entry_fee"].toString());
        ids.insert(g["id"].toString());
        EXPECT_TRUE(g["point_value"].isDouble());
        EXPECT_TRUE(g["lobby_seating"].isString());
    }
    // The set drops duplicates, so equal sizes mean that no two games share an id.
    EXPECT_EQ(ids.size(), games.size());
    for (const char* type : {"Cash", "Practice"})
        for (const char* sub : {"Points", "Pool101", "Pool201", "Deals"})
            for (int seats : {2, 4, 6}) {
                const QString key = QStringLiteral("%1/%2/%3").arg(type, sub).arg(seats);
                // Two types, four variants and three seat counts make 24 keys with three fees
                // each, so the list must hold at least 72 games. A key the list lacks gives an
                // empty set and fails here with its name.
                EXPECT_EQ(fees.value(key).size(), 3) << key.toStdString();
            }
}

// The lobby's count of each kind is who sits at its open tables now.
TEST_F(ZoneCommands, GamesCountWhoSitsAtEachKind)
{
    player(1, QStringLiteral("carol"));
    player(2, QStringLiteral("dev"));
    player(3, QStringLiteral("esha"));
    // Asks for the list anew on each call, since a GAMES reply shows the counts at the moment of
    // the request. The word missing keeps a game that is absent from the list apart from one with
    // nobody seated.
    auto seatingOf = [&](const QString& id) {
        request(1, "GAMES");
        for (const QJsonValue& g : last(1, "GAMES")->packet["data"].toArray())
            if (g["id"].toString() == id)
                return g["lobby_seating"].toString();
        return QStringLiteral("missing");
    };
    EXPECT_EQ(seatingOf(kPracticePoints2), "0");
    request(1, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
    // JOIN_TABLE alone already counts as sitting: no PLAYER_TAKE_SEAT has been sent yet.
    EXPECT_EQ(seatingOf(kPracticePoints2), "1");
    request(2, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
    EXPECT_EQ(seatingOf(kPracticePoints2), "2");
    request(3, "CREATE_PRIVATE_TABLE", {{"game_id", kPracticePoints2}});
    ASSERT_EQ(last(3, "CREATE_PRIVATE_TABLE")->packet["status"].toString(), "valid");
    EXPECT_EQ(seatingOf(kPracticePoints2), "2") << "a private table is not an open one";
}

TEST_F(ZoneCommands, ConfigCoinPriceAndUserInformation)
{
    player(1, QStringLiteral("carol"), 1234);
    request(1, "CONFIG");
    EXPECT_EQ(last(1, "CONFIG")->packet["data"].toString(), "YES");
    request(1, "COINS_VALUE");
    // No setting has been stored so far, so YES and 10 are what the zone answers by default.
    EXPECT_EQ(last(1, "COINS_VALUE")->packet["data"]["COIN_PRICE"].toString(), "10");
    // The settings are changed behind the back of a running zone. The next replies must show them,
    // so the zone can't keep the values it had at its start.
    store->setSetting(QStringLiteral("cash_play"), QStringLiteral("0"));
    store->setSetting(QStringLiteral("coin_price"), QStringLiteral("25"));
    request(1, "CONFIG");
    EXPECT_EQ(last(1, "CONFIG")->packet["data"].toString(), "NO");
    request(1, "COINS_VALUE");
    EXPECT_EQ(last(1, "COINS_VALUE")->packet["data"]["COIN_PRICE"].toString(), "25");
    request(1, "USER_INFORMATION");
    const auto info = last(1, "USER_INFORMATION");
    EXPECT_EQ(info->packet["status"].toString(), "valid");
    // 1234 is the chip count given to player() above, so the profile is proven to read this
    // player's wallet rather than a default.
    EXPECT_EQ(info->packet["data"]["wallet"]["chips"].toInt(), 1234);
}

TEST_F(ZoneCommands, WheelCoinsAreCreditedOncePerPeriodAndOnlyForWheelPrizes)
{
    player(1, QStringLiteral("carol"));
    // An amount that is not on the wheel must be refused without using up the free spin, or the
    // valid claim that follows would fail.
    request(1, "UPDATE_COINS", {{"coins", 999999}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "invalid");
    request(1, "UPDATE_COINS", {{"coins", 50}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "valid");
    // No time is advanced between the two claims, so this one falls inside the waiting period that
    // applies without any setting.
    request(1, "UPDATE_COINS", {{"coins", 50}});
    const auto again = last(1, "UPDATE_COINS");
    EXPECT_EQ(again->packet["status"].toString(), "invalid");
    EXPECT_FALSE(again->packet["message"].toString().isEmpty());
    // Checked from two sides: the balance shows one credit of 50, and the history holds one
    // wheel_prize entry. A claim that was refused but still booked would show in one of them.
    EXPECT_EQ(store->wallets().of(ids[1])->coins, 50);
    EXPECT_EQ(store->wallets().history(ids[1], {QStringLiteral("wheel_prize")}).size(), 1);
}

// Credited, refused and in the profile, the house says when the next free spin is due.
TEST_F(ZoneCommands, EveryWheelAnswerAndTheProfileSayWhenTheNextSpinIsDue)
{
    // Sets a known period before the first spin, so the seconds in the replies can be compared
    // with exact numbers.
    store->setSetting(QStringLiteral("free_spin_seconds"), QStringLiteral("3600"));
    player(1, QStringLiteral("carol"));
    request(1, "USER_INFORMATION");
    // The default of -1 separates a missing field from a real 0; a plain toInt() would turn both
    // into 0 and pass.
    EXPECT_EQ(last(1, "USER_INFORMATION")->packet["data"]["next_free_spin_seconds"].toInt(-1), 0) << "due at once";
    request(1, "UPDATE_COINS", {{"coins", 50}});
    const auto paid = last(1, "UPDATE_COINS");
    EXPECT_EQ(paid->packet["status"].toString(), "valid");
    EXPECT_EQ(paid->packet["data"]["coins"].toInt(), 50);
    EXPECT_EQ(paid->packet["data"]["next_free_spin_seconds"].toInt(), 3600);
    request(1, "UPDATE_COINS", {{"coins", 50}});
    const auto refused = last(1, "UPDATE_COINS");
    EXPECT_EQ(refused->packet["status"].toString(), "invalid");
    // A refused claim reports 0 coins, the amount credited by this request and not the balance,
    // and still carries the waiting time so that the client can show it.
    EXPECT_EQ(refused->packet["data"]["coins"].toInt(), 0);
    EXPECT_EQ(refused->packet["data"]["next_free_spin_seconds"].toInt(), 3600);
    request(1, "USER_INFORMATION");
    EXPECT_EQ(last(1, "USER_INFORMATION")->packet["data"]["next_free_spin_seconds"].toInt(), 3600);
}

TEST_F(ZoneCommands, WheelCoinsMustBeAnIntThatIsAPrizeExactly)
{
    // Without a waiting period a refusal below can't come from the spin timer, which leaves the
    // check of the amount as its cause.
    store->setSetting(QStringLiteral("free_spin_seconds"), QStringLiteral("0"));
    player(1, QStringLiteral("carol"));
    // Each would become a prize if narrowed or parsed.
    const QVariant refused[] = {QVariant(qlonglong(4294969296LL)), QVariant(qlonglong(-4294965296LL)),
                                QVariant(qlonglong(50)), QVariant(50.0), QVariant(2000.4),
                                QVariant(QStringLiteral("50")), QVariant(true), QVariant()};
    // 4294969296 is 2^32 + 2000 and -4294965296 is -2^32 + 2000, so both read 2000 when cut to 32
    // bits, and 2000.4 truncates to the same. The values 50 as qlonglong, 50.0 and "50" show that
    // the right amount in the wrong type is refused too: the variant must hold an int.
    for (const QVariant& coins : refused) {
        request(1, "UPDATE_COINS", {{"coins", coins}});
        const auto r = last(1, "UPDATE_COINS");
        EXPECT_EQ(r->packet["status"].toString(), "invalid") << coins.toString().toStdString();
        EXPECT_EQ(r->packet["message"].toString(), "This is not a prize of the fortune wheel");
    }
    // The refusals must leave no trace in the wallet, whatever the replies said.
    EXPECT_EQ(store->wallets().of(ids[1])->coins, 0);
    // The same amount as a plain int is accepted in the same zone, so the refusals above were
    // about the type or value and not about a wheel that pays nothing.
    request(1, "UPDATE_COINS", {{"coins", 50}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "valid");
}

TEST_F(ZoneCommands, WheelPrizesAndPeriodFollowTheHouseSettings)
{
    // The list has a space after the comma, so the reader must cope with blanks around a number.
    // Storing a list replaces the default prizes rather than adding to them: 50, a prize elsewhere
    // in these tests, is refused below.
    store->setSetting(QStringLiteral("wheel_prizes"), QStringLiteral("5, 15"));
    store->setSetting(QStringLiteral("free_spin_seconds"), QStringLiteral("0"));
    player(1, QStringLiteral("carol"));
    request(1, "UPDATE_COINS", {{"coins", 50}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "invalid");
    request(1, "UPDATE_COINS", {{"coins", 15}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "valid");
    request(1, "UPDATE_COINS", {{"coins", 5}});
    EXPECT_EQ(last(1, "UPDATE_COINS")->packet["status"].toString(), "valid");  // no waiting period
    // 15 + 5 = 20: both accepted claims were booked, and the refused 50 was not.
    EXPECT_EQ(store->wallets().of(ids[1])->coins, 20);
}

TEST_F(ZoneCommands, PracticeChipsRefillOnlyWhenLow)
{
    player(1, QStringLiteral("carol"), 200);
    request(1, "UPDATE_CHIPS");
    EXPECT_EQ(last(1, "UPDATE_CHIPS")->packet["status"].toString(), "valid");
    // The balance is filled up to 10000, not raised by that amount: starting from 200, an addition
    // would have given 10200.
    EXPECT_EQ(store->wallets().of(ids[1])->chips, 10000);
    // At 10000 chips the player is no longer low, so a second request is refused and can't be used
    // to pile up chips.
    request(1, "UPDATE_CHIPS");
    EXPECT_EQ(last(1, "UPDATE_CHIPS")->packet["status"].toString(), "invalid");
}

TEST_F(ZoneCommands, JoinRefusalsHaveReadableMessages)
{
    // Plenty of chips but no cash, so the last case can fail for lack of money only on the cash
    // side.
    player(1, QStringLiteral("carol"), 10000, 0);
    struct Case {
        const char* what;
        QVariantMap params;
    } cases[] = {
        {"no game and no table", {}},
        {"unknown game", {{"game_id", "nope"}}},
        {"unknown table", {{"table_id", "T0"}}},
        {"cash table without cash", {{"game_id", "pts-c-2-3"}}},
    };
    // The text of a refusal is not fixed here, only that there is one: the client has something to
    // show for each reason.
    for (const Case& c : cases) {
        request(1, "JOIN_TABLE", c.params);
        const auto reply = last(1, "JOIN_TABLE");
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->packet["status"].toString(), "invalid") << c.what;
        EXPECT_FALSE(reply->packet["message"].toString().isEmpty()) << c.what;
    }
}

TEST_F(ZoneCommands, CashPlayNeedsTheHouseToOfferItAndAnOpenAccount)
{
    // The last argument is in paise: 100000 paise are 1000 rupees, well above the stake of this
    // game, so money can't be the cause of a refusal in this test.
    player(1, QStringLiteral("carol"), 10000, 100000);
    request(1, "JOIN_TABLE", {{"game_id", "pts-c-2-1"}});
    EXPECT_EQ(last(1, "JOIN_TABLE")->packet["status"].toString(), "valid");
    player(2, QStringLiteral("dave"), 10000, 100000);
    // Dave is blocked after his login, while his session is live. The refusal that follows shows
    // that the account is looked up when he joins, not just when he logs in.
    store->users().setBlocked(ids[2], true);
    request(2, "JOIN_TABLE", {{"game_id", "pts-c-2-1"}});
    EXPECT_EQ(last(2, "JOIN_TABLE")->packet["message"].toString(), "Your Account Is Restricted Kindly Contact Us");
    // The same blocked account may still sit at a practice table: the block concerns play for
    // cash.
    request(2, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
    EXPECT_EQ(last(2, "JOIN_TABLE")->packet["status"].toString(), "valid");
    store->setSetting(QStringLiteral("cash_play"), QStringLiteral("0"));
    // Erin has cash and an open account, so the house setting alone explains the refusal. Creating
    // a private table has to ask the same question as joining a public one.
    player(3, QStringLiteral("erin"), 10000, 100000);
    request(3, "CREATE_PRIVATE_TABLE", {{"game_id", "pool101-c-2-1"}});
    EXPECT_EQ(last(3, "CREATE_PRIVATE_TABLE")->packet["status"].toString(), "invalid");
}

TEST_F(ZoneCommands, PrivateTableIsJoinedByItsCodeOnly)
{
    const QString host = player(1, QStringLiteral("carol"));
    player(2, QStringLiteral("dave"));
    request(1, "CREATE_PRIVATE_TABLE", {{"game_id", kPracticePoints2}, {"is_private_table", true}});
    const auto created = last(1, "CREATE_PRIVATE_TABLE");
    ASSERT_EQ(created->packet["status"].toString(), "valid");
    // privateTableId is both the code to pass on and the id of the table: a successful
    // JOIN_PRIVATE_TABLE answers with the same string.
    const QString code = created->packet["data"]["privateTableId"].toString();
    EXPECT_EQ(created->packet["data"]["userAuthToken"].toString(), host);
    // The code is right but the command is not. JOIN_TABLE must refuse it although the table
    // exists, or the private table could be entered by the public route.
    request(2, "JOIN_TABLE", {{"table_id", code}});
    EXPECT_EQ(last(2, "JOIN_TABLE")->packet["status"].toString(), "invalid");
    request(2, "JOIN_PRIVATE_TABLE", {{"table_id", "000000"}});
    EXPECT_EQ(last(2, "JOIN_PRIVATE_TABLE")->packet["status"].toString(), "invalid");
    request(2, "JOIN_PRIVATE_TABLE", {{"table_id", code}});
    EXPECT_EQ(last(2, "JOIN_PRIVATE_TABLE")->packet["data"].toString(), code);
    // A public join of the same game never lands at the private table.
    player(3, QStringLiteral("erin"));
    request(3, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
    EXPECT_NE(last(3, "JOIN_TABLE")->packet["data"].toString(), code);
}

TEST_F(ZoneCommands, TournamentsComeFromTheStoreAndCountChangesArePushed)
{
    player(1, QStringLiteral("carol"), 10000, 100000);
    house::TournamentRow row;
    row.id = QStringLiteral("t-1");
    row.title = QStringLiteral("Sunday Cup");
    // The store counts in paise and the packet in rupees, so 5000 is expected back as an
    // entry_value of 50.0. The status is translated too: registering becomes REGISTRATION_START.
    row.entryFeePaise = 5000;
    row.cash = true;
    row.status = QStringLiteral("registering");
    row.maxPlayers = 50;
    ASSERT_TRUE(store->tournaments().save(row));
    request(1, "TOURNAMENT_LIST");
    const QJsonArray list = last(1, "TOURNAMENT_LIST")->packet["data"].toArray();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]["tournament_status"].toString(), "REGISTRATION_START");
    EXPECT_EQ(list[0]["entry_value"].toDouble(), 50.0);
    EXPECT_EQ(list[0]["joined_players_count"].toInt(), 0);
    // TOURNAMENT_DATA was never requested by name; it arrives along with the answer to
    // TOURNAMENT_LIST.
    ASSERT_TRUE(last(1, "TOURNAMENT_DATA"));
    // The registration below goes straight to the store, past the zone, so the zone can notice it
    // only by comparing counts as time passes. It needs to have seen the count of 0 first for the
    // later 1 to be a change.
    zone->advance(2500);  // the zone takes note of the counts
    EXPECT_EQ(store->tournaments().registerPlayer(QStringLiteral("t-1"), ids[1]), "registered");
    // Dave logs in before the push, so that one change reaches two sessions with different answers
    // to is_registered. A packet built once and sent to both would fail for one of them.
    player(2, QStringLiteral("dave"), 10000, 100000);
    zone->advance(2500);
    const auto pushed = last(1, "TOURNAMENT_JOINED_PLAYERS_COUNT");
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->packet["data"][0]["joined_players_count"].toInt(), 1);
    // Each lobby hears whether it is its own player who registered.
    EXPECT_TRUE(pushed->packet["data"][0]["is_registered"].toBool());
    EXPECT_TRUE(last(1, "TOURNAMENT_DATA")->packet["data"][0]["is_registered"].toBool());
    ASSERT_TRUE(last(2, "TOURNAMENT_JOINED_PLAYERS_COUNT"));
    EXPECT_FALSE(last(2, "TOURNAMENT_JOINED_PLAYERS_COUNT")->packet["data"][0]["is_registered"].toBool());
    request(1, "TOURNAMENT_LIST");
    EXPECT_TRUE(last(1, "TOURNAMENT_LIST")->packet["data"][0]["is_registered"].toBool());
    // The names also come without a request of their own, and the newest packet must already
    // include the registration made directly in the store.
    EXPECT_EQ(last(1, "REGISTERED_PLAYERS")->packet["data"][0].toString(), "carol");
    request(2, "TOURNAMENT_LIST");
    EXPECT_FALSE(last(2, "TOURNAMENT_LIST")->packet["data"][0]["is_registered"].toBool());
    EXPECT_EQ(last(2, "TOURNAMENT_LIST")->packet["data"][0]["joined_players_count"].toInt(), 1);
}

TEST_F(ZoneCommands, TableEventOfATableNotSatAtIsInvalid)
{
    player(1, QStringLiteral("carol"));
    // T123 is not a table this player joined. The reply uses the command of the request, with the
    // status invalid, so the client gets an answer instead of silence.
    request(1, "GAME_PLAY_EVENT", {{"table_id", "T123"}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    EXPECT_EQ(last(1, "GAME_PLAY_EVENT")->packet["status"].toString(), "invalid");
}

TEST_F(ZoneTable, SeatingThenCountdownThenTossAndDeal)
{
    ASSERT_TRUE(runUntil(1, "CARD_DEALING", 30));
    const QStringList got = events(1);
    // Alice's seat brings the first two events and bob's the next two. With both seats taken the
    // waiting reason changes from another player to the start of the game, and the rest follows
    // from the clock.
    const QStringList expected = {"PLAYER_TAKE_SEAT", "WAITING_FOR_OTHER_PLAYER", "PLAYER_TAKE_SEAT",
                                  "WAITING_FOR_GAME_START", "TOSS", "RE_ARRANGE", "CARD_DEALING"};
    // Compares just the first seven names, since more events may follow the deal within the same
    // step. Joining the list into the message shows the real order on failure.
    EXPECT_EQ(got.mid(0, expected.size()), expected) << got.join(' ').toStdString();
    const QJsonObject dealt = snapshotOf(*lastEvent(1, "CARD_DEALING"));
    EXPECT_EQ(dealt["id"].toString(), tableId);
    EXPECT_EQ(dealt["tableEnum"].toString(), "GAME_RUNNING");
    const QJsonArray players = dealt["liveGameModel"]["playerModels"].toArray();
    ASSERT_EQ(players.size(), 2);
    // A seat shows what is at stake at this table; only its owner sees the wallet.
    const QJsonValue game = dealt["gameModel"];
    // The stake is the most points a player can lose times the value of one point, taken from the
    // packet itself so that the test does not repeat the game's settings.
    const double stake = game["full_count"].toDouble() * game["point_value"].toDouble();
    // A missing field would read as 0 and make the stake 0; the seat check below could then pass
    // without comparing anything real.
    ASSERT_GT(stake, 0);
    // Both players are in alice's packet. Her own entry carries 13 cards and her wallet's chips;
    // the other entry has an empty hand and shows the stake.
    for (const QJsonValue& p : players) {
        const bool own = p["userModel"]["auth_token"].toString() == alice;
        EXPECT_EQ(p["inHandCardList"].toArray().size(), own ? 13 : 0);
        EXPECT_TRUE(p["cutForSeatCard"].isObject());
        EXPECT_EQ(p["displayChips"].toDouble(), own ? double(store->wallets().of(ids[1])->chips) : stake);
    }
    EXPECT_TRUE(dealt["liveGameModel"]["gamePlayCardModel"]["cutJoker"].isObject());
    EXPECT_EQ(dealt["liveGameModel"]["gamePlayCardModel"]["openDeckCardList"].toArray().size(), 1);
}

TEST_F(ZoneTable, TurnsPicksDiscardsAndADropEndTheGame)
{
    ASSERT_TRUE(runUntil(1, "PLAYER_TURN_FINISH", 30));
    // The toss decides who starts, so the test works with first and second rather than with alice
    // and bob.
    const int first = turnPlayerSession();
    ASSERT_NE(first, 0);
    // The sessions are 1 and 2, so 3 minus one of them is the other: 3 - 1 = 2 and 3 - 2 = 1.
    const int second = 3 - first;
    // A pick out of turn is refused on the table's message line.
    event(second, "CARD_PICKED", {{"is_close_deck", true}});
    // The refusal must also leave the turn as it was, or the valid pick by the first player below
    // would be refused.
    EXPECT_EQ(last(second, "GAME_PLAY_EVENT")->packet["eventType"].toString(), "INFO_MESSAGE");
    const QJsonValue turnStart = lastEvent(first, "PLAYER_TURN_FINISH")->packet["data"]["liveGameModel"];
    // Not even the turn player sees the next closed card before drawing it.
    EXPECT_TRUE(turnStart["gamePlayCardModel"]["closeDeck"].isNull());
    EXPECT_TRUE(lastEvent(second, "PLAYER_TURN_FINISH")->packet["data"]["liveGameModel"]["gamePlayCardModel"]["closeDeck"].isNull());
    event(first, "CARD_PICKED", {{"is_close_deck", true}});
    // One pick produces two versions of the same event, one for each session. The test reads both
    // to see what each player is allowed to learn.
    const auto picked = lastEvent(second, "CARD_PICKED");
    ASSERT_TRUE(picked);
    // The picker learns the card from the pick's own event.
    const auto ownPick = lastEvent(first, "CARD_PICKED");
    ASSERT_TRUE(ownPick);
    EXPECT_TRUE(snapshotOf(*ownPick)["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].isObject());
    // The other player never sees the card drawn from the closed deck.
    EXPECT_TRUE(snapshotOf(*picked)["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].isNull());
    const QJsonObject mine = snapshotOf(*lastEvent(first, "CARD_PICKED"));
    // The picked card is apart from the 13 in hand (the client adds it on re-entry).
    for (const QJsonValue& p : mine["liveGameModel"]["playerModels"].toArray())
        if (p["turn"].toBool())
            EXPECT_EQ(p["inHandCardList"].toArray().size(), 13);
    // Once it picked, not even the turn player learns the next card.
    EXPECT_TRUE(mine["liveGameModel"]["gamePlayCardModel"]["closeDeck"].isNull());
    // The card object is kept as the server sent it, because the client hands the same object back
    // when it discards.
    const QJsonObject card = mine["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].toObject();
    ASSERT_FALSE(card.isEmpty());
    // The discard travels as a string of compact JSON inside the parameters, not as a nested
    // object. Throwing the card just drawn leaves the 13 cards in hand as they were.
    event(first, "PLAYER_TURN_FINISH",
          {{"discarded_card", QString::fromUtf8(QJsonDocument(card).toJson(QJsonDocument::Compact))},
           {"is_declare", false}});
    const auto finished = lastEvent(second, "PLAYER_TURN_FINISH");
    ASSERT_TRUE(finished);
    // Once the turn is over the pick is no longer news to anyone.
    EXPECT_TRUE(snapshotOf(*finished)["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].isNull());
    EXPECT_EQ(turnPlayerSession(), second);
    const QJsonArray open = snapshotOf(*finished)["liveGameModel"]["gamePlayCardModel"]["openDeckCardList"].toArray();
    // The last element of the open deck is its top card. Comparing ids identifies the very card,
    // which rank and suit might not do if several packs are in play.
    EXPECT_EQ(open.last()["id"].toInt(), card["id"].toInt());
    // The second player has the turn but has not picked, which makes this the cheap drop of 20
    // points.
    event(second, "PLAYER_DROP");
    ASSERT_TRUE(runUntil(1, "GAME_END", 60));
    const QStringList got = events(first);
    EXPECT_LT(got.indexOf("PLAYER_DROP"), got.indexOf("GAME_PLAY_RESULT"));
    EXPECT_LT(got.indexOf("GAME_PLAY_RESULT"), got.indexOf("GAME_END"));
    // The dropping player paid 20 points at one chip a point to the winner.
    const qint64 firstChips = store->wallets().of(ids[first])->chips;
    const qint64 secondChips = store->wallets().of(ids[second])->chips;
    // Both started with 10000 chips, so a sum of 20000 shows that a practice game moves chips
    // between the players and keeps none.
    EXPECT_EQ(firstChips + secondChips, 20000);
    EXPECT_EQ(secondChips, 10000 - 20);
    // The result and the score board can still be asked for after GAME_END. One finished game
    // makes one score row.
    request(first, "LAST_ROUND_RESULT", {{"table_id", tableId}});
    EXPECT_EQ(last(first, "LAST_ROUND_RESULT")->packet["data"]["gameEnum"].toString(), "GAME_RESULT");
    request(first, "SCORE_BOARD", {{"table_id", tableId}});
    EXPECT_EQ(last(first, "SCORE_BOARD")->packet["data"]["scoreRows"].toArray().size(), 1);
}

TEST_F(ZoneTable, NoPacketCarriesTheOtherPlayersToken)
{
    ASSERT_TRUE(runUntil(1, "PLAYER_TURN_FINISH", 30));
    const int first = turnPlayerSession();
    // Picks from the open deck this time, a card both players may see, so the packets of this game
    // also cover the route where the card is shown.
    event(first, "CARD_PICKED", {{"is_close_deck", false}});
    event(first, "PLAYER_DROP");
    runUntil(1, "GAME_END", 60);
    // Searches the raw bytes rather than named fields, so a token is found wherever in a packet it
    // appears. A session's own token is allowed, which is why each list is checked for the other
    // player's.
    for (const Sent& s : sent.value(1))
        EXPECT_FALSE(s.raw.contains(bob.toUtf8())) << s.command.toStdString();
    for (const Sent& s : sent.value(2))
        EXPECT_FALSE(s.raw.contains(alice.toUtf8())) << s.command.toStdString();
}

TEST_F(ZoneTable, DisconnectedPlayerStaysOnAutoPlayAndIsWelcomedBack)
{
    ASSERT_TRUE(runUntil(1, "PLAYER_TURN_FINISH", 30));
    // Ends bob's connection in the middle of a running game; alice must hear of it at once,
    // without the clock moving.
    zone->sessionEnded(2);
    const auto lost = lastEvent(1, "PLAYER_DISCONNECTED");
    ASSERT_TRUE(lost);
    bool markedDisconnected = false;
    // Bob's token is not shown to alice, so his entry is found as the one that isn't hers. The
    // flag starts as false, so a missing entry fails the check as well.
    for (const QJsonValue& p : snapshotOf(*lost)["liveGameModel"]["playerModels"].toArray())
        if (p["userModel"]["auth_token"].toString() != alice)
            markedDisconnected = p["disconnected"].toBool();
    EXPECT_TRUE(markedDisconnected);
    // Bob returns under a new session id with his old token. The seat has to be found through the
    // user, since session 2 no longer exists.
    ASSERT_TRUE(zone->login(5, bob).ok);
    request(5, "ON_GOING_GAME_LIST");
    const QJsonArray ongoing = last(5, "ON_GOING_GAME_LIST")->packet["data"].toArray();
    ASSERT_EQ(ongoing.size(), 1);
    EXPECT_EQ(ongoing[0]["id"].toString(), tableId);
    // A returning player names the table_id taken from the ongoing list. A game_id would ask for a
    // seat at some table of that kind instead.
    request(5, "JOIN_TABLE", {{"table_id", tableId}});
    EXPECT_EQ(last(5, "JOIN_TABLE")->packet["data"].toString(), tableId);
    // Joining only answers with the table id. It is taking the seat that makes the zone send
    // EXISTING_PLAYER_JOIN_TABLE, here to both players.
    request(5, "GAME_PLAY_EVENT", {{"table_id", tableId}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    const auto back = lastEvent(5, "EXISTING_PLAYER_JOIN_TABLE");
    ASSERT_TRUE(back);
    EXPECT_EQ(snapshotOf(*back)["rejoinedUserAuthToken"].toString(), bob);
    const auto seen = lastEvent(1, "EXISTING_PLAYER_JOIN_TABLE");
    ASSERT_TRUE(seen);
    // Alice's copy must still name somebody, so the field is not empty, but it must not carry the
    // token bob could be logged in with.
    EXPECT_NE(snapshotOf(*seen)["rejoinedUserAuthToken"].toString(), bob);
    EXPECT_FALSE(snapshotOf(*seen)["rejoinedUserAuthToken"].toString().isEmpty());
}

TEST_F(ZoneCommands, JoiningAnotherTableFreesTheWaitingSeat)
{
    player(1, QStringLiteral("carol"));
    player(2, QStringLiteral("dave"));
    // A table for six with two players does not fill up, so both are still waiting when dave moves
    // on.
    request(1, "JOIN_TABLE", {{"game_id", "pts-p-6-1"}});
    request(2, "JOIN_TABLE", {{"game_id", "pts-p-6-1"}});
    const QString first = last(1, "JOIN_TABLE")->packet["data"].toString();
    request(1, "GAME_PLAY_EVENT", {{"table_id", first}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    request(2, "GAME_PLAY_EVENT", {{"table_id", first}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    // There is no leave request before this: joining the other table gives up the first seat by
    // itself, and carol is told through PLAYER_SWITCH_TABLE.
    request(2, "JOIN_TABLE", {{"game_id", kPracticePoints2}});
    EXPECT_NE(last(2, "JOIN_TABLE")->packet["data"].toString(), first);
    const auto switched = lastEvent(1, "PLAYER_SWITCH_TABLE");
    ASSERT_TRUE(switched);
    int seated = 0;
    // An empty chair has no playerModel object. isObject() adds 1 for a taken chair and 0 for an
    // empty one, and carol's chair alone should remain.
    for (const QJsonValue& chair : switched->packet["data"]["chairListModel"]["chairModels"].toArray())
        seated += chair["playerModel"].isObject();
    EXPECT_EQ(seated, 1);
}

TEST_F(ZoneTable, ANewerSessionOfTheSamePlayerKeepsTheSeatWhenTheOlderEnds)
{
    ASSERT_TRUE(runUntil(1, "PLAYER_TURN_FINISH", 30));
    // Bob's seat is bound to session 7 from here on, so the end of session 2 must not be taken for
    // bob going away.
    ASSERT_TRUE(zone->login(7, bob).ok);  // bob again, from a second connection
    zone->sessionEnded(2);                // the first one goes away
    EXPECT_FALSE(lastEvent(1, "PLAYER_DISCONNECTED").has_value());
    // The absence of an event does not show how the seat is marked, so a fresh snapshot is
    // requested and its disconnected flags are read.
    event(1, "REFRESH_TABLE");
    for (const QJsonValue& p : lastEvent(1, "REFRESH_TABLE")->packet["data"]["liveGameModel"]["playerModels"].toArray())
        EXPECT_FALSE(p["disconnected"].toBool());
    request(7, "USER_INFORMATION");
    EXPECT_TRUE(last(7, "USER_INFORMATION").has_value());
    zone->advance(1000);  // the online count reaches everyone within a second
    // Sessions 1 and 7 are left, one for each player, so the count is 2.
    EXPECT_EQ(last(7, "LIVE_PLAYERS")->packet["data"].toInt(), 2);
}

TEST_F(ZoneTable, RefreshAnswersTheRequesterWithTheFullSnapshot)
{
    ASSERT_TRUE(runUntil(1, "CARD_DEALING", 30));
    // The clock isn't advanced between the two readings, so an extra event for bob could come only
    // from alice's refresh.
    const int before = int(events(2).size());
    event(1, "REFRESH_TABLE");
    const auto refreshed = lastEvent(1, "REFRESH_TABLE");
    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(snapshotOf(*refreshed)["liveGameModel"].isObject());
    EXPECT_EQ(events(2).size(), before);
}

// Has no SetUp: each test starts its own zone, because the seed and the bot timings decide how its
// game runs. Calling request() or player() before startZone() would use a null zone or store.
class ZoneBots : public ZoneFixture {
protected:
    void dropEveryDeal(quint64 seed, const std::function<bool()>& stop);
    bool findGameWith(const char* command);
    // The id of the game dropEveryDeal() played last. The tests built on findGameWith() need it
    // for their follow-up requests.
    QString table;
};

TEST_F(ZoneBots, BotsFillTheTableAndEveryGameBalancesInTheDatabase)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = 5;
    // Short bot waits cut the number of steps: after a second of waiting a bot may join, and its
    // moves take a fraction of a second of simulated time.
    c.botJoinWaitMs = 1000;
    c.botDelayMs = 200;
    c.botJitterMs = 200;
    startZone(c);
    const QString token = player(1, QStringLiteral("carol"), 10000, 100000);
    request(1, "JOIN_TABLE", {{"game_id", "pool101-c-2-1"}});
    const QString table = last(1, "JOIN_TABLE")->packet["data"].toString();
    ASSERT_FALSE(table.isEmpty());
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    // The human never moves: timeouts drop the seat, the bot plays on; the pool ends.
    bool removed = false;
    // The limit is 40000 steps of half a second, about five and a half hours of simulated time. It
    // only stops the loop if the pool never ends.
    for (int i = 0; i < 40000 && !removed; ++i) {
        zone->advance(500);
        for (const Sent& s : sent.value(1))
            if (s.packet["eventType"] == QStringLiteral("PLAYER_REMOVED"))
                removed = true;
    }
    ASSERT_TRUE(removed);
    QSqlQuery q(store->database().connection());
    // Adds up what the games did to this player's cash, with entries, releases and winnings
    // matched by the common prefix of their kinds. COALESCE is needed because SUM over no rows is
    // NULL.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(deposit_delta + winnings_delta), 0) FROM transactions"
                                      " WHERE user_id = %1 AND kind LIKE 'game%'")
                           .arg(ids[1])));
    ASSERT_TRUE(q.next());
    const qint64 human = q.value(0).toLongLong();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM zone_ledger WHERE table_id = '%1'").arg(table)));
    ASSERT_TRUE(q.next());
    // Two empty sums would also balance, so the player's side must be different from zero for the
    // next check to mean something.
    EXPECT_NE(human, 0);
    // What the player lost has to turn up in the table's ledger and the other way round: an entry
    // of 1000 paise lost is -1000 here and +1000 there.
    EXPECT_EQ(human + q.value(0).toLongLong(), 0);
    EXPECT_EQ(store->history().forUser(ids[1]).size(), 1);
}

}  // namespace

namespace {

// The first bot would wear avatar 9, the player's own: at a full table every seat
// shows a different picture.
TEST_F(ZoneBots, NoTwoSeatsWearTheSamePicture)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = 5;
    c.botJoinWaitMs = 1000;
    startZone(c);
    player(1, QStringLiteral("dora"));
    // The picture has to be set before the player joins, so that the seat already shows it when
    // the bots choose theirs.
    ASSERT_TRUE(store->users().setAvatar(ids[1], 9));
    request(1, "JOIN_TABLE", {{"game_id", "pts-p-6-1"}});
    const QString table = last(1, "JOIN_TABLE")->packet["data"].toString();
    ASSERT_FALSE(table.isEmpty());
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    QStringList pictures;
    for (int i = 0; i < 20 && pictures.size() < 6; ++i) {
        zone->advance(500);
        // Each PLAYER_TAKE_SEAT packet describes the whole table, so the list is built anew from
        // the newest one. Adding to the old list would count the same seats again.
        pictures.clear();
        if (const auto seated = lastEvent(1, "PLAYER_TAKE_SEAT"))
            for (const QJsonValue& chair : seated->packet["data"]["chairListModel"]["chairModels"].toArray())
                if (chair["playerModel"].isObject())
                    pictures << chair["playerModel"]["userModel"]["avatar_path"].toString();
    }
    ASSERT_EQ(pictures.size(), 6) << pictures.join(' ').toStdString();
    EXPECT_TRUE(pictures.contains(QStringLiteral("avatars/avatar9.png")));
    // Six entries that are still six in a set are six different pictures.
    EXPECT_EQ(QSet<QString>(pictures.begin(), pictures.end()).size(), 6) << pictures.join(' ').toStdString();
}

TEST_F(ZoneBots, AGameCutShortByARestartIsRefunded)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = 9;
    c.botJoinWaitMs = 1000;
    startZone(c);
    const QString token = player(1, QStringLiteral("carol"), 10000, 100000);
    request(1, "JOIN_TABLE", {{"game_id", "pool101-c-2-1"}});
    const QString table = last(1, "JOIN_TABLE")->packet["data"].toString();
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    // Waits for the deal, by which time the entry fees have been taken. Thirty seconds of
    // simulated time cover the bot's arrival and the countdown.
    for (int i = 0; i < 60 && !events(1).contains(QStringLiteral("CARD_DEALING")); ++i)
        zone->advance(500);
    ASSERT_TRUE(events(1).contains(QStringLiteral("CARD_DEALING")));
    EXPECT_EQ(store->wallets().of(ids[1])->cashPaise(), 100000 - 1000);  // the entry fee is paid
    EXPECT_EQ(store->wallets().of(ids[1])->inPlayPaise, 1000);            // and held in play
    request(1, "USER_INFORMATION");
    // The wallet in the packet is in rupees: 1000 paise held in play are shown as 10.0.
    EXPECT_EQ(last(1, "USER_INFORMATION")->packet["data"]["wallet"]["in_play_cash"].toDouble(), 10.0);
    // The house stops mid-game and what it kept of the table cannot be read back: the
    // next start gives the money back.
    zone.reset();
    // The row stays valid JSON but no longer describes a table, so restoring it must fail. This is
    // done while no zone runs, so nothing can write the real state over it.
    ASSERT_TRUE(store->database().exec(QStringLiteral("UPDATE zone_running_tables SET state = '{\"id\": 1}'")));
    // Building the zone is enough to trigger the refund: nobody logs in and no time passes. The
    // messages are dropped because these steps read just the store.
    zone = std::make_unique<house::Zone>(c, store.get(), [](const house::ZoneMessage&) {});
    EXPECT_EQ(store->wallets().of(ids[1])->cashPaise(), 100000);
    EXPECT_EQ(store->wallets().of(ids[1])->inPlayPaise, 0);
    // One refund entry and a ledger that sums to 0 show that both sides of the entry were taken
    // back, not just the player's.
    EXPECT_EQ(store->wallets().history(ids[1], {QStringLiteral("game_refund")}).size(), 1);
    QSqlQuery q(store->database().connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM zone_ledger WHERE table_id = '%1'").arg(table)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 0);
    // A second start finds nothing left to refund.
    zone = std::make_unique<house::Zone>(c, store.get(), [](const house::ZoneMessage&) {});
    EXPECT_EQ(store->wallets().of(ids[1])->cashPaise(), 100000);
    // The player's client, back after the restart, is told why its table is gone.
    zone = std::make_unique<house::Zone>(c, store.get(), [this](const house::ZoneMessage& m) { record(m); });
    ASSERT_TRUE(zone->login(1, token).ok);
    const QString gone = QStringLiteral("This game was stopped by the server. Your entry was refunded.");
    request(1, "JOIN_TABLE", {{"table_id", table}});
    EXPECT_EQ(last(1, "JOIN_TABLE")->packet["message"].toString(), gone);
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "CARD_PICKED"}});
    EXPECT_EQ(last(1, "GAME_PLAY_EVENT")->packet["message"].toString(), gone);
    // An id that never existed gets a different text, so the zone must remember which tables it
    // stopped and can't give the refund message for any unknown id.
    request(1, "JOIN_TABLE", {{"table_id", "T-never-was"}});
    EXPECT_EQ(last(1, "JOIN_TABLE")->packet["message"].toString(), QStringLiteral("This table is no longer available"));
}

}  // namespace

namespace {

// Two players at a Pool 101 table; the first drops every deal until the limit puts it out.
class ZonePool : public ZoneTable {
protected:
    // Repeats the steps of ZoneTable::SetUp with another game instead of calling it, since the
    // base would seat both players at the Points table. tableId must be set before seat(), as
    // there.
    void SetUp() override
    {
        startZone(quietConfig());
        alice = player(1, QStringLiteral("alice"));
        bob = player(2, QStringLiteral("bob"));
        request(1, "JOIN_TABLE", {{"game_id", "pool101-p-2-1"}});
        request(2, "JOIN_TABLE", {{"game_id", "pool101-p-2-1"}});
        tableId = last(1, "JOIN_TABLE")->packet["data"].toString();
        seat(1);
        seat(2);
    }

    // Plays on: alice drops at each of her turns, bob picks and throws the picked card.
    void playUntil(const std::function<bool()>& done, int steps = 4000)
    {
        // Lives outside the loop over steps, so a turn message is acted on once. Starting from the
        // front each time would repeat moves for turns long gone.
        int handled = 0;
        for (int i = 0; i < steps && !done(); ++i) {
            // value() returns a copy of the list, and the reference keeps that copy alive for this
            // step. The moves below append to the outbox while the copy is walked, so `s` stays
            // valid; the new messages are picked up in the next step.
            const auto& mine = sent.value(1);
            for (; handled < mine.size(); ++handled) {
                const Sent& s = mine[handled];
                if (s.command != QLatin1String("GAME_PLAY_EVENT"))
                    continue;
                const QString e = s.packet["eventType"].toString();
                // PLAYER_TURN_FINISH is also how a turn is announced: its snapshot marks the
                // player who has to act next.
                if (e != QLatin1String("PLAYER_TURN_FINISH"))
                    continue;
                for (const QJsonValue& p : s.packet["data"]["liveGameModel"]["playerModels"].toArray()) {
                    if (!p["turn"].toBool())
                        continue;
                    if (p["userModel"]["auth_token"].toString() == alice) {
                        event(1, "PLAYER_DROP");
                    } else {
                        // Bob draws and throws the same card, so his hand never changes and he
                        // never declares. The deal therefore ends by alice's drop. The card is
                        // read from his own copy of the event, since alice's does not show it.
                        event(2, "CARD_PICKED", {{"is_close_deck", true}});
                        const auto picked = lastEvent(2, "CARD_PICKED");
                        const QJsonValue card = picked->packet["data"]["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"];
                        event(2, "PLAYER_TURN_FINISH",
                              {{"discarded_card", QString::fromUtf8(QJsonDocument(card.toObject()).toJson(QJsonDocument::Compact))},
                               {"is_declare", false}});
                    }
                }
            }
            zone->advance(500);
        }
    }
};

TEST_F(ZonePool, DroppingEveryDealEliminatesAndThePoolGoesToTheOther)
{
    playUntil([&] { return events(1).contains(QStringLiteral("PLAYER_REMOVED")); });
    const QStringList got = events(1);
    // Five drops make 100 points, which is still below 101, so the sixth one, at 120, is what puts
    // alice out.
    EXPECT_EQ(got.count(QStringLiteral("GAME_PLAY_RESULT")), 6);  // 6 drops of 20 pass 101
    EXPECT_LT(got.indexOf(QStringLiteral("GAME_END")), got.indexOf(QStringLiteral("PLAYER_REMOVED")));
    // Two seats: no rejoin offer, the pool of both entry fees goes to the winner.
    EXPECT_FALSE(last(1, "REJOIN_GAME").has_value());
    // Each player pays an entry of 100 chips and bob receives the pool of 200, which leaves him
    // 100 ahead. The message he gets names the whole pool, not his gain.
    EXPECT_EQ(store->wallets().of(ids[1])->chips, 10000 - 100);
    EXPECT_EQ(store->wallets().of(ids[2])->chips, 10000 + 100);
    // The entry fees were held in play for the game and are released at its end.
    EXPECT_EQ(store->wallets().of(ids[1])->inPlayChips, 0);
    EXPECT_EQ(store->wallets().history(ids[1], {QStringLiteral("game_release")}).size(), 1);
    EXPECT_EQ(lastEvent(2, "PLAYER_REMOVED")->packet["message"].toString(), "Congratulations! You won 200 chips");
    EXPECT_EQ(lastEvent(1, "PLAYER_REMOVED")->packet["message"].toString(), "Game over. bob won the game");
    request(1, "SCORE_BOARD", {{"table_id", tableId}});
    EXPECT_EQ(last(1, "SCORE_BOARD")->packet["status"].toString(), "invalid");  // the table is closed
}

}  // namespace

namespace {

// Plays a bot-filled 4-seat pool where alice drops every deal, until `stop` or the end.
void ZoneBots::dropEveryDeal(quint64 seed, const std::function<bool()>& stop)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = seed;
    c.botJoinWaitMs = 1000;
    c.botDelayMs = 100;
    c.botJitterMs = 100;
    // startZone() also clears the outbox, so an offer left over from an earlier seed can't end
    // this game before it begins.
    startZone(c);
    const QString alice = player(1, QStringLiteral("alice"));
    request(1, "JOIN_TABLE", {{"game_id", "pool101-p-4-1"}});
    table = last(1, "JOIN_TABLE")->packet["data"].toString();
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    // Starts at 0 for each game because the outbox starts empty as well. As in playUntil(), the
    // list is a copy, and messages caused by alice's drops are handled in the next step.
    int handled = 0;
    // `stop` is asked before each step, so the clock halts at most 250 ms after the awaited
    // message, while the offer is still open for an answer. A game that never brings it ends the
    // loop with GAME_END.
    for (int i = 0; i < 40000 && !stop() && !events(1).contains(QStringLiteral("GAME_END")); ++i) {
        const auto& mine = sent.value(1);
        for (; handled < mine.size(); ++handled) {
            const Sent& s = mine[handled];
            if (s.packet["eventType"] != QStringLiteral("PLAYER_TURN_FINISH"))
                continue;
            for (const QJsonValue& p : s.packet["data"]["liveGameModel"]["playerModels"].toArray())
                if (p["turn"].toBool() && p["userModel"]["auth_token"].toString() == alice)
                    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_DROP"}});
        }
        zone->advance(250);
    }
}

// Tries seeded games until one brings the offer (the bots' play decides whether it comes).
bool ZoneBots::findGameWith(const char* command)
{
    // On success the zone, the wallets and `table` stay as they were when the offer came, and the
    // caller carries on in that very game. Each further seed drops all of it and starts over.
    for (quint64 seed = 1; seed <= 40; ++seed) {
        dropEveryDeal(seed, [&] { return last(1, command).has_value(); });
        // The game may also have stopped because it ended, so the loop's return says nothing; the
        // outbox is asked again.
        if (last(1, command))
            return true;
    }
    return false;
}

TEST_F(ZoneBots, AnEliminatedPlayerIsOfferedARejoinAndPaysAgainToTakeIt)
{
    ASSERT_TRUE(findGameWith("REJOIN_GAME"));
    const auto offer = last(1, "REJOIN_GAME");
    EXPECT_EQ(offer->packet["status"].toString(), "valid");
    EXPECT_GT(offer->packet["data"]["time"].toInt(), 0);
    // Read after the offer, when the first entry and the drops are behind, so the difference below
    // is the price of the rejoin alone.
    const qint64 before = store->wallets().of(ids[1])->chips;
    request(1, "REJOIN_GAME", {{"table_id", table}, {"is_accept", true}});
    const auto answer = last(1, "REJOIN_GAME");
    EXPECT_EQ(answer->packet["status"].toString(), "valid") << answer->raw.constData();
    // The offer and the answer share one command. The time tells them apart: above 0 while a
    // choice is open, 0 once it is made.
    EXPECT_EQ(answer->packet["data"]["time"].toInt(), 0);
    EXPECT_EQ(store->wallets().of(ids[1])->chips, before - 100);
    // The prize every seat is shown follows what was paid in: four entries and a rejoin.
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "REFRESH_TABLE"}});
    const auto shown = lastEvent(1, "REFRESH_TABLE");
    ASSERT_TRUE(shown.has_value());
    const QJsonValue data = shown->packet["data"];
    // Four entries of 100 and one rejoin of 100 make 500. The same amount must appear before and
    // after the deduction, as no fee is taken here, and in both places of the packet that carry
    // it.
    EXPECT_EQ(data["gameModel"]["pool_deal_prize"].toDouble(), 500);
    EXPECT_EQ(data["gameModel"]["prize_after_deduction"].toInt(), 500);
    EXPECT_EQ(data["liveGameModel"]["gameDetail"]["pool_deal_prize"].toDouble(), 500);
}

}  // namespace

namespace {

TEST_F(ZoneBots, SplitOfferReachesThePlayersStillInAndAnswersAreShown)
{
    ASSERT_TRUE(findGameWith("SPLIT"));
    const auto offer = last(1, "SPLIT");
    const QJsonArray splits = offer->packet["data"]["splits"].toArray();
    // A split needs at least two players who are still in; the number varies with the seed that
    // brought the offer.
    ASSERT_GE(splits.size(), 2);
    EXPECT_GT(offer->packet["data"]["time"].toInt(), 0);
    bool aliceListed = false;
    for (const QJsonValue& row : splits) {
        aliceListed |= row["unique_name"].toString() == QLatin1String("alice");
        // Nobody may be shown as having agreed at the time of the offer, or the change after
        // alice's answer would prove nothing.
        EXPECT_FALSE(row["accepted"].toBool());
    }
    EXPECT_TRUE(aliceListed);
    // The answer brings a new SPLIT packet with the updated rows. last() finds that one, since it
    // searches from the end.
    request(1, "SPLIT", {{"table_id", table}, {"is_accept", true}});
    const auto updated = last(1, "SPLIT");
    bool aliceAccepted = false;
    for (const QJsonValue& row : updated->packet["data"]["splits"].toArray())
        if (row["unique_name"].toString() == QLatin1String("alice"))
            aliceAccepted = row["accepted"].toBool();
    EXPECT_TRUE(aliceAccepted);
}

}  // namespace

namespace {

TEST_F(ZoneTable, GroupsThatMisstateTheirOwnCardsAreRefused)
{
    ASSERT_TRUE(runUntil(1, "CARD_DEALING", 30));
    QJsonArray hand;
    for (const QJsonValue& p : snapshotOf(*lastEvent(1, "CARD_DEALING"))["liveGameModel"]["playerModels"].toArray())
        if (p["userModel"]["auth_token"].toString() == alice)
            hand = p["inHandCardList"].toArray();
    // Finding no entry with alice's token would leave the hand empty, and the cases below would
    // then change a card that isn't there.
    ASSERT_EQ(hand.size(), 13);
    // Sends the cards as grouped and returns the text of the refusal, or an empty string if there
    // was none. Only messages added by this call are searched, so the refusal of an earlier case
    // isn't found again.
    auto send = [&](const QJsonArray& cards) {
        const int before = int(sent.value(1).size());
        event(1, "GROUP_HAND_CARDS", {{"card_group", QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact))}});
        for (qsizetype i = before; i < sent.value(1).size(); ++i)
            if (sent.value(1)[i].packet["eventType"].toString() == "INFO_MESSAGE")
                return sent.value(1)[i].packet["message"].toString();
        return QString();
    };
    EXPECT_EQ(send(hand), QString()) << "the true hand is accepted";
    struct Case {
        const char* name;
        const char* field;
        QJsonValue value;
    };
    const QJsonObject card = hand[0].toObject();
    const QString otherSuit = card["suit"].toString() == "HEART" ? QStringLiteral("SPADE") : QStringLiteral("HEART");
    // rank % 13 + 1 always gives another rank within 1 to 13: 5 becomes 6 and 13 becomes 1. The
    // suit becomes SPADE for a heart and HEART for anything else. So each altered card is well
    // formed and just isn't the one dealt.
    const Case cases[] = {{"another rank", "rank", card["rank"].toInt() % 13 + 1}, {"another suit", "suit", otherSuit}};
    for (const Case& c : cases) {
        // Starts from the true hand for each case, so exactly one field is wrong and the card's id
        // is still right. A check that compared ids alone would let it pass.
        QJsonArray misstated = hand;
        QJsonObject first = misstated[0].toObject();
        first[QLatin1String(c.field)] = c.value;
        misstated[0] = first;
        EXPECT_EQ(send(misstated), QStringLiteral("Those cards are not your hand")) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(ZoneTable, PacketsCarryEachDiscardHistoryOnceAndOnlyItsLatestCards)
{
    ASSERT_TRUE(runUntil(1, "PLAYER_TURN_FINISH", 30));
    QHash<QString, int> lastDiscard;  // by auth token as each player sees itself
    // Sixty turns between two players make 30 discards each, more than the 24 a packet may carry.
    // The clock never moves, so no timeout plays a turn in between.
    for (int turn = 0; turn < 60; ++turn) {
        const int who = turnPlayerSession();
        ASSERT_NE(who, 0) << "turn " << turn;
        // Each turn draws and throws the same card, so the hands stay as dealt and nobody
        // declares; the deal lasts as long as the test needs.
        event(who, "CARD_PICKED", {{"is_close_deck", true}});
        const QJsonObject card =
            snapshotOf(*lastEvent(who, "CARD_PICKED"))["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].toObject();
        ASSERT_FALSE(card.isEmpty()) << "turn " << turn;
        event(who, "PLAYER_TURN_FINISH",
              {{"discarded_card", QString::fromUtf8(QJsonDocument(card).toJson(QJsonDocument::Compact))}, {"is_declare", false}});
        lastDiscard[who == 1 ? alice : bob] = card["id"].toInt();
    }
    const QJsonObject table = snapshotOf(*lastEvent(1, "PLAYER_TURN_FINISH"));
    for (const QJsonValue& p : table["liveGameModel"]["playerModels"].toArray()) {
        const QJsonArray discards = p["discardedCardList"].toArray();
        // 24 of the 30 discards are left. The check on alice's last card shows that the older ones
        // were cut off and not the newest.
        EXPECT_EQ(discards.size(), 24);
        if (p["userModel"]["auth_token"].toString() == alice)
            EXPECT_EQ(discards.last()["id"].toInt(), lastDiscard.value(alice));
    }
    // The chairs describe the same players a second time. Their copy must come without discards,
    // or the packet would carry each history twice.
    for (const QJsonValue& chair : table["chairListModel"]["chairModels"].toArray())
        EXPECT_TRUE(chair["playerModel"]["discardedCardList"].toArray().isEmpty());
}

}  // namespace

namespace {

TEST_F(ZoneCommands, TheOnlineCountReachesACrowdOnceASecondNotOncePerArrival)
{
    constexpr int kCrowd = 40;
    // The whole crowd logs in without the clock moving, so whatever is sent here is sent because
    // of the log-ins themselves.
    for (int sid = 1; sid <= kCrowd; ++sid)
        player(sid, QStringLiteral("player%1").arg(sid));
    auto counts = [&](int sid) {
        int n = 0;
        for (const auto& m : sent.value(sid))
            if (m.command == QLatin1String("LIVE_PLAYERS"))
                ++n;
        return n;
    };
    // Sending the count at each arrival would have given the first player 40 messages by now.
    EXPECT_EQ(counts(1), 1) << "the first arrival heard the count at its log-in only";
    EXPECT_EQ(last(kCrowd, "LIVE_PLAYERS")->packet["data"].toInt(), kCrowd) << "a new session hears it at once";
    zone->advance(1000);
    // The 39 arrivals since the first player's log-in reach that player as one message after a
    // second.
    EXPECT_EQ(counts(1), 2);
    EXPECT_EQ(last(1, "LIVE_PLAYERS")->packet["data"].toInt(), kCrowd);
    zone->advance(1000);
    EXPECT_EQ(counts(1), 2) << "nothing changed, nothing sent";
}

}  // namespace

namespace {

// One stake's worth of cash cannot sit at two Points tables at once: the running game
// holds its stake until it ends, and a second seat counts only on the rest.
TEST_F(ZoneBots, ARunningGameHoldsItsStakeFromASecondCashTable)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = 11;
    c.botJoinWaitMs = 1000;
    c.botDelayMs = 200;
    c.botJitterMs = 200;
    startZone(c);
    // The first band's stake is 80 points of 10 paise.
    player(1, QStringLiteral("dev"), 10000, 1000);
    // Returns the table id, or an empty string if the join was refused, so a caller can test the
    // result without looking at the packet.
    auto joinAndSit = [&](const char* game) -> QString {
        request(1, "JOIN_TABLE", {{"game_id", game}});
        const auto r = last(1, "JOIN_TABLE");
        if (r->packet["status"].toString() != QLatin1String("valid"))
            return {};
        const QString id = r->packet["data"].toString();
        request(1, "GAME_PLAY_EVENT", {{"table_id", id}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
        return id;
    };
    // Asks for a fresh snapshot each time, so the answer is the table's state now and not that of
    // the last event it happened to send.
    auto running = [&](const QString& id) {
        request(1, "GAME_PLAY_EVENT", {{"table_id", id}, {"table_event_type", "REFRESH_TABLE"}});
        const auto s = lastEvent(1, "REFRESH_TABLE");
        return s && s->packet["data"]["tableEnum"].toString() == QLatin1String("GAME_RUNNING");
    };
    auto advanceUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) zone->advance(500);
        return done();
    };
    const QString first = joinAndSit("pts-c-2-1");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(advanceUntil([&] { return running(first); }));

    // The player has 1000 paise and the running game holds 800. The 200 that remain don't cover
    // another stake of 800, although the wallet as a whole would.
    request(1, "JOIN_TABLE", {{"game_id", "pts-c-4-1"}});
    const auto refused = last(1, "JOIN_TABLE");
    EXPECT_EQ(refused->packet["status"].toString(), "invalid");
    EXPECT_EQ(refused->packet["message"].toString(), "Insufficient balance to join this table");

    // With a second stake in the wallet both tables start, and both stay covered.
    house::WalletChange topUp;
    topUp.kind = QStringLiteral("deposit");
    // 1700 paise less the 800 held leave 900, just enough for the second stake. This shows that
    // the refusal was about the amount and not about sitting at two tables.
    topUp.depositPaise = 700;
    ASSERT_TRUE(store->wallets().apply(ids[1], topUp));
    const QString second = joinAndSit("pts-c-4-1");
    ASSERT_FALSE(second.isEmpty());
    ASSERT_TRUE(advanceUntil([&] { return running(second); }));
    EXPECT_TRUE(running(first));
    const auto w = store->wallets().of(ids[1]);
    // 1700 paise stand against two stakes of 800, so both games could be lost in full and still be
    // paid.
    EXPECT_GE(w->depositPaise + w->winningsPaise, 2 * 800);
    EXPECT_GE(w->depositPaise, 0);
}

}  // namespace

namespace {

// The house stops in the middle of a turn and starts again on the same database: the
// table is back as it stood, the player's session takes its seat again, and the game
// plays to its end with every rupee accounted for once.
TEST_F(ZoneBots, ARunningTableComesBackAfterARestartAndPlaysToTheEnd)
{
    house::ZoneConfig c;
    c.bots = true;
    c.seed = 9;
    c.botJoinWaitMs = 1000;
    c.botDelayMs = 300;
    c.botJitterMs = 300;
    startZone(c);
    const QString token = player(1, QStringLiteral("carol"), 10000, 100000);
    request(1, "JOIN_TABLE", {{"game_id", "pool101-c-2-1"}});
    const QString table = last(1, "JOIN_TABLE")->packet["data"].toString();
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    // Into the first turns, the bot having moved at least once.
    for (int i = 0; i < 200 && events(1).count(QStringLiteral("PLAYER_TURN_FINISH")) < 3; ++i)
        zone->advance(500);
    // The loop may also end at its step limit, so the number of turns is checked before the state
    // is compared.
    ASSERT_GE(events(1).count(QStringLiteral("PLAYER_TURN_FINISH")), 3);
    // Names the player by unique_name because the token of another player is not shown, while the
    // name stays the same before and after the restart.
    auto turnOf = [](const QJsonValue& data) {
        for (const QJsonValue& p : data["liveGameModel"]["playerModels"].toArray())
            if (p["turn"].toBool())
                return p["userModel"]["unique_name"].toString();
        return QString();
    };
    // Taken directly from the zone, past any packet, so the stored hand and the hand shown to the
    // client can be checked separately.
    const auto hand = zone->handOf(QStringLiteral("carol"));
    ASSERT_TRUE(hand.has_value());
    const auto before = lastEvent(1, "PLAYER_TURN_FINISH");
    const QString turn = turnOf(before->packet["data"]);
    const QJsonValue openDeck = before->packet["data"]["liveGameModel"]["openDeckCardList"];
    ASSERT_FALSE(turn.isEmpty());

    // Stopped without a word (nothing is written on the way down), started again.
    zone.reset();
    // Clears the outbox so that the lookups below can't find packets of the zone that stopped. The
    // token and ids stay good because they belong to the store.
    sent.clear();
    zone = std::make_unique<house::Zone>(c, store.get(), [this](const house::ZoneMessage& m) { record(m); });
    // The table is back as soon as the zone is built, before anybody logs in, and no refund is
    // booked. This is the opposite outcome to a state that can't be read.
    EXPECT_EQ(zone->tableCount(), 1);
    EXPECT_EQ(store->wallets().history(ids[1], {QStringLiteral("game_refund")}).size(), 0);
    EXPECT_EQ(zone->handOf(QStringLiteral("carol")), hand) << "the same hand";
    ASSERT_TRUE(zone->login(1, token).ok);
    request(1, "JOIN_TABLE", {{"table_id", table}});
    ASSERT_EQ(last(1, "JOIN_TABLE")->packet["status"].toString(), "valid") << last(1, "JOIN_TABLE")->raw.constData();
    request(1, "GAME_PLAY_EVENT", {{"table_id", table}, {"table_event_type", "PLAYER_TAKE_SEAT"}});
    const auto back = lastEvent(1, "EXISTING_PLAYER_JOIN_TABLE");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(turnOf(back->packet["data"]), turn) << "the same turn";
    EXPECT_EQ(back->packet["data"]["liveGameModel"]["openDeckCardList"], openDeck);
    QList<int> shown;
    for (const QJsonValue& p : back->packet["data"]["liveGameModel"]["playerModels"].toArray())
        if (p["userModel"]["unique_name"] == QStringLiteral("carol"))
            for (const QJsonValue& card : p["inHandCardList"].toArray())
                shown.append(card["id"].toInt());
    std::sort(shown.begin(), shown.end());
    // Both lists are sorted because the client's order may differ from the zone's; what matters is
    // that the same card ids are there. The copy leaves `hand` unchanged.
    QList<int> held = *hand;
    std::sort(held.begin(), held.end());
    EXPECT_EQ(shown, held) << "the client is shown its own hand";
    // The turn's clock starts over: a whole turn passes before any timeout.
    EXPECT_EQ(back->packet["data"]["liveGameModel"]["timerElapsed"].toInt(), 0);

    // The human never moves again: timeouts drop the seat deal after deal; the pool ends.
    bool removed = false;
    for (int i = 0; i < 40000 && !removed; ++i) {
        zone->advance(500);
        removed = lastEvent(1, "PLAYER_REMOVED").has_value();
    }
    ASSERT_TRUE(removed);
    QSqlQuery q(store->database().connection());
    // Counts the entries of the whole game, before and after the restart. Restoring the table must
    // not charge the player again, which a balance alone might not reveal if it were paid back
    // later.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(deposit_delta + winnings_delta), 0), COUNT(*) FROM transactions"
                                      " WHERE user_id = %1 AND kind = 'game_entry'").arg(ids[1])));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 1) << "the entry was paid once";
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(deposit_delta + winnings_delta), 0) FROM transactions"
                                      " WHERE user_id = %1 AND kind LIKE 'game%'").arg(ids[1])));
    ASSERT_TRUE(q.next());
    const qint64 human = q.value(0).toLongLong();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM zone_ledger WHERE table_id = '%1'").arg(table)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(human + q.value(0).toLongLong(), 0) << "the game balances in the database";
    // Ties the wallet to the transactions: the starting 100000 paise plus the sum of the game's
    // entries must give the present balance, with nothing still held in play.
    EXPECT_EQ(store->wallets().of(ids[1])->cashPaise(), 100000 + human);
    EXPECT_EQ(store->wallets().of(ids[1])->inPlayPaise, 0);
    EXPECT_EQ(store->history().forUser(ids[1]).size(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM zone_running_tables")));
    ASSERT_TRUE(q.next());
    // A row left here would make the next start bring a finished game back, or refund it.
    EXPECT_EQ(q.value(0).toInt(), 0) << "a finished game is no longer kept";
}

}  // namespace
