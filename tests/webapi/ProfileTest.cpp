// Profile fetch, pictures, version check, refer text and the remaining calls.
#include "WebApiFixture.h"

#include <QBuffer>

namespace rummy::test {
namespace {

// Checks the profile fetch and a group of smaller calls, each run as a signed-in user against
// canned replies. The tests pair a successful reply with a refusal or a transport failure and look
// at what changes: session values, alerts, panels, or the reply handed to a callback. Several run
// the same call twice within one test, so counters and cached texts carry over from the first half
// to the second.
class ProfileTest : public WebApiTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the sign-in, so each test here starts with a stored
        // token; the location test sees it as tok-123.
        WebApiTest::SetUp();
        signedIn();
    }
};

TEST_F(ProfileTest, ValidProfileFillsTheSessionAndOpensTheNamePopUpWhileUnset)
{
    server.route("api/profile", R"({"status":"valid","data":{"guest_player":"0","player_status":"Active","refer_code":"RAVI42","is_username_updated_on_first_signup":"0"}})");
    // Two identical fetches must give two pop-up entries below, which rules out a prompt that is
    // shown just once per session.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(run(api->GetProfileDetails()));
    EXPECT_EQ(CacheMemory::IsGuestUser, QStringLiteral("0"));
    EXPECT_EQ(CacheMemory::PlayerStatus, QStringLiteral("Active"));
    EXPECT_EQ(StoredSettingsManager::GetReferralCode(), QStringLiteral("RAVI42"));
    EXPECT_EQ(ui.calls.count(QStringLiteral("show usernameupdateView")), 2); // every time until the name is set

    // Drops the two earlier pop-up entries, which would otherwise make the check after the next
    // fetch fail.
    ui.calls.clear();
    server.route("api/profile", R"({"status":"valid","data":{"is_username_updated_on_first_signup":"1"}})");
    ASSERT_TRUE(run(api->GetProfileDetails()));
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("show usernameupdateView")));
}

TEST_F(ProfileTest, RefusedProfileReachesTheCallbackAndChangesNothing)
{
    // Seeds a value that differs from the "Block" in the refused reply, so applying data from a
    // refusal would be noticed.
    CacheMemory::PlayerStatus = QStringLiteral("Active");
    server.route("api/profile", R"({"status":"invalid","message":"Session expired","data":{"player_status":"Block"}})");
    std::optional<std::optional<Response<UserModel>>> got;
    ASSERT_TRUE(run(api->GetProfileDetails([&](const auto& r) { got = r; })));
    // Both levels must be set: the callback ran, and it was given a parsed reply although the
    // status was a refusal.
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->message, QStringLiteral("Session expired"));
    EXPECT_EQ(CacheMemory::PlayerStatus, QStringLiteral("Active"));
    // The refusal text goes to the callback alone; this call raises no alert of its own.
    EXPECT_TRUE(ui.alerts.isEmpty());
}

// In contrast to a refusal, a 500 still runs the callback but hands it an empty optional, so a
// caller must test for a reply before reading its message.
TEST_F(ProfileTest, ProfileTransportFailureHandsAnAbsentReply)
{
    server.route("api/profile", CannedReply{500, ""});
    std::optional<std::optional<Response<UserModel>>> got;
    ASSERT_TRUE(run(api->GetProfileDetails([&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->has_value());
}

TEST_F(ProfileTest, SetImagesShowsTheDownloadedPictureWhole)
{
    // Width and height differ, so a swapped, cropped or squared picture would fail the size check
    // below.
    QImage source(16, 8, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix from which Qt could derive it.
    source.save(&buffer, "PNG");
    server.route("uploads/avatar.png", CannedReply{200, png, "image/png"});
    // Arrives with 200 and an image type but cannot be decoded, so it tests decoding and not the
    // download.
    server.route("uploads/broken.png", CannedReply{200, "not a picture", "image/png"});
    FakeImage image;
    ASSERT_TRUE(run(api->SetImages(&image, server.origin() + QStringLiteral("uploads/avatar.png"))));
    ASSERT_TRUE(run(api->SetImages(&image, server.origin() + QStringLiteral("uploads/broken.png"))));
    // This path has no route and gets the server's 404.
    ASSERT_TRUE(run(api->SetImages(&image, server.origin() + QStringLiteral("uploads/missing.png"))));
    // Three calls leave one picture: the undecodable and the missing file hand nothing to the
    // image, so what it already shows stays.
    ASSERT_EQ(image.pictures.size(), 1);
    EXPECT_EQ(image.pictures[0].size(), QSize(16, 8));
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(ProfileTest, VersionCheckIsAGetWithTheBareVersion)
{
    // The query is part of the route key, so a version written in another form would miss this
    // route and get the 404.
    server.route("api/check_for_version_update?current_version=2.3.1", R"({"status":"invalid","message":"latest"})");
    // CheckVersion() is started without a task to wait on, whereas CheckForLatestVersion() below
    // is run directly; both use the same route.
    api->CheckVersion();
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_EQ(server.requests().first().target, "/api/check_for_version_update?current_version=2.3.1");
    // The status reads the other way round from what one might expect: "invalid" means there is
    // nothing newer, and "valid" brings up the upgrade panel. No alert is shown for "invalid".
    EXPECT_EQ(screenManager.upgradePanels, 0);
    EXPECT_TRUE(ui.calls.isEmpty());

    server.route("api/check_for_version_update?current_version=2.3.1", R"({"status":"valid","message":"update"})");
    ASSERT_TRUE(run(api->CheckForLatestVersion()));
    EXPECT_EQ(screenManager.upgradePanels, 1);
}

TEST_F(ProfileTest, ReferTextAppendsTheStoredCode)
{
    server.route("api/refer_friend/info", R"({"status":"valid","message":"Join me on Rummy!"})");
    StoredSettingsManager::SetReferralCode(QStringLiteral("RAVI42"));
    ASSERT_TRUE(run(api->MessageToSend()));
    // The message is followed by a blank, a line break and a fixed sentence ending in the stored
    // code, here RAVI42.
    EXPECT_EQ(CacheMemory::ReferAFriend,
              QStringLiteral("Join me on Rummy! \nWhile SignUp, don't forget to enter referral code - RAVI42"));
    EXPECT_EQ(server.requests().first().formNames(), QStringList{QStringLiteral("auth_token")});

    // With an empty code the sentence is still appended and simply ends after the dash.
    StoredSettingsManager::SetReferralCode(QString());
    ASSERT_TRUE(run(api->MessageToSend()));
    EXPECT_EQ(CacheMemory::ReferAFriend, QStringLiteral("Join me on Rummy! \nWhile SignUp, don't forget to enter referral code - "));

    // A transport failure must leave the cached text alone, so the expected value is the one from
    // the previous step.
    server.route("api/refer_friend/info", CannedReply{500, ""});
    ASSERT_TRUE(run(api->MessageToSend()));
    EXPECT_EQ(CacheMemory::ReferAFriend, QStringLiteral("Join me on Rummy! \nWhile SignUp, don't forget to enter referral code - "));
}

TEST_F(ProfileTest, ContactFormHidesTheLoaderOnTransportFailureWithoutAlert)
{
    server.route("api/contact", CannedReply{500, ""});
    // Raised by the test, as the contact form does not get its loader from the call; the call has
    // to lower it even when the transfer fails.
    ui.showLoader(QStringLiteral("Submitting..."));
    ASSERT_TRUE(run(api->ContactUsForm(QStringLiteral("c"), QStringLiteral("m"))));
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_TRUE(ui.alerts.isEmpty());
}

TEST_F(ProfileTest, ReferCodeCheckAlertsTheStatusText)
{
    server.route("api/email_refer", R"({"status":"invalid","message":"Unknown code"})");
    ASSERT_TRUE(run(api->VerifyReferCode(QStringLiteral("ZZZ"))));
    // The alert shows the reply's status, "invalid", and not its message, "Unknown code".
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("invalid")});
}

TEST_F(ProfileTest, TournamentRegistrationAlertsAndRefreshesOnSuccess)
{
    server.route("api/tournament_register", R"({"status":"valid","message":"Registered for the tournament"})");
    ASSERT_TRUE(run(api->RegisterTournament(QStringLiteral("T-7"))));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Registered for the tournament")});
    EXPECT_EQ(lobbyHeader.updates, 1);
    EXPECT_EQ(server.requests().first().formValue(QStringLiteral("tournament_id")), QStringLiteral("T-7"));

    server.route("api/tournament_register", R"({"status":"invalid","message":"Full"})");
    ASSERT_TRUE(run(api->RegisterTournament(QStringLiteral("T-7"))));
    // The counter runs through the whole test: it reached 1 on success, and staying at 1 shows
    // that a refusal does not refresh the header.
    EXPECT_EQ(lobbyHeader.updates, 1);
}

TEST_F(ProfileTest, HostedGamesRunThePanelActionThenFillIt)
{
    server.route("api/hosted_private_games_details", R"({"status":"valid","data":[{"table_id":"P1","bet_amount":"50","game_sub_type":"Pool"}]})");
    // Tells three outcomes apart: -1 if the action did not run, 0 if it ran before the panel was
    // filled, 1 if it ran afterwards.
    int filledWhenActionRan = -1;
    ASSERT_TRUE(run(api->HostedGameDetails([&] { filledWhenActionRan = int(hostedGames.replies.size()); })));
    EXPECT_EQ(filledWhenActionRan, 0);
    ASSERT_EQ(hostedGames.replies.size(), 1);
    EXPECT_EQ(hostedGames.replies[0].data.value(0).game_sub_type, QStringLiteral("Pool"));

    server.route("api/hosted_private_games_details", R"({"status":"invalid","message":"No games"})");
    ASSERT_TRUE(run(api->HostedGameDetails([] {})));
    // This single entry also shows that the successful call before it raised no alert.
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("No games")});
}

TEST_F(ProfileTest, LocationCheckShowsValidatingAndAlwaysAnswersTheCaller)
{
    // The token is read once, here, and the same form then serves both calls.
    const WebForm form{{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                       {QStringLiteral("latitude"), QStringLiteral("12.97")},
                       {QStringLiteral("longitude"), QStringLiteral("77.59")}};
    server.route("api/check_location", R"({"status":"invalid","message":"Not allowed in your state"})");
    std::optional<std::optional<Response<json::NoPayload>>> got;
    ASSERT_TRUE(run(api->CheckLocation(form, [&](const auto& r) { got = r; })));
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->status, QStringLiteral("invalid"));
    // A refused location raises no alert; the caller gets the reply and decides what to do with
    // it.
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("loader validating"), QStringLiteral("hideLoader")}));
    // Compares the body as sent, which fixes the field order as well as the values.
    EXPECT_EQ(server.requests().first().body, "auth_token=tok-123&latitude=12.97&longitude=77.59");

    // Without this reset the second check could pass on the result left by the first call.
    got.reset();
    server.route("api/check_location", CannedReply{500, ""});
    ASSERT_TRUE(run(api->CheckLocation(form, [&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->has_value()); // the join goes on after a failure too
}

} // namespace
} // namespace rummy::test
