#pragma once
// The user's account record; also the public record of each player at a table.
// Text flags ("0", "1", "Block") are compared as text, never parsed.
#include "foundation/Wallet.h"

namespace rummy {

struct UserModel
{
    QString mobile_number;
    QString unique_name;
    QString avatar_path;
    QString auth_token;
    QString player_status;
    int exisiting_user = 0;
    Wallet wallet;
    QString gender;
    QString email;
    QString first_name;
    QString last_name;
    QString is_username_updated_on_first_signup;
    QString mobile_verified;
    QString avatar_full_path;
    QString guest_player;
    QString refer_code;
    QString deposite_url;
    QString date_of_birth;
    // Seconds until the account's next free wheel spin, as the game server counts
    // them; -1 when the reply does not say.
    int next_free_spin_seconds = -1;
    // "1" on a sign-in with a temporary password: a new password is to be set first.
    QString password_reset;

    RUMMY_RECORD(UserModel, mobile_number, unique_name, avatar_path, auth_token, player_status, exisiting_user,
                 wallet, gender, email, first_name, last_name, is_username_updated_on_first_signup,
                 mobile_verified, avatar_full_path, guest_player, refer_code, deposite_url, date_of_birth,
                 next_free_spin_seconds, password_reset)
    bool operator==(const UserModel&) const = default;
};

} // namespace rummy
