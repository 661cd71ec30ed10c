#pragma once
// The location step before a cash join. The web API side implements it (the
// location check call of the web API with "auth_token", "latitude" and
// "longitude", under the loader "validating"); the session only asks.
#include <functional>

namespace rummy {

class LocationCheck {
public:
    virtual ~LocationCheck() = default;

    // The location service holds both a latitude and a longitude.
    virtual bool hasCoordinates() const = 0;
    // Asks the location service to fetch the position (the player presses Play again).
    virtual void fetchLocation() = 0;
    // Posts the check; `done` runs once when the reply arrives, whatever its
    // status, or when the call fails.
    virtual void postLocationCheck(std::function<void()> done) = 0;

    // The one of this process; nullptr until the web API layer sets it (a cash
    // join then asks for the location and stops).
    static LocationCheck* instance();
    static void setInstance(LocationCheck* check);
};

}  // namespace rummy
