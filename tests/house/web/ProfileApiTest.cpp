// Profile, content and the other calls.
#include "WebFixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSet>

namespace {
const QString kValid = QStringLiteral("valid");
const QString kInvalid = QStringLiteral("invalid");
}

// Every test here starts with a signed-in player named lata, whose token call() adds to each
// request. Tests that need a second player register one and use post() with that token instead.
class ProfileApiTest : public WebFixture {
protected:
    // The base set-up has to run first, because registering lata needs the fixture ready.
    void SetUp() override
    {
        WebFixture::SetUp();
        token = registerUser(QStringLiteral("lata"), QStringLiteral("9933333333"));
    }
    // The fields are taken by value, so putting the token in front does not alter the caller's
    // list.
    WebReplyData call(const QString& path, Fields fields = {})
    {
        fields.prepend({QStringLiteral("auth_token"), token});
        return post(path, fields);
    }
    QString token;
};

TEST_F(ProfileApiTest, ProfileCarriesEveryUserField)
{
    const auto r = call(QStringLiteral("api/profile"));
    ASSERT_EQ(r.status(), kValid);
    const QJsonObject d = r.data();
    // These names are matched letter for letter, exisiting_user and deposite_url included.
    // Changing a spelling on the sending side alone would make this fail.
    for (const char* key : {"mobile_number", "unique_name", "avatar_path", "auth_token", "player_status", "exisiting_user", "wallet",
                            "gender", "email", "first_name", "last_name", "is_username_updated_on_first_signup", "mobile_verified",
                            "avatar_full_path", "guest_player", "refer_code", "deposite_url", "date_of_birth"})
        EXPECT_TRUE(d.contains(QLatin1String(key))) << key;
    // Wallet amounts must be JSON numbers, unlike the flags, which are strings. isDouble() is true
    // for whole numbers too.
    for (const char* key : {"chips", "in_play_chips", "cash_deposit", "in_play_cash", "total_bonus", "coins", "cash_withdrawal", "cash"})
        EXPECT_TRUE(d.value(QStringLiteral("wallet")).toObject().value(QLatin1String(key)).isDouble()) << key;
    EXPECT_EQ(d.value(QStringLiteral("player_status")).toString(), QStringLiteral("Active"));
    // Blocking does not end the session: the same token still reads the profile, which now reports
    // "Block".
    control(QStringLiteral("block"), {{QStringLiteral("unique_name"), QStringLiteral("lata")}, {QStringLiteral("blocked"), QStringLiteral("1")}});
    EXPECT_EQ(call(QStringLiteral("api/profile")).data().value(QStringLiteral("player_status")).toString(), QStringLiteral("Block"));
}

TEST_F(ProfileApiTest, UserNameAndAvatarUpdates)
{
    registerUser(QStringLiteral("taken"), QStringLiteral("9933333334"));
    // "Taken" differs from the existing name only in its capital letter and still counts as the
    // same name. The next line shows that a blank inside a name is refused.
    EXPECT_EQ(call(QStringLiteral("api/profile/update_username"), {{QStringLiteral("unique_name"), QStringLiteral("Taken")}}).status(), kInvalid);
    EXPECT_EQ(call(QStringLiteral("api/profile/update_username"), {{QStringLiteral("unique_name"), QStringLiteral("a b")}}).status(), kInvalid);
    EXPECT_EQ(call(QStringLiteral("api/profile/update_username"), {{QStringLiteral("unique_name"), QStringLiteral("lata_m")}}).status(), kValid);
    // The token from before the renaming still works and shows the new name.
    EXPECT_EQ(call(QStringLiteral("api/profile")).data().value(QStringLiteral("unique_name")).toString(), QStringLiteral("lata_m"));

    const auto avatars = get(QStringLiteral("api/avatars"));
    // The second entry is used below, so the list must have at least two.
    ASSERT_GE(avatars.list().size(), 2);
    const QJsonObject second = avatars.list()[1].toObject();
    for (const char* key : {"id", "image", "image_path", "gender"}) EXPECT_TRUE(second.value(QLatin1String(key)).isString());
    // A path that is not one of the avatars on offer must be refused, or the profile could point
    // to any file.
    EXPECT_EQ(call(QStringLiteral("api/update_profile/avatar"), {{QStringLiteral("avatar_path"), QStringLiteral("../etc/passwd")}}).status(), kInvalid);
    EXPECT_EQ(call(QStringLiteral("api/update_profile/avatar"), {{QStringLiteral("avatar_path"), second.value(QStringLiteral("image_path")).toString()}}).status(), kValid);
    const auto profile = call(QStringLiteral("api/profile")).data();
    // One choice fills two fields: avatar_path repeats the short path that was sent, and
    // avatar_full_path gives the address to load it from.
    EXPECT_EQ(profile.value(QStringLiteral("avatar_path")), second.value(QStringLiteral("image_path")));
    EXPECT_EQ(profile.value(QStringLiteral("avatar_full_path")), second.value(QStringLiteral("image")));
}

// The default avatars: at least twelve different pictures, each a PNG at twice the
// size the client's profile draws one (about 140 px), and new accounts spread over them.
TEST_F(ProfileApiTest, TheSiteServesTwelveOrMoreDistinctAvatars)
{
    const QJsonArray avatars = get(QStringLiteral("api/avatars")).list();
    ASSERT_GE(avatars.size(), 12);
    // Holds a SHA-256 hash of each picture. A set drops duplicates, so its size equals the length
    // of the list only if no two pictures are alike.
    QSet<QByteArray> pictures;
    for (const QJsonValue& v : avatars) {
        const QJsonObject a = v.toObject();
        const auto png = fetch(QUrl(a.value(QStringLiteral("image")).toString()));
        ASSERT_EQ(png.http, 200) << a.value(QStringLiteral("image")).toString().toStdString();
        // The size check protects the reads below: the height takes up bytes 20 to 23, so at least
        // 24 are needed.
        ASSERT_GT(png.body.size(), 24);
        ASSERT_TRUE(png.body.startsWith("\x89PNG\r\n\x1a\n"));
        // Reads a four-byte number, highest byte first, as PNG stores it. After the 8-byte
        // signature and 8 bytes of chunk header, the width stands at 16 and the height at 20.
        // Bytes 0, 0, 1, 24 give 256 + 24 = 280. Without the uchar casts, bytes above 127 would
        // turn negative and spoil the result.
        const auto be32 = [&](int at) { return (uchar(png.body[at]) << 24) | (uchar(png.body[at + 1]) << 16) | (uchar(png.body[at + 2]) << 8) | uchar(png.body[at + 3]); };
        EXPECT_GE(be32(16), 280) << "width";
        EXPECT_EQ(be32(16), be32(20)) << "square";
        EXPECT_TRUE(QStringList({QStringLiteral("Male"), QStringLiteral("Female")}).contains(a.value(QStringLiteral("gender")).toString()));
        pictures.insert(QCryptographicHash::hash(png.body, QCryptographicHash::Sha256));
    }
    EXPECT_EQ(pictures.size(), avatars.size()) << "two avatars are the same picture";

    QSet<QString> given;
    for (int i = 0; i < 8; ++i) {
        // The counter is padded to two digits so that every mobile has ten: for i = 3 the name is
        // "spread3" and the number "9944444403".
        const QString other = registerUser(QStringLiteral("spread%1").arg(i), QStringLiteral("99444444%1").arg(i, 2, 10, QLatin1Char('0')));
        given.insert(post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), other}}).data().value(QStringLiteral("avatar_path")).toString());
    }
    // Eight accounts need only four different avatars between them, which leaves room for repeats
    // but not for one shared default.
    EXPECT_GE(given.size(), 4) << "new accounts all start with the same avatar";
}

TEST_F(ProfileApiTest, ProfileDetailsAndEmail)
{
    // Only the birth date and the gender vary; the names stay valid, so they cannot cause a
    // refusal.
    auto update = [&](const QString& dob, const QString& gender) {
        return call(QStringLiteral("api/update_profile"), {{QStringLiteral("first_name"), QStringLiteral("Lata")}, {QStringLiteral("last_name"), QStringLiteral("M")},
                                                           {QStringLiteral("gender"), gender}, {QStringLiteral("date_of_birth"), dob}});
    };
    EXPECT_EQ(update(QStringLiteral("2020-01-01"), QStringLiteral("Female")).status(), kInvalid);  // under 18
    // There is no month 31, so this date fails whichever of the two numbers is read as the month.
    EXPECT_EQ(update(QStringLiteral("31-31-1990"), QStringLiteral("Female")).status(), kInvalid);
    EXPECT_EQ(update(QStringLiteral("1990-05-17"), QStringLiteral("Robot")).status(), kInvalid);
    // Day/month/year with slashes is accepted too, but the profile returns one form only:
    // 17/05/1990 comes back as 1990-05-17.
    ASSERT_EQ(update(QStringLiteral("17/05/1990"), QStringLiteral("Female")).status(), kValid);
    const auto p = call(QStringLiteral("api/profile")).data();
    EXPECT_EQ(p.value(QStringLiteral("date_of_birth")).toString(), QStringLiteral("1990-05-17"));
    EXPECT_EQ(p.value(QStringLiteral("first_name")).toString(), QStringLiteral("Lata"));

    EXPECT_EQ(call(QStringLiteral("api/update_profile/email"), {{QStringLiteral("new_email"), QStringLiteral("no-at-sign")}}).status(), kInvalid);
    EXPECT_EQ(call(QStringLiteral("api/update_profile/email"), {{QStringLiteral("new_email"), QStringLiteral("Lata@Example.com")}}).status(), kValid);
    // The address is returned in lower case, whatever was typed.
    EXPECT_EQ(call(QStringLiteral("api/profile")).data().value(QStringLiteral("email")).toString(), QStringLiteral("lata@example.com"));
}

// The status answers the question "is there an update?", so "invalid" here also means that the
// client is up to date and need not signal an error.
TEST_F(ProfileApiTest, VersionCheckIsValidOnlyWhenANewerVersionExists)
{
    control(QStringLiteral("latest_version"), {{QStringLiteral("version"), QStringLiteral("1.2.0")}});
    struct Case {
        const char* current;
        const char* status;
    };
    // With 1.2.0 as the latest, 1.0.0 and 1.1.9 are older and get "valid". An equal version does
    // not count as older, "2.0" is newer despite having only two parts, and an empty version gets
    // no update offer.
    for (const Case& c : {Case{"1.0.0", "valid"}, Case{"1.1.9", "valid"}, Case{"1.2.0", "invalid"}, Case{"2.0", "invalid"}, Case{"", "invalid"}})
        EXPECT_EQ(get(QStringLiteral("api/check_for_version_update?current_version=") + QLatin1String(c.current)).status(),
                  QLatin1String(c.status)) << c.current;
}

TEST_F(ProfileApiTest, ReferralTextAndCode)
{
    const auto info = post(QStringLiteral("api/refer_friend/info"), {});
    EXPECT_EQ(info.status(), kValid);
    EXPECT_EQ(info.message(), settings.referMessage);
    const QString mine = call(QStringLiteral("api/profile")).data().value(QStringLiteral("refer_code")).toString();
    const QString other = registerUser(QStringLiteral("friend"), QStringLiteral("9933333335"));
    // The code is read from the store, as the friend's own profile is not needed here.
    const QString friendCode = store->users().byName(QStringLiteral("friend"))->referCode;
    EXPECT_EQ(call(QStringLiteral("api/email_refer"), {{QStringLiteral("refer_code"), mine}}).status(), kInvalid);  // own code
    EXPECT_EQ(call(QStringLiteral("api/email_refer"), {{QStringLiteral("refer_code"), friendCode}}).status(), kValid);
    // The same code worked one line earlier, so the refusal shows that a referral cannot be
    // claimed twice.
    EXPECT_EQ(call(QStringLiteral("api/email_refer"), {{QStringLiteral("refer_code"), friendCode}}).status(), kInvalid);
    Q_UNUSED(other);
}

TEST_F(ProfileApiTest, NotificationsForThePlayerAndEveryone)
{
    // An empty unique_name addresses everyone. The message has a line break in it, which must not
    // upset the list.
    control(QStringLiteral("notify"), {{QStringLiteral("unique_name"), QString()}, {QStringLiteral("title"), QStringLiteral("All")}, {QStringLiteral("message"), QStringLiteral("Diwali\ntournament")}});
    const QString id = control(QStringLiteral("notify"), {{QStringLiteral("unique_name"), QStringLiteral("lata")}, {QStringLiteral("title"), QStringLiteral("Mine")}, {QStringLiteral("message"), QStringLiteral("Bonus added")}})
                           .data().value(QStringLiteral("id")).toString();
    const auto list = call(QStringLiteral("api/notifications"));
    ASSERT_EQ(list.list().size(), 2);
    // The personal message was sent second and is expected first, ahead of the one for everyone.
    const QJsonObject first = list.list()[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), id);
    EXPECT_EQ(first.value(QStringLiteral("message")).toString(), QStringLiteral("Bonus added"));
    EXPECT_EQ(first.value(QStringLiteral("notification_status")).toString(), QStringLiteral("unread"));
    EXPECT_EQ(call(QStringLiteral("api/notifications/mark_as_read"), {{QStringLiteral("id"), id}}).status(), kValid);
    // The list is fetched again, so the test sees the stored state and not just the answer to the
    // marking call.
    EXPECT_EQ(call(QStringLiteral("api/notifications")).list()[0].toObject().value(QStringLiteral("notification_status")).toString(), QStringLiteral("read"));
    const QString otherToken = registerUser(QStringLiteral("other"), QStringLiteral("9933333336"));
    // The id is real but belongs to lata, so another player's token must not be able to mark it.
    EXPECT_EQ(post(QStringLiteral("api/notifications/mark_as_read"), {{QStringLiteral("auth_token"), otherToken}, {QStringLiteral("id"), id}}).status(), kInvalid);
    // This player registered after both messages went out and still sees the one for everyone, but
    // not lata's.
    EXPECT_EQ(post(QStringLiteral("api/notifications"), {{QStringLiteral("auth_token"), otherToken}}).list().size(), 1);
}

TEST_F(ProfileApiTest, InformationPagesAndAds)
{
    // The information pages are read without a token, since they have to be open to visitors who
    // have not signed in.
    for (const char* page : {"api/cms_pages/terms_and_conditions", "api/cms_pages/privacy_policy", "api/cms_pages/about_us"}) {
        const auto r = get(QLatin1String(page));
        ASSERT_EQ(r.status(), kValid) << page;
        // The text sits two levels down, in plain_description inside html_content.
        EXPECT_FALSE(r.data().value(QStringLiteral("html_content")).toObject().value(QStringLiteral("plain_description")).toString().isEmpty());
    }
    const auto ads = post(QStringLiteral("api/ads"), {{QStringLiteral("display_in"), QStringLiteral("Mobile App")}});
    ASSERT_EQ(ads.status(), kValid);
    ASSERT_EQ(ads.list().size(), 3);
    // Three different pictures, each twice the lobby's banner slot (344 x 86).
    QSet<QByteArray> banners;
    for (const QJsonValue& ad : ads.list()) {
        const auto banner = fetch(QUrl(ad.toObject().value(QStringLiteral("image")).toString()));
        ASSERT_TRUE(banner.body.startsWith("\x89PNG"));
        const auto be32 = [&](int at) { return (uchar(banner.body[at]) << 24) | (uchar(banner.body[at + 1]) << 16) | (uchar(banner.body[at + 2]) << 8) | uchar(banner.body[at + 3]); };
        EXPECT_EQ(be32(16), 688);
        EXPECT_EQ(be32(20), 172);
        banners.insert(banner.body);
    }
    // The set holds the full bytes of each picture, so three entries mean three different images.
    EXPECT_EQ(banners.size(), 3);
    // The house can run without banners: the list is empty, not an error.
    control(QStringLiteral("ads"), {{QStringLiteral("on"), QStringLiteral("0")}});
    const auto none = post(QStringLiteral("api/ads"), {{QStringLiteral("display_in"), QStringLiteral("Mobile App")}});
    EXPECT_EQ(none.status(), kValid);
    EXPECT_TRUE(none.list().isEmpty());
}

// The contact form needs a signed-in player, so it uses call(). The inquiry goes through post()
// without a token and relies on the captcha instead. Each is sent both wrongly and correctly.
TEST_F(ProfileApiTest, FormsContactAndInquiryWithCaptcha)
{
    EXPECT_EQ(call(QStringLiteral("api/contact"), {{QStringLiteral("category"), QStringLiteral("Payments")}, {QStringLiteral("message"), QString()}}).status(), kInvalid);
    EXPECT_EQ(call(QStringLiteral("api/contact"), {{QStringLiteral("category"), QStringLiteral("Payments")}, {QStringLiteral("message"), QStringLiteral("Where is my money?")}}).status(), kValid);
    // Everything but the captcha is filled in properly, so the captcha alone decides. The path
    // ends in a blank that belongs to it.
    auto inquiry = [&](const QString& captcha) {
        return post(QStringLiteral("api/submit_get_quote_request "),
                    {{QStringLiteral("name"), QStringLiteral("Asha")}, {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                     {QStringLiteral("mobile"), QStringLiteral("9876543210")}, {QStringLiteral("whats_app_number"), QStringLiteral("9876543210")},
                     {QStringLiteral("budget"), QStringLiteral("Below 5 Lakh")}, {QStringLiteral("how_soon_required"), QStringLiteral("Immediately")},
                     {QStringLiteral("type_of_solutions"), QStringLiteral("Rummy")}, {QStringLiteral("captcha"), captcha},
                     {QStringLiteral("message"), QStringLiteral("Hello")}});
    };
    EXPECT_EQ(settings.captcha.size(), 18);
    // Keeps the first 17 of the 18 characters and replaces the last, so a check that accepted a
    // matching beginning would fail here.
    EXPECT_EQ(inquiry(settings.captcha.left(17) + QStringLiteral("?")).status(), kInvalid);
    EXPECT_EQ(inquiry(QString()).status(), kInvalid);
    EXPECT_EQ(inquiry(settings.captcha).status(), kValid);
    // The table is read directly. Four of these forms were built to be told apart by outcome, and
    // just the two accepted ones may have left a row, in the order they were sent.
    auto q = store->database().exec(QStringLiteral("SELECT kind FROM support_messages ORDER BY id"));
    QStringList kinds;
    while (q && q->next()) kinds << q->value(0).toString();
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("contact"), QStringLiteral("inquiry")}));
}

TEST_F(ProfileApiTest, TournamentRegistrationFollowsItsState)
{
    // Sets up the tournament with a fee of 100 and cash switched off, so the fee is taken from the
    // chips.
    control(QStringLiteral("tournament"), {{QStringLiteral("id"), QStringLiteral("T1")}, {QStringLiteral("entry_fee"), QStringLiteral("100")},
                                           {QStringLiteral("cash"), QStringLiteral("0")}, {QStringLiteral("status"), QStringLiteral("registering")}});
    auto reg = [&](const QString& id) { return call(QStringLiteral("api/tournament_register"), {{QStringLiteral("tournament_id"), id}}); };
    EXPECT_EQ(reg(QStringLiteral("nope")).status(), kInvalid);
    // The balance is noted after the failed attempt and before the good one, so the difference
    // below is the fee of a single registration.
    const qint64 chips = wallet(QStringLiteral("lata")).chips;
    EXPECT_EQ(reg(QStringLiteral("T1")).status(), kValid);
    EXPECT_EQ(wallet(QStringLiteral("lata")).chips, chips - 100);
    EXPECT_TRUE(reg(QStringLiteral("T1")).message().contains(QStringLiteral("already")));
    // The same control call with a known id changes the status; the fee and the cash flag are not
    // sent again.
    control(QStringLiteral("tournament"), {{QStringLiteral("id"), QStringLiteral("T1")}, {QStringLiteral("status"), QStringLiteral("running")}});
    // A new player is needed here: lata is already registered and could be refused for that reason
    // instead of for the closed entry.
    const QString other = registerUser(QStringLiteral("late"), QStringLiteral("9933333337"));
    EXPECT_TRUE(post(QStringLiteral("api/tournament_register"), {{QStringLiteral("auth_token"), other}, {QStringLiteral("tournament_id"), QStringLiteral("T1")}})
                    .message().contains(QStringLiteral("closed")));
}

TEST_F(ProfileApiTest, HostedGamesAndLocation)
{
    // The hosted game is put straight into the store under lata's id, so only the listing call is
    // being tested.
    house::HostedGameRow g;
    g.hostUserId = store->users().byName(QStringLiteral("lata"))->id;
    g.tableId = QStringLiteral("P-7");
    g.betAmount = QStringLiteral("50");
    g.gameSubType = QStringLiteral("Pool");
    store->tournaments().addHostedGame(g);
    const auto hosted = call(QStringLiteral("api/hosted_private_games_details"));
    ASSERT_EQ(hosted.list().size(), 1);
    EXPECT_EQ(hosted.list()[0].toObject().value(QStringLiteral("table_id")).toString(), QStringLiteral("P-7"));
    EXPECT_EQ(hosted.list()[0].toObject().value(QStringLiteral("game_sub_type")).toString(), QStringLiteral("Pool"));

    // Returns just the status, as the checks below differ only in the coordinates. They travel as
    // text, which is why a word like "north" can arrive and must be refused.
    auto where = [&](const QString& lat, const QString& lon) {
        return call(QStringLiteral("api/check_location"), {{QStringLiteral("latitude"), lat}, {QStringLiteral("longitude"), lon}}).status();
    };
    EXPECT_EQ(where(QStringLiteral("12.9716"), QStringLiteral("77.5946")), kValid);    // Bengaluru
    EXPECT_EQ(where(QStringLiteral("51.5072"), QStringLiteral("-0.1276")), kInvalid);  // London
    EXPECT_EQ(where(QStringLiteral("north"), QStringLiteral("77")), kInvalid);
    control(QStringLiteral("cash_play"), {{QStringLiteral("on"), QStringLiteral("0")}});
    // The very coordinates accepted above are now refused, so the answer depends on the cash play
    // switch as well as on the place.
    EXPECT_EQ(where(QStringLiteral("12.9716"), QStringLiteral("77.5946")), kInvalid);
}
