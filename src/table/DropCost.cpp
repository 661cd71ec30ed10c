/*
 * Works out the price of dropping from the table snapshot and words it for the screen. The static
 * of() fills the cost or returns nothing, and buttonText() and sentence() both wrap the phrase
 * that text() builds.
 */
#include "table/DropCost.h"

#include "foundation/Constants.h"
#include "table/GameTableResponse.h"
#include "foundation/Formatter.h"

#include <QCoreApplication>

namespace rummy {

namespace C = Constants;

QString DropCost::money(double value, bool cash)
{
    return Formatter::amount(value, cash);
}

std::optional<DropCost> DropCost::of(const GameTableResponse& snapshot, const PlayerModel& own, bool pickedThisTurn)
{
    const GameListModel& game = snapshot.gameModel;
    // Deals games have no drop cost, and a player who has already dropped or made a wrong show has
    // none left to pay.
    if (game.game_sub_type == C::GAME_SUB_TYPE::DEALS || own.playerEnum == C::PLAYER_ENUM::DROP
        || own.playerEnum == C::PLAYER_ENUM::MIDDLE_DROP || own.playerEnum == C::PLAYER_ENUM::WRONG_SHOW)
        return std::nullopt;
    DropCost cost;
    // A player who has picked in this deal drops in the middle.
    cost.middle = own.turnCounter > 0 || pickedThisTurn;
    cost.points = cost.middle ? game.middle_drop : game.drop;
    // For example 40 points at a point value of 0.5 are worth 20; other game types leave worth
    // empty, and text() then omits the brackets.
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
    // The pattern is translated before the cost is filled in, so the lookup key stays fixed.
    return (middle ? QCoreApplication::translate("Texts", "Middle drop: %1") : QCoreApplication::translate("Texts", "First drop: %1")).arg(text());
}

QString DropCost::sentence() const
{
    return (middle ? QCoreApplication::translate("Texts", "A middle drop costs %1.") : QCoreApplication::translate("Texts", "A first drop costs %1.")).arg(text());
}

} // namespace rummy
