#pragma once
// Every seat of the table in the server's seat order.
#include "table/ChairModel.h"

namespace rummy {

struct ChairListModel
{
    QList<ChairModel> chairModels;

    RUMMY_RECORD(ChairListModel, chairModels)
    bool operator==(const ChairListModel&) const = default;
};

} // namespace rummy
