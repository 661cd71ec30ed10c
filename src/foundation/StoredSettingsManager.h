#pragma once
// The two stored keys that hold account data, the auth token and the referral
// code. Both writes are flushed at once. An empty stored text counts as none.
#include <QString>
#include <optional>

namespace rummy {

class StoredSettingsManager
{
public:
    static void SetAuthToken(const QString& auth_token);
    static std::optional<QString> GetAuthToken();
    static void SetReferralCode(const QString& refer_code);
    static std::optional<QString> GetReferralCode();

    // The client counts as logged in when a non-empty token is stored.
    static bool IsLoggedIn() { return GetAuthToken().has_value(); }
};

} // namespace rummy
