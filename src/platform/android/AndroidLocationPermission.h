#pragma once
// The Android pieces of the position: the fine-location runtime permission, asked
// through Qt's Android support (its answer told apart into granted, denied, and denied
// with "don't ask again"), and the app's system settings page. Built only for Android.
#include "platform/device/LocationService.h"

#include <QObject>
#include <functional>

namespace rummy {

class AndroidLocationPermission
{
public:
    static inline const QString permission = QStringLiteral("android.permission.ACCESS_FINE_LOCATION");

    bool granted() const;
    // The answer comes on `context`'s thread, after the system dialog.
    void request(QObject* context, std::function<void(LocationService::Answer)> answer);
    // The app-details settings page, where a refused permission can be turned on.
    static void openAppSettings();
};

} // namespace rummy
