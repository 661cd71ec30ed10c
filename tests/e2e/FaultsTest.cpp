// Whole games over a relay that breaks the connection the way networks do: cut
// right after each kind of table event, cut at seeded random frames, the server
// unreachable for a while after each cut, bytes in one-byte segments or in
// bursts, every chunk 300 ms late, and the house killed and started again on its
// data. After each cut the client must reconnect through its watchdog, log in,
// re-join through the game list and rebuild the table with the house's hand.
// The client's clock follows the wall clock here, so the recovery times printed
// are what a player would wait.
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/TcpRelay.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <csignal>

using namespace rummy;
namespace {

class Faults : public test::GamePlayer<test::ClientRun>
{
protected:
    std::unique_ptr<test::TcpRelay> relay;
    QRandomGenerator rng{20261226};

    void SetUp() override
    {
        realTimeClock = true;
        adjustSettings = [this](DeploymentSettings& s) {
            relay = std::make_unique<test::TcpRelay>(quint16(s.port));
            s.port = relay->port();
        };
        GamePlayer::SetUp();
        relay->onCut = [this] { onCut(); };
        eachPump = [this] { checkRecovered(); };
        QObject::connect(&client().table(), &GameTableEventHandler::snapshotChanged, &client().table(),
                         [this] { onEvent(client().table().currentEvent()); });
    }
    void TearDown() override
    {
        GamePlayer::TearDown();
        relay.reset();
    }

    // ---- what is cut ----
    QSet<QString> kindsSeen, kindsCut;
    bool cutEveryKind = false;
    int randomCutsWanted = 0;
    int randomCutsDone = 0; // cuts made at a frame (not after a kind of event)

    void onEvent(const QString& event)
    {
        if (event.isEmpty())
            return;
        kindsSeen.insert(event);
        // The first table event after the log-in again: the re-join's answer (the rebuilt
        // table, or the seat again when no game had started).
        if (recovering && client().server().isLoggedIn())
            m_rebuiltSeen = true;
        // The first random cut comes with the first table event; each later one is set
        // once the one before has been recovered from.
        if (!recovering && randomCutsDone < randomCutsWanted && !relay->cutPending() && !cutEveryKind)
            relay->cutAfterFrames(1 + rng.bounded(40));
        if (!cutEveryKind || recovering || kindsCut.contains(event))
            return;
        kindsCut.insert(event);
        lastCutKind = event;
        cutByKind = true;
        relay->cut();
    }

    // ---- recovery ----
    bool recovering = false;
    bool m_rebuiltSeen = false;
    QElapsedTimer upSince;
    QList<double> recoveryMs;
    int cuts = 0, recovered = 0;
    QString lastCutKind;
    bool cutByKind = false;
    bool m_mismatchSaid = false;
    bool m_stateSaid = false;
    static QString idsText(const QList<int>& ids)
    {
        QStringList t;
        for (int id : ids)
            t << QString::number(id);
        return t.join(QLatin1Char(','));
    }

    void onCut()
    {
        if (recovering)
            return; // the link was still down or coming back: one outage, one recovery
        if (!cutByKind) {
            lastCutKind = QStringLiteral("frame %1").arg(relay->framesToClient());
            ++randomCutsDone;
        }
        cutByKind = false;
        ++cuts;
        recovering = true;
        m_rebuiltSeen = false;
        relay->setDown(true);
        // Unreachable for a while, as a network that comes back.
        QTimer::singleShot(100 + int(rng.bounded(500)), relay.get(), [this] {
            relay->setDown(false);
            upSince.start();
        });
    }

    // Rebuilt: the table came back with the house's hand, or the game ended meanwhile and
    // the client is in the lobby.
    void checkRecovered()
    {
        if (!recovering || !upSince.isValid())
            return;
        if (upSince.elapsed() > 3000 && !m_stateSaid) {
            m_stateSaid = true;
            std::printf("[ faults ] still away after %s: logged in %d, seated %d, lobby %d, table back %d, "
                        "animations done %d, hand %lld, event %s\n",
                        qPrintable(lastCutKind), int(client().server().isLoggedIn()), int(seated()),
                        int(ui().isScreenShowing(Screens::lobbyView)), int(m_rebuiltSeen), int(hand().animationFinished()),
                        qlonglong(hand().handCardCount()), qPrintable(client().table().currentEvent()));
        }
        if (!client().server().isLoggedIn())
            return;
        // A seat given up while away (the game had not started) is said in an alert: Ok.
        if (ui().alertPopUp().showing())
            ui().alertPopUp().OnAccept();
        const bool atTable = seated() && m_rebuiltSeen && hand().animationFinished();
        const bool inLobby = !seated() && ui().isScreenShowing(Screens::lobbyView);
        if (!atTable && !inLobby)
            return;
        // Asked of the house only once the client looks done (each ask is a web request).
        const QList<int> house = houseHand();
        // A player out of this deal (dropped, a wrong show) holds no hand to compare.
        const PlayerModel* own = me();
        const QString event = client().table().currentEvent();
        const bool dealing = event == QLatin1String("CARD_DEALING") || event == QLatin1String("TOSS")
                             || event == QLatin1String("RE_ARRANGE"); // the hand comes with the deal's animation
        const bool outOfDeal = dealing
                               || (own
                                   && (own->playerEnum == Constants::PLAYER_ENUM::DROP
                                       || own->playerEnum == Constants::PLAYER_ENUM::MIDDLE_DROP
                                       || own->playerEnum == Constants::PLAYER_ENUM::WRONG_SHOW || own->gameFinish));
        if (atTable && !outOfDeal && clientHand() != house) {
            if (upSince.elapsed() > 1500 && !m_mismatchSaid) {
                m_mismatchSaid = true;
                std::printf("[ faults ] after %s: client %s, house %s, own turn %d, picked %d\n", qPrintable(lastCutKind),
                            qPrintable(idsText(clientHand())), qPrintable(idsText(house)), int(hand().isOwnTurn()),
                            int(hand().isCardPicked()));
            }
            return; // an own move still on its way; looked at again next frame
        }
        m_mismatchSaid = false;
        if (inLobby && !house.isEmpty())
            return; // the game list has not re-joined the table yet
        recoveryMs << upSince.nsecsElapsed() / 1e6;
        if (recoveryMs.last() > 1500)
            std::printf("[ faults ] slow: %.0f ms after the cut following %s\n", recoveryMs.last(),
                        qPrintable(lastCutKind));
        ++recovered;
        recovering = false;
        m_stateSaid = false;
        upSince.invalidate();
        // Once, right after a rebuild: a cut straight after the table came back.
        if (cutEveryKind && atTable && !kindsCut.contains(QStringLiteral("EXISTING_PLAYER_JOIN_TABLE"))) {
            kindsCut.insert(QStringLiteral("EXISTING_PLAYER_JOIN_TABLE"));
            lastCutKind = QStringLiteral("EXISTING_PLAYER_JOIN_TABLE");
            cutByKind = true;
            relay->cut();
            return;
        }
        if (randomCutsDone < randomCutsWanted && !relay->cutPending())
            relay->cutAfterFrames(1 + rng.bounded(40));
    }

    // checkRecovered() runs at every pump step (eachPump).
    bool canPlay() override { return !recovering; }
    int interruptions() override { return cuts; }
    bool gameGone() override
    {
        return !recovering && !seated() && ui().isScreenShowing(Screens::lobbyView) && houseHand().isEmpty();
    }

    int gamesPlayed = 0;
    // Games one after another until `enough`, each variant in turn.
    void playGamesUntil(const std::function<bool()>& enough, int maxGames)
    {
        ui().showScreen(Screens::loginView);
        session->playAsGuest();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); }))
            << why();
        m_name = lobby().usernameText();
        const test::GameCase games[] = {{"Points2", "points", 2}, {"Pool101x2", "pool101", 2}, {"Deals2", "deals", 2}};
        for (int g = 0; g < maxGames && !enough(); ++g) {
            const test::GameCase& game = games[g % 3];
            m_leaving = false;
            // A cut may take the join with it: once recovered, the player presses Play again.
            bool sat = false;
            for (int attempt = 0; attempt < 3 && !sat; ++attempt) {
                ASSERT_TRUE(pump([&] { checkRecovered(); return !recovering; }, 20000)) << why();
                sat = sit(game) || seated();
            }
            ASSERT_TRUE(sat) << game.name << ": " << why();
            playGame(game);
            ASSERT_TRUE(pump([&] { checkRecovered(); return !recovering; }, 20000))
                << "no recovery after the cut following " << lastCutKind.toStdString() << ": " << why();
            ASSERT_TRUE(backInLobby()) << game.name << " did not end: " << why();
            gamesPlayed = g + 1;
        }
    }

    void report(const char* what)
    {
        QList<double> sorted = recoveryMs;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted.isEmpty() ? 0 : sorted[sorted.size() / 2];
        const double worst = sorted.isEmpty() ? 0 : sorted.last();
        // The bound is a stall, not the recovery goal (1.5 s at worst): a loaded two-core
        // machine stretches every step of a recovery, and a timing goal is not a test's to
        // judge there. RUMMY_FAULT_WORST_MS=1500 on a quiet machine holds the goal itself.
        const int bound = qEnvironmentVariableIntValue("RUMMY_FAULT_WORST_MS") > 0
                              ? qEnvironmentVariableIntValue("RUMMY_FAULT_WORST_MS")
                              : 5000;
        std::printf("[ faults ] %s: cuts %d, recovered %d, server back to table rebuilt: median %.0f ms, worst %.0f ms"
                    " (bound: worst <= %d ms, %s)\n",
                    what, cuts, recovered, median, worst, bound, worst <= bound ? "met" : "NOT MET");
        EXPECT_EQ(recovered, cuts) << "every cut recovered";
        EXPECT_LE(worst, double(bound)) << "the worst recovery";
    }
};

// The two kinds of cut run as two tests, each with its own house and relay, so that
// they run side by side.
const char* const kKindsToCut[] = {"TOSS", "CARD_DEALING", "PLAYER_TURN_FINISH", "CARD_PICKED", "GAME_PLAY_RESULT",
                                   "EXISTING_PLAYER_JOIN_TABLE"};

TEST_F(Faults, ACutAfterEveryKindOfTableEventIsRecovered)
{
    cutEveryKind = true;
    // A game of each variant, and on until each of the kinds named has been cut.
    const auto allCut = [&] {
        return std::all_of(std::begin(kKindsToCut), std::end(kKindsToCut),
                           [&](const char* kind) { return kindsCut.contains(QLatin1String(kind)); });
    };
    playGamesUntil([&] { return gamesPlayed >= 3 && allCut() && !recovering; }, 12);
    ASSERT_TRUE(pump([&] { return !recovering; }, 20000)) << "the last cut: " << why();
    std::printf("[ faults ] kinds of table events seen %lld, each cut once: %s\n", qlonglong(kindsCut.size()),
                QStringList(kindsCut.values()).join(QLatin1Char(' ')).toUtf8().constData());
    report("every kind");
    for (const char* kind : kKindsToCut)
        EXPECT_TRUE(kindsCut.contains(QLatin1String(kind))) << kind;
}

// The random cuts in two parts of their own seeds, side by side: each waits for its
// games to reach the frames it cuts at, and the waits add up. RUMMY_FAULT_SEED gives
// the first part's seed (the second takes the next).
constexpr int kRandomParts = 2;
class RandomCuts : public Faults, public ::testing::WithParamInterface<int>
{};

TEST_P(RandomCuts, CutsAtRandomFramesAreRecovered)
{
    const quint32 seed = qEnvironmentVariableIntValue("RUMMY_FAULT_SEED") > 0
                             ? quint32(qEnvironmentVariableIntValue("RUMMY_FAULT_SEED"))
                             : 20261226u;
    rng.seed(seed + quint32(GetParam()));
    const int all = qEnvironmentVariableIntValue("RUMMY_FAULT_CUTS") > 0 ? qEnvironmentVariableIntValue("RUMMY_FAULT_CUTS")
                                                                         : 30;
    randomCutsWanted = (all + kRandomParts - 1 - GetParam()) / kRandomParts; // this part's share of them
    playGamesUntil([&] { return randomCutsDone >= randomCutsWanted && !recovering; }, 6 + randomCutsWanted / 2);
    ASSERT_TRUE(pump([&] { return !recovering; }, 20000)) << "the last cut: " << why();
    std::printf("[ faults ] seed %u\n", seed + quint32(GetParam()));
    report("random frames");
    EXPECT_GE(randomCutsDone, randomCutsWanted);
}

INSTANTIATE_TEST_SUITE_P(Parts, RandomCuts, ::testing::Range(0, kRandomParts));

TEST_F(Faults, OneByteSegmentsThenCoalescedBurstsPlayAWholeGame)
{
    relay->setShape(test::TcpRelay::Shape::OneByte);
    playGamesUntil([&] { return false; }, 1);
    EXPECT_TRUE(backInLobby());
    relay->setShape(test::TcpRelay::Shape::Coalesce);
    relay->cut(); // the next connection starts coalesced
    ASSERT_TRUE(pump([&] { checkRecovered(); return !recovering; }, 20000)) << why();
    m_leaving = false; // a new game: the first one's leaving is over
    ASSERT_TRUE(sit({"Points2", "points", 2})) << why();
    playGame({"Points2", "points", 2});
    EXPECT_TRUE(backInLobby()) << why();
    EXPECT_GE(turnsChecked, 2);
}

TEST_F(Faults, AWholeGameOverANetworkThatDelaysEveryChunk300Ms)
{
    relay->setShape(test::TcpRelay::Shape::Delay, 300);
    playGamesUntil([&] { return false; }, 1);
    EXPECT_TRUE(backInLobby()) << why();
    EXPECT_GE(turnsChecked, 1);
    EXPECT_EQ(relay->connections(), 1) << "the slow link was never given up";
}

} // namespace

namespace {

// Writes to the stopped house's database, as damage would.
void damageKeptTables(const QString& data)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(data + QStringLiteral("/house.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE zone_running_tables SET state = 'not json'")));
        EXPECT_GE(q.numRowsAffected(), 1) << "the running table was kept";
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
}

// The house is killed during the player's turn and started again on its data: the table
// is back as it stood, the client rebuilds it through the relay with the same hand at the
// same turn, and the game plays to its end with the entry paid once and nothing refunded.
TEST_F(Faults, AHouseKilledDuringATurnComesBackWithTheTableAndTheGamePlaysToTheEnd)
{
    ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); })) << why();
    m_name = lobby().usernameText();
    const qint64 chipsBefore = houseChips();
    const test::GameCase game{"Pool101x2", "pool101", 2};
    ASSERT_TRUE(sit(game)) << why();
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13 && myTurn(); }, 60000)) << why();
    const QString tableId = CacheMemory::RunningTableId;
    const QList<int> held = houseHand();
    ASSERT_EQ(held.size(), 13);
    const qint64 chipsInGame = houseChips();
    ASSERT_LT(chipsInGame, chipsBefore) << "the entry fee is booked";

    const QString data = house.data;
    const int httpsPort = house.clientSettings().httpsPort;
    ::kill(pid_t(house.process.processId()), SIGKILL);
    house.process.waitForFinished(5000);
    ASSERT_TRUE(pump([&] { return !client().server().isConnected(); }, 10000));
    QElapsedTimer back;
    back.start();
    ASSERT_TRUE(house.start(data, {"--time-scale", timeScale, "--test-control", "--https-port",
                                   QString::number(httpsPort)}))
        << house.ready.toStdString();
    const qint64 houseUp = back.elapsed();
    relay->setTarget(quint16(house.clientSettings().port));

    // Rebuilt: seated again at the same table, the house's hand in the client, own turn.
    ASSERT_TRUE(pump([&] {
        return client().server().isLoggedIn() && seated() && CacheMemory::RunningTableId == tableId &&
               hand().handCardCount() == 13 && hand().animationFinished() && clientHand() == held;
    }, 20000)) << why();
    std::printf("[ faults ] house killed in a turn: started in %lld ms, the table rebuilt in the client %lld ms after\n",
                qlonglong(houseUp), qlonglong(back.elapsed()));
    EXPECT_EQ(houseHand(), held) << "the same hand";
    EXPECT_TRUE(myTurn()) << "the same turn";
    EXPECT_EQ(houseChips(), chipsInGame) << "nothing refunded, nothing charged again";

    playGame(game);
    ASSERT_TRUE(backInLobby()) << "the game did not end: " << why();
    // An eliminated player leaves before the result's end; the house settles at it.
    ASSERT_TRUE(pump([&] {
        return house.peek(QStringLiteral("SELECT COUNT(*) FROM zone_games WHERE table_id = ? AND state = 'finished'"),
                          {tableId}).value(0).value(0).toInt() == 1;
    }, 30000)) << "the game was never settled";
    const auto refunds = house.peek(QStringLiteral("SELECT COUNT(*) FROM transactions t JOIN users u ON u.id = t.user_id"
                                                   " WHERE u.unique_name = ? AND t.kind = 'game_refund'"),
                                    {m_name});
    EXPECT_EQ(refunds.value(0).value(0).toInt(), 0);
    const auto entries = house.peek(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(t.chips_delta), 0) FROM transactions t"
                                                   " JOIN users u ON u.id = t.user_id WHERE u.unique_name = ?"
                                                   " AND t.kind LIKE 'game%'"),
                                    {m_name});
    const auto bank = house.peek(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM zone_ledger WHERE table_id = ?"),
                                 {tableId});
    ASSERT_FALSE(entries.isEmpty());
    QString rows;
    for (const QVariantList& r : house.peek(QStringLiteral("SELECT party, amount, reason FROM zone_ledger WHERE table_id = ?"), {tableId}))
        rows += r[0].toString() + QLatin1Char(' ') + r[1].toString() + QLatin1Char(' ') + r[2].toString() + QStringLiteral("; ");
    for (const QVariantList& r : house.peek(QStringLiteral("SELECT t.kind, t.chips_delta, t.note FROM transactions t JOIN users u ON u.id = t.user_id WHERE u.unique_name = ?"), {m_name}))
        rows += r[0].toString() + QLatin1Char(' ') + r[1].toString() + QLatin1Char(' ') + r[2].toString() + QStringLiteral("; ");
    EXPECT_EQ(entries[0][1].toLongLong() + bank.value(0).value(0).toLongLong(), 0) << "the game balances: " << rows.toStdString();
    EXPECT_EQ(houseChips(), chipsBefore + entries[0][1].toLongLong());
}

TEST_F(Faults, AHouseKilledMidGameAndStartedAgainRefundsTheGameOnceAndTheClientComesBack)
{
    ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); })) << why();
    m_name = lobby().usernameText();
    const qint64 chipsBefore = houseChips();
    ASSERT_GT(chipsBefore, 0);
    // Pool: the entry fee is booked when the game starts.
    ASSERT_TRUE(sit({"Pool101x2", "pool101", 2})) << why();
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 40000)) << why();
    ASSERT_LT(houseChips(), chipsBefore) << "the entry fee is booked";

    // Killed outright, then started again on the same data and web port.
    const QString data = house.data;
    const int httpsPort = house.clientSettings().httpsPort;
    ::kill(pid_t(house.process.processId()), SIGKILL);
    house.process.waitForFinished(5000);
    ASSERT_TRUE(pump([&] { return !client().server().isConnected(); }, 10000));
    EXPECT_TRUE(client().connectionNotice().showing());
    // What the house kept of the table cannot be read back.
    damageKeptTables(data);
    ASSERT_TRUE(house.start(data, {"--time-scale", timeScale, "--test-control", "--https-port",
                                   QString::number(httpsPort)}))
        << house.ready.toStdString();
    relay->setTarget(quint16(house.clientSettings().port));
    QElapsedTimer back;
    back.start();

    // The game is gone: the client logs in again, hears so, and is in the lobby.
    ASSERT_TRUE(pump([&] {
        if (ui().alertPopUp().showing())
            ui().alertPopUp().OnAccept();
        return client().server().isLoggedIn() && ui().isScreenShowing(Screens::lobbyView) && !seated();
    }, 20000)) << why();
    std::printf("[ faults ] house restarted: the client back in the lobby %lld ms after the house\n",
                qlonglong(back.elapsed()));
    EXPECT_EQ(houseChips(), chipsBefore) << "the game cut short is refunded";

    // Once only: another restart changes nothing.
    ::kill(pid_t(house.process.processId()), SIGTERM);
    house.process.waitForFinished(10000);
    ASSERT_TRUE(house.start(data, {"--time-scale", timeScale, "--test-control", "--https-port",
                                   QString::number(httpsPort)}));
    EXPECT_EQ(houseChips(), chipsBefore) << "refunded once, never twice";
    relay->setTarget(quint16(house.clientSettings().port));
    ASSERT_TRUE(pump([&] { return client().server().isLoggedIn(); }, 20000)) << why();
    ASSERT_TRUE(pump([&] { return digits(lobby().funchipsText()) == chipsBefore; }, 10000))
        << lobby().funchipsText().toStdString();
}

} // namespace
