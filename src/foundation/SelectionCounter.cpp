/*
 * Keeps a count in the settings store, reading it afresh for every change instead of holding a
 * copy here.
 */
#include "foundation/SelectionCounter.h"

#include "foundation/Constants.h"
#include "platform/settings/SettingsStore.h"

namespace rummy {

int SelectionCounter::Get()
{
    return SettingsStore::instance().getInt(Constants::KEYS::Selection_Counter, 0);
}

int SelectionCounter::Add(int delta)
{
    const int count = Get() + delta;
    // A stored 1 with delta -2 also ends here, returning 0 rather than -1.
    if (count <= 0) {
        Clear();
        return 0;
    }
    SettingsStore::instance().setInt(Constants::KEYS::Selection_Counter, count);
    return count;
}

void SelectionCounter::Clear()
{
    SettingsStore::instance().deleteKey(Constants::KEYS::Selection_Counter);
}

} // namespace rummy
