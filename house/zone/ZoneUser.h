#pragma once
// A user as the zone knows it: the record sent to the client and the wallet in units.
#include "house/zone/WireRecords.h"

namespace house {

struct ZoneUser {
    qint64 userId = 0;       // 0 for a bot
    WireUser record;         // auth_token is the real token (bots: an internal id)
    qint64 cashPaise = 0;
    qint64 chips = 0;
    qint64 coins = 0;
    bool bot = false;

    qint64 balance(bool cash) const { return cash ? cashPaise : chips; }
};

}  // namespace house
