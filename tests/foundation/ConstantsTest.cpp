// Wire names, keys and messages: spelled exactly, compared exactly.
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"

#include <gtest/gtest.h>

using namespace rummy;
namespace C = rummy::Constants;

// Checks that the constants hold the exact text sent, stored or shown, so that renaming or
// rewording one by accident fails here. For constants that equal their own name, this macro turns
// the name into text and compares the two: EXPECT_OWN_NAME(KEYS, Block) expects C::KEYS::Block to
// be "Block". Values that differ from their names are compared with literals. The last test covers
// the start values of the static cache.
#define EXPECT_OWN_NAME(table, name) EXPECT_EQ(C::table::name, QStringLiteral(#name))

TEST(Constants, KeysAreTheirNamesButTwo)
{
    EXPECT_EQ(C::KEYS::parameter, "params");
    EXPECT_EQ(C::KEYS::requesting_source, "Requesting-Source");
    EXPECT_OWN_NAME(KEYS, Selection_Counter);
    EXPECT_OWN_NAME(KEYS, Block);
    EXPECT_OWN_NAME(KEYS, is_splash_shown);
    EXPECT_OWN_NAME(KEYS, auth_token);
    EXPECT_OWN_NAME(KEYS, card_group);
    EXPECT_OWN_NAME(KEYS, type_of_solutions);
    EXPECT_OWN_NAME(KEYS, valid);
}

TEST(Constants, CommandsAndEventsTravelAsTheirNames)
{
    EXPECT_OWN_NAME(REQUEST, JOIN_TABLE);
    EXPECT_OWN_NAME(REQUEST, GAME_PLAY_EVENT);
    EXPECT_OWN_NAME(REQUEST, CLIENT_PINGING);
    EXPECT_OWN_NAME(REQUEST, TOURNAMENT_JOINED_PLAYERS_COUNT);
    EXPECT_OWN_NAME(GAME_TABLE_EVENT, PLAYER_TAKE_SEAT);
    EXPECT_OWN_NAME(GAME_TABLE_EVENT, EXISTING_PLAYER_JOIN_TABLE);
    EXPECT_OWN_NAME(GAME_TABLE_EVENT, REFRESH_TABLE);
    EXPECT_OWN_NAME(TURN_ENUM, PLAYER_TURN_AUTO_PLAY_CONFIRMATION_TIME);
    EXPECT_OWN_NAME(TOURNAMENT_STATUS, REGISTRATION_START);
}

TEST(Constants, MessagesAreCharacterForCharacter)
{
    EXPECT_EQ(C::MESSAGE::WAITING_FOR_GAME, "Game will start in ");
    // The number is appended directly, so the message has to keep its trailing space.
    EXPECT_EQ(C::MESSAGE::WAITING_FOR_GAME + QString::number(5), "Game will start in 5");
    EXPECT_EQ(C::MESSAGE::CONNECTING, "Connecting");
    EXPECT_EQ(C::MESSAGE::LEAVE_TABLE_CONFIRMATION, "Are you sure, You want to leave the table?");
    EXPECT_EQ(C::MESSAGE::WITHDRAW_AMOUNT_WARNING, "The minimum withdrawal amount must be at least INR100");
}

TEST(Constants, StateStringsMatchOnlyInTheirExactCase)
{
    // Lower case, mixed case and a space on either side must all fail to match; nothing is trimmed
    // or folded before the comparison.
    for (const char* received : {"drop", "Drop", "DROP ", " DROP"})
        EXPECT_NE(C::PLAYER_ENUM::DROP, QString::fromLatin1(received)) << received;
    EXPECT_EQ(C::PLAYER_ENUM::DROP, QString::fromLatin1("DROP"));
}

TEST(Constants, FixedValues)
{
    EXPECT_EQ(C::SERVER_DETAILS::Zone, "GameZone");
    EXPECT_EQ(C::Country::currency_symbol, QString::fromUtf8("₹"));
    EXPECT_EQ(C::GAME_TYPE::PRACTICE, "Practice");
    EXPECT_EQ(C::GAME_SUB_TYPE::POINT, "Points");
    EXPECT_EQ(C::SCENE_NAMES::Game_Room, "gameRoom");
    EXPECT_FALSE(C::CONFIG::is_paid);
}

TEST(CacheMemory, GameTypeStartsAsPracticeAndTheRestEmpty)
{
    // The cache is static and outlives a single test, so it is reset before the start values are
    // read.
    CacheMemory::resetForTest();
    EXPECT_EQ(CacheMemory::GameType, "Practice");
    EXPECT_FALSE(CacheMemory::userModel);
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_TRUE(CacheMemory::GameList.isEmpty());
}
