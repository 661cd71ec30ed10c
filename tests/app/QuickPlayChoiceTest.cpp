// Which offered game quick play joins: a practice Points table for two only.
#include "app/QuickPlay.h"
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

GameListModel game(const char* id, const QString& type, const QString& subType, int seats)
{
    GameListModel g;
    g.id = QString::fromLatin1(id);
    g.game_type = type;
    g.game_sub_type = subType;
    g.number_of_players_per_table = seats;
    return g;
}

TEST(QuickPlayChoice, APracticePointsTableForTwo)
{
    const QString practice = Constants::GAME_TYPE::PRACTICE;
    const QString points = Constants::GAME_SUB_TYPE::POINT;
    const QList<GameListModel> offered = {
        game("cash", QStringLiteral("Cash"), points, 2),
        game("six", practice, points, 6),
        game("pool", practice, QStringLiteral("Pool"), 2),
        game("lower-case", QStringLiteral("practice"), points, 2),
        game("wanted", practice, points, 2),
        game("second", practice, points, 2),
    };
    const auto chosen = QuickPlay::practiceTableForTwo(offered);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, QStringLiteral("wanted"));
    EXPECT_FALSE(QuickPlay::practiceTableForTwo(offered.mid(0, 4)));
    EXPECT_FALSE(QuickPlay::practiceTableForTwo({}));
}

// Quick play stands in for the lobby: the header's "Points(2)" reads the seat
// count the lobby's choice leaves in the cache.
TEST(QuickPlayChoice, RemembersTheSeatCountAsTheLobbyWould)
{
    CacheMemory::resetForTest();
    CacheMemory::GameType = QStringLiteral("Cash");
    QuickPlay::rememberChoice(game("wanted", Constants::GAME_TYPE::PRACTICE, Constants::GAME_SUB_TYPE::POINT, 2));
    EXPECT_EQ(CacheMemory::NumberOfPlayers, QStringLiteral("2"));
    EXPECT_EQ(CacheMemory::GameType, Constants::GAME_TYPE::PRACTICE);
    CacheMemory::resetForTest();
}

} // namespace
