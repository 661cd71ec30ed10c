#pragma once
// The device position for cash joins. At launch it asks for the location
// permission (an alert nags when it is refused) and reads the position once;
// a cash join that finds no position asks again. The position is kept as two
// decimal texts until the app ends. A read a cash join is waiting for never fails
// silently: a source that is off, fails or has no fix within ten seconds ends it
// with the location alert, whose OK tries again.
#include "platform/FrameLoop.h"
#include "platform/device/LocationService.h"
#include "webapi/PositionSource.h"

#include <QObject>

namespace rummy {

class LocationManager : public QObject, public PositionSource
{
    Q_OBJECT

public:
    static constexpr int tries = 10; // seconds the source has for its first fix
    static inline const QString permission = QStringLiteral("android.permission.ACCESS_FINE_LOCATION");
    static inline const QString askText =
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "For playing the Rummy games, You need to allow your location"));

    LocationManager(FrameLoop& loop, LocationService& service, QObject* parent = nullptr);
    ~LocationManager() override;
    static LocationManager* instance();

    QString latitude_;
    QString longitude_;

    void CheckForLocation();
    void AskForPermissionInAndroid();
    void PermissionCallbacks_PermissionGranted(const QString& permissionName);
    void PermissionCallbacks_PermissionDenied(const QString& permissionName);
    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const QString& permissionName);
    void LocationFetchingStart();
    bool reading() const { return m_read.running(); }

    // ---- PositionSource ----
    std::optional<QString> latitude() const override;
    std::optional<QString> longitude() const override;
    void fetchLocation() override;

private:
    static Task read(LocationManager* self);
    void readFailed(const char* why);

    FrameLoop& m_loop;
    LocationService& m_service;
    ScopedTask m_read;
    bool m_joinWaiting = false; // a cash join asked for this read
    FrameLoop::DutyId m_firstFrame = 0;
};

} // namespace rummy
