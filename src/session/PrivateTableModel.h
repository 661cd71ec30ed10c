#pragma once
// Reply data of "CREATE_PRIVATE_TABLE"; the same record carries "COINS_VALUE".
#include "foundation/Record.h"

namespace rummy {

struct PrivateTableModel {
    QString privateTableId;  // the new table's id, also the code players type to join
    QString userAuthToken;   // the host's auth token
    QString COIN_PRICE;      // filled in the coin-value reply only

    RUMMY_RECORD(PrivateTableModel, privateTableId, userAuthToken, COIN_PRICE)
    bool operator==(const PrivateTableModel&) const = default;
};

}  // namespace rummy
