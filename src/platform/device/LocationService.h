#pragma once
// The device's location service and its runtime permission, as the location
// gate uses them: ask for the permission, read one position, open the app's
// settings page. QtLocationService is the desktop one.
#include <QDateTime>
#include <functional>
#include <optional>

namespace rummy {

struct PositionReading
{
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double horizontalAccuracy = 0;
    QDateTime timestamp;
};

class LocationService
{
public:
    enum class Answer { Granted, Denied, DeniedDontAskAgain };
    enum class Status { Stopped, Initializing, Running, Failed };

    virtual ~LocationService() = default;
    // Whether this platform asks the player for the permission at run time.
    virtual bool asksPermission() const = 0;
    virtual bool permissionGranted() const = 0;
    // The answer arrives later, never inside this call.
    virtual void requestPermission(std::function<void(Answer)> answer) = 0;
    // The player's switch for the whole location service.
    virtual bool serviceEnabled() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
    virtual std::optional<PositionReading> lastReading() const = 0;
    virtual void openAppSettings() = 0;
};

} // namespace rummy
