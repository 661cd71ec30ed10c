// The splash's bar and its one exit, and the location gate's permission flow
// and read, on the manual clock.
#include "platform/device/LocationService.h"
#include "shell/LocationManager.h"
#include "shell/SplashView.h"
#include "foundation/StoredSettingsManager.h"
#include "tests/shell/ShellFixture.h"

#include <QCoreApplication>
#include <QTimer>

using namespace rummy;

namespace {

// Drives the splash screen and the location gate on a manual clock, so waits of many seconds pass
// without real time. Splash tests show the splash, advance past its end and check where the exit
// led: to the sign-in screen without a usable token, or to the connect callback, counted in
// `connects`, with one. Location tests put a scripted FakeLocation under a LocationManager and
// watch its alerts, starts and stops. The fake answers through Qt's event loop, so a permission
// answer needs processEvents as well as clock steps.
class SplashTest : public test::ShellFixture
{
protected:
    int connects = 0;
    SplashView* splash = nullptr;
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The base fixture's manager goes before the new one is built; assigning alone would
        // construct the second while the first still lived. The new manager knows just the two
        // screens registered below.
        ui.reset();
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        splash = new SplashView(frames.loop, [this] { ++connects; });
        ui->registerScreen(splash);
        ui->registerScreen(new Screen(frames.loop, Screens::loginView, {}, Screen::Orientation::Portrait));
    }
};

TEST_F(SplashTest, WithoutATokenTheBarFillsThenTheSignInScreenShows)
{
    ui->showScreen(Screens::splashView);
    frames.advance(0.2);
    EXPECT_FALSE(splash->sliderFillVisible()) << "the fill shows from a tenth on";
    frames.advance(0.2);
    EXPECT_TRUE(splash->sliderFillVisible());
    frames.advance(2.65);
    EXPECT_TRUE(splash->isLoginLoaded());
    EXPECT_DOUBLE_EQ(splash->loadingSlider(), 1.0);
    // The clock stood at 3.05 s with the bar full. This takes it to 4.05 s, the splash still up,
    // and the next 0.2 s to 4.25 s, so the exit is pinned between those two moments.
    frames.advance(1.0);
    EXPECT_TRUE(ui->isScreenShowing(Screens::splashView));
    frames.advance(0.2);
    EXPECT_FALSE(ui->isScreenShowing(Screens::splashView)) << "about 4.1 s from being shown";
    EXPECT_TRUE(ui->isScreenShowing(Screens::loginView));
    EXPECT_FALSE(ui->isLoaderShowing());
    EXPECT_EQ(connects, 0);
}

TEST_F(SplashTest, AStoredTokenConnectsUnderTheLoader)
{
    StoredSettingsManager::SetAuthToken(QStringLiteral("token-of-a-player"));
    ui->showScreen(Screens::splashView);
    frames.advance(4.2);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(ui->isLoaderShowing());
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Connecting"));
    EXPECT_FALSE(ui->isScreenShowing(Screens::loginView));
    EXPECT_FALSE(ui->isScreenShowing(Screens::splashView));
}

TEST_F(SplashTest, AnEmptyStoredTokenEndsOnSignIn)
{
    // Here the key exists but holds nothing, unlike the first test, where no token is set. Both
    // must end on sign-in without a connect.
    store.setString(QStringLiteral("auth_token"), QString());
    ui->showScreen(Screens::splashView);
    frames.advance(4.2);
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(ui->isScreenShowing(Screens::loginView));
}

TEST_F(SplashTest, OneHugeFrameStillRunsOneExit)
{
    ui->showScreen(Screens::splashView);
    // Each step is a single 30 s frame, longer than the splash's whole run of about 4.1 s, so the
    // filling and the wait are overrun at once. The second frame and the 2 s after it give a
    // repeated exit the chance to show up in the count.
    frames.step(1, 30.0);
    frames.step(1, 30.0);
    frames.advance(2.0);
    EXPECT_EQ(splash->exitsStarted(), 1);
    EXPECT_TRUE(ui->isScreenShowing(Screens::loginView));
}

// A location service whose answers and read outcome the test sets.
class FakeLocation : public LocationService
{
public:
    bool asks = true;
    bool granted = false;
    // Used up from the front, one for each request. Once the list is empty, a request is granted.
    QList<Answer> answers;
    bool enabled = true;
    // The status that start() moves to. Anything but Running leaves `reading` as it was, which is
    // how a test plays a failed or endless start.
    Status afterStart = Status::Running;
    int starts = 0, stops = 0, settingsPages = 0;
    Status current = Status::Stopped;
    std::optional<PositionReading> reading;

    bool asksPermission() const override { return asks; }
    bool permissionGranted() const override { return granted; }
    void requestPermission(std::function<void(Answer)> answer) override
    {
        const Answer a = answers.isEmpty() ? Answer::Granted : answers.takeFirst();
        // The permission changes at once, while the answer arrives later, so permissionGranted()
        // already tells the new state when the callback runs.
        granted = a == Answer::Granted;
        // A zero timer answers from the event loop, after this call has returned. The lambda
        // copies `answer` and `a`, since both are gone by then.
        QTimer::singleShot(0, [answer, a] { answer(a); });
    }
    bool serviceEnabled() const override { return enabled; }
    void start() override
    {
        ++starts;
        current = afterStart;
        if (afterStart == Status::Running)
            reading = PositionReading{12.971599, 77.594566, 920, 5, QDateTime::currentDateTimeUtc()};
    }
    // The last reading survives a stop; only the status goes back.
    void stop() override { ++stops; current = Status::Stopped; }
    Status status() const override { return current; }
    std::optional<PositionReading> lastReading() const override { return reading; }
    void openAppSettings() override { ++settingsPages; }
};

class LocationTest : public test::ShellFixture
{
protected:
    FakeLocation service;
    std::unique_ptr<LocationManager> location;
    // Called by each test rather than from SetUp, so that the service can be scripted before the
    // manager exists. The frame runs first, then the event loop hands over an answer that is
    // waiting.
    void startManager()
    {
        location = std::make_unique<LocationManager>(frames.loop, service);
        frames.step();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The manager goes before the base fixture takes down the shell it shows its alerts on.
        location.reset();
        ShellFixture::TearDown();
    }
};

TEST_F(LocationTest, GrantedAtTheFirstAskReadsThePositionWithoutAnAlert)
{
    service.answers = {LocationService::Answer::Granted};
    startManager();
    EXPECT_FALSE(ui->isAlertShowing());
    // Nothing at 2.9 s and a position at 3.1 s: the read is taken about 3 s after the start.
    frames.advance(2.9);
    EXPECT_FALSE(location->latitude());
    frames.advance(0.2);
    ASSERT_TRUE(location->latitude());
    EXPECT_EQ(*location->latitude(), QStringLiteral("12.971599"));
    EXPECT_EQ(*location->longitude(), QStringLiteral("77.594566"));
    EXPECT_EQ(service.stops, 1) << "the service is stopped after a good read";
}

TEST_F(LocationTest, DeniedAsksAgainOnOkAndDoNotAskAgainOpensTheSettingsPage)
{
    // The first answer meets the request at launch, the second the request that follows OK.
    service.answers = {LocationService::Answer::Denied, LocationService::Answer::DeniedDontAskAgain};
    startManager();
    ASSERT_TRUE(ui->isAlertShowing());
    EXPECT_EQ(ui->alertPopUp().descriptionText(), LocationManager::askText);
    EXPECT_EQ(ui->alertPopUp().acceptCaption(), QStringLiteral("OK"));
    EXPECT_EQ(ui->alertPopUp().rejectCaption(), QStringLiteral("Cancel"));
    ui->alertPopUp().OnAccept();
    // The clock lets the accepted alert go and the new request be made; processEvents then
    // delivers the second answer, which raises the next alert.
    frames.advance(0.7);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui->isAlertShowing()) << "asked again, refused for good";
    ui->alertPopUp().OnAccept();
    frames.advance(0.7);
    EXPECT_EQ(service.settingsPages, 1);
    EXPECT_FALSE(location->latitude());
}

TEST_F(LocationTest, CancelLeavesEverythingAsItWas)
{
    service.answers = {LocationService::Answer::DeniedDontAskAgain};
    startManager();
    ui->alertPopUp().OnReject();
    frames.advance(0.7);
    EXPECT_EQ(service.settingsPages, 0);
    EXPECT_FALSE(ui->isAlertShowing());
}

TEST_F(LocationTest, AServiceWithNoFixTimesOutAfterTenSeconds)
{
    service.granted = true;
    service.afterStart = LocationService::Status::Initializing;
    startManager();
    // The 3 s before the read plus 9.5 s of its ten make 12.5 s, still reading. One more second
    // gives 13.5 s, past the limit at about 13 s.
    frames.advance(3.0 + 9.5);
    EXPECT_TRUE(location->reading());
    frames.advance(1.0);
    EXPECT_FALSE(location->reading()) << "about 13 s after the start";
    EXPECT_FALSE(location->latitude());
    EXPECT_EQ(service.stops, 0) << "a timed-out service is left running";
    EXPECT_FALSE(ui->isAlertShowing()) << "the launch read fails quietly: no join waits for it";
}

// A cash join that waits for the position is told when the read cannot give one.
TEST_F(LocationTest, AReadAJoinWaitsForEndsWithTheAlertWhateverStopsIt)
{
    struct Case {
        const char* name;
        bool enabled;
        LocationService::Status afterStart;
        // Seconds until the alert must be up: 3.5 passes the 3 s wait before the read, and "no
        // fix" needs the ten-second limit on top, 13.5 in all.
        double wait;
    };
    const Case cases[] = {{"switched off", false, LocationService::Status::Running, 3.5},
                          {"failed", true, LocationService::Status::Failed, 3.5},
                          {"no fix", true, LocationService::Status::Initializing, 3.0 + 10.5}};
    service.granted = true;
    // The launch read runs out against a switched-off service, so the loop begins with no read
    // under way and no position held.
    service.enabled = false;
    startManager();
    frames.advance(3.5);
    for (const Case& c : cases) {
        service.enabled = c.enabled;
        service.afterStart = c.afterStart;
        // `starts` adds up over the cases, so the difference is compared. A switched-off service
        // must not be started at all.
        const int startsBefore = service.starts;
        location->fetchLocation();
        frames.advance(c.wait);
        EXPECT_EQ(service.starts - startsBefore, c.enabled ? 1 : 0) << c.name;
        EXPECT_FALSE(location->latitude()) << c.name;
        ASSERT_TRUE(ui->isAlertShowing()) << c.name;
        EXPECT_EQ(ui->alertPopUp().descriptionText(), LocationManager::askText) << c.name;
        // The alert is dismissed and given time to go, or the next case could pass on this one's
        // alert.
        ui->alertPopUp().OnReject();
        frames.advance(0.7);
        EXPECT_FALSE(ui->isAlertShowing()) << c.name;
    }
    // OK tries again, and a good read then gives the position with no alert.
    service.afterStart = LocationService::Status::Failed;
    location->fetchLocation();
    frames.advance(3.5);
    ASSERT_TRUE(ui->isAlertShowing());
    // Changed while the alert is up, so that the retry behind OK meets a working service.
    // `enabled` is still true from the last case.
    service.afterStart = LocationService::Status::Running;
    ui->alertPopUp().OnAccept();
    frames.advance(0.7 + 3.5);
    ASSERT_TRUE(location->latitude());
    EXPECT_FALSE(ui->isAlertShowing());
}

} // namespace
