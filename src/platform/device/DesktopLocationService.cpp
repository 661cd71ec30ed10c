/*
 * Plays a phone's location service from configured values. Permission requests walk through a list
 * of answers, while start() takes fixed coordinates or replays an NMEA log. Callers poll status()
 * and lastReading(), which the replay's signal handlers update as positions arrive. start() itself
 * checks neither the permission nor the enabled flag.
 */
#include "platform/device/DesktopLocationService.h"

#include "platform/Logging.h"

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QTimer>

namespace rummy {

DesktopLocationService::DesktopLocationService(DesktopLocationConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
    // requestPermission() indexes the list up to its last entry, so it must not be empty.
    if (m_config.permissionAnswers.isEmpty())
        m_config.permissionAnswers << QStringLiteral("granted");
}

DesktopLocationService::~DesktopLocationService() = default;

void DesktopLocationService::requestPermission(std::function<void(Answer)> answer)
{
    const QStringList& answers = m_config.permissionAnswers;
    // With "denied, granted" the first request is denied, and the second and later ones are
    // granted.
    const QString text = answers.at(qMin(m_requests, int(answers.size()) - 1)).trimmed().toLower();
    ++m_requests;
    // Any text other than the two known words counts as denied for good.
    const Answer a = text == QLatin1String("granted")   ? Answer::Granted
                     : text == QLatin1String("denied") ? Answer::Denied
                                                        : Answer::DeniedDontAskAgain;
    // permissionGranted() changes at once, before the callback runs. The callback is dropped if
    // this object is destroyed first.
    m_granted = a == Answer::Granted;
    // A system dialog answers later, never inside the request.
    QTimer::singleShot(0, this, [answer = std::move(answer), a] { answer(a); });
}

void DesktopLocationService::start()
{
    // Fixed coordinates win over a log, but only when both are set; they give a reading
    // immediately.
    if (m_config.latitude && m_config.longitude) {
        m_reading = PositionReading{*m_config.latitude, *m_config.longitude, 0, 0, QDateTime::currentDateTimeUtc()};
        m_status = Status::Running;
        return;
    }
    if (m_config.nmeaFile.isEmpty()) {
        m_status = Status::Failed;
        return;
    }
    auto file = std::make_unique<QFile>(m_config.nmeaFile);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "cannot read the NMEA file" << m_config.nmeaFile;
        m_status = Status::Failed;
        return;
    }
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    // setDevice() does not take ownership, so the file is made a child of the source and goes when
    // the source does.
    source->setDevice(file.release());
    source->device()->setParent(source);
    // A repeated start() destroys the previous source here, along with its file and connections.
    m_nmea.reset(source);
    m_status = Status::Initializing;
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        const QGeoCoordinate c = info.coordinate();
        const double accuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                    ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                    : 0.0;
        m_reading = PositionReading{c.latitude(), c.longitude(), c.altitude(), accuracy, info.timestamp()};
        m_status = Status::Running;
    });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error) {
        // Once a position has arrived, a later error leaves the status and the last reading alone.
        if (m_status == Status::Initializing)
            m_status = Status::Failed;
    });
    source->startUpdates();
}

void DesktopLocationService::stop()
{
    if (m_nmea)
        m_nmea->stopUpdates();
    // A failure stays visible after stop(); the last reading is also kept.
    if (m_status != Status::Failed)
        m_status = Status::Stopped;
}

void DesktopLocationService::openAppSettings()
{
    ++m_settingsOpened;
    qCInfo(lcPlatform) << "the app's settings page would open here; a desktop has none";
}

} // namespace rummy
