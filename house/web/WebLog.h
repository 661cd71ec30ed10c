#pragma once
#include <QLoggingCategory>
// house.web: requests (method, path, outcome). Field names only: never a password, OTP,
// token or ID token value.
Q_DECLARE_LOGGING_CATEGORY(lcHouseWeb)
