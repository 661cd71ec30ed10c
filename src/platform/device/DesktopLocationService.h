#pragma once
// The location service of a desktop, from the settings file, so every branch
// of the permission flow and of the read can be reached: the permission answer
// (granted, denied, denied_dont_ask, or a list tried in turn), whether the
// service is on, and the position: fixed coordinates, or an NMEA log replayed
// through QNmeaPositionInfoSource.
#include "platform/device/LocationService.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QGeoPositionInfoSource;

namespace rummy {

struct DesktopLocationConfig
{
    QStringList permissionAnswers{QStringLiteral("granted")}; // one per request; the last one repeats
    bool enabled = true;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString nmeaFile;
};

class DesktopLocationService final : public QObject, public LocationService
{
    Q_OBJECT

public:
    explicit DesktopLocationService(DesktopLocationConfig config, QObject* parent = nullptr);
    ~DesktopLocationService() override;

    bool asksPermission() const override { return true; }
    bool permissionGranted() const override { return m_granted; }
    void requestPermission(std::function<void(Answer)> answer) override;
    bool serviceEnabled() const override { return m_config.enabled; }
    void start() override;
    void stop() override;
    Status status() const override { return m_status; }
    std::optional<PositionReading> lastReading() const override { return m_reading; }
    void openAppSettings() override;

    int settingsPageOpened() const { return m_settingsOpened; }

private:
    DesktopLocationConfig m_config;
    int m_requests = 0;
    bool m_granted = false;
    Status m_status = Status::Stopped;
    std::optional<PositionReading> m_reading;
    std::unique_ptr<QGeoPositionInfoSource> m_nmea;
    int m_settingsOpened = 0;
};

} // namespace rummy
