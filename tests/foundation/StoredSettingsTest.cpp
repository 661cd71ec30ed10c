// The settings store: user-only file, the token in the vault when there is
// one, logout clearing everything; and the two account keys on top of it.
#include "foundation/Constants.h"
#include "foundation/SelectionCounter.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/IniSettingsStore.h"
#include "platform/settings/MemorySettingsStore.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rummy;

namespace {

// A keychain stand-in; `refuse` makes it fail every write, like a locked keychain.
class FakeVault : public SecretVault
{
public:
    // The vault keeps a reference to the caller's map, not a copy, so a test sees what the store
    // wrote, and a second vault over the same map finds it again. The map must outlive the vault.
    explicit FakeVault(QHash<QString, QString>& data, bool refuse = false) : m_data(data), m_refuse(refuse) {}
    std::optional<QString> read(const QString& key) override
    {
        // Counted before the lookup, so a read that finds nothing counts too.
        ++reads;
        if (!m_data.contains(key))
            return std::nullopt;
        return m_data.value(key);
    }
    bool write(const QString& key, const QString& value) override
    {
        // Returns before the insert, so a refused write leaves the map as it was.
        if (m_refuse)
            return false;
        m_data.insert(key, value);
        return true;
    }
    void remove(const QString& key) override { m_data.remove(key); }
    int reads = 0;

private:
    QHash<QString, QString>& m_data;
    bool m_refuse;
};

// Each test gets a new empty folder and vault map. Stores made inside a test body are destroyed
// before these members, so the reference held by their vault stays valid.
class IniStoreTest : public ::testing::Test
{
protected:
    // The "sub" folder is not there at first, so the store has to create it along with the file.
    QString path() const { return dir.filePath("sub/settings.ini"); }
    QByteArray fileText() const
    {
        // A file that cannot be opened reads as empty text.
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QHash<QString, QString> vaultData;
};

int modeOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits and leaves the permission bits, so the result compares
    // directly with 0600 or 0700. The -1 above can equal neither.
    return int(st.st_mode & 0777);
}

} // namespace

TEST_F(IniStoreTest, FileIsUserOnlyFromTheStartAndAfterSaves)
{
    IniSettingsStore store(path());
    // Checked before any value is set: opening the store must already have made the file and its
    // folder with the narrow modes, leaving no moment when others could read them.
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_EQ(modeOf(dir.filePath("sub")), 0700);
    store.setString("refer_code", "R1");
    store.save();
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_TRUE(fileText().contains("R1"));
}

TEST_F(IniStoreTest, ValuesSurviveARestart)
{
    {
        // The inner scope destroys the first store before the next one opens, so the values read
        // later can only come from the file.
        IniSettingsStore store(path());
        store.setString("refer_code", "R1");
        store.setInt("is_splash_shown", 1);
        store.setString("auth_token", "tok");
        store.save();
    }
    IniSettingsStore again(path());
    EXPECT_EQ(again.getString("refer_code"), "R1");
    EXPECT_EQ(again.getInt("is_splash_shown"), 1);
    EXPECT_EQ(again.getString("auth_token"), "tok");
    EXPECT_EQ(again.getInt("refer_code", -1), -1); // text that is no integer
    EXPECT_EQ(again.getInt("missing", 3), 3);
    EXPECT_FALSE(again.getString("missing"));
}

TEST_F(IniStoreTest, TokenGoesToTheVaultNotTheFile)
{
    auto vault = std::make_unique<FakeVault>(vaultData);
    // The store takes ownership of the vault, so this plain pointer is kept to read the counter.
    // It is valid only while the store lives.
    FakeVault* v = vault.get();
    IniSettingsStore store(path(), std::move(vault));
    store.setString("auth_token", "secret-token");
    store.setString("refer_code", "R1");
    store.save();
    EXPECT_EQ(vaultData.value("auth_token"), "secret-token");
    EXPECT_FALSE(fileText().contains("secret-token"));
    EXPECT_TRUE(fileText().contains("R1"));
    EXPECT_EQ(store.getString("auth_token"), "secret-token");
    EXPECT_EQ(store.getString("auth_token"), "secret-token");
    // Two lookups of the token would give 2 here if the store asked the vault each time.
    EXPECT_EQ(v->reads, 0); // answered from memory after the write
}

TEST_F(IniStoreTest, TokenLeftInTheFileMovesToTheVault)
{
    {
        // A store without a vault writes the token as plain text, which sets up the file that the
        // second store has to migrate.
        IniSettingsStore plain(path());
        plain.setString("auth_token", "old-token");
        plain.save();
    }
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    // Nothing is read or saved between opening the store and this check, so the move has to happen
    // in the constructor, and the file must lose the token there as well.
    EXPECT_EQ(vaultData.value("auth_token"), "old-token");
    EXPECT_FALSE(fileText().contains("old-token"));
    EXPECT_EQ(store.getString("auth_token"), "old-token");
}

TEST_F(IniStoreTest, RefusingVaultFallsBackToTheFile)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData, true));
    store.setString("auth_token", "tok");
    store.save();
    EXPECT_TRUE(vaultData.isEmpty());
    // The map is empty, so this value cannot have come from the vault.
    EXPECT_EQ(store.getString("auth_token"), "tok");
}

TEST_F(IniStoreTest, DeleteEveryKeyClearsFileAndVault)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    store.setString("auth_token", "tok");
    store.setString("refer_code", "R1");
    store.setInt("Selection_Counter", 2);
    store.deleteAll();
    store.save();
    EXPECT_TRUE(vaultData.isEmpty());
    EXPECT_FALSE(store.hasKey("auth_token"));
    EXPECT_FALSE(store.hasKey("refer_code"));
    // A second store over the same file and the same map shows that the keys are gone from storage
    // and not just from the first store's memory.
    IniSettingsStore again(path(), std::make_unique<FakeVault>(vaultData));
    EXPECT_FALSE(again.getString("auth_token"));
    EXPECT_FALSE(again.hasKey("Selection_Counter"));
}

TEST_F(IniStoreTest, DeletingTheTokenKeyRemovesItFromTheVault)
{
    IniSettingsStore store(path(), std::make_unique<FakeVault>(vaultData));
    store.setString("auth_token", "tok");
    // No save follows, so the vault entry has to go during this call.
    store.deleteKey("auth_token");
    EXPECT_FALSE(store.getString("auth_token"));
    EXPECT_FALSE(vaultData.contains("auth_token"));
}

// ---- on the double ----

class StoredSettingsTest : public ::testing::Test
{
protected:
    // The settings code reaches its store through the shared instance, so the double is installed
    // there before each test. It is taken out again in TearDown, before the member is destroyed,
    // so the shared pointer never outlives it.
    void SetUp() override { SettingsStore::setInstance(&store); }
    void TearDown() override { SettingsStore::setInstance(nullptr); }
    MemorySettingsStore store;
};

TEST_F(StoredSettingsTest, AccountWritesAreFlushedAtOnce)
{
    StoredSettingsManager::SetAuthToken("tok");
    // One save for each account write: the count goes from 0 to 1 here and to 2 after the referral
    // code, with nothing left unsaved in between.
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_FALSE(store.hasUnsavedChanges());
    StoredSettingsManager::SetReferralCode("REF");
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), "tok");
    EXPECT_EQ(StoredSettingsManager::GetReferralCode(), "REF");
    EXPECT_EQ(store.getString("auth_token"), "tok");
    EXPECT_EQ(store.getString("refer_code"), "REF");
}

TEST_F(StoredSettingsTest, EmptyOrMissingTextIsNone)
{
    // These two checks run on a store in which no token was ever set; the later ones follow a
    // write.
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_FALSE(StoredSettingsManager::IsLoggedIn());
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
    // Clears through the shared instance and not through the manager, so the manager must look the
    // token up again instead of keeping its own copy.
    SettingsStore::instance().deleteAll();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(StoredSettingsTest, SelectionCounterIsDeletedAtZeroOrBelow)
{
    EXPECT_EQ(SelectionCounter::Get(), 0);
    EXPECT_EQ(SelectionCounter::Add(1), 1);
    EXPECT_EQ(SelectionCounter::Add(1), 2);
    EXPECT_EQ(store.getInt("Selection_Counter"), 2);
    // The count goes 1, 2, 1, 0. Reaching 0 removes the key, and one more -1 gives 0 and not -1,
    // so the count never goes negative and no key comes back.
    EXPECT_EQ(SelectionCounter::Add(-1), 1);
    EXPECT_EQ(SelectionCounter::Add(-1), 0);
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
    EXPECT_EQ(SelectionCounter::Add(-1), 0); // a deselect with nothing counted
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
    SelectionCounter::Add(1);
    SelectionCounter::Clear();
    EXPECT_FALSE(store.hasKey("Selection_Counter"));
}
