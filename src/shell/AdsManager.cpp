/*
 * Fetches the ad list, downloads the pictures one after another into the picture cache and
 * advances the strip from a frame-loop duty. fetch() fills m_paths and m_links from the reply, and
 * copies a pair to m_loaded and m_loadedLinks only once its picture has arrived. The slide count
 * and the tap index therefore refer to the loaded pairs, not to the reply. The duty captures this,
 * so the destructor has to remove it.
 */
#include "shell/AdsManager.h"

#include "platform/Logging.h"
#include "platform/device/Device.h"
#include "platform/http/QtHttpClient.h"
#include "shell/AdModel.h"
#include "shell/PictureCache.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {
// Where one banner's download lands: the picture cache, under its address.
class Banner : public ImageElement
{
public:
    Banner(PictureCache& cache, QString address) : m_cache(cache), m_address(std::move(address)) {}
    void setPicture(const QImage& picture) override
    {
        m_cache.put(m_address, picture);
        // fetch() reads this after the awaited download to tell a delivered picture from a failed
        // one.
        arrived = true;
    }
    bool arrived = false;

private:
    PictureCache& m_cache;
    QString m_address;
};
} // namespace

AdsManager::AdsManager(FrameLoop& loop, APIManager& api, PictureCache& pictures, Device* device, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_api(api)
    , m_pictures(pictures)
    , m_device(device)
{
    m_scrollTimer = AutoScrollTimeGap;
    m_lastTick = m_loop.timeSinceStart();
    m_duty = m_loop.addDuty([this](double dt) { tick(dt); });
}

AdsManager::~AdsManager() { m_loop.removeDuty(m_duty); }

QStringList AdsManager::banners() const
{
    QStringList list;
    for (const QString& address : m_loaded)
        list << m_pictures.source(address);
    return list;
}

void AdsManager::Start() { m_fetch = m_loop.start(fetch()); }

Task AdsManager::fetch()
{
    const auto request = ApiRequest::post(API::ADS_IMAGES, {{QStringLiteral("display_in"), QStringLiteral("Mobile App")}});
    if (!request)
        co_return;
    const HttpReply http = co_await ApiRequest::send(*request);
    const auto reply = WebReply<QList<AdModel>>::read(http, API::ADS_IMAGES);
    if (!reply.isValid() || !reply.hasData()) {
        qCDebug(lcShell) << "no ads:" << reply.http.error << reply.message();
        // A valid reply without data still counts as answered, a failed call does not. Banners
        // from an earlier fetch stay in either case.
        m_answered = reply.isValid();
        emit bannersChanged();
        co_return;
    }
    m_answered = true;
    m_paths.clear();
    m_links.clear();
    for (const AdModel& ad : reply.data()) {
        m_paths << ad.image;
        m_links << ad.link;
    }
    m_loaded.clear();
    m_loadedLinks.clear();
    emit bannersChanged();
    for (int i = 0; i < m_paths.size(); ++i) {
        Banner banner(m_pictures, m_paths[i]);
        co_await m_api.SetImages(&banner, m_paths[i]);
        if (banner.arrived) {
            m_loaded << m_paths[i];
            // Both lists grow together, so one index names the same banner in each. If the second
            // of three downloads fails, index 1 holds the third ad's picture and link.
            m_loadedLinks << m_links[i];
            emit bannersChanged();
        }
        co_await seconds(0.2);
    }
}

void AdsManager::tick(double)
{
    // The time between steps, not the time step: the loop sleeps between slides.
    const double now = m_loop.timeSinceStart();
    const double elapsed = std::max(0.0, now - m_lastTick);
    m_lastTick = now;
    // m_lastTick has already moved on, so time spent stopped or with fewer than two banners is not
    // charged to the next slide.
    if (m_loaded.size() < 2 || !m_running)
        return;
    m_scrollTimer -= elapsed;
    if (m_scrollTimer < 0) {
        MovetoNextSlide();
        m_scrollTimer = AutoScrollTimeGap;
    }
    // The extra millisecond carries the wake past the strict test above: with 1.5 s left, waking
    // 1.501 s later leaves -0.001, which is below zero.
    m_loop.wakeAt(now + m_scrollTimer + 0.001);
}

void AdsManager::MovetoNextSlide()
{
    if (m_loaded.isEmpty())
        return;
    m_current = (m_current + 1) % int(m_loaded.size());
    emit currentChanged();
}

void AdsManager::openBanner(int index)
{
    // value() gives an empty string for an index out of range, so the check below ends the call.
    const QUrl link(m_loadedLinks.value(index));
    // Only web pages leave the app from a banner.
    if (link.isEmpty() || !QtHttpClient::isAllowedAddress(link) || !m_device)
        return;
    m_device->openInBrowser(link);
}

} // namespace rummy
