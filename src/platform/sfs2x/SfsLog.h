#pragma once
// The wire layer also serves the house server, which links no client library,
// so it defines its own handle on the "rummy.sfs2x" category. Debug lines name
// commands and sizes only, never parameter values.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSfsWire)
