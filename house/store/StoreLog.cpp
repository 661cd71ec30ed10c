/*
 * Defines the logging category that the store's code shares.
 */
#include "house/store/StoreLog.h"

Q_LOGGING_CATEGORY(lcHouseStore, "house.store")
