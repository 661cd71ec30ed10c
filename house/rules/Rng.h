#pragma once
// The house's own generator (xoshiro256** seeded through splitmix64), so that a seed
// pins a deal on every platform and standard library.
#include <QList>
#include <QtGlobal>
#include <array>

namespace house {

class Rng {
public:
    explicit Rng(quint64 seed = 0);
    quint64 next();
    // Uniform in [0, bound); bound must be positive. Unbiased (rejection sampling).
    quint64 below(quint64 bound);
    // Fisher-Yates, drawing from this generator.
    template <typename T>
    void shuffle(QList<T>& items)
    {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            items.swapItemsAt(i, qsizetype(below(quint64(i) + 1)));
    }

    // The whole generator, to carry a game across a restart.
    std::array<quint64, 4> state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    void setState(const std::array<quint64, 4>& s)
    {
        for (int i = 0; i < 4; ++i) s_[i] = s[i];
    }

private:
    quint64 s_[4];
};

}  // namespace house
