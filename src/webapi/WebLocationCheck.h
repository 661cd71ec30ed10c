#pragma once
// The location step of a cash join, done with the web API's location check.
// Installs itself as the process's LocationCheck while it lives.
#include "session/LocationCheck.h"
#include "webapi/PositionSource.h"

namespace rummy {

class APIManager;

class WebLocationCheck : public LocationCheck
{
public:
    WebLocationCheck(APIManager& api, PositionSource* position = nullptr);
    ~WebLocationCheck() override;
    WebLocationCheck(const WebLocationCheck&) = delete;
    WebLocationCheck& operator=(const WebLocationCheck&) = delete;

    void setPositionSource(PositionSource* position) { m_position = position; }

    bool hasCoordinates() const override;
    void fetchLocation() override;
    // `done` runs once, after the reply or the failure; the join goes on either way.
    void postLocationCheck(std::function<void()> done) override;

private:
    APIManager& m_api;
    PositionSource* m_position;
};

} // namespace rummy
