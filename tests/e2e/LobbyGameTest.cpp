// A whole practice game through the client's own components against the house
// server and its bots: "Play as guest" on the sign-in screen, connect, zone
// log-in, the lobby's Points list for two and an entry fee's Play, the dealt
// hand, the player's picks and discards until the game ends, the lobby with the
// last game's result, and a second join.
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "hand/Card.h"
#include "shell/AlerPopUp.h"
#include "table/TableHeader.h"
#include "tests/e2e/ClientRun.h"

using namespace rummy;
namespace {

class LobbyGame : public test::ClientRun
{
protected:
    GamePlayManager& hand() { return client().hand(); }
    bool myTurn() { return hand().isOwnTurn() && hand().animationFinished(); }

    // One own turn: pick from the closed deck, then throw the card just picked.
    // Returns the hand size seen after the pick (0 when the deal ended first).
    int playTurn()
    {
        hand().ClosedDeckTap();
        const bool picked = pump([&] { return hand().handCardCount() == 14 || ended(); });
        if (!picked || ended())
            return 0;
        const int afterPick = hand().handCardCount();
        Card* thrown = hand().inHandCards().last();
        thrown->tap();
        hand().DiscardButton();
        pump([&] { return hand().handCardCount() == 13 || ended(); });
        return afterPick;
    }
    // The game ended and the player left: a Points table keeps the player seated for the
    // next game, so the player leaves as soon as one has ended.
    bool ended()
    {
        const bool over = session->gameOver().gamesFinished() > m_finishedBefore;
        if (over && seated() && !m_left) {
            m_left = true;
            client().table().tableHeader()->leaveTableBtn();
            if (ui().alertPopUp().showing())
                ui().alertPopUp().OnAccept();
        }
        return over && !seated();
    }
    int m_finishedBefore = 0;
    bool m_left = false;
    void sit()
    {
        m_left = false;
        m_finishedBefore = session->gameOver().gamesFinished();
        ASSERT_TRUE(playPracticePointsForTwo()) << why();
        ASSERT_TRUE(pump([&] { return seated(); })) << why();
    }

    // Plays own turns until the deal ends; the number of own turns played.
    int playDeal()
    {
        int turns = 0;
        QDeadlineTimer deadline(40000);
        while (!ended() && !deadline.hasExpired()) {
            if (!pump([&] { return myTurn() || ended(); }, 20000) || ended())
                break;
            const int afterPick = playTurn();
            if (afterPick) {
                EXPECT_EQ(afterPick, 14) << "after the pick of turn " << turns;
                ++turns;
            }
        }
        return turns;
    }

    static constexpr int maxDeals = 4;
};

TEST_F(LobbyGame, GuestPlaysAWholePracticeGameAgainstABotAndPlaysAgain)
{
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    client().ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); }))
        << why();
    sit();
    EXPECT_TRUE(StoredSettingsManager::GetAuthToken()) << "the guest token is stored";
    EXPECT_TRUE(client().server().isConnected());
    EXPECT_TRUE(client().server().sfs()->isEncrypted());
    EXPECT_TRUE(client().ui().isScreenShowing(Screens::gameRoom));
    EXPECT_FALSE(client().ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(CacheMemory::RunningTableId.isEmpty());

    // The deal: thirteen cards in the own hand once the deal animation is over.
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13 && hand().animationFinished(); }, 30000)) << why();
    EXPECT_EQ(hand().handCardCount(), 13);
    EXPECT_TRUE(hand().decksVisible());
    const GameTableResponse* dealt = client().table().snapshot();
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->gameModel.game_type, Constants::GAME_TYPE::PRACTICE);
    EXPECT_EQ(dealt->gameModel.game_sub_type, Constants::GAME_SUB_TYPE::POINT);
    EXPECT_EQ(dealt->gameModel.number_of_players_per_table, 2);
    EXPECT_EQ(client().table().tableHeader()->gameType(), QStringLiteral("Points(2)"));

    // Every deal ends on the result panel: one row per player, the own one among them.
    QList<QStringList> resultNames;
    GameResult& result = client().results().result();
    QObject::connect(&result, &GameResult::changed, &result, [&] {
        if (!result.showing() || result.rows().isEmpty())
            return;
        QStringList names;
        for (const GameResult::Row& r : result.rows())
            names << r.name;
        if (resultNames.isEmpty() || resultNames.last() != names)
            resultNames << names;
    });

    // A bot may drop before the player's first turn; such a deal is played
    // again, and the test goes on with the first deal the player took part in.
    int turns = 0;
    for (int deal = 1; deal <= maxDeals && turns == 0; ++deal) {
        if (deal > 1)
            sit();
        turns = playDeal();
        ASSERT_TRUE(ended()) << "deal " << deal << " after " << turns << " own turns: " << why();
        EXPECT_EQ(session->gameOver().gamesFinished(), deal);
    }
    EXPECT_GE(turns, 1) << "the player picked and discarded in a whole deal";
    ASSERT_FALSE(resultNames.isEmpty()) << "no result panel was shown";
    EXPECT_EQ(resultNames.last().size(), 2);
    EXPECT_TRUE(resultNames.last().contains(lobby().usernameText())) << resultNames.last().join(',').toStdString();
    EXPECT_TRUE(lobby().lastResult().contains(QStringLiteral("won"))) << lobby().lastResult().toStdString();
    EXPECT_TRUE(lobby().lastResult().contains(QStringLiteral("Your points: "))) << lobby().lastResult().toStdString();
    EXPECT_FALSE(ui().isScreenShowing(Screens::loginView)) << "the sign-in screen went with the hand-over";
    EXPECT_TRUE(client().ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(client().ui().isScreenShowing(Screens::gameRoom));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());

    // Again: a new join, the room shows and a new hand is dealt.
    sit();
    EXPECT_TRUE(lobby().lastResult().isEmpty()) << "a new join clears the last result";
    EXPECT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 30000)) << why();
}

TEST_F(LobbyGame, ARefusedStoredTokenEndsOnTheSignInScreenWithNoNewAccount)
{
    StoredSettingsManager::SetAuthToken(QStringLiteral("not-a-token-of-this-house"));
    session->start();
    EXPECT_TRUE(ui().isScreenShowing(Screens::splashView));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); }, 30000)) << why();
    EXPECT_GE(client().server().connectAttempts(), 1) << "the stored token went to the game server";
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(ui().isScreenShowing(Screens::splashView));
    // No silent guest sign-in: the sign-in screen stays and the token is the player's own.
    frames.advance(3.0);
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken().value_or(QString()), QStringLiteral("not-a-token-of-this-house"));
}

} // namespace
