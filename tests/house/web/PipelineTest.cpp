// What every request goes through: the client-source tag, routing, bad forms, tokens.
#include "WebFixture.h"

#include "house/realtime/KeyRegistry.h"

#include <QJsonArray>

using PipelineTest = WebFixture;

// The call used here needs neither token nor form fields, so nothing but the tag can decide the
// outcome.
TEST_F(PipelineTest, RequestsWithoutAKnownSourceTagAreRefused)
{
    struct Case {
        QByteArray source;
        bool accepted;
    };
    // The tag is matched exactly: "android" passes, while "Android" with a capital, an unknown
    // word and an empty value are refused.
    const Case cases[] = {{"android", true}, {"ios", true}, {"web", true}, {"", false}, {"Android", false}, {"desktop", false}};
    for (const Case& c : cases) {
        const auto r = post(QStringLiteral("api/create_guest_login"), {}, c.source);
        EXPECT_EQ(r.status(), c.accepted ? QStringLiteral("valid") : QStringLiteral("invalid")) << c.source.constData();
        EXPECT_FALSE(r.message().isEmpty());
    }
    // GETs of the API are checked too.
    EXPECT_EQ(get(QStringLiteral("api/avatars"), {}).status(), QStringLiteral("invalid"));
    // The same call without the second argument uses the fixture's default source, which counts as
    // a known one.
    EXPECT_EQ(get(QStringLiteral("api/avatars")).status(), QStringLiteral("valid"));
}

// Even when no handler runs, the body must still have the usual status field, so a client can
// parse errors like any other reply. Only the HTTP code tells the two cases apart: 404 for an
// unknown path, 405 for a known one called the wrong way.
TEST_F(PipelineTest, UnknownPathAndWrongMethodAnswerInTheEnvelope)
{
    const auto unknown = post(QStringLiteral("api/no_such_call"), {});
    EXPECT_EQ(unknown.http, 404);
    EXPECT_EQ(unknown.status(), QStringLiteral("invalid"));
    const auto wrongMethod = get(QStringLiteral("api/login"));
    EXPECT_EQ(wrongMethod.http, 405);
    EXPECT_EQ(wrongMethod.status(), QStringLiteral("invalid"));
}

// The blank at the end is part of the route. Trimming it, in the path here or in the routing,
// would break the match.
TEST_F(PipelineTest, PathsWithATrailingBlankAreServedAsTheClientSendsThem)
{
    const QString token = guestToken();
    const auto report = post(QStringLiteral("api/report_a_problem "),
                             {{QStringLiteral("auth_token"), token}, {QStringLiteral("type_of_issue"), QStringLiteral("Game stuck")},
                              {QStringLiteral("message"), QStringLiteral("cards froze")}, {QStringLiteral("version_code"), QStringLiteral("1")},
                              {QStringLiteral("device_type"), QStringLiteral("android")}});
    EXPECT_EQ(report.status(), QStringLiteral("valid")) << report.message().toStdString();
    EXPECT_EQ(report.data().value(QStringLiteral("message")).toString(), report.message());
    // Without the blank it is another path.
    EXPECT_EQ(post(QStringLiteral("api/report_a_problem"), {{QStringLiteral("auth_token"), token}}).http, 404);
}

// A token must be present, known and unexpired; each condition is broken in turn after one call
// that works.
TEST_F(PipelineTest, AccountCallsNeedALiveToken)
{
    const QString token = guestToken();
    EXPECT_EQ(post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), token}}).status(), QStringLiteral("valid"));
    // Tries an empty token, a made-up one and a near miss that keeps the first 63 characters and
    // the length of 64, so a comparison of only the beginning would be caught.
    for (const QString& bad : {QString(), QStringLiteral("nonsense"), token.left(63) + QStringLiteral("x")}) {
        const auto r = post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), bad}});
        EXPECT_EQ(r.status(), QStringLiteral("invalid"));
        EXPECT_TRUE(r.data().isEmpty());
    }
    // Leaving the field out is a separate case from sending it empty, as the loop did.
    EXPECT_EQ(post(QStringLiteral("api/profile"), {}).status(), QStringLiteral("invalid"));
    // The clock moves by exactly the lifetime, not one second more, so the token must already be
    // dead at the moment its time is up.
    now += settings.tokenLifetimeSeconds;
    const auto expired = post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), token}});
    EXPECT_EQ(expired.status(), QStringLiteral("invalid"));
    EXPECT_TRUE(expired.message().contains(QStringLiteral("sign in")));
}

TEST_F(PipelineTest, BrokenMultipartIsRefusedAndChangesNothing)
{
    const QString token = registerUser(QStringLiteral("asha"), QStringLiteral("9876500001"));
    // The opening parts are well formed and carry a live token and a number, so a parser that kept
    // what it had read before the damage would have enough to act on.
    const QByteArray head = "--XYZ\r\nContent-Disposition: form-data; name=\"auth_token\"\r\n\r\n" + token.toLatin1() +
                            "\r\n--XYZ\r\nContent-Disposition: form-data; name=\"aadhar\"\r\n\r\n234567890123\r\n";
    const QByteArray broken[] = {
        head + "--XYZ\r\nbroken part without a blank line",
        head,                                 // never closed
        head + "--XYZ\r\nContent-Disposition: attachment\r\n\r\nx\r\n--XYZ--",
    };
    for (const QByteArray& body : broken) {
        const auto r = postRaw(QStringLiteral("api/kyc"), "multipart/form-data; boundary=XYZ", body);
        // A bad form is answered with HTTP 200, and the refusal shows only in the status field.
        EXPECT_EQ(r.http, 200);
        EXPECT_EQ(r.status(), QStringLiteral("invalid"));
        EXPECT_FALSE(r.message().isEmpty());
    }
    // Here the content type names no boundary, so the body cannot be divided into parts at all.
    EXPECT_EQ(postRaw(QStringLiteral("api/kyc"), "multipart/form-data", "x").status(), QStringLiteral("invalid"));
    // Read from the store directly: not one of the broken forms may have left a KYC record for
    // asha.
    EXPECT_FALSE(store->kyc().of(store->users().byName(QStringLiteral("asha"))->id));
}

TEST_F(PipelineTest, SitePagesAndPicturesAreServed)
{
    const auto help = fetch(QUrl(origin() + QStringLiteral("help/mobile")));
    EXPECT_EQ(help.http, 200);
    EXPECT_TRUE(help.body.contains("How to play"));
    // The rules of the 13-card game, each part the page promises.
    for (const char* topic : {"pure sequence", "impure sequence", "Sets", "Jokers", "cut joker", "Drop and middle drop",
                              "Points rummy", "Pool rummy (101 and 201)", "Deals rummy", "Rejoin", "Split", "at most 80"})
        EXPECT_TRUE(help.body.contains(topic)) << topic;
    // Drawn in the app's palette and type, not the browser's defaults.
    for (const char* style : {"#fffaf0", "#0e5a38", "#f6c343", "DejaVu Sans", "border-radius: 14px"})
        EXPECT_TRUE(help.body.contains(style)) << style;
    const auto apk = fetch(QUrl(origin() + QStringLiteral("apk/Rummy.apk")));
    EXPECT_EQ(apk.http, 200);
    // An APK is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(apk.body.startsWith("PK"));
    const auto avatars = get(QStringLiteral("api/avatars"));
    ASSERT_FALSE(avatars.list().isEmpty());
    // The list gives a full address for each picture, so it is fetched as it stands, without
    // adding the origin.
    const auto picture = fetch(QUrl(avatars.list().first().toObject().value(QStringLiteral("image")).toString()));
    EXPECT_EQ(picture.http, 200);
    EXPECT_TRUE(picture.body.startsWith("\x89PNG"));
    // Climbing out of the uploads folder must not reach the house's settings, and the next line
    // asks for a database name inside it.
    EXPECT_EQ(fetch(QUrl(origin() + QStringLiteral("uploads/../house.ini"))).http, 404);
    EXPECT_EQ(fetch(QUrl(origin() + QStringLiteral("uploads/kyc/house.sqlite"))).http, 404);
}

// The endpoint answers only for sessions that the key registry holds at that moment. The test
// moves through no registry, an unknown session, an open one and a closed one.
TEST_F(PipelineTest, KeyEndpointHandsOutTheRealtimeSessionKey)
{
    const QUrl url(origin() + QStringLiteral("BlueBox/CryptoManager"));
    EXPECT_EQ(fetch(url, "POST", "SessToken=abc").http, 403);  // no realtime side yet
    house::KeyRegistry keys;
    web->context().keys = &keys;
    keys.open(QStringLiteral("abc"));
    EXPECT_EQ(fetch(url, "POST", "SessToken=unknown").http, 403);
    const auto r = fetch(url, "POST", "SessToken=abc");
    ASSERT_EQ(r.http, 200);
    // The body is Base64 text; decoded it is 32 bytes, the key first and the iv straight after it.
    // The order matters, as the receiver has to split them by position.
    const QByteArray raw = QByteArray::fromBase64(r.body);
    ASSERT_EQ(raw.size(), 32);
    const auto key = keys.keyFor(QStringLiteral("abc"));
    ASSERT_TRUE(key);
    EXPECT_EQ(raw, key->key + key->iv);
    keys.close(QStringLiteral("abc"));
    EXPECT_EQ(fetch(url, "POST", "SessToken=abc").http, 403);
}

// Runs the same fixture with the control calls switched off through the virtual testControl().
class NoTestControlTest : public WebFixture {
protected:
    bool testControl() const override { return false; }
};

TEST_F(NoTestControlTest, TestControlIsOffUnlessAskedFor)
{
    const auto r = control(QStringLiteral("cash_play"), {{QStringLiteral("on"), QStringLiteral("0")}});
    EXPECT_EQ(r.http, 404);
    // The 404 alone would not prove that nothing happened, so the setting the call tried to switch
    // off is checked as well.
    EXPECT_TRUE(settings.cashPlay);
}
