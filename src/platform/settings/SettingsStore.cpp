/*
 * Keeps one process-wide pointer to the store in use and hands out an in-memory store while that
 * pointer is null.
 */
#include "platform/settings/SettingsStore.h"

#include "platform/Logging.h"
#include "platform/settings/MemorySettingsStore.h"

namespace rummy {
namespace {
SettingsStore* g_store = nullptr;
}

SettingsStore& SettingsStore::instance()
{
    if (!g_store) {
        static MemorySettingsStore fallback;
        static bool warned = false;
        if (!warned) {
            warned = true;
            qCWarning(lcPlatform) << "settings store used before one was set; values stay in memory";
        }
        return fallback;
    }
    return *g_store;
}

// The store is not owned, so it must outlive its use here. Null brings the in-memory store back,
// with the values it already held.
void SettingsStore::setInstance(SettingsStore* store)
{
    g_store = store;
}

} // namespace rummy
