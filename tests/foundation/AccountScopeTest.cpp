// The account scope: a sign-in of the same account keeps its state, another account
// ends the last one's (keeping the number the finished road verified), and an end
// empties the process-wide account values and tells every part once.
#include "foundation/AccountScope.h"
#include "foundation/CacheMemory.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

class AccountScopeTest : public ::testing::Test
{
protected:
    AccountScope scope;
    int ended = 0;

    void SetUp() override
    {
        CacheMemory::resetForTest();
        QObject::connect(&scope, &AccountScope::ended, [this] { ++ended; });
    }
    void TearDown() override { CacheMemory::resetForTest(); }

    static void fillAccount(const QString& mobile)
    {
        CacheMemory::userModel = UserModel{};
        CacheMemory::MobileNumber = mobile;
        CacheMemory::RunningTableId = QStringLiteral("T1");
        CacheMemory::IsGuestUser = QStringLiteral("0");
        CacheMemory::privateTableCode = QStringLiteral("ABC123");
    }
};

TEST_F(AccountScopeTest, TheSameAccountSigningInAgainKeepsItsState)
{
    EXPECT_EQ(AccountScope::instance(), &scope);
    scope.signIn(QStringLiteral("token-a"));
    fillAccount(QStringLiteral("9811100011"));
    scope.signIn(QStringLiteral("token-a"));
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(scope.signedIn());
    EXPECT_EQ(CacheMemory::RunningTableId, QStringLiteral("T1"));
}

TEST_F(AccountScopeTest, AnotherAccountEndsTheLastButKeepsTheNumberItVerified)
{
    scope.signIn(QStringLiteral("token-a"));
    fillAccount(QStringLiteral("9811100011"));
    // The second account's road set its number before its sign-in completed.
    CacheMemory::MobileNumber = QStringLiteral("9811100022");
    scope.signIn(QStringLiteral("token-b"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CacheMemory::MobileNumber, QStringLiteral("9811100022"));
    EXPECT_FALSE(CacheMemory::userModel);
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_TRUE(CacheMemory::privateTableCode.isEmpty());
}

TEST_F(AccountScopeTest, AnEndEmptiesEverythingAndTheNextSignInIsNoSwitch)
{
    scope.signIn(QStringLiteral("token-a"));
    fillAccount(QStringLiteral("9811100011"));
    scope.end();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scope.signedIn());
    EXPECT_TRUE(CacheMemory::MobileNumber.isEmpty());
    EXPECT_TRUE(CacheMemory::IsGuestUser.isEmpty());
    CacheMemory::MobileNumber = QStringLiteral("9811100022");
    scope.signIn(QStringLiteral("token-b"));
    EXPECT_EQ(ended, 1) << "nothing was left to end";
    EXPECT_EQ(CacheMemory::MobileNumber, QStringLiteral("9811100022"));
}

} // namespace
