#include "table/DropCost.h"

#include "foundation/Constants.h"
#include "table/GameTableResponse.h"
#include "foundation/Formatter.h"

namespace rummy {

namespace C = Constants;

QString DropCost::money(double value, bool cash)
{
    return Formatter::amount(value, cash);
}

std::optional<DropCost> DropCost::of(const GameTableResponse& snapshot, const PlayerModel& own, bool pickedThisTurn)
{
    const GameListModel& game = snapshot.gameModel;
    if (game.game_sub_type == C::GAME_SUB_TYPE::DEALS || own.playerEnum == C::PLAYER_ENUM::DROP
        || own.playerEnum == C::PLAYER_ENUM::MIDDLE_DROP || own.playerEnum == C::PLAYER_ENUM::WRONG_SHOW)
        return std::nullopt;
    DropCost cost;
    // A player who has picked in this deal drops in the middle.
    cost.middle = own.turnCounter > 0 || pickedThisTurn;
    cost.points = cost.middle ? game.middle_drop : game.drop;
    if (game.game_sub_type == C::GAME_SUB_TYPE::POINT)
        cost.worth = money(cost.points * game.point_value, game.game_type == C::GAME_TYPE::CASH);
    return cost;
}

QString DropCost::text() const
{
    const QString points = QStringLiteral("%1 points").arg(this->points);
    return worth.isEmpty() ? points : points + QStringLiteral(" (") + worth + QLatin1Char(')');
}

QString DropCost::buttonText() const
{
    return (middle ? QStringLiteral("Middle drop: ") : QStringLiteral("First drop: ")) + text();
}

QString DropCost::sentence() const
{
    return (middle ? QStringLiteral("A middle drop costs ") : QStringLiteral("A first drop costs ")) + text()
        + QLatin1Char('.');
}

} // namespace rummy
