#pragma once
// Balances of a user: amounts in rupees (doubles hold paise exactly), counts as integers.
#include "foundation/Record.h"

namespace rummy {

struct Wallet
{
    int chips = 0;
    int in_play_chips = 0;
    double cash_deposit = 0;
    double in_play_cash = 0;
    double total_bonus = 0;
    int coins = 0;
    double cash_withdrawal = 0;
    double cash = 0;

    RUMMY_RECORD(Wallet, chips, in_play_chips, cash_deposit, in_play_cash, total_bonus, coins, cash_withdrawal,
                 cash)
    bool operator==(const Wallet&) const = default;
};

} // namespace rummy
