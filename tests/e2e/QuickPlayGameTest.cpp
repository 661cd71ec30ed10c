// A whole practice game through the client's own components against the house
// server and its bots: "Play as guest" on the sign-in screen, connect, zone
// log-in, the lobby's quick practice join from the GAMES list, the dealt hand,
// the player's picks and discards until the deal ends, the lobby with
// "Play again", and a second join.
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "hand/Card.h"
#include "table/TableHeader.h"
#include "tests/e2e/ClientRun.h"

using namespace rummy;
using Phase = QuickPlay::Phase;

namespace {

class QuickPlayGame : public test::ClientRun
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
    bool ended() { return quickPlay().phase() == Phase::Ended; }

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

TEST_F(QuickPlayGame, GuestPlaysAWholePracticeGameAgainstABotAndPlaysAgain)
{
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    client().ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); }))
        << why();
    quickPlay().playAgain();
    ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Playing; })) << why();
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

    // A bot may drop before the player's first turn; such a deal is played
    // again, and the test goes on with the first deal the player took part in.
    int turns = 0;
    for (int deal = 1; deal <= maxDeals && turns == 0; ++deal) {
        if (deal > 1) {
            ASSERT_TRUE(quickPlay().canPlayAgain());
            quickPlay().playAgain();
            ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Playing; })) << why();
        }
        turns = playDeal();
        ASSERT_TRUE(ended()) << "deal " << deal << " after " << turns << " own turns: " << why();
        EXPECT_EQ(quickPlay().gamesFinished(), deal);
    }
    EXPECT_GE(turns, 1) << "the player picked and discarded in a whole deal";
    EXPECT_TRUE(quickPlay().resultText().contains(QStringLiteral("won"))) << quickPlay().resultText().toStdString();
    EXPECT_TRUE(quickPlay().resultText().contains(QStringLiteral("Your points: "))) << quickPlay().resultText().toStdString();
    EXPECT_TRUE(quickPlay().canPlayAgain());
    EXPECT_FALSE(quickPlay().inGameRoom());
    EXPECT_FALSE(ui().isScreenShowing(Screens::loginView)) << "the sign-in screen went with the hand-over";
    EXPECT_TRUE(client().ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(client().ui().isScreenShowing(Screens::gameRoom));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());

    // Play again: a new join, the room shows and a new hand is dealt.
    quickPlay().playAgain();
    ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Playing; })) << why();
    EXPECT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 30000)) << why();
}

TEST_F(QuickPlayGame, ARefusedStoredTokenEndsOnTheSignInScreenWithNoNewAccount)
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
