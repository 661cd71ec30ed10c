// The table header, its buttons and requests, the toss, the table menu and the turbo panel.
#include "TableFixture.h"

using namespace rummy;
using namespace rummy::test;

using HeaderTossTest = TableTest;

TEST_F(HeaderTossTest, CashPoolHeaderWhileWaiting)
{
    UserModel cached;
    // Differs on purpose from the chair's 250.50, so the checks show which source each amount has:
    // walletAmount reads the seat in the snapshot, walletAmountV2 the cached user.
    cached.wallet.cash = 1520.75;
    CacheMemory::userModel = cached;
    // Marked as showing by hand, so that its removal by the header can be seen.
    ui.showing.insert(Screens::lobbyView);
    feed(QStringLiteral("waiting-for-player.json"));
    TableHeader* h = table->tableHeader();
    EXPECT_EQ(h->tableId(), QStringLiteral("#T1029384756-0"));
    EXPECT_EQ(h->gameType(), QStringLiteral("Pool-101(2)"));
    EXPECT_FALSE(h->chipsImage());
    EXPECT_TRUE(h->prizeMoneyVisible());
    // Seated but not dealt in yet: the chair's wallet and the table's own fee and prize.
    EXPECT_EQ(h->walletAmount(), QString::fromUtf8("₹250.50"));
    EXPECT_EQ(h->prize(), QString::fromUtf8("₹90.00"));
    EXPECT_EQ(h->entryFeesText(), QString::fromUtf8("Bet : ₹50.00"));
    EXPECT_EQ(h->walletAmountV2(), QString::fromUtf8("₹1,520.75"));
    EXPECT_FALSE(ui.showing.contains(Screens::lobbyView)); // header shown over the room hides the lobby

    // After leaving, the next table's header hides the lobby again.
    table->ResetTable();
    ASSERT_TRUE(ui.showing.contains(Screens::lobbyView));
    EXPECT_FALSE(h->isVisible());
    // Resetting the table leaves no table running. The id must be set again before the next event,
    // because the dispatcher takes only events of the running table.
    CacheMemory::RunningTableId = kTableId;
    ui.showing.insert(Screens::gameRoom);
    feed(QStringLiteral("waiting-for-player.json"));
    EXPECT_FALSE(ui.showing.contains(Screens::lobbyView));
}

// The practice counterpart of the cash header: wallet and prize are bare whole numbers with digit
// grouping and no currency sign, the chips image takes the place of the prize money, and only the
// bet names its unit.
TEST_F(HeaderTossTest, PracticePointsHeaderInPlay)
{
    seatOwnTurn();
    TableHeader* h = table->tableHeader();
    EXPECT_EQ(h->tableId(), QStringLiteral("#T1029384756-3"));
    // The table's own seat count, not the lobby's last choice (2 in the cache here).
    EXPECT_EQ(h->gameType(), QStringLiteral("Points(6)"));
    EXPECT_TRUE(h->chipsImage());
    EXPECT_FALSE(h->prizeMoneyVisible());
    EXPECT_EQ(h->walletAmount(), QStringLiteral("10,001"));
    EXPECT_EQ(h->walletAmountV2(), QStringLiteral("10,001"));
    EXPECT_EQ(h->prize(), QStringLiteral("0"));
    EXPECT_EQ(h->entryFeesText(), QStringLiteral("Bet : 0 chips"));
}

TEST_F(HeaderTossTest, CashAmountsHaveTwoDecimals)
{
    QJsonObject e = loadFixture(QStringLiteral("result.json"));
    setAt(e, QStringLiteral("data/gameModel/game_type"), QStringLiteral("Cash"));
    // One amount is given as a number and the next as text, since snapshots may carry either. Both
    // must come out with two decimals.
    setAt(e, QStringLiteral("data/liveGameModel/gameDetail/prize_after_deduction"), 95);
    setAt(e, QStringLiteral("data/liveGameModel/gameDetail/entry_fee"), QStringLiteral("12.5"));
    // Sent under another event type, so the snapshot reaches the header without being handled as
    // the end of a deal.
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_LEAVE_TABLE");
    feed(e);
    TableHeader* h = table->tableHeader();
    EXPECT_EQ(h->walletAmount(), QString::fromUtf8("₹250.50"));
    EXPECT_EQ(h->prize(), QString::fromUtf8("₹95.00"));
    EXPECT_EQ(h->entryFeesText(), QString::fromUtf8("Bet : ₹12.50"));
}

TEST_F(HeaderTossTest, LeaveAsksAndYesLeaves)
{
    feed(QStringLiteral("dealing.json"));
    // Opened first, so that the check after leaveTableBtn shows that asking to leave also closes
    // the menu.
    table->tableHeader()->menu()->toggle();
    table->tableHeader()->leaveTableBtn();
    EXPECT_FALSE(table->tableHeader()->menu()->isVisible());
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Are you sure, You want to leave the table?\n"
                                                "Leaving now counts as a middle drop: 40 points (80 chips)."));
    // Refusing uses up the question without sending anything, so the button is pressed again
    // before accepting.
    ui.pressReject();
    EXPECT_FALSE(log.has(QStringLiteral("send PLAYER_LEAVE_TABLE ") + kTableId));
    table->tableHeader()->leaveTableBtn();
    ui.pressAccept();
    EXPECT_TRUE(log.has(QStringLiteral("send PLAYER_LEAVE_TABLE ") + kTableId));
    // StopSounds has to be the last call of all, after the leave request has gone out.
    EXPECT_EQ(log.calls.last(), QStringLiteral("audio.StopSounds"));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
}

// Each case edits a newly loaded own-turn snapshot, feeds it and reads leaveCost. In points games
// the cost is the drop's points times the point value: at 2 chips a point, 20 points make 40 chips
// and 40 points make 80. The last two cases expect an empty text, because a player who has
// dropped, or whose deal is over, loses nothing more by leaving.
TEST_F(HeaderTossTest, LeaveSaysWhatLeavingCostsNow)
{
    struct Case { const char* name; std::function<void(QJsonObject&)> edit; QString cost; };
    const Case cases[] = {
        {"before the first pick", [](QJsonObject& e) { setAt(e, "data/liveGameModel/playerModels/1/turnCounter", 0); },
         "Leaving now counts as a drop: 20 points (40 chips)."},
        {"after picking", [](QJsonObject&) {}, "Leaving now counts as a middle drop: 40 points (80 chips)."},
        {"cash points",
         [](QJsonObject& e) {
             // With a cash point value of 0.5 the same middle drop of 40 points costs ₹20.00.
             setAt(e, "data/gameModel/game_type", "Cash");
             setAt(e, "data/gameModel/point_value", 0.5);
         },
         "Leaving now counts as a middle drop: 40 points (₹20.00)."},
        {"pool", [](QJsonObject& e) {
             // A pool game names no points: what is lost is the entry fee, which comes as text
             // here.
             setAt(e, "data/gameModel/game_sub_type", "Pool");
             setAt(e, "data/gameModel/entry_fee", "50");
         },
         "Leaving now gives up the game and its entry fee of 50 chips."},
        {"already dropped", [](QJsonObject& e) { setAt(e, "data/liveGameModel/playerModels/1/playerEnum", "DROP"); }, ""},
        {"deal over", [](QJsonObject& e) { setAt(e, "data/liveGameModel/gameEnum", "GAME_RESULT"); }, ""},
    };
    for (const Case& c : cases) {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TAKE_SEAT");
        c.edit(e);
        feed(e);
        EXPECT_EQ(table->tableHeader()->leaveCost(), c.cost) << c.name;
    }
}

TEST_F(HeaderTossTest, LastDealShowsTheReplyOrItsAlert)
{
    feed(QStringLiteral("dealing.json"));
    table->tableHeader()->lastDealBtn();
    // The fake requests object keeps the callback it was given, and the test plays the server by
    // calling it with a reply.
    ASSERT_TRUE(requests.lastRound);
    EXPECT_TRUE(log.has(QStringLiteral("send LAST_ROUND_RESULT ") + kTableId));
    Response<std::optional<LiveGameModel>> reply;
    reply.status = QStringLiteral("valid");
    reply.data = LiveGameModel{};
    requests.lastRound(reply);
    // The order matters: the switch group is shown and set to the last deal before the result
    // itself opens.
    EXPECT_EQ(log.calls.mid(log.calls.size() - 3),
              (QStringList{QStringLiteral("result.SwitchGroup 1"), QStringLiteral("result.SelectLastDeal"),
                           QStringLiteral("result.ShowResult 1 1")}));
    // Only the capital letter differs from the reply above, and the data is still filled. The
    // status is compared exactly, so this one counts as a failure.
    reply.status = QStringLiteral("Valid");
    requests.lastRound(reply);
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Last deal data not available"));
}

TEST_F(HeaderTossTest, ScoreboardShowsTheReplyOrItsAlert)
{
    feed(QStringLiteral("result.json"));
    table->tableHeader()->scoreboardSwitch(true);
    ASSERT_TRUE(requests.scoreboard);
    requests.scoreboard(R"({"status":"valid","data":{"userNameList":["a","b"],"scoreRows":[{"scoreList":["1","2"]}]}})");
    EXPECT_EQ(log.calls.last(), QStringLiteral("scoreboard 1 rows"));
    for (const QByteArray& bad : {QByteArray(R"({"status":"invalid"})"), QByteArray("not json")}) {
        // Cleared in each pass, so that both the refused reply and the unreadable one have to
        // raise an alert of their own.
        ui.alert.reset();
        requests.scoreboard(bad);
        ASSERT_TRUE(ui.alert);
        EXPECT_EQ(ui.alert->message, QStringLiteral("Scoreboard data not available"));
    }
}

// Places a two-player toss: the own card lies at index 0 and the opponent's at index 3, with the
// indexes between left empty. Only the winner's card glows. The flight from 0 to 1 is then checked
// at its start, half way and at its end.
TEST_F(HeaderTossTest, TossShowsCardsAtSeatsInTheGameAndFliesThemIn)
{
    feed(QStringLiteral("toss.json"));
    CutForSeat* toss = table->cutForSeat();
    CutForSeatCards* own = toss->cutForSeatObjs[0];
    CutForSeatCards* other = toss->cutForSeatObjs[3];
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(toss->cutForSeatObjs[1]->isVisible());
    EXPECT_EQ(other->card(), QStringLiteral("DIAMOND_3"));
    EXPECT_TRUE(other->cardGlow());
    EXPECT_FALSE(own->cardGlow());
    EXPECT_EQ(line(), QStringLiteral("player0 won the toss"));
    EXPECT_DOUBLE_EQ(own->flight(), 0);
    frames.advance(0.25);
    EXPECT_GT(own->flight(), 0.5); // eased out: more than half way at half time
    EXPECT_LT(own->flight(), 1.0);
    // Brings the total to 0.51 s, just past the half-second flight, so rounding in the frame steps
    // cannot leave it short of 1.
    frames.advance(0.26);
    EXPECT_DOUBLE_EQ(own->flight(), 1.0);

    feed(QStringLiteral("dealing.json")); // the deal hides the toss
    EXPECT_FALSE(own->isVisible());
}

TEST_F(HeaderTossTest, OwnTossWinAndNoWinner)
{
    QJsonObject e = loadFixture(QStringLiteral("toss.json"));
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/0/cutForSeatWinner"), false);
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/cutForSeatWinner"), true);
    feed(e);
    EXPECT_EQ(line(), QStringLiteral("You won the toss"));

    // Hidden by hand, because a toss without a winner writes no line. The text of the first toss
    // would otherwise still be showing and hide that.
    table->messageInfo()->hide();
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/cutForSeatWinner"), false);
    feed(e);
    EXPECT_EQ(line(), QStringLiteral("<hidden>"));
}

TEST_F(HeaderTossTest, TossWithoutLiveGameShowsNoCards)
{
    QJsonObject e = loadFixture(QStringLiteral("toss.json"));
    // The whole live game is missing, not just its players, so the toss has to cope with having no
    // list to read.
    removeAt(e, QStringLiteral("data/liveGameModel"));
    feed(e);
    for (CutForSeatCards* c : table->cutForSeat()->cutForSeatObjs)
        EXPECT_FALSE(c->isVisible());
}

TEST_F(HeaderTossTest, TableMenuSwitchesAndPanels)
{
    GameSettingMenu* menu = table->tableHeader()->menu();
    EXPECT_TRUE(menu->soundOn());
    EXPECT_TRUE(menu->vibrationOn());
    table->tableHeader()->settingBtn();
    EXPECT_TRUE(menu->isVisible());
    menu->setSound(false);
    menu->setVibration(false);
    EXPECT_TRUE(log.has(QStringLiteral("audio.SoundOff")));
    EXPECT_TRUE(log.has(QStringLiteral("audio.setVibrate 0")));
    menu->ReportBtn();
    EXPECT_TRUE(menu->reportPanelVisible());
    // The report and theme panels exclude each other: opening the theme panel closes the report
    // panel left open above.
    menu->ChangeThemeBtn();
    EXPECT_FALSE(menu->reportPanelVisible());
    EXPECT_TRUE(menu->themePanelVisible());
    table->tableHeader()->settingBtn(); // closing the menu closes its panels
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->themePanelVisible());
}

// A joiner by code, or a player back after a restart, chose no seat count in the lobby:
// the header still names the table's, and never shows empty brackets.
TEST_F(HeaderTossTest, AJoinersHeaderNamesTheTablesSeatCount)
{
    // With the lobby's choice gone, the count in the header can come only from the snapshot.
    CacheMemory::NumberOfPlayers.clear();
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    setAt(e, QStringLiteral("data/gameModel/game_sub_type"), QStringLiteral("Deals"));
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TAKE_SEAT");
    feed(e);
    EXPECT_EQ(table->tableHeader()->gameType(), QStringLiteral("Deals(2)"));
    // A count of zero is treated as unknown, so the brackets are left out altogether and
    // "Deals(0)" is not shown.
    setAt(e, QStringLiteral("data/gameModel/number_of_players_per_table"), 0);
    feed(e);
    EXPECT_EQ(table->tableHeader()->gameType(), QStringLiteral("Deals"));
}
