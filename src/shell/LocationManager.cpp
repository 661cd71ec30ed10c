/*
 * Gets the position in two stages, permission and then a timed read, both entered through
 * CheckForLocation() from the first frame or from fetchLocation(). Where the service asks for
 * permission, its answer leads to the read or to an alert. The read is a coroutine on the frame
 * loop that fills the two texts or ends in readFailed(). m_joinWaiting decides whether a failure
 * is shown to the player or only logged.
 */
#include "shell/LocationManager.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"

#include <QPointer>

namespace rummy {

namespace {
LocationManager* g_instance = nullptr;
using Status = LocationService::Status;
} // namespace

LocationManager::LocationManager(FrameLoop& loop, LocationService& service, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_service(service)
{
    // The later manager registers no first-frame duty, so it starts no check of its own and
    // instance() keeps returning the first.
    if (g_instance) {
        qCWarning(lcShell) << "a second location manager gives way to the first";
        return;
    }
    g_instance = this;
    // The first frame of the manager starts the check.
    m_firstFrame = m_loop.addDuty([this](double) {
        // Removing the duty on its first call makes the check run once; the zeroed id tells the
        // destructor that nothing is left to remove.
        m_loop.removeDuty(m_firstFrame);
        m_firstFrame = 0;
        CheckForLocation();
    });
}

LocationManager::~LocationManager()
{
    if (m_firstFrame)
        m_loop.removeDuty(m_firstFrame);
    if (g_instance == this)
        g_instance = nullptr;
}

LocationManager* LocationManager::instance()
{
    return g_instance;
}

std::optional<QString> LocationManager::latitude() const
{
    return latitude_.isEmpty() ? std::nullopt : std::optional<QString>(latitude_);
}

std::optional<QString> LocationManager::longitude() const
{
    return longitude_.isEmpty() ? std::nullopt : std::optional<QString>(longitude_);
}

void LocationManager::fetchLocation()
{
    // Set before the check, because a read already running is not started twice: that read then
    // reports its failure to the waiting join as well.
    m_joinWaiting = true;
    CheckForLocation();
}

void LocationManager::readFailed(const char* why)
{
    qCDebug(lcShell) << why;
    // Taking and clearing the flag in one step gives one alert per request; a failed read at
    // launch stops here.
    if (!std::exchange(m_joinWaiting, false))
        return;
    // The alert may outlive the manager, so its OK button goes through a guarded pointer.
    QPointer<LocationManager> self(this);
    UiServices::instance()->showAlert(askText, [self] { if (self) self->fetchLocation(); }, QStringLiteral("OK"), [] {},
                                      QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Cancel")));
}

void LocationManager::CheckForLocation()
{
    if (m_service.asksPermission())
        AskForPermissionInAndroid();
    else
        LocationFetchingStart();
}

void LocationManager::AskForPermissionInAndroid()
{
    if (m_service.permissionGranted()) {
        LocationFetchingStart();
        return;
    }
    QPointer<LocationManager> self(this);
    m_service.requestPermission([self](LocationService::Answer answer) {
        if (!self)
            return;
        switch (answer) {
        case LocationService::Answer::Granted: self->PermissionCallbacks_PermissionGranted(permission); break;
        case LocationService::Answer::Denied: self->PermissionCallbacks_PermissionDenied(permission); break;
        case LocationService::Answer::DeniedDontAskAgain:
            self->PermissionCallbacks_PermissionDeniedAndDontAskAgain(permission);
            break;
        }
    });
}

void LocationManager::PermissionCallbacks_PermissionGranted(const QString& permissionName)
{
    qCDebug(lcShell).noquote() << permissionName << "granted";
    // Goes back through the permission test, which now passes on to the read.
    AskForPermissionInAndroid();
}

void LocationManager::PermissionCallbacks_PermissionDenied(const QString& permissionName)
{
    qCDebug(lcShell).noquote() << permissionName << "denied";
    UiServices::instance()->showAlert(askText, [this] { AskForPermissionInAndroid(); }, QStringLiteral("OK"),
                                      [] {}, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Cancel")));
}

void LocationManager::PermissionCallbacks_PermissionDeniedAndDontAskAgain(const QString& permissionName)
{
    qCDebug(lcShell).noquote() << permissionName << "denied, do not ask again";
    // Asking again would bring up no prompt, so OK opens the app settings instead.
    UiServices::instance()->showAlert(askText, [this] { m_service.openAppSettings(); }, QStringLiteral("OK"), [] {},
                                      QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Cancel")));
}

void LocationManager::LocationFetchingStart()
{
    if (m_read.running())
        return; // one read at a time; it ends in at most about 23 s
    m_read = m_loop.start(read(this));
}

Task LocationManager::read(LocationManager* self)
{
    LocationService& service = self->m_service;
    qCDebug(lcShell) << "Location Manager Started";
    co_await seconds(3);
    if (!service.serviceEnabled()) {
        self->readFailed("Location Not Enable");
        co_return;
    }
    service.start();
    int left = tries;
    // Polls once a second and stops as soon as the status leaves Initializing, or after `tries`
    // rounds.
    while (service.status() == Status::Initializing && left > 0) {
        co_await seconds(1);
        --left;
    }
    if (left <= 0) {
        self->readFailed("Timed out");
        co_return;
    }
    const auto reading = service.lastReading();
    // A status other than Failed is not enough: without a reading there is nothing to store. Texts
    // from an earlier read stay in place.
    if (service.status() == Status::Failed || !reading) {
        self->readFailed("Unable to determine device location");
        co_return;
    }
    self->m_joinWaiting = false;
    qCDebug(lcShell).noquote() << "Location: " << reading->latitude << reading->longitude << reading->altitude
                               << reading->horizontalAccuracy << reading->timestamp.toString(Qt::ISODate);
    // Stored as text with six decimals, so 12.5 becomes "12.500000"; an empty text means no
    // position yet, which latitude() and longitude() return as nullopt.
    self->latitude_ = QString::number(float(reading->latitude), 'f', 6);
    self->longitude_ = QString::number(float(reading->longitude), 'f', 6);
    service.stop();
}

} // namespace rummy
