/*
 * Rounds to the nearest whole number with ties going to the even one, as a double or as an int
 * held within range.
 */
#include "platform/Rounding.h"

#include <cmath>
#include <limits>

namespace rummy {

double roundHalfToEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5)
        return down;
    if (fraction > 0.5)
        return down + 1.0;
    // Only exact ties get here: 2.5 has the even floor 2 and stays, while -2.5 has the odd floor
    // -3 and goes up to -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

int roundHalfToEvenInt(double value)
{
    const double r = roundHalfToEven(value);
    if (std::isnan(r))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Limited before the cast, because converting an out-of-range double to int is undefined; 3e9
    // becomes 2147483647.
    return static_cast<int>(r < lo ? lo : (r > hi ? hi : r));
}

} // namespace rummy
