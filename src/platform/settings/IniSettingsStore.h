#pragma once
// The real settings store: an INI file in the app data folder, readable by the
// user only. The auth token goes to a SecretVault (the keychain) when one is
// given and works, and to the file otherwise; callers see one key either way.
#include "platform/settings/SecretVault.h"
#include "platform/settings/SettingsStore.h"

#include <QSettings>
#include <memory>

namespace rummy {

class IniSettingsStore : public SettingsStore
{
public:
    // `vault` may be null: then every key lives in the file.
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
    bool usesVault() const { return m_vault != nullptr; }

private:
    void restrictFile() const;

    QString m_path;
    std::unique_ptr<QSettings> m_ini;
    std::unique_ptr<SecretVault> m_vault;
    // The vault's token, read once: it is asked for on every table event.
    mutable bool m_tokenCached = false;
    mutable std::optional<QString> m_token;
};

} // namespace rummy
