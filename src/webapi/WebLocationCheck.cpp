/*
 * Runs the location step by posting the token and both coordinates through APIManager on the frame
 * loop. Without a position source the coordinates are absent, the form is incomplete, and the
 * caller's callback runs at once instead of after a reply.
 */
#include "webapi/WebLocationCheck.h"

#include "foundation/StoredSettingsManager.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "webapi/APIManager.h"

namespace rummy {

WebLocationCheck::WebLocationCheck(APIManager& api, PositionSource* position)
    : m_api(api)
    , m_position(position)
{
    LocationCheck::setInstance(this);
}

WebLocationCheck::~WebLocationCheck()
{
    // Clears the global pointer only if it still points here, so a check installed later stays in
    // place.
    if (LocationCheck::instance() == this)
        LocationCheck::setInstance(nullptr);
}

bool WebLocationCheck::hasCoordinates() const
{
    return m_position && m_position->latitude() && m_position->longitude();
}

void WebLocationCheck::fetchLocation()
{
    if (m_position)
        m_position->fetchLocation();
    else
        qCWarning(lcWebApi) << "no location service to fetch the position";
}

void WebLocationCheck::postLocationCheck(std::function<void()> done)
{
    // The generic parameter lets one callback take both the reply and the dummy 0 below; `done` is
    // copied because the reply arrives after this call returned.
    auto finish = [done](const auto&) {
        if (done)
            done();
    };
    WebForm form{{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                 {QStringLiteral("latitude"), m_position ? m_position->latitude() : std::nullopt},
                 {QStringLiteral("longitude"), m_position ? m_position->longitude() : std::nullopt}};
    FrameLoop* loop = FrameLoop::instance();
    if (!form.isComplete() || !loop) {
        // Nothing can be checked; the realtime server still judges the join.
        qCInfo(lcWebApi) << "location check not sent: no value for" << form.firstAbsent();
        finish(0);
        return;
    }
    loop->start(m_api.CheckLocation(std::move(form), finish));
}

} // namespace rummy
