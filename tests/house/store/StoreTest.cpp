/*
 * Checks the store's behaviour over a real SQLite database, from opening and migrating it to
 * users, sessions, one-time codes, notifications and history. The DatabaseTest cases open their
 * own Store, because some need a file that outlives it. The others run on StoreFixture under
 * several alias names, which only group the tests, and each starts with an empty store. Where time
 * matters they move the fixture's now instead of waiting.
 */
#include "StoreFixture.h"

#include <QTemporaryDir>

using namespace house;

TEST(DatabaseTest, MigratesOnceAndReopensAtLatestVersion)
{
    // An in-memory database would be gone once its store closed, so reopening needs a file. The
    // inner block closes the first store before the second opens the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("house.sqlite"));
    {
        Store store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.database().schemaVersion(), Database::latestSchemaVersion());
        NewUser u;
        u.uniqueName = QStringLiteral("asha");
        ASSERT_TRUE(store.users().create(u, 500));
    }
    Store again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.database().schemaVersion(), Database::latestSchemaVersion());
    // The user from the first run must still be there, so opening a database that is already up to
    // date may not rebuild its tables.
    EXPECT_TRUE(again.users().byName(QStringLiteral("asha")));
}

TEST(DatabaseTest, RefusesSchemaNewerThanItKnows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("house.sqlite"));
    {
        Store store;
        ASSERT_TRUE(store.open(path));
        // Raises the version number SQLite keeps in the database file above what the code knows.
        // The next open must then fail with an error instead of working on tables it does not
        // understand.
        ASSERT_TRUE(store.database().exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    Store again;
    QString error;
    EXPECT_FALSE(again.open(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("newer")));
}

TEST(DatabaseTest, FailedWorkRollsBackEverything)
{
    Store store;
    ASSERT_TRUE(store.open(QStringLiteral(":memory:")));
    // Returning false from the work asks for a rollback. The setting written inside is gone
    // afterwards, so the read falls back to the default "none".
    const bool ok = store.database().transaction([&] {
        store.setSetting(QStringLiteral("k"), QStringLiteral("v"));
        return false;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(store.setting(QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST(DatabaseTest, BoundValuesStayData)
{
    Store store;
    ASSERT_TRUE(store.open(QStringLiteral(":memory:")));
    NewUser u;
    // Pasted into the SQL text, the quote in this name would end the string and the rest would run
    // as a statement. As a bound value it is stored whole, and the count of 1 shows that the table
    // is still there.
    u.uniqueName = QStringLiteral("x'); DROP TABLE users; --");
    ASSERT_TRUE(store.users().create(u, 0));
    EXPECT_TRUE(store.users().byName(u.uniqueName));
    EXPECT_EQ(store.users().count(), 1);
}

using UsersTest = StoreFixture;

TEST_F(UsersTest, NamesAreUniqueIgnoringCaseAndMobilesUnique)
{
    makeUser(QStringLiteral("Ravi"), QStringLiteral("9876543210"));
    NewUser sameName;
    sameName.uniqueName = QStringLiteral("ravi");
    QString error;
    EXPECT_FALSE(store.users().create(sameName, 0, &error));
    // The error is a short word for the field that clashed, so a caller can tell a taken name from
    // a taken mobile.
    EXPECT_EQ(error, QStringLiteral("name"));

    NewUser sameMobile;
    sameMobile.uniqueName = QStringLiteral("other");
    sameMobile.mobileNumber = QStringLiteral("9876543210");
    EXPECT_FALSE(store.users().create(sameMobile, 0, &error));
    EXPECT_EQ(error, QStringLiteral("mobile"));

    // Accounts without a mobile do not collide with one another.
    makeUser(QStringLiteral("guest1"));
    // makeUser itself fails the test if the second user without a mobile is refused.
    makeUser(QStringLiteral("guest2"));
}

TEST_F(UsersTest, NewUserHasWalletAndOwnReferCode)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const UserRow b = makeUser(QStringLiteral("b"));
    // The 1000 is the starting amount makeUser passes to create, which sets up the wallet along
    // with the user.
    EXPECT_EQ(store.wallets().of(a.id)->chips, 1000);
    EXPECT_EQ(a.referCode.size(), 8);
    EXPECT_NE(a.referCode, b.referCode);
    EXPECT_EQ(store.users().byReferCode(a.referCode)->id, a.id);
}

TEST_F(UsersTest, RenameRefusesTakenNameAndMarksChosen)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    makeUser(QStringLiteral("b"));
    // "B" clashes with the existing "b", so renaming ignores case just as creating does.
    EXPECT_FALSE(store.users().setUniqueName(a.id, QStringLiteral("B")));
    ASSERT_TRUE(store.users().setUniqueName(a.id, QStringLiteral("champion")));
    const UserRow renamed = *store.users().byId(a.id);
    EXPECT_EQ(renamed.uniqueName, QStringLiteral("champion"));
    EXPECT_TRUE(renamed.usernameChosen);
}

using SessionsTest = StoreFixture;

TEST_F(SessionsTest, TokenIsLongRandomHexAndExpires)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const QString token = store.sessions().issue(a.id, 60);
    EXPECT_EQ(token.size(), 64);
    EXPECT_NE(token, store.sessions().issue(a.id, 60));
    EXPECT_EQ(store.sessions().userForToken(token)->id, a.id);
    now += 59;
    EXPECT_TRUE(store.sessions().userForToken(token));
    // Exactly 60 seconds after issue the token is refused, so its last valid second is the 59th.
    now += 1;
    EXPECT_FALSE(store.sessions().userForToken(token));
    EXPECT_FALSE(store.sessions().userForToken(QString()));
}

TEST_F(SessionsTest, OnlyAHashOfTheTokenIsStored)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const QString token = store.sessions().issue(a.id);
    auto q = store.database().exec(QStringLiteral("SELECT token FROM sessions"));
    ASSERT_TRUE(q && q->next());
    EXPECT_NE(q->value(0).toString(), token);
    EXPECT_EQ(q->value(0).toString(), Sessions::keyOf(token));
    // The stored key does not work as a token, so reading the table is not enough to sign in.
    EXPECT_FALSE(store.sessions().userForToken(Sessions::keyOf(token)));
    // The row that find returns carries the plain token and not the key from the table.
    EXPECT_EQ(store.sessions().find(token)->token, token);
}

TEST_F(SessionsTest, RevokeEndsOneOrAll)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const QString t1 = store.sessions().issue(a.id);
    const QString t2 = store.sessions().issue(a.id);
    EXPECT_TRUE(store.sessions().revoke(t1));
    EXPECT_FALSE(store.sessions().find(t1));
    EXPECT_TRUE(store.sessions().find(t2));
    // Returns how many sessions it ended: 1, because t1 was already revoked.
    EXPECT_EQ(store.sessions().revokeAllOf(a.id), 1);
    EXPECT_FALSE(store.sessions().find(t2));
}

using OtpsTest = StoreFixture;

TEST_F(OtpsTest, RightCodeOnceWrongCodesUseTriesExpiredRefused)
{
    const QString mobile = QStringLiteral("9000000001");
    QString code = store.otps().issue(mobile, QStringLiteral("login"));
    ASSERT_EQ(code.size(), 6);
    // A code belongs to its purpose as well as its mobile. Asking under another purpose finds
    // nothing and leaves the login code usable, as the next check shows.
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("other"), code), Otps::Check::NoCode);
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), code), Otps::Check::Ok);
    // A correct answer uses up the code, so it cannot be entered twice.
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), code), Otps::Check::NoCode);

    code = store.otps().issue(mobile, QStringLiteral("login"));
    // The code is random and could be 000000 itself, so the wrong guess is chosen to differ from
    // it.
    const QString wrong = code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), wrong), Otps::Check::Wrong);
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), wrong), Otps::Check::Wrong);
    // The third wrong guess ends the code, and after that even the right one finds nothing. A
    // newly issued code starts with its own tries.
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), wrong), Otps::Check::TooManyTries);
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), code), Otps::Check::NoCode);

    code = store.otps().issue(mobile, QStringLiteral("login"));
    // Reaching the lifetime exactly already counts as expired, the same edge as for sessions.
    now += Otps::kLifetime;
    EXPECT_EQ(store.otps().verify(mobile, QStringLiteral("login"), code), Otps::Check::Expired);
}

TEST_F(OtpsTest, CodeIsNotStoredInTheClear)
{
    const QString code = store.otps().issue(QStringLiteral("9000000002"), QStringLiteral("login"));
    auto q = store.database().exec(QStringLiteral("SELECT code_hash FROM otps"));
    ASSERT_TRUE(q && q->next());
    // Looks for the code anywhere in the stored text, so keeping it next to a hash would fail too.
    EXPECT_FALSE(q->value(0).toString().contains(code));
}

using NotificationsTest = StoreFixture;

TEST_F(NotificationsTest, BroadcastAndPersonalWithReadMarksPerPlayer)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const UserRow b = makeUser(QStringLiteral("b"));
    // User id 0 addresses the message to everyone, so a sees two messages and b one.
    const qint64 all = store.notifications().push(0, QStringLiteral("All"), QStringLiteral("for everyone"));
    const qint64 mine = store.notifications().push(a.id, QStringLiteral("A"), QStringLiteral("for a"));
    EXPECT_EQ(store.notifications().forUser(a.id).size(), 2);
    EXPECT_EQ(store.notifications().forUser(b.id).size(), 1);
    // b cannot mark a message that belongs to a.
    EXPECT_FALSE(store.notifications().markRead(b.id, mine));
    EXPECT_TRUE(store.notifications().markRead(a.id, all));
    // a has read the broadcast and has the personal message left. b still counts the broadcast as
    // unread, so read marks on a shared message are kept per player.
    EXPECT_EQ(store.notifications().unreadCount(a.id), 1);
    EXPECT_EQ(store.notifications().unreadCount(b.id), 1);
}

using HistoryTest = StoreFixture;

TEST_F(HistoryTest, NewestFirstPerPlayer)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    GameHistoryRow row;
    row.userId = a.id;
    row.tableId = QStringLiteral("T1");
    row.gameType = QStringLiteral("Points");
    row.wonPaise = 2500;
    store.history().record(row);
    // Gives the two games different times, so that newest first has one clear answer.
    now += 10;
    // The row is reused with only the table changed, so both games carry the 2500 checked below.
    row.tableId = QStringLiteral("T2");
    store.history().record(row);
    const auto rows = store.history().forUser(a.id);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].tableId, QStringLiteral("T2"));
    EXPECT_EQ(rows[1].wonPaise, 2500);
}
