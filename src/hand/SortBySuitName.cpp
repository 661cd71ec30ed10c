/*
 * Compares two cards' suit sort keys in three ways, giving -1, 0 or 1 for less, equal or greater.
 */
#include "hand/SortBySuitName.h"

#include "hand/Card.h"

namespace rummy {

int SortBySuitName::Compare(const Card& x, const Card& y)
{
    const QString& a = x.cardModel.suitReArrange;
    const QString& b = y.cardModel.suitReArrange;
    if (a.isEmpty() || b.isEmpty())
        return 0;
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace rummy
