// Every route, fed missing, empty, oversized and odd values with and without a live
// token, answers a readable envelope (or a page) and never crashes; nothing moves money.
#include "WebFixture.h"

#include <QJsonDocument>
#include <algorithm>
#include <QRandomGenerator>

using HostileInputTest = WebFixture;

namespace {

// Feeds bad form values to the server in two ways. The first test builds requests in memory and
// hands them straight to the router, mixing these field names with the odd values below over six
// rounds, then compares one player's wallet with a copy taken beforehand. The second posts a fixed
// list of bad and good texts and checks which are refused. Both draw their account from the shared
// fixture, so one server and store serve all the requests within a test.
const QStringList kFieldNames{
    QStringLiteral("mobile_number"), QStringLiteral("otp_code"), QStringLiteral("username"), QStringLiteral("password"),
    QStringLiteral("email"), QStringLiteral("id_token"), QStringLiteral("refer_code"), QStringLiteral("amount"),
    QStringLiteral("coins"), QStringLiteral("bonus_code"), QStringLiteral("aadhar"), QStringLiteral("pan"),
    QStringLiteral("account_number"), QStringLiteral("ifsc_code"), QStringLiteral("bank_proof"), QStringLiteral("unique_name"),
    QStringLiteral("avatar_path"), QStringLiteral("new_email"), QStringLiteral("date_of_birth"), QStringLiteral("gender"),
    QStringLiteral("id"), QStringLiteral("tournament_id"), QStringLiteral("latitude"), QStringLiteral("longitude"),
    QStringLiteral("captcha"), QStringLiteral("message"), QStringLiteral("payment_id"), QStringLiteral("SessToken"),
    QStringLiteral("start"), QStringLiteral("per_page"), QStringLiteral("current_password"), QStringLiteral("new_password"),
    QStringLiteral("confirm_new_password"), QStringLiteral("display_in"), QStringLiteral("status"), QStringLiteral("winnings")};

// Several of these sit just past a numeric limit: 1e309 is beyond the largest double (about
// 1.8e308), and twenty nines exceed an unsigned 64-bit integer. Others are text that would matter
// only if it reached SQL, a file path or a page unescaped.
const QStringList kOddValues{QString(), QStringLiteral(" "), QStringLiteral("-1"), QStringLiteral("1e309"),
                             QStringLiteral("99999999999999999999"), QStringLiteral("0"), QStringLiteral("' OR 1=1 --"),
                             QStringLiteral("../../house.ini"), QStringLiteral("<script>x</script>"), QString(5000, QLatin1Char('9')),
                             QString::fromUtf8("\u20B9\u0000\u202e"), QStringLiteral("NaN"), QStringLiteral("100.5")};

}  // namespace

TEST_F(HostileInputTest, EveryRouteAnswersAndMovesNoMoney)
{
    const QString token = registerUser(QStringLiteral("victim"), QStringLiteral("9876501234"));
    const auto victim = store->users().byName(QStringLiteral("victim"));
    ASSERT_TRUE(victim);
    // The copy is taken after registration, so whatever the wallet holds at sign-up is part of the
    // baseline.
    const house::WalletRow before = wallet(QStringLiteral("victim"));
    // The fixed seed makes the draws the same on each run, so a failure can be repeated as long as
    // the routes are visited in the same order.
    QRandomGenerator rng(20261223);
    auto routes = web->router().routes();
    std::sort(routes.begin(), routes.end()); // the router keeps a hash: fix the order so a run repeats
    // Guards against passing for nothing: with an empty route table the loops below would check no
    // reply at all.
    ASSERT_GT(routes.size(), 45);
    for (int round = 0; round < 6; ++round) {
        for (const auto& [method, path] : routes) {
            if (path.startsWith(QLatin1String("test-control/"))) continue;  // operator tools, not player input
            house::WebRequest r;
            r.method = method;
            r.path = path;
            r.remote = QHostAddress::LocalHost;
            r.headers.append(qMakePair(QByteArray("Requesting-Source"), QByteArray("android")));
            // Rounds 0, 2 and 4 carry the live token and rounds 1, 3 and 5 go without, so each
            // route is tried three times either way.
            if (round % 2 == 0) r.form.fields.append({QStringLiteral("auth_token"), token});
            // bounded(6) yields 0 to 5, so some requests carry no extra field. Names are drawn
            // independently, so one may appear twice in the same form.
            const int fields = int(rng.bounded(6));
            for (int i = 0; i < fields; ++i)
                r.form.fields.append({kFieldNames[int(rng.bounded(kFieldNames.size()))], kOddValues[int(rng.bounded(kOddValues.size()))]});
            // Rounds 4 and 5 add a file whose bytes are not an image, once with the token and once
            // without.
            if (round >= 4) r.form.files.append({QStringLiteral("file"), QStringLiteral("x.jpg"), "image/*", "not a picture"});
            const house::HttpReply reply = web->router().dispatch(r);
            ASSERT_FALSE(reply.body.isEmpty()) << path.toStdString();
            // A reply of another type, such as a page, only has to have a body; the envelope
            // checks apply to JSON alone.
            if (reply.contentType.startsWith("application/json")) {
                const QJsonObject o = QJsonDocument::fromJson(reply.body).object();
                if (path.startsWith(QLatin1String("oauth/"))) {
                    // The sign-in stand-in answers in the OAuth shape its client reads.
                    EXPECT_TRUE(o.value(QStringLiteral("error")).isString() || o.contains(QStringLiteral("id_token")))
                        << path.toStdString();
                    // Skips the envelope checks, which ask for a status and a message that this
                    // shape need not have.
                    continue;
                }
                EXPECT_TRUE(o.value(QStringLiteral("status")).isString()) << path.toStdString();
                EXPECT_TRUE(o.value(QStringLiteral("message")).isString()) << path.toStdString();
            }
        }
    }
    // The player's own token may legitimately rename them, so follow them by id.
    const house::WalletRow after = store->wallets().of(victim->id).value_or(house::WalletRow{});
    // Compared after all the rounds together, so a mismatch says that money moved but not which
    // route moved it.
    EXPECT_EQ(after.depositPaise, before.depositPaise);
    EXPECT_EQ(after.winningsPaise, before.winningsPaise);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_TRUE(store->users().byId(victim->id));
}

TEST_F(HostileInputTest, FieldsWithControlCharactersOrPastTheirLengthAreRefused)
{
    const QString token = guestToken();
    struct Case {
        const char* name;
        QString path;
        Fields fields;
        bool accepted;
    };
    // The NUL is joined in as a QChar so that it stays inside the string, giving five characters
    // rather than a text that ends after "Ra".
    const QString nul = QStringLiteral("Ra") + QChar(0) + QStringLiteral("vi");
    const QString longMessage(1024 * 1024, QLatin1Char('x'));
    // The same character can be fine in one field and refused in another: a line break fails in a
    // name but passes in a report, where a tab does too. A NUL fails in both. The long name has 61
    // letters.
    const Case cases[] = {
        {"a NUL in a name", QStringLiteral("api/update_profile"), {{QStringLiteral("first_name"), nul}}, false},
        {"a line break in a name", QStringLiteral("api/update_profile"), {{QStringLiteral("last_name"), QStringLiteral("a\nb")}}, false},
        {"a long name", QStringLiteral("api/update_profile"), {{QStringLiteral("first_name"), QString(61, QLatin1Char('a'))}}, false},
        {"a plain name", QStringLiteral("api/update_profile"), {{QStringLiteral("first_name"), QStringLiteral("Ravi")}}, true},
        {"a 1 MB problem report", QStringLiteral("api/report_a_problem "),
         {{QStringLiteral("type_of_issue"), QStringLiteral("Game stuck")}, {QStringLiteral("message"), longMessage}}, false},
        {"a report over lines", QStringLiteral("api/report_a_problem "),
         {{QStringLiteral("type_of_issue"), QStringLiteral("Game stuck")}, {QStringLiteral("message"), QStringLiteral("first\r\nsecond\tline")}}, true},
        {"a NUL in a report", QStringLiteral("api/report_a_problem "),
         {{QStringLiteral("type_of_issue"), QStringLiteral("Game stuck")}, {QStringLiteral("message"), nul}}, false},
    };
    for (const Case& c : cases) {
        Fields fields = c.fields;
        fields.append({QStringLiteral("auth_token"), token});
        const auto r = post(c.path, fields);
        EXPECT_EQ(r.status(), c.accepted ? QStringLiteral("valid") : QStringLiteral("invalid")) << c.name << ": " << r.message().toStdString();
        // Ties the refusal to the field check: its messages begin with "The ", so a refusal with
        // some other wording fails here.
        if (!c.accepted) EXPECT_TRUE(r.message().startsWith(QStringLiteral("The "))) << c.name << ": " << r.message().toStdString();
    }
    const auto profile = post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), token}});
    // The plain name is the one accepted profile update in the list, so it is what must be stored
    // at the end.
    EXPECT_EQ(profile.data().value(QStringLiteral("first_name")).toString(), QStringLiteral("Ravi"));
}
