/*
 * Defines the house.web logging category that the web code writes under.
 */
#include "house/web/WebLog.h"

Q_LOGGING_CATEGORY(lcHouseWeb, "house.web")
