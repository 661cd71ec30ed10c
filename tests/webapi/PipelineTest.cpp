// What every call has in common: the success test, the header, the loader,
// absent fields, unreadable bodies, and calls outliving their screens.
#include "WebApiFixture.h"

#include "webapi/ApiMethods.h"

#include <QLoggingCategory>

namespace rummy::test {
namespace {

using PipelineTest = WebApiTest;

// Drives calls of the web client against a loopback server and compares three records afterwards:
// the requests the server received, the ordered log of UI calls, and the stored settings or cached
// texts. A test routes canned replies first, signs in if the call needs a token, then either runs
// one call to its end or starts it on the loop and waits until no task is left. Routes are written
// without a leading slash, while recorded targets keep it. The last test also captures the log
// output of two sign-in calls.
struct StatusCase
{
    // Pasted into the JSON text unescaped, so a value must not contain a quote or backslash.
    const char* status;
    // True expects one opened page and no alert; false expects no page and one alert with the
    // reply's message.
    bool accepted;
};

// The status is compared exactly: "Valid" shows that case is not folded, and "valid " that a
// trailing blank is not trimmed.
TEST_F(PipelineTest, OnlyLowerCaseValidSucceeds)
{
    const StatusCase cases[] = {{"valid", true}, {"Valid", false}, {"VALID", false},
                                {"invalid", false}, {"valid ", false}, {"", false}};
    for (const auto& c : cases) {
        signedIn();
        // Both records are checked per row. Without clearing, the page opened for "valid" would
        // still be counted for "Valid", which expects 0.
        webPage.opened.clear();
        ui.alerts.clear();
        // The page address is present for refused statuses too, so only the status decides whether
        // the page opens.
        server.route("api/deposite", QByteArray(R"({"status":")") + c.status +
                                         R"(","message":"refused","data":{"deposite_url":"https://pay/1"}})");
        ASSERT_TRUE(run(api->Deposit()));
        EXPECT_EQ(webPage.opened.size(), c.accepted ? 1 : 0) << c.status;
        EXPECT_EQ(alertMessages(), c.accepted ? QStringList() : QStringList{QStringLiteral("refused")}) << c.status;
    }
}

TEST_F(PipelineTest, MissingStatusIsAFailure)
{
    signedIn();
    // The reply holds a usable address and lacks only the status, so a missing status must count
    // as a refusal.
    server.route("api/deposite", R"({"message":"no status","data":{"deposite_url":"https://pay/1"}})");
    ASSERT_TRUE(run(api->Deposit()));
    EXPECT_TRUE(webPage.opened.isEmpty());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("no status")});
}

// An empty message is not taken as "nothing to say": the alert still appears, with empty text. The
// comparison does not tell a null QString from an empty one, since Qt treats them as equal.
TEST_F(PipelineTest, EmptySuccessMessageShowsAnEmptyAlert)
{
    signedIn();
    server.route("api/deposite_validation", R"({"status":"valid","message":""})");
    ASSERT_TRUE(run(api->ValidationDeposit()));
    EXPECT_EQ(alertMessages(), QStringList{QString()});
}

TEST_F(PipelineTest, EveryApiRequestCarriesTheClientSourceButPictureDownloadsDoNot)
{
    signedIn();
    // Answers the API calls below without a route for each; "invalid" is enough here because only
    // the request headers matter.
    server.setFallback(CannedReply{200, R"({"status":"invalid","message":"x"})"});
    server.route("avatar.png", CannedReply{404, {}, "image/png"});
    FakeImage image;
    ASSERT_TRUE(run(api->LoginAsGuest()));
    ASSERT_TRUE(run(api->CheckForLatestVersion()));
    ASSERT_TRUE(run(api->MessageToSend()));
    ASSERT_TRUE(run(api->FetchKYC({})));
    ASSERT_TRUE(run(api->SetImages(&image, server.origin() + QStringLiteral("avatar.png"))));
    // Four API calls and one picture download make five. This is fatal on a mismatch because the
    // loop below would pass without checking a request that was not sent.
    ASSERT_EQ(server.requests().size(), 5);
    for (const auto& r : server.requests()) {
        if (r.target == "/avatar.png")
            EXPECT_FALSE(r.hasHeader("Requesting-Source"));
        else
            EXPECT_EQ(r.header("Requesting-Source"), "android-test") << r.target.toStdString();
    }
}

TEST_F(PipelineTest, SendDeviceTypeTagsARequestAScreenBuilds)
{
    // This request is built by hand and not sent; it shows that the tag can be applied outside the
    // client's own calls.
    HttpRequest request = HttpRequest::post(QUrl(QStringLiteral("https://h/api/ads")));
    APIManager::SendDeviceType(request);
    EXPECT_EQ(request.header("Requesting-Source"), "android-test");
}

// Relies on starting signed out. CheckLocation receives the absent token inside its form, while
// the other three calls are given none and have to look it up themselves.
TEST_F(PipelineTest, AbsentTokenStopsTheCallBeforeItsLoader)
{
    // No token stored: nothing goes out, no loader, no alert.
    ASSERT_TRUE(run(api->CheckLocation({{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                         {QStringLiteral("latitude"), QStringLiteral("1")},
                                         {QStringLiteral("longitude"), QStringLiteral("2")}})));
    ASSERT_TRUE(run(api->ContactUsForm(QStringLiteral("c"), QStringLiteral("m"))));
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("500"))));
    ASSERT_TRUE(run(api->SendOTP(QStringLiteral("9876543210"), {})));
    EXPECT_TRUE(server.requests().isEmpty());
    // Loaders and alerts are logged in the same list, so one emptiness check covers both; the
    // joined list is printed if it fails.
    EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(PipelineTest, AnEmptyStoredTokenCountsAsAbsent)
{
    // Signs in with an empty token, as opposed to having none, and expects the call to stop before
    // sending in the same way.
    signedIn(QString());
    ASSERT_TRUE(run(api->GameHistory()));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PipelineTest, LoaderIsHiddenBeforeTheReplyIsActedOn)
{
    server.route("api/login", R"({"status":"invalid","message":"wrong password"})");
    ASSERT_TRUE(run(api->Login(QStringLiteral("u"), QStringLiteral("p"), {})));
    // Comparing the whole list fixes the order as well: the loader goes down before the refusal is
    // shown, so the alert does not come up over a running loader.
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("loader validating"), QStringLiteral("hideLoader"),
                                     QStringLiteral("alert wrong password")}));
}

TEST_F(PipelineTest, UnreadableBodyEndsTheCallSilently)
{
    // The transfer itself succeeds with 200, so this exercises the parsing step. Unlike a refusal,
    // the outcome raises no alert, but the loader must still come down.
    server.route("api/login", CannedReply{200, "<html>oops</html>", "text/html"});
    ASSERT_TRUE(run(api->Login(QStringLiteral("u"), QStringLiteral("p"), {})));
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("loader validating"), QStringLiteral("hideLoader")}));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(PipelineTest, ACallWhoseScreenClosedStillHidesTheLoaderAndAlerts)
{
    signedIn();
    server.route("api/contact", R"({"status":"valid","message":"Thanks, we will get back to you"})");
    ui.showScreen(Screens::contactUsForm);
    // The test raises the loader itself, so finding it hidden at the end shows that the call
    // lowered it.
    ui.showLoader(QStringLiteral("Submitting..."));
    // Started on the loop instead of run to its end, so that the screen can be hidden while the
    // call is still pending.
    loop.start(api->ContactUsForm(QStringLiteral("Payments"), QStringLiteral("help")));
    ui.hideScreen(Screens::contactUsForm); // the form closes right after starting the call
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Thanks, we will get back to you")});
    ASSERT_EQ(server.requests().size(), 1);
    // The form still carries all its fields in order, although its screen closed before the reply
    // was handled.
    EXPECT_EQ(server.requests().first().formNames(),
              (QStringList{QStringLiteral("auth_token"), QStringLiteral("category"), QStringLiteral("message")}));
}

TEST_F(PipelineTest, TwoCallsRunIndependently)
{
    signedIn();
    server.route("api/deposite_validation", R"({"status":"valid","message":"settled"})");
    // Both calls are started before either is waited for. Two requests and two alerts then show
    // that the second neither replaces nor joins the first.
    loop.start(api->ValidationDeposit());
    loop.start(api->ValidationDeposit());
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(alertMessages(), (QStringList{QStringLiteral("settled"), QStringLiteral("settled")}));
}

TEST_F(PipelineTest, NoHttpClientIsATransportFailure)
{
    HttpClient::setInstance(nullptr);
    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // reply. Here the outer must be set and the inner empty.
    std::optional<std::optional<Response<UserModel>>> got;
    signedIn();
    ASSERT_TRUE(run(api->GetProfileDetails([&](const auto& r) { got = r; })));
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
}

// The first APIManager constructed stays the shared instance; a later one exists beside it and
// reports that it is not the instance.
TEST_F(PipelineTest, ASecondClientGivesWayToTheFirst)
{
    EXPECT_EQ(APIManager::instance(), api.get());
    APIManager second;
    EXPECT_EQ(APIManager::instance(), api.get());
    EXPECT_FALSE(second.isInstance());
}

TEST_F(PipelineTest, StartFetchesTheReferTextWithoutAToken)
{
    server.route("api/refer_friend/info", R"({"status":"invalid","message":"Invite your friends"})");
    // Start() hands back no task to run, so the test waits for the loop to become idle instead.
    api->Start();
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().formNames().isEmpty());
    // The message of an "invalid" reply is cached as it stands, without the referral code sentence
    // that a valid reply gets.
    EXPECT_EQ(CacheMemory::ReferAFriend, QStringLiteral("Invite your friends"));
}

} // namespace
} // namespace rummy::test

namespace rummy::test {
namespace {

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList g_logged;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged << message;
}

TEST_F(PipelineTest, NoTokenPasswordOrCodeReachesTheLog)
{
    // Switches on all levels of the client's log categories; messages left disabled would not
    // reach the handler and could not be checked.
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*=true"));
    g_logged.clear();
    // The earlier handler is kept so it can be put back. The calls below are not wrapped in
    // ASSERT, which would return from the test with captureLog still installed.
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    server.route("api/login", R"({"status":"valid","message":"hi","data":{"auth_token":"tok-SECRET-1","mobile_verified":"1"}})");
    // A failing status with a token in its body covers what is logged on the error path, next to
    // the successful login above.
    server.route("api/login/verify_mobile_number", CannedReply{500, R"({"data":{"auth_token":"tok-SECRET-2"}})"});
    server.route("api/profile", R"({"status":"valid","data":{"auth_token":"tok-SECRET-1"}})");
    runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("pass-SECRET"), {}));
    runAll(api->VerifyMobileNumber(QStringLiteral("98"), QStringLiteral("834912")));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // With no captured lines the loop below would pass without having checked anything.
    ASSERT_FALSE(g_logged.isEmpty());
    for (const QString& line : g_logged) {
        // The password and both tokens contain this marker, so one search covers all three; the
        // one-time code is searched for separately.
        EXPECT_FALSE(line.contains(QLatin1String("SECRET"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("834912"))) << line.toStdString();
    }
    EXPECT_TRUE(g_logged.join(QLatin1Char('\n')).contains(QLatin1String("auth_token"))); // names are logged
}

} // namespace
} // namespace rummy::test
