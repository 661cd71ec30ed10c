#pragma once
// A place for secrets outside the settings file: the platform keychain.
#include <QString>
#include <memory>
#include <optional>

namespace rummy {

class SecretVault
{
public:
    virtual ~SecretVault() = default;
    // nullopt when no secret is stored under the key.
    virtual std::optional<QString> read(const QString& key) = 0;
    // false when the vault could not keep it (the caller then falls back).
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

// The platform keychain when this build has one and it answers; null otherwise.
std::unique_ptr<SecretVault> makeKeychainVault();

} // namespace rummy
