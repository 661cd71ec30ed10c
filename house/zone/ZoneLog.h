#pragma once
#include <QLoggingCategory>
// house.zone: tables, commands and settlements. Tokens are never logged.
Q_DECLARE_LOGGING_CATEGORY(lcHouseZone)
