/*
 * Reads and writes the auth token and referral code through the shared SettingsStore. Both setters
 * use one helper that saves right after setting, and both getters use one that turns a missing or
 * empty text into nullopt.
 */
#include "foundation/StoredSettingsManager.h"

#include "foundation/Constants.h"
#include "platform/settings/SettingsStore.h"

namespace rummy {
namespace {

std::optional<QString> nonEmpty(const QString& key)
{
    auto value = SettingsStore::instance().getString(key);
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

void storeAndFlush(const QString& key, const QString& value)
{
    auto& store = SettingsStore::instance();
    store.setString(key, value);
    store.save();
}

} // namespace

// Storing an empty text acts as a logout: GetAuthToken then gives nullopt and IsLoggedIn turns
// false.
void StoredSettingsManager::SetAuthToken(const QString& auth_token)
{
    storeAndFlush(Constants::KEYS::auth_token, auth_token);
}

std::optional<QString> StoredSettingsManager::GetAuthToken()
{
    return nonEmpty(Constants::KEYS::auth_token);
}

void StoredSettingsManager::SetReferralCode(const QString& refer_code)
{
    storeAndFlush(Constants::KEYS::refer_code, refer_code);
}

std::optional<QString> StoredSettingsManager::GetReferralCode()
{
    return nonEmpty(Constants::KEYS::refer_code);
}

} // namespace rummy
