/*
 * Keeps the process-wide location check as a plain pointer, without owning it.
 */
#include "session/LocationCheck.h"

namespace rummy {

namespace {
LocationCheck* g_check = nullptr;
}

LocationCheck* LocationCheck::instance() { return g_check; }
void LocationCheck::setInstance(LocationCheck* check) { g_check = check; }

}  // namespace rummy
