/*
 * Defines the logging category that the other realtime code here logs to.
 */
#include "RealtimeLog.h"
Q_LOGGING_CATEGORY(lcHouseRealtime, "house.realtime")
