/*
 * Turns the textual entry fee into a rounded number, using Money for both steps.
 */
#include "foundation/GameListModel.h"

#include "foundation/Money.h"

namespace rummy {

std::optional<double> GameListModel::getEntryFeesInNumericFormat() const
{
    const auto fee = Money::parse(entry_fee);
    if (!fee)
        return std::nullopt;
    return Money::roundHalfEven(*fee, 2);
}

} // namespace rummy
