#pragma once
// The real settings store: an INI file in the app data folder, readable by the
// user only. The auth token goes to a SecretVault (the keychain) when one is
// given and works, and to the file otherwise; callers see one key either way.
// The keychain answers later: the token is held in memory at once, and a write the
// keychain did not take (or not in time) puts it in the file instead.
#include "platform/settings/SecretVault.h"
#include "platform/settings/SettingsStore.h"

#include <QSettings>
#include <functional>
#include <memory>

namespace rummy {

class IniSettingsStore : public SettingsStore
{
public:
    // `vault` may be null: then every key lives in the file. With one, the stored token
    // is asked for at once; it reads as absent until the vault has answered.
    explicit IniSettingsStore(const QString& path = defaultPath(), std::unique_ptr<SecretVault> vault = {});
    ~IniSettingsStore() override;

    // <app data folder>/settings.ini
    static QString defaultPath();
    // Keys kept in the vault when there is one.
    static bool isSecretKey(const QString& key);

    void setString(const QString& key, const QString& value) override;
    std::optional<QString> getString(const QString& key) const override;
    void setInt(const QString& key, int value) override;
    int getInt(const QString& key, int fallback = 0) const override;
    bool hasKey(const QString& key) const override;
    void deleteKey(const QString& key) override;
    void deleteAll() override;
    void save() override;

    QString path() const { return m_path; }
    // A vault is given and has not failed to read.
    bool usesVault() const { return m_vault != nullptr && m_vaultUsable; }
    // The vault has answered the first read (or there is none).
    bool secretsLoaded() const { return !m_vault || m_tokenLoaded; }

    // Told of every secret written: `inVault` false when the keychain did not keep it
    // and the file holds it instead.
    std::function<void(const QString& key, bool inVault)> secretWritten;

private:
    void restrictFile() const;
    void tokenRead(const SecretVault::ReadAnswer& answer);
    void tokenWritten(const QString& value, bool stored);
    // The held token (or its absence) in the file, as the fallback for the keychain.
    void keepInFile();

    QString m_path;
    std::unique_ptr<QSettings> m_ini;
    std::unique_ptr<SecretVault> m_vault;
    bool m_vaultUsable = true;
    // The token as last read or written: the vault is not asked again (it is read
    // on every table event).
    bool m_tokenLoaded = false;
    std::optional<QString> m_token;
    // A token write the keychain has not answered yet.
    bool m_unsettled = false;
};

} // namespace rummy
