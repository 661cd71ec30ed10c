#pragma once
// A place for secrets outside the settings file: the platform keychain. Keychains
// answer in their own time, so every operation answers later, from the event loop,
// never inside the call and never by spinning a loop of its own.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace rummy {

class SecretVault
{
public:
    // The answer of a read: the secret, or nullopt when none is stored under the key.
    // `usable` is false when the vault could not be read at all (no keychain, locked,
    // no answer in time): the caller then keeps its secrets elsewhere.
    struct ReadAnswer
    {
        std::optional<QString> value;
        bool usable = true;
    };

    virtual ~SecretVault() = default;
    virtual void read(const QString& key, std::function<void(ReadAnswer)> answered) = 0;
    // `stored` is false when the vault did not keep the value, a write that did not
    // finish in time included: the caller then falls back.
    virtual void write(const QString& key, const QString& value, std::function<void(bool stored)> answered) = 0;
    virtual void remove(const QString& key) = 0;
};

// The platform keychain when this build has one; null otherwise. Whether it works
// shows in the answer of the first read.
std::unique_ptr<SecretVault> makeKeychainVault(int timeoutMs = 3000);

} // namespace rummy
