// The cash join's location step over the web API's location check.
#include "WebApiFixture.h"

#include "webapi/WebLocationCheck.h"

namespace rummy::test {
namespace {

// A position the test sets by hand. fetchLocation only counts its calls and never fills in
// coordinates, so they change only when a test assigns them.
struct FakePosition : PositionSource
{
    std::optional<QString> lat, lon;
    int fetches = 0;
    std::optional<QString> latitude() const override { return lat; }
    std::optional<QString> longitude() const override { return lon; }
    void fetchLocation() override { ++fetches; }
};

class LocationCheckTest : public WebApiTest
{
protected:
    FakePosition position;
};

TEST_F(LocationCheckTest, NeedsBothCoordinatesAndAsksTheServiceOtherwise)
{
    // Constructing the check registers it as the shared instance, which the next line confirms.
    WebLocationCheck check(*api, &position);
    EXPECT_EQ(LocationCheck::instance(), &check);
    EXPECT_FALSE(check.hasCoordinates());
    position.lat = QStringLiteral("12.9");
    EXPECT_FALSE(check.hasCoordinates());
    position.lon = QStringLiteral("77.5");
    EXPECT_TRUE(check.hasCoordinates());
    check.fetchLocation();
    EXPECT_EQ(position.fetches, 1);
}

TEST_F(LocationCheckTest, PostsThePositionAndFinishesOnEveryOutcome)
{
    signedIn();
    position.lat = QStringLiteral("12.9716");
    position.lon = QStringLiteral("77.5946");
    WebLocationCheck check(*api, &position);
    // Accepted, refused and a failed transport. The join must go on after each of them, so the
    // callback is expected every time.
    const CannedReply replies[] = {{200, R"({"status":"valid","message":"ok"})"},
                                   {200, R"({"status":"invalid","message":"Not here"})"},
                                   {500, ""}};
    int done = 0;
    for (const auto& reply : replies) {
        // Routing the same path again replaces the earlier reply.
        server.route("api/check_location", reply);
        const int before = done;
        check.postLocationCheck([&] { ++done; });
        // Waits for the task to end, not just for the callback, so that a second callback run or a
        // late alert would still be caught.
        ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
        EXPECT_EQ(done, before + 1);
    }
    EXPECT_TRUE(ui.alerts.isEmpty());
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_EQ(ui.calls.count(QStringLiteral("loader validating")), 3);
    EXPECT_EQ(server.requests().first().body, "auth_token=tok-123&latitude=12.9716&longitude=77.5946");
}

TEST_F(LocationCheckTest, WithoutATokenNothingIsSentAndTheJoinGoesOn)
{
    position.lat = QStringLiteral("1");
    position.lon = QStringLiteral("2");
    WebLocationCheck check(*api, &position);
    int done = 0;
    check.postLocationCheck([&] { ++done; });
    // No event loop runs between the call and this check, so the callback has to be invoked
    // directly inside postLocationCheck.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(LocationCheckTest, GivesUpTheInstanceWhenDestroyed)
{
    {
        // The inner block ends the object's life before the last check, which would otherwise find
        // a dangling pointer or a leftover registration.
        WebLocationCheck check(*api);
        EXPECT_EQ(LocationCheck::instance(), &check);
    }
    EXPECT_EQ(LocationCheck::instance(), nullptr);
}

} // namespace
} // namespace rummy::test
