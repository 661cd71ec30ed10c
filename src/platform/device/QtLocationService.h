#pragma once
// The device's position through Qt Positioning, on every platform. Where the position
// comes from, in this order: a recorded NMEA log (`nmeaFile`, replayed by Qt's NMEA
// source), a fixed position (`latitude`/`longitude`: the local-play stand-in of
// client.ini), else the system's own source (the platform's on Android, GeoClue on a
// Linux desktop). A source that reports an error, or none on the system, fails the read.
// The runtime permission is the system's on Android; elsewhere the settings file's
// answers stand in for it (granted, denied, denied_dont_ask, or a list tried in turn).
#include "platform/device/LocationService.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace rummy {

class AndroidLocationPermission;

struct LocationConfig
{
    QStringList permissionAnswers{QStringLiteral("granted")}; // one per request; the last one repeats
    bool enabled = true;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString nmeaFile;
};

class QtLocationService final : public QObject, public LocationService
{
    Q_OBJECT

public:
    explicit QtLocationService(LocationConfig config, QObject* parent = nullptr);
    ~QtLocationService() override;

    bool asksPermission() const override { return true; }
    bool permissionGranted() const override;
    void requestPermission(std::function<void(Answer)> answer) override;
    bool serviceEnabled() const override { return m_config.enabled; }
    void start() override;
    void stop() override;
    Status status() const override { return m_status; }
    std::optional<PositionReading> lastReading() const override { return m_reading; }
    void openAppSettings() override;

    int settingsPageOpened() const { return m_settingsOpened; }

private:
    std::unique_ptr<QGeoPositionInfoSource> makeSource();
    void onPosition(const QGeoPositionInfo& info);

    LocationConfig m_config;
    int m_requests = 0;
    bool m_granted = false;
    Status m_status = Status::Stopped;
    std::optional<PositionReading> m_reading;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    int m_settingsOpened = 0;
#ifdef Q_OS_ANDROID
    std::unique_ptr<AndroidLocationPermission> m_android;
#endif
};

} // namespace rummy
