#pragma once
// What a drop costs the own player right now: a first drop before the player has
// picked in this deal, a middle drop after, in points and, at a Points table, what
// those points are worth in chips or rupees. Read from the snapshot; the server
// charges it.
#include <QString>
#include <optional>

namespace rummy {

struct GameTableResponse;
struct PlayerModel;

struct DropCost
{
    bool middle = false;
    int points = 0;
    QString worth; // "₹10.00" or "20 chips"; empty where the points are not money (Pool)

    // Nothing when the own player cannot drop (no game, dropped, a Deals game).
    static std::optional<DropCost> of(const GameTableResponse& snapshot, const PlayerModel& own, bool pickedThisTurn);
    // "20 points (10 chips)", "40 points (₹20.00)", "20 points".
    QString text() const;
    // "First drop: 20 points (10 chips)" for the Drop button.
    QString buttonText() const;
    // "A middle drop costs 40 points (₹20.00)." for the confirmation.
    QString sentence() const;
    // "₹10.00" or "10 chips".
    static QString money(double value, bool cash);
};

} // namespace rummy
