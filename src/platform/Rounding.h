#pragma once
// Rounding the way the motion rules expect: halves go to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
namespace rummy {

double roundHalfToEven(double value);
int roundHalfToEvenInt(double value);

} // namespace rummy
