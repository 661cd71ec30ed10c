// The settings store: user-only file, the token in the vault when there is
// one, logout clearing everything; and the two account keys on top of it.
#include "foundation/Constants.h"
#include "foundation/SelectionCounter.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/IniSettingsStore.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/VaultQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rummy;

namespace {

// A keychain stand-in that answers later, through the store's own job queue and its
// time limit: it keeps what it is given, or refuses writes (a locked keychain), or
// never answers a write, or cannot be read at all (no keychain service).
class FakeVault : public SecretVault
{
public:
    // The modes differ in reads and writes; removals work in all four. RefusesWrites and
    // SilentWrites still answer reads, and Unreadable fails reads and refuses writes as well.
    enum class Mode { Keeps, RefusesWrites, SilentWrites, Unreadable };
    // The map is held by reference, so it outlives this object as a keychain outlives the app, and
    // a second vault on the same map plays the next start. The caller has to keep the map alive
    // longer than the vault.
    explicit FakeVault(QHash<QString, QString>& data, Mode mode = Mode::Keeps, int timeoutMs = 300)
        : m_data(data), m_mode(mode), m_jobs(timeoutMs)
    {
    }
    // The job itself reports just whether the vault can be read. The value is looked up
    // afterwards, when the answer is delivered, so the result reflects the map at that moment and
    // not at the time of the call.
    void read(const QString& key, std::function<void(ReadAnswer)> answered) override
    {
        // Counted when the read is asked for, whether or not it succeeds, so a test can tell an
        // answer from memory from a fresh question to the vault.
        ++reads;
        m_jobs.run([this](VaultQueue::Finish finish) { finish(m_mode != Mode::Unreadable); },
                   [this, key, answered](bool ok) {
                       ReadAnswer answer;
                       answer.usable = ok;
                       // A key that is not there leaves the value empty while usable stays true,
                       // which keeps "nothing stored" apart from "no keychain".
                       if (ok && m_data.contains(key))
                           answer.value = m_data.value(key);
                       answered(answer);
                   });
    }
    void write(const QString& key, const QString& value, std::function<void(bool)> answered) override
    {
        // Key and value are copied into the job because it can run after the caller's references
        // are gone.
        m_jobs.run(
            [this, key, value](VaultQueue::Finish finish) {
                // Returning without finish() leaves the job open, so the failure has to come from
                // the queue's time limit.
                if (m_mode == Mode::SilentWrites)
                    return; // never finishes
                if (m_mode == Mode::Keeps)
                    m_data.insert(key, value);
                finish(m_mode == Mode::Keeps);
            },
            std::move(answered));
    }
    void remove(const QString& key) override
    {
        // Removal goes through the same queue as writes, so one asked for after a write cannot
        // overtake it and leave the value behind. Nobody waits for the result, hence the empty
        // callback.
        m_jobs.run(
            [this, key](VaultQueue::Finish finish) {
                m_data.remove(key);
                finish(true);
            },
            {});
    }
    bool idle() const { return m_jobs.waiting() == 0; }
    int reads = 0;

private:
    QHash<QString, QString>& m_data;
    Mode m_mode;
    // Declared last, so it is destroyed first, while the map reference and the mode that its jobs
    // use still exist.
    VaultQueue m_jobs;
};

class IniStoreTest : public ::testing::Test
{
protected:
    // The folder "sub" does not exist in a new temporary directory, so the store has to create it
    // along with the file.
    QString path() const { return dir.filePath("sub/settings.ini"); }
    // Reads what is on disk, past the store's memory. A file that cannot be opened gives empty
    // bytes.
    QByteArray fileText() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lets the vault's answers in until `done` (false after `ms`).
    static bool settle(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer wall;
        wall.start();
        // The condition is tested before the clock, so one that already holds succeeds without an
        // event being handled. With a condition that stays false, this is simply a wait of the
        // given length.
        while (!done()) {
            if (wall.elapsed() > ms)
                return false;
            // The vault's answers arrive through the event loop, and a plain sleep would hold them
            // back. The 10 ms cap keeps one pass short, so the time limit is checked often.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    QTemporaryDir dir;
    // As members of the fixture, the map and the directory outlive the stores created inside the
    // test bodies, and each test starts with new ones.
    QHash<QString, QString> vaultData;
};

int modeOf(const QString& path)
{
    struct stat st{};
    // -1 cannot equal a real mode, so a path that does not exist fails the comparison.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits, leaving the nine permission bits to compare with octal
    // values such as 0600.
    return int(st.st_mode & 0777);
}

} // namespace

TEST_F(IniStoreTest, FileIsUserOnlyFromTheStartAndAfterSaves)
{
    IniSettingsStore store(path());
    // Checked before the first save: the constructor already creates the file with its narrow
    // mode, so the contents are not readable by others in between.
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_EQ(modeOf(dir.filePath("sub")), 0700);
    store.setString("refer_code", "R1");
    store.save();
    // Checked again because saving may replace the file, and a new file would bring its own mode.
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_TRUE(fileText().contains("R1"));
}

TEST_F(IniStoreTest, ValuesSurviveARestart)
{
    {
        IniSettingsStore store(path());
        store.setString("refer_code", "R1");
        store.setInt("is_splash_shown", 1);
        // No vault is passed to this store, so the token goes to the file like the other values
        // and can be read back below.
        store.setString("auth_token", "tok");
        store.save();
    }
    IniSettingsStore again(path());
    EXPECT_EQ(again.getString("refer_code"), "R1");
    EXPECT_EQ(again.getInt("is_splash_shown"), 1);
    EXPECT_EQ(again.getString("auth_token"), "tok");
    // Text that is no integer gives the caller's default, just as an absent key does in the next
    // line.
    EXPECT_EQ(again.getInt("refer_code", -1), -1); // text that is no integer
    EXPECT_EQ(again.getInt("missing", 3), 3);
    // An absent string gives no value, which stays distinct from a stored empty text.
    EXPECT_FALSE(again.getString("missing"));
}

TEST_F(IniStoreTest, TokenGoesToTheVaultNotTheFile)
{
    auto vault = std::make_unique<FakeVault>(vaultData);
    // The plain pointer is taken before ownership moves to the store, and is good for as long as
    // the store lives.
    FakeVault* v = vault.get();
    IniSettingsStore store(path(), std::move(vault));
    store.setString("auth_token", "secret-token");
    store.setString("refer_code", "R1");
    store.save();
    EXPECT_EQ(store.getString("auth_token"), "secret-token") << "held at once, before the keychain answers";
    // Waits until the start's read and the token's write have both left the queue; before that the
    // map may not hold the token yet.
    ASSERT_TRUE(settle([&] { return v->idle(); }));
    EXPECT_EQ(vaultData.value("auth_token"), "secret-token");
    EXPECT_FALSE(fileText().contains("secret-token"));
    // The other value shows that the save reached the file, which gives the token's absence from
    // it a meaning.
    EXPECT_TRUE(fileText().contains("R1"));
    EXPECT_EQ(store.getString("auth_token"), "secret-token");
    EXPECT_EQ(store.getString("auth_token"), "secret-token");
    EXPECT_EQ(v->reads, 1); // the start's read only: answered from memory after the write
}

TEST_F(IniStoreTest, TokenLeftInTheFileMovesToTheVault)
{
    {
        // This store has no vault, so it leaves the token in the file as plain text for the next
        // one to find.
        IniSettingsStore plain(path());
        plain.setString("auth_token", "old-token");
        plain.save();
    }
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    EXPECT_EQ(store.getString("auth_token"), "old-token") << "the file's token reads while the keychain is asked";
    // The move has two ends, and the wait covers both: the vault holds the token and the file has
    // lost it. A token dropped from the file before the vault confirmed it could be lost.
    ASSERT_TRUE(settle([&] { return vaultData.contains("auth_token") && !fileText().contains("old-token"); }));
    EXPECT_EQ(vaultData.value("auth_token"), "old-token");
    EXPECT_EQ(store.getString("auth_token"), "old-token");
}

TEST_F(IniStoreTest, RefusingVaultFallsBackToTheFile)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData, FakeVault::Mode::RefusesWrites));
    // Three states matter here: empty means no answer yet, true means kept in the vault, false
    // means refused.
    std::optional<bool> inVault;
    // The callback is set before the token, so the answer to that write cannot be missed.
    store.secretWritten = [&](const QString&, bool kept) { inVault = kept; };
    store.setString("auth_token", "tok");
    store.save();
    ASSERT_TRUE(settle([&] { return inVault.has_value(); }));
    EXPECT_FALSE(*inVault) << "the refusal reaches the caller";
    EXPECT_TRUE(vaultData.isEmpty());
    EXPECT_EQ(store.getString("auth_token"), "tok");
    EXPECT_TRUE(fileText().contains("tok"));
}

TEST_F(IniStoreTest, DeleteEveryKeyClearsFileAndVault)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    store.setString("auth_token", "tok");
    store.setString("refer_code", "R1");
    store.setInt("Selection_Counter", 2);
    store.deleteAll();
    store.save();
    ASSERT_TRUE(settle([&] { return vaultData.isEmpty(); })) << "the write, then the removal, in that order";
    // The map is empty before the queued write has run as well, so the wait above can end at once.
    // These 100 ms let the queued jobs through, and the map is checked again after them.
    settle([] { return false; }, 100);
    EXPECT_TRUE(vaultData.isEmpty());
    EXPECT_FALSE(store.hasKey("auth_token"));
    EXPECT_FALSE(store.hasKey("refer_code"));
    IniSettingsStore again(path(), std::make_unique<FakeVault>(vaultData));
    // Before the vault has answered, a token reads as absent simply because it is unknown. Waiting
    // for the answer makes the next check tell something about what is stored.
    EXPECT_TRUE(settle([&] { return again.secretsLoaded(); }));
    EXPECT_FALSE(again.getString("auth_token"));
    EXPECT_FALSE(again.hasKey("Selection_Counter"));
}

TEST_F(IniStoreTest, DeletingTheTokenKeyRemovesItFromTheVault)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    store.setString("auth_token", "tok");
    // The write has to arrive first, so that the removal below acts on a token that is really in
    // the vault.
    ASSERT_TRUE(settle([&] { return vaultData.contains("auth_token"); }));
    store.deleteKey("auth_token");
    // The store forgets the token at once, before the vault has carried out the removal.
    EXPECT_FALSE(store.getString("auth_token"));
    EXPECT_TRUE(settle([&] { return !vaultData.contains("auth_token"); }));
}

// A keychain that never answers a write costs a failure the caller hears of, within
// the time limit, and the token is kept in the file; nothing waits meanwhile.
TEST_F(IniStoreTest, AWriteTheKeychainNeverAnswersFailsInTimeAndTheFileKeepsTheToken)
{
    // The limit is 200 ms, and the two time checks below are set around it.
    auto vault = std::make_unique<FakeVault>(vaultData, FakeVault::Mode::SilentWrites, 200);
    FakeVault* v = vault.get();
    IniSettingsStore store(path(), std::move(vault));
    std::optional<bool> inVault;
    store.secretWritten = [&](const QString& key, bool kept) {
        EXPECT_EQ(key, "auth_token");
        inVault = kept;
    };
    QElapsedTimer call;
    call.start();
    store.setString("auth_token", "slow-token");
    // 100 ms is well under the vault's limit, so a call that waited for the answer would fail
    // here.
    EXPECT_LT(call.elapsed(), 100) << "the write returns at once";
    EXPECT_FALSE(inVault) << "no answer inside the call";
    EXPECT_EQ(store.getString("auth_token"), "slow-token");
    ASSERT_TRUE(settle([&] { return inVault.has_value(); }));
    EXPECT_FALSE(*inVault) << "a write that did not finish is a failure, not a success";
    // At least the full limit has passed, so the failure came from the timeout and not from an
    // early refusal.
    EXPECT_GE(call.elapsed(), 200);
    EXPECT_TRUE(fileText().contains("slow-token"));
    EXPECT_EQ(store.getString("auth_token"), "slow-token");
    // The job that timed out has to leave the queue, or later jobs would wait behind it.
    EXPECT_TRUE(settle([&] { return v->idle(); }));

    // The next start finds it in the file and hands it to a keychain that works.
    QHash<QString, QString> working;
    IniSettingsStore next(path(), std::make_unique<FakeVault>(working));
    EXPECT_EQ(next.getString("auth_token"), "slow-token");
    EXPECT_TRUE(settle([&] { return working.value("auth_token") == "slow-token" && !fileText().contains("slow-token"); }));
}

// A logout while the token's write is on its way leaves no token anywhere, and a
// token written then read back comes from memory.
TEST_F(IniStoreTest, ALogoutWhileTheWriteIsPendingLeavesNoToken)
{
    auto vault = std::make_unique<FakeVault>(vaultData);
    FakeVault* v = vault.get();
    IniSettingsStore store(path(), std::move(vault));
    store.setString("auth_token", "tok");
    // No events are handled between the two calls, so the removal joins the queue behind the
    // write.
    store.deleteAll();
    store.save();
    // An idle queue means that the write and the removal have both run, so nothing can put the
    // token back after the checks.
    ASSERT_TRUE(settle([&] { return v->idle(); }));
    EXPECT_FALSE(vaultData.contains("auth_token"));
    EXPECT_FALSE(store.getString("auth_token"));
    EXPECT_FALSE(fileText().contains("tok"));
}

// The stored token is the keychain's answer, once it has come; a store leaving with a
// write unanswered keeps the token in the file.
TEST_F(IniStoreTest, TheStoredTokenComesWithTheKeychainsAnswer)
{
    // The token is placed in the map before the store exists, as if an earlier run had left it
    // there.
    vaultData.insert("auth_token", "kept-token");
    {
        IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
        // The constructor just asks for the token and does not wait, so this holds until events
        // are handled.
        EXPECT_FALSE(store.secretsLoaded());
        EXPECT_FALSE(store.getString("auth_token")) << "unknown until the keychain answers";
        ASSERT_TRUE(settle([&] { return store.secretsLoaded(); }));
        EXPECT_EQ(store.getString("auth_token"), "kept-token");
        store.setString("auth_token", "new-token"); // the app closes before the answer
    }
    // No save() and no event loop ran after the token was set, so the store's destructor has to
    // write it to the file.
    EXPECT_TRUE(fileText().contains("new-token"));
}

// No keychain at all: the first read says so, and a token set meanwhile goes to the file.
TEST_F(IniStoreTest, AKeychainThatCannotBeReadLeavesTheTokenInTheFile)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData, FakeVault::Mode::Unreadable));
    std::optional<bool> inVault;
    store.secretWritten = [&](const QString&, bool kept) { inVault = kept; };
    // The token is set before the failed read has come back, while the store still counts on its
    // vault.
    store.setString("auth_token", "tok");
    // The failed first read makes the store give up its vault, and usesVault() turns false.
    ASSERT_TRUE(settle([&] { return !store.usesVault(); }));
    EXPECT_EQ(inVault, false);
    // This test makes no call to save(), so the store has to write the token to the file by itself
    // once the vault is given up.
    EXPECT_TRUE(fileText().contains("tok"));
    EXPECT_EQ(store.getString("auth_token"), "tok");
    store.setString("auth_token", "tok2");
    // With the vault gone, a later token is still held and read back as usual.
    EXPECT_EQ(store.getString("auth_token"), "tok2");
    EXPECT_TRUE(vaultData.isEmpty());
}

// The real keychain library with no keychain service to reach (no session bus): its
// jobs fail rather than hang, so the first read says there is no keychain and the
// token stays in the user-only file.
TEST_F(IniStoreTest, TheRealKeychainWithNoServiceFailsAndTheFileKeepsTheToken)
{
#ifndef RUMMY_HAVE_KEYCHAIN
    GTEST_SKIP() << "this build has no keychain library";
#else
    // The old value is kept because the variable belongs to the whole process and later code may
    // need the bus.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The path lies in the fresh temporary directory, where no socket exists, so connecting to the
    // bus fails.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(dir.filePath("no-bus")));
    {
        IniSettingsStore store(path(), makeKeychainVault(2000));
        std::optional<bool> inVault;
        store.secretWritten = [&](const QString&, bool kept) { inVault = kept; };
        store.setString("auth_token", "real-token");
        EXPECT_EQ(store.getString("auth_token"), "real-token");
        // The wait of 8000 ms is well above the 2000 ms given to the vault, so a job that runs
        // into its own limit still answers in time.
        ASSERT_TRUE(settle([&] { return inVault.has_value(); }, 8000));
        EXPECT_FALSE(*inVault);
        EXPECT_FALSE(store.usesVault());
        EXPECT_TRUE(fileText().contains("real-token"));
        EXPECT_EQ(store.getString("auth_token"), "real-token");
    }
    // A null array means the variable was not set, which differs from being set to an empty text,
    // so it is removed again and not set to nothing.
    if (bus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
#endif
}

// ---- on the double ----

class StoredSettingsTest : public ::testing::Test
{
protected:
    // StoredSettingsManager and SelectionCounter take no store as argument and reach this one
    // through the shared instance, so it has to be in place before a test calls them.
    void SetUp() override { SettingsStore::setInstance(&store); }
    // The store is a member of the fixture and dies with it, so the shared pointer is withdrawn
    // first.
    void TearDown() override { SettingsStore::setInstance(nullptr); }
    MemorySettingsStore store;
};

TEST_F(StoredSettingsTest, AccountWritesAreFlushedAtOnce)
{
    StoredSettingsManager::SetAuthToken("tok");
    // One set makes exactly one save without a call from the test, so a crash right after login
    // does not lose the token.
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_FALSE(store.hasUnsavedChanges());
    StoredSettingsManager::SetReferralCode("REF");
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), "tok");
    EXPECT_EQ(StoredSettingsManager::GetReferralCode(), "REF");
    // The key names are checked on the store itself. "auth_token" is the key that the file store
    // hands to the vault, so the two have to agree.
    EXPECT_EQ(store.getString("auth_token"), "tok");
    EXPECT_EQ(store.getString("refer_code"), "REF");
}

TEST_F(StoredSettingsTest, EmptyOrMissingTextIsNone)
{
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_FALSE(StoredSettingsManager::IsLoggedIn());
    // An empty text can be stored, but reads back as no token, so it does not count as being
    // logged in.
    StoredSettingsManager::SetAuthToken("");
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_FALSE(StoredSettingsManager::IsLoggedIn());
    StoredSettingsManager::SetReferralCode("");
    EXPECT_FALSE(StoredSettingsManager::GetReferralCode());
}

TEST_F(StoredSettingsTest, LogoutClearsTheToken)
{
    StoredSettingsManager::SetAuthToken("tok");
    EXPECT_TRUE(StoredSettingsManager::IsLoggedIn());
    // The clearing goes past the manager, so the check below also shows that the manager keeps no
    // copy of the token.
    SettingsStore::instance().deleteAll();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(StoredSettingsTest, SelectionCounterIsDeletedAtZeroOrBelow)
{
    // An absent key counts as 0, which is what allows the key to be deleted when the count gets
    // there.
    EXPECT_EQ(SelectionCounter::Get(), 0);
    EXPECT_EQ(SelectionCounter::Add(1), 1);
    EXPECT_EQ(SelectionCounter::Add(1), 2);
    EXPECT_EQ(store.getInt("Selection_Counter"), 2);
    EXPECT_EQ(SelectionCounter::Add(-1), 1);
    EXPECT_EQ(SelectionCounter::Add(-1), 0);
    // From 1, adding -1 gives 0, and the key is removed instead of holding a 0.
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
    // The sum would be -1; it is held at 0, so the next selection starts from 1 again.
    EXPECT_EQ(SelectionCounter::Add(-1), 0); // a deselect with nothing counted
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
    // The count is raised first so that Clear() has a key to delete.
    SelectionCounter::Add(1);
    SelectionCounter::Clear();
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
}
