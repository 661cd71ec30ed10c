#include "house/bots/Simulator.h"

#include <gtest/gtest.h>

using namespace house;

namespace {

// Every variant and seat count, cash and practice, with away and idle seats mixed in.
TEST(Simulator, BotGamesEndCleanAndMoneyBalances)
{
    const SimulationSummary s = Simulator::run(48, 7);
    EXPECT_EQ(s.games, 48);
    EXPECT_EQ(s.errors, 0) << s.firstError.toStdString();
    EXPECT_EQ(s.chipsDrift, 0);
    EXPECT_EQ(s.cashDrift, 0);
    EXPECT_EQ(s.line(), QStringLiteral("games=48 errors=0 chips_drift=0 cash_drift=0"));
}

}  // namespace
