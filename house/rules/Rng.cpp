/*
 * Expands one 64-bit seed into four state words and steps them with xors, shifts and rotations, so
 * the same seed and call order repeat the same numbers.
 */
#include "house/rules/Rng.h"

namespace house {

namespace {
quint64 splitmix(quint64& x)
{
    quint64 z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Rng::Rng(quint64 seed)
{
    for (quint64& s : s_)
        s = splitmix(seed);
}

quint64 Rng::next()
{
    const quint64 result = rotl(s_[1] * 5, 7) * 9;
    const quint64 t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

quint64 Rng::below(quint64 bound)
{
    // Reject the top partial range so every value is equally likely.
    const quint64 limit = ~quint64(0) - (~quint64(0) % bound);
    // For a bound of 10 the maximum leaves remainder 5, so the five highest multiples-breaking
    // values and the limit itself are drawn again.
    quint64 x;
    do {
        x = next();
    } while (x >= limit);
    return x % bound;
}

}  // namespace house
