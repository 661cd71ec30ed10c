#pragma once
// The stored "Selection_Counter": how many cards of the own hand are selected.
// It never stays at 0 or below: reaching that deletes the key, and a missing
// key reads as 0. Not flushed at once; the store saves it on its own.
namespace rummy {

class SelectionCounter
{
public:
    static int Get();
    // Adds +1 (select) or -1 (deselect); returns the new count.
    static int Add(int delta);
    static void Clear();
};

} // namespace rummy
