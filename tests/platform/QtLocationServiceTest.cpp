// The position through Qt Positioning: a recorded NMEA log replayed by Qt's NMEA
// source, the fixed stand-in position, and the failures a read must report rather
// than wait on (a log that cannot be read, a source that reports an error).
#include "platform/device/QtLocationService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Two fixes over Bengaluru, a second apart.
const char* kWalk =
    "$GPGGA,101500.00,1258.2960,N,07735.6740,E,1,08,0.9,920.0,M,-86.0,M,,*40\r\n"
    "$GPRMC,101500.00,A,1258.2960,N,07735.6740,E,0.0,0.0,040127,,,A*5B\r\n"
    "$GPGGA,101501.00,1258.2970,N,07735.6750,E,1,08,0.9,921.0,M,-86.0,M,,*40\r\n"
    "$GPRMC,101501.00,A,1258.2970,N,07735.6750,E,0.0,0.0,040127,,,A*5A\r\n";

// Runs the event loop by hand until done() holds or ms passes, since replayed fixes and permission
// answers arrive as events. done() is called repeatedly, so it must have no side effects, and once
// more at the end, so a condition met just at the deadline still counts.
bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// The file is closed, and so flushed, as f leaves scope. dir deletes its contents when destroyed,
// so it must outlive the service that reads the returned path.
QString writeFile(QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

TEST(QtLocationService, ARecordedLogIsReplayedByQtsNmeaSource)
{
    QTemporaryDir dir;
    LocationConfig config;
    config.nmeaFile = writeFile(dir, "walk.nmea", kWalk);
    config.latitude = 1.0; // a log, when given, is the source
    config.longitude = 2.0;
    QtLocationService service(config);
    service.start();
    EXPECT_NE(service.status(), LocationService::Status::Failed);
    ASSERT_TRUE(waitFor([&] { return service.status() == LocationService::Status::Running; }));
    ASSERT_TRUE(service.lastReading());
    // 1258.2960 N is 12 degrees plus 58.2960 / 60, or 12.97160, and 07735.6740 E is 77 plus
    // 35.6740 / 60, or 77.59457. The second fix differs by less than 2e-5 degrees, so either one
    // passes.
    EXPECT_NEAR(service.lastReading()->latitude, 12.97160, 1e-4);
    EXPECT_NEAR(service.lastReading()->longitude, 77.59457, 1e-4);
    service.stop();
    EXPECT_EQ(service.status(), LocationService::Status::Stopped);
}

TEST(QtLocationService, TheFixedPositionStandsInAtOnce)
{
    LocationConfig config;
    config.latitude = 19.076;
    config.longitude = 72.8777;
    QtLocationService service(config);
    service.start();
    // No events are processed first: start() itself must set the reading.
    EXPECT_EQ(service.status(), LocationService::Status::Running);
    EXPECT_DOUBLE_EQ(service.lastReading()->latitude, 19.076);
}

TEST(QtLocationService, ALogThatCannotBeReadFailsTheRead)
{
    LocationConfig config;
    config.nmeaFile = QStringLiteral("/nonexistent/walk.nmea");
    QtLocationService service(config);
    service.start();
    // Reported by the time start() returns, with no wait for events.
    EXPECT_EQ(service.status(), LocationService::Status::Failed);
    EXPECT_FALSE(service.lastReading());
}

TEST(QtLocationService, ALogWithNoFixNeverReportsAPosition)
{
    QTemporaryDir dir;
    LocationConfig config;
    // Sentences without a valid fix (status V, quality 0): the source gives nothing.
    config.nmeaFile = writeFile(dir, "nofix.nmea",
                                "$GPRMC,101500.00,V,,,,,,,040127,,,N*78\r\n"
                                "$GPGGA,101500.00,,,,,0,00,99.9,,,,,,*5A\r\n");
    QtLocationService service(config);
    service.start();
    // The result is not checked: leaving Initializing early and staying there for 1.5 s are both
    // accepted, as long as no position is reported.
    waitFor([&] { return service.status() != LocationService::Status::Initializing; }, 1500);
    EXPECT_NE(service.status(), LocationService::Status::Running);
    EXPECT_FALSE(service.lastReading()) << "the gate then times out and tells the player";
}

TEST(QtLocationService, DesktopPermissionAnswersAreTakenInTurn)
{
    LocationConfig config;
    // One answer is used up by each request, in list order.
    config.permissionAnswers = {QStringLiteral("denied"), QStringLiteral("granted")};
    QtLocationService service(config);
    QList<LocationService::Answer> answers;
    service.requestPermission([&](LocationService::Answer a) { answers << a; });
    EXPECT_TRUE(answers.isEmpty()) << "the answer comes later, never inside the request";
    // The second request waits for the first answer, so the order in the list is fixed and no
    // callback that refers to answers is left pending when the test ends.
    ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
    // Follows the latest answer: false after denied, true after granted.
    EXPECT_FALSE(service.permissionGranted());
    service.requestPermission([&](LocationService::Answer a) { answers << a; });
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (QList<LocationService::Answer>{LocationService::Answer::Denied, LocationService::Answer::Granted}));
    EXPECT_TRUE(service.permissionGranted());
}

} // namespace
