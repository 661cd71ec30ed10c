#pragma once
// A split offer between the deals of a Pool or Deals game.
#include "foundation/Record.h"

namespace rummy {

struct Splits
{
    QString auth_token;
    QString unique_name;
    QString score;
    double amount = 0;
    QString drop_possible;
    bool accepted = false;
    bool result_received = false;

    RUMMY_RECORD(Splits, auth_token, unique_name, score, amount, drop_possible, accepted, result_received)
    bool operator==(const Splits&) const = default;
};

struct SplitModel
{
    int time = 0;
    QList<Splits> splits;

    RUMMY_RECORD(SplitModel, time, splits)
    bool operator==(const SplitModel&) const = default;
};

} // namespace rummy
