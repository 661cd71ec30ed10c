#pragma once
#include <QLoggingCategory>
// house.store: database opening, migrations and failed statements (never bound values).
Q_DECLARE_LOGGING_CATEGORY(lcHouseStore)
