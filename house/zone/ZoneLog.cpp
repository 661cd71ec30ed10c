/*
 * Defines the category behind the header's declaration, filterable through Qt logging rules.
 */
#include "ZoneLog.h"
Q_LOGGING_CATEGORY(lcHouseZone, "house.zone")
