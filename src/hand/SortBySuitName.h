#pragma once
// The comparers of a sort: by rank (Card::CompareTo) and by suit sort key.
namespace rummy {

class Card;

class SortBySuitName
{
public:
    // The sort keys compared as text ("A" before "E"); 0 when either card has none.
    static int Compare(const Card& x, const Card& y);
};

} // namespace rummy
