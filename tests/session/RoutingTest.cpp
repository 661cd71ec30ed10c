// Requests (commands and parameters on the wire) and the routing of replies.
#include "SessionFixture.h"

#include "session/GameTableRequest.h"

#include <QFile>

using namespace rummy;
using namespace rummy::test;

namespace {
QByteArray gamesData() { return R"([{"id":"g1","game_type":"Practice"},{"id":"g2","game_type":"Cash"}])"; }
// A list with one entry that has nothing but an id, so the id alone tells which reply a row came
// from.
QByteArray tournamentsData(const char* id) { return QByteArray("[{\"id\":\"") + id + "\"}]"; }
}  // namespace

using Routing = SessionFixture;

TEST_F(Routing, TokenParameterOnlyWhenOneIsStored)
{
    connectLoggedIn();
    // Logging in may already have asked for this list, so the waits below count from here and not
    // from zero.
    const int before = requests("TOURNAMENT_LIST");
    // The token is removed while the session is up. Requests must still go out, only without the
    // parameter.
    store.deleteKey("auth_token");
    sm->GameListRequest({});
    sm->GetConfig();
    sm->TournamentListRequest({});
    // The tournament request is sent last, and one connection keeps the order, so its arrival
    // means that the two before it have arrived as well.
    ASSERT_TRUE(pump([&] { return requests("TOURNAMENT_LIST") == before + 1; }));
    for (const char* cmd : {"GAMES", "CONFIG", "TOURNAMENT_LIST"})
        EXPECT_TRUE(lastParams(cmd).isEmpty()) << cmd;

    storeToken();
    sm->GameListRequest({});
    sm->GetConfig();
    sm->TournamentListRequest({});
    ASSERT_TRUE(pump([&] { return requests("TOURNAMENT_LIST") == before + 2; }));
    for (const char* cmd : {"GAMES", "CONFIG", "TOURNAMENT_LIST"}) {
        EXPECT_EQ(lastParams(cmd).getText("auth_token"), QString::fromLatin1(kToken)) << cmd;
        // A size of 1 shows that the token is the only parameter.
        EXPECT_EQ(lastParams(cmd).size(), 1) << cmd;
    }
}

TEST_F(Routing, RequestParametersAndTypes)
{
    connectLoggedIn();
    // Set before the join, which has no argument for it; the value must turn up in the request as
    // is_turbo.
    sm->isTurboPlay = true;
    sm->JoinTableRequest("g7", {}, {});
    sm->CreatePrivateTableRequest("g8", {});
    sm->JoinPrivateTableRequest("T-42", {});
    // The amount is text with spaces around it and must go out as the integer 250.
    sm->RefreshGoldCoins(" 250 ", {});
    sm->LAST_ROUND_RESULT("t9", {});
    sm->SCORE_BOARD("t9", {});
    // The order matters here: the split is sent before a running table is set and the rejoin after
    // it, so one test covers requests with and without a table id.
    sm->SendSplitAcceptance(true);  // no running table yet
    CacheMemory::RunningTableId = QStringLiteral("t9");
    sm->SendRejoinAcceptance(false);
    GameTableRequest seat{QStringLiteral("t9"), QStringLiteral("PLAYER_TAKE_SEAT")};
    sm->SendGameTableRequest(seat);
    // Starting from the seat request, this overwrites the event type and adds a flag, so both
    // forms of SendGameTableRequest, typed and ready-made, are sent.
    sfs2x::SfsObject pick = seat.ToISfsObject();
    pick.putString("table_event_type", "CARD_PICKED");
    pick.putBool("is_close_deck", true);
    sm->SendGameTableRequest(pick);
    sm->UserProfileRequest({});
    sm->RefreshFunChips({});
    sm->OnGoingGameListRequest({});
    // The last request sent serves as the marker that all the earlier ones have reached the peer.
    ASSERT_TRUE(pump([&] { return requests("ON_GOING_GAME_LIST") == 1; }));

    using T = sfs2x::SfsType;
    auto join = lastParams("JOIN_TABLE");
    EXPECT_EQ(join.getText("game_id"), QStringLiteral("g7"));
    EXPECT_FALSE(join.contains("table_id"));
    EXPECT_EQ(join.typeOf("is_turbo"), T::Bool);
    EXPECT_TRUE(join.getBool("is_turbo"));
    // The fallback is true, so a missing key would fail here as surely as a wrong value.
    EXPECT_FALSE(join.getBool("is_private_table", true));
    auto create = lastParams("CREATE_PRIVATE_TABLE");
    EXPECT_EQ(create.getText("game_id"), QStringLiteral("g8"));
    EXPECT_TRUE(create.getBool("is_private_table"));
    auto joinPrivate = lastParams("JOIN_PRIVATE_TABLE");
    EXPECT_EQ(joinPrivate.getText("table_id"), QStringLiteral("T-42"));
    EXPECT_TRUE(joinPrivate.getBool("is_private_table"));
    auto coins = lastParams("UPDATE_COINS");
    EXPECT_EQ(coins.typeOf("coins"), T::Int);
    EXPECT_EQ(coins.getInt("coins"), 250);
    EXPECT_EQ(lastParams("LAST_ROUND_RESULT").getText("table_id"), QStringLiteral("t9"));
    EXPECT_EQ(lastParams("SCORE_BOARD").getText("table_id"), QStringLiteral("t9"));
    auto split = lastParams("SPLIT");
    EXPECT_FALSE(split.contains("table_id"));  // only "is_accept" without a running table
    EXPECT_TRUE(split.getBool("is_accept"));
    auto rejoin = lastParams("REJOIN_GAME");
    EXPECT_EQ(rejoin.getText("table_id"), QStringLiteral("t9"));
    EXPECT_FALSE(rejoin.getBool("is_accept", true));
    const auto events = peer.extensionRequests("GAME_PLAY_EVENT");
    ASSERT_EQ(events.size(), 2);
    // The peer records the whole message; the parameters of the command itself sit in the nested
    // object "p".
    const auto first = *events[0].message.params.getObject("p");
    EXPECT_EQ(first.size(), 2);
    EXPECT_EQ(first.getText("table_event_type"), QStringLiteral("PLAYER_TAKE_SEAT"));
    EXPECT_EQ(first.typeOf("table_id"), T::UtfString);
    const auto second = *events[1].message.params.getObject("p");
    EXPECT_EQ(second.getText("table_event_type"), QStringLiteral("CARD_PICKED"));
    EXPECT_TRUE(second.getBool("is_close_deck"));
    for (const char* cmd : {"USER_INFORMATION", "UPDATE_CHIPS", "ON_GOING_GAME_LIST"})
        EXPECT_TRUE(lastParams(cmd).isEmpty()) << cmd;
}

TEST_F(Routing, RequestWhileDownIsDroppedButReplacesTheCallback)
{
    int calls = 0;
    // Nothing is connected yet, so the request cannot be sent, but its callback still takes the
    // slot.
    sm->JoinTableRequest("g1", {}, [&](const Response<QString>&) { ++calls; });
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    settle(50);
    EXPECT_EQ(requests("JOIN_TABLE"), 0);  // never queued for later
    // The reply finds the callback left by the dropped request: routing goes by command and does
    // not ask whether a request was sent.
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t1\"")));
    EXPECT_EQ(calls, 1);
}

TEST_F(Routing, ReplyReachesItsCallbackAndTheCallbackStays)
{
    QStringList seen;
    // This test does not connect at all. Filling the callback slot and routing a reply work
    // without a connection.
    sm->JoinTableRequest("g1", {}, [&](const Response<QString>& r) { seen << r.data; });
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t1\"")));
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t2\"")));  // pushed later
    EXPECT_EQ(seen, (QStringList{"t1", "t2"}));

    // A new request of the same kind replaces the slot.
    QStringList later;
    sm->JoinTableRequest("g2", {}, [&](const Response<QString>& r) { later << r.data; });
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t3\"")));
    // The first callback must not hear t3: a kind of request has one slot, and the newest callback
    // holds it.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(later, QStringList{"t3"});
}

TEST_F(Routing, TypedRepliesAndTheirHooks)
{
    connectLoggedIn();
    QList<GameListModel> games;
    int refreshed = 0;
    // The callback is set directly here, as a reply can come without a request. The refresh hook
    // is a separate listener and must run once for the same reply.
    sm->GameListCallback = [&](const Response<QList<GameListModel>>& r) { games = r.data; };
    sm->hooks.gameListRefreshed = [&] { ++refreshed; };
    sm->OnExtensionResponseHandler(reply("GAMES", validPacket(gamesData())));
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[1].game_type, QStringLiteral("Cash"));
    EXPECT_EQ(refreshed, 1);

    // An optional tells a callback that did not run from one that received an empty model.
    std::optional<Response<UserModel>> user;
    sm->UserProfileRequest([&](const Response<UserModel>& r) { user = r; });
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket(R"({"unique_name":"ravi"})")));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->data.unique_name, QStringLiteral("ravi"));

    std::optional<PrivateTableModel> coin;
    sm->goldCoinValueCallback = [&](const Response<PrivateTableModel>& r) { coin = r.data; };
    sm->OnExtensionResponseHandler(reply("COINS_VALUE", validPacket(R"({"COIN_PRICE":"5"})")));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->COIN_PRICE, QStringLiteral("5"));

    QStringList chips;
    // This reply has no payload worth reading, so the message is what shows that the callback
    // received it.
    sm->RefreshChipsCallback = [&](const Response<json::NoPayload>& r) { chips << r.message; };
    sm->OnExtensionResponseHandler(reply("UPDATE_CHIPS", validPacket("{}", "valid", "refilled")));
    EXPECT_EQ(chips, QStringList{"refilled"});

    QByteArray raw;
    sm->scoreboardCallback = [&](const QByteArray& p) { raw = p; };
    sm->OnExtensionResponseHandler(reply("SCORE_BOARD", validPacket(R"({"isPointsRummy":true})")));
    // The score board gets the whole packet, envelope included, while the typed callbacks above
    // get parsed data.
    EXPECT_EQ(raw, validPacket(R"({"isPointsRummy":true})"));  // handed over as it came
}

TEST_F(Routing, TournamentRepliesKeepTheirOwnRoads)
{
    QStringList listed;
    int refreshed = 0, counts = 0;
    QList<TournamentListModel> dataRows;
    sm->TournamentListCallback = [&](const Response<QList<TournamentListModel>>& r) {
        for (const auto& t : r.data)
            listed << t.id;
    };
    sm->hooks.tournamentsRefreshed = [&] { ++refreshed; };
    sm->hooks.tournamentJoinedCountsUpdated = [&] { ++counts; };
    sm->hooks.tournamentData = [&](const QList<TournamentListModel>& rows) { dataRows = rows; };

    // Each reply carries its own id. "a" and "b" go to the list callback, the first followed by
    // the refresh hook and the second by the count hook, while "c" goes only to the data hook.
    sm->OnExtensionResponseHandler(reply("TOURNAMENT_LIST", validPacket(tournamentsData("a"))));
    sm->OnExtensionResponseHandler(reply("TOURNAMENT_JOINED_PLAYERS_COUNT", validPacket(tournamentsData("b"))));
    sm->OnExtensionResponseHandler(reply("TOURNAMENT_DATA", validPacket(tournamentsData("c"))));
    EXPECT_EQ(listed, (QStringList{"a", "b"}));  // TOURNAMENT_DATA never reaches the list callback
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(counts, 1);
    ASSERT_EQ(dataRows.size(), 1);
    EXPECT_EQ(dataRows[0].id, QStringLiteral("c"));
}

TEST_F(Routing, ConfigSwitchesCashPlayOnlyOnExactYes)
{
    struct Case {
        const char* name;
        // An empty optional makes a reply with no packet at all, which differs from a packet
        // without data.
        std::optional<QByteArray> packet;
        bool paid;
    };
    // Only the exact text "YES" turns cash play on. The status is not looked at, so an invalid
    // packet with "YES" still does, while lower case, missing data and a missing packet all turn
    // it off.
    const Case cases[] = {
        {"YES", validPacket("\"YES\""), true},
        {"status_not_tested", validPacket("\"YES\"", "invalid"), true},
        {"lower_case", validPacket("\"yes\""), false},
        {"no_data", validPacket(), false},
        {"no_packet", std::nullopt, false},
        {"NO", validPacket("\"NO\""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> switched;
        sm->hooks.cashSwitch = [&](bool paid) { switched = paid; };
        // The setting starts as the opposite of the expected result, so a reply that changed
        // nothing would fail the case.
        Constants::CONFIG::is_paid = !c.paid;
        sm->OnExtensionResponseHandler(reply("CONFIG", c.packet));
        // The hook must be called for "off" as well, and with a fresh optional in each round an
        // answer left from the previous case cannot pass.
        ASSERT_TRUE(switched.has_value());
        EXPECT_EQ(*switched, c.paid);
        EXPECT_EQ(Constants::CONFIG::is_paid, c.paid);
    }
}

TEST_F(Routing, GuardedTableEventsSplitAndRejoin)
{
    int table = 0, split = 0, rejoin = 0;
    sm->GameTableCallback = [&](const QByteArray&) { ++table; };
    sm->splitCallback = [&](const QByteArray&) { ++split; };
    sm->rejoinCallback = [&](const QByteArray&) { ++rejoin; };
    // Read through the hook by reference, so the test can open the result panel halfway.
    bool resultPanel = false;
    sm->hooks.isResultPanelShowing = [&] { return resultPanel; };

    sm->OnExtensionResponseHandler(reply("GAME_PLAY_EVENT", validPacket("{}")));
    sm->OnExtensionResponseHandler(reply("SPLIT", validPacket("{}")));
    sm->OnExtensionResponseHandler(reply("REJOIN_GAME", validPacket("{}")));
    EXPECT_EQ(table, 0);  // the game room is hidden
    EXPECT_EQ(split, 0);  // the result panel is closed: the offer is lost
    // A rejoin offer has no guard and gets through with both the room and the panel closed.
    EXPECT_EQ(rejoin, 1);

    ui.showing.insert(Screens::gameRoom);
    resultPanel = true;
    sm->OnExtensionResponseHandler(reply("GAME_PLAY_EVENT", validPacket("{}")));
    sm->OnExtensionResponseHandler(reply("SPLIT", validPacket("{}")));
    // The counts are 1 and not 2: the events refused earlier were dropped and are not delivered
    // once the guards open.
    EXPECT_EQ(table, 1);
    EXPECT_EQ(split, 1);
}

TEST_F(Routing, MalformedRepliesAreDroppedAndNothingElseChanges)
{
    int calls = 0, refreshed = 0;
    sm->GameListCallback = [&](const auto&) { ++calls; };
    sm->hooks.gameListRefreshed = [&] { ++refreshed; };
    sm->JoinTableCallback = [&](const auto&) { ++calls; };

    // Here "params" is text where an object is expected; the next reply has no "params" at all.
    sfs2x::SfsObject notObject;
    notObject.putString("cmd", "GAMES");
    notObject.putString("params", "oops");
    sm->OnExtensionResponseHandler({sfs2x::SfsEventType::ExtensionResponse, notObject});
    sfs2x::SfsObject missing;
    missing.putString("cmd", "GAMES");
    sm->OnExtensionResponseHandler({sfs2x::SfsEventType::ExtensionResponse, missing});
    // The envelope is sound from here on. First the packet is not JSON, then it is empty, and the
    // last three carry commands that must reach neither callback nor hook.
    sm->OnExtensionResponseHandler(reply("GAMES", QByteArray("{not json")));
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", QByteArray("")));
    sm->OnExtensionResponseHandler(reply("LIVE_PLAYERS", validPacket("12")));
    sm->OnExtensionResponseHandler(reply("REGISTERED_PLAYERS", validPacket(R"(["a","b"])")));
    sm->OnExtensionResponseHandler(reply("SOMETHING_NEW", validPacket()));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(refreshed, 0);

    // With no callback in place a reply is dropped without harm.
    sm->GameListCallback = nullptr;
    sm->OnExtensionResponseHandler(reply("GAMES", validPacket(gamesData())));
    // The refresh hook does not depend on the callback, so it still runs for a sound reply.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(Routing, RepliesOverTheWireIncludingALargeTableEvent)
{
    QFile fixture(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
    // The test has to stop if the fixture cannot be read, since with an empty packet the wait
    // below could not succeed.
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray tableEvent = fixture.readAll();
    // The peer answers only the table request and on the connection it came from, so the requests
    // made while logging in get no reply from this hook.
    peer.onExtension = [&](int c, const QString& cmd, const sfs2x::SfsObject&) {
        if (cmd != "GAME_PLAY_EVENT")
            return;
        sfs2x::SfsObject params;
        params.putString("packet", QString::fromUtf8(tableEvent));  // long text type, compressed
        peer.reply(c, cmd, params);
    };
    QByteArray received;
    sm->GameTableCallback = [&](const QByteArray& p) { received = p; };
    // Table events are dropped while the game room is hidden, so it must be showing before the
    // reply can arrive.
    ui.showing.insert(Screens::gameRoom);
    connectLoggedIn();
    sm->SendGameTableRequest(GameTableRequest{"t1", "REFRESH_TABLE"});
    ASSERT_TRUE(pump([&] { return !received.isEmpty(); }));
    // Compared byte for byte, so the text must survive the trip whole and reach the callback
    // without being parsed and written again.
    EXPECT_EQ(received, tableEvent);
}

TEST_F(Routing, RequestsBeforeTheZoneLogInAreDroppedNotSent)
{
    // Connected with no token: no log-in, so the server would not hear a request.
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    // Connected and logged in are two separate stages, and requests must be held back until the
    // second.
    EXPECT_FALSE(sm->isLoggedIn());
    sm->JoinTableRequest("g7", {}, {});
    sm->GameListRequest({});
    frames.step(3);
    // The condition is never met, so this simply runs for the full 200 ms to let a stray request
    // reach the peer.
    pump([] { return false; }, 200);
    EXPECT_EQ(requests("JOIN_TABLE"), 0);
    EXPECT_EQ(requests("GAMES"), 0);

    storeToken();
    sm->Initialise();
    // The coin value request appears at the peer after the log-in, so it is the sign that requests
    // are now let through.
    ASSERT_TRUE(pump([&] { return requests("COINS_VALUE") > 0; }));
    EXPECT_TRUE(sm->isLoggedIn());
    sm->JoinTableRequest("g7", {}, {});
    // Exactly one join arrives, so the one dropped before the log-in was not kept and sent late.
    EXPECT_TRUE(pump([&] { return requests("JOIN_TABLE") == 1; }));
}

namespace {
// Both arguments are pasted into the JSON as they stand. A non-empty extra therefore has to begin
// with a comma, as in ,"next_free_spin_seconds":3600.
QByteArray profile(const char* wallet, const char* extra = "")
{
    return QByteArray(R"({"unique_name":"ravi","wallet":)") + wallet + extra + "}";
}
}  // namespace

// Whoever asks, every profile reply reaches the one wallet model first; each caller
// gets the reply to its own request, in order; a refusal changes nothing; a request
// that could not be sent waits for nothing; the account's end empties the model.
TEST_F(Routing, EveryProfileReplyFeedsTheOneWalletModel)
{
    connectLoggedIn();
    WalletModel& wallet = sm->wallet();
    ASSERT_EQ(WalletModel::instance(), &wallet);
    // Until a first reply the model knows nothing, and its texts are empty rather than zero
    // amounts.
    EXPECT_FALSE(wallet.known());
    EXPECT_EQ(wallet.cashText(), QString());
    int changes = 0;
    QObject::connect(&wallet, &WalletModel::changed, [&] { ++changes; });
    const QByteArray before = profile(R"({"chips":9820,"cash":460,"cash_withdrawal":0,"coins":0})");
    const QByteArray after = profile(
        R"({"chips":9820,"cash":760.5,"cash_withdrawal":300,"coins":250,"in_play_cash":40,"total_bonus":25})",
        R"(,"next_free_spin_seconds":3600)");

    QStringList answered;
    // Three requests are now waiting in a fixed order: the lobby's, the model's own refresh and
    // the wallet's. The replies below are handed out in that order, one to each.
    sm->UserProfileRequest([&](const Response<UserModel>& r) { answered << "lobby " + QString::number(r.data.wallet.cash); });
    EXPECT_TRUE(wallet.refresh());
    sm->UserProfileRequest([&](const Response<UserModel>& r) { answered << "wallet " + QString::number(r.data.wallet.cash); });
    // At least three, because connecting may have asked for the profile too.
    ASSERT_TRUE(pump([&] { return requests("USER_INFORMATION") >= 3; }));
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket(before)));
    EXPECT_EQ(answered, QStringList{"lobby 460"});
    // The reply fed the shared model as well as its caller, so other screens see 460 without
    // asking.
    EXPECT_EQ(wallet.cashText(), QString::fromUtf8("₹460.00"));
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket(after)));
    // This reply answers the model's own refresh. It uses up the second place in the queue, so the
    // wallet's caller must wait for the third reply.
    EXPECT_EQ(answered, QStringList{"lobby 460"}) << "the model's own refresh calls nobody";
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket(after)));
    EXPECT_EQ(answered, (QStringList{"lobby 460", "wallet 760.5"})) << "the later caller sees the later figures";
    // Three replies gave two changes: the third repeats the figures of the second, so it is
    // counted as a reply but not signalled as a change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(wallet.replies(), 3);
    EXPECT_EQ(wallet.cashText(), QString::fromUtf8("₹760.50"));
    EXPECT_EQ(wallet.withdrawableText(), QString::fromUtf8("₹300.00"));
    EXPECT_EQ(wallet.inPlayCashText(), QString::fromUtf8("₹40.00"));
    EXPECT_EQ(wallet.bonusText(), QString::fromUtf8("₹25.00"));
    EXPECT_EQ(wallet.chipsText(), QStringLiteral("9,820"));
    EXPECT_EQ(wallet.coinsText(), QStringLiteral("250"));
    EXPECT_EQ(wallet.nextFreeSpinSeconds(), std::optional<int>(3600));

    // A refusal states no figures; a reply no one waits for still feeds the model.
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket("{}", "invalid", "Session expired")));
    // The refused reply carries an empty object. Taking its figures would have set the cash to
    // zero, so the earlier 760.50 has to stay.
    EXPECT_EQ(wallet.cashText(), QString::fromUtf8("₹760.50"));
    sm->OnExtensionResponseHandler(reply("USER_INFORMATION", validPacket(before)));
    EXPECT_EQ(wallet.cashText(), QString::fromUtf8("₹460.00"));
    EXPECT_FALSE(wallet.nextFreeSpinSeconds()) << "a reply that does not say leaves the spin unknown";
    // No request was waiting for the last two replies, so neither caller is called a second time.
    EXPECT_EQ(answered.size(), 2);

    // The end of the session returns the model to the unknown state it had before the first reply,
    // so the next account does not start with these figures.
    sm->OnSFSLogout({});
    EXPECT_FALSE(wallet.known());
    EXPECT_EQ(wallet.coinsText(), QString());
}
