#pragma once
// The store's time source in Unix seconds; tests replace it to test expiry.
#include <QDateTime>
#include <functional>

namespace house {

using StoreClock = std::function<qint64()>;

inline StoreClock systemStoreClock()
{
    return [] { return QDateTime::currentSecsSinceEpoch(); };
}

}  // namespace house
