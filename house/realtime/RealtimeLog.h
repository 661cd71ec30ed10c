#pragma once
#include <QLoggingCategory>
// house.realtime: connections and frames. Tokens and passwords are never logged.
Q_DECLARE_LOGGING_CATEGORY(lcHouseRealtime)
