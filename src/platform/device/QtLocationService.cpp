/*
 * Reads a position from an NMEA file, a configured pair of coordinates or the system's source, and
 * leaves it with a status for the caller to poll. start() picks the origin; a source's readings
 * then arrive through onPosition(), which stores them and turns Initializing into Running. stop()
 * ends the updates but keeps the source and the last reading. Off Android, permission answers come
 * from the configuration.
 */
#include "platform/device/QtLocationService.h"

#include "platform/Logging.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QTimer>

#ifdef Q_OS_ANDROID
#include "platform/android/AndroidLocationPermission.h"
#endif

namespace rummy {

QtLocationService::QtLocationService(LocationConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
    // requestPermission() indexes this list up to size - 1, so an empty list would give index -1;
    // one entry keeps the index valid.
    if (m_config.permissionAnswers.isEmpty())
        m_config.permissionAnswers << QStringLiteral("granted");
#ifdef Q_OS_ANDROID
    m_android = std::make_unique<AndroidLocationPermission>();
#endif
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs for
// deleting them.
QtLocationService::~QtLocationService() = default;

bool QtLocationService::permissionGranted() const
{
#ifdef Q_OS_ANDROID
    return m_android->granted();
#else
    return m_granted;
#endif
}

void QtLocationService::requestPermission(std::function<void(Answer)> answer)
{
#ifdef Q_OS_ANDROID
    m_android->request(this, std::move(answer));
#else
    const QStringList& answers = m_config.permissionAnswers;
    // The count of earlier requests picks the entry, held at the last one: with "denied, granted"
    // the indexes run 0, 1, 1, so the answers are denied, granted, granted.
    const QString text = answers.at(qMin(m_requests, int(answers.size()) - 1)).trimmed().toLower();
    ++m_requests;
    // Any word other than the two tested, a misspelt one included, reads as DeniedDontAskAgain.
    const Answer a = text == QLatin1String("granted")   ? Answer::Granted
                     : text == QLatin1String("denied") ? Answer::Denied
                                                        : Answer::DeniedDontAskAgain;
    // Set before the answer is delivered, so permissionGranted() already agrees with it when the
    // callback runs.
    m_granted = a == Answer::Granted;
    // A system dialog answers later, never inside the request.
    QTimer::singleShot(0, this, [answer = std::move(answer), a] { answer(a); });
#endif
}

std::unique_ptr<QGeoPositionInfoSource> QtLocationService::makeSource()
{
    if (!m_config.nmeaFile.isEmpty()) {
        auto file = std::make_unique<QFile>(m_config.nmeaFile);
        if (!file->open(QIODevice::ReadOnly)) {
            qCWarning(lcPlatform) << "cannot read the NMEA file" << m_config.nmeaFile;
            return nullptr;
        }
        auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        // The source becomes the file's parent before release() gives up ownership, so the file
        // stays open while it is replayed and is deleted with the source.
        file->setParent(source.get());
        source->setDevice(file.release());
        return source;
    }
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        qCWarning(lcPlatform) << "no position source on this system; available:"
                              << QGeoPositionInfoSource::availableSources();
    return source;
}

void QtLocationService::start()
{
    // Both coordinates are needed; with only one set, the system's source is used. Altitude and
    // accuracy are 0 here, and the time is that of this call.
    if (m_config.nmeaFile.isEmpty() && m_config.latitude && m_config.longitude) {
        m_reading = PositionReading{*m_config.latitude, *m_config.longitude, 0, 0, QDateTime::currentDateTimeUtc()};
        m_status = Status::Running;
        return;
    }
    // A source made earlier is reused after stop(); when none could be made, the next start()
    // tries again.
    if (!m_source)
        m_source = makeSource();
    if (!m_source) {
        m_status = Status::Failed;
        return;
    }
    m_status = Status::Initializing;
    connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, this, &QtLocationService::onPosition,
            Qt::UniqueConnection);
    connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                qCWarning(lcPlatform) << "the position source failed:" << error;
                // Only an error before the first reading fails the start. Once Running, the status
                // and the last reading stay as they are.
                if (m_status == Status::Initializing)
                    m_status = Status::Failed;
            }, Qt::UniqueConnection);
    m_source->startUpdates();
}

void QtLocationService::onPosition(const QGeoPositionInfo& info)
{
    if (!info.isValid())
        return;
    const QGeoCoordinate c = info.coordinate();
    // A source that gives no accuracy is stored as 0, so 0 can mean unknown and not exact.
    const double accuracy =
        info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy) ? info.attribute(QGeoPositionInfo::HorizontalAccuracy) : 0.0;
    m_reading = PositionReading{c.latitude(), c.longitude(), c.altitude(), accuracy, info.timestamp()};
    m_status = Status::Running;
}

void QtLocationService::stop()
{
    if (m_source)
        m_source->stopUpdates();
    // Failed outlives stop(), so a caller that stops first can still see why no reading came.
    if (m_status != Status::Failed)
        m_status = Status::Stopped;
}

void QtLocationService::openAppSettings()
{
    ++m_settingsOpened;
#ifdef Q_OS_ANDROID
    AndroidLocationPermission::openAppSettings();
#else
    qCInfo(lcPlatform) << "a desktop has no settings page for the app's location permission";
#endif
}

} // namespace rummy
