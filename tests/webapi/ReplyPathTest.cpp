// The one reply check of the web calls, cause by cause, through the real HTTP client
// against a loopback server: a transport failure, a body that is not JSON, a refusal
// with its message and a "valid" reply without data, each met by a few calls that
// differ in what they tell the player. Every call closes the loader it hides, whatever
// came back, and acts only on a success.
#include "WebApiFixture.h"

#include "webapi/LoaderText.h"

namespace rummy::test {
namespace {

enum class Cause { Transport, Unreadable, Refused, Empty };
enum class Told { Nothing, TransportError, UnreadableText, Message };
enum class Handed { NotCalled, Absent, Answer };

struct Expected
{
    Told told;
    bool acted = false;                  // the call's own follow-up ran
    Handed handed = Handed::NotCalled;   // what the caller's callback got
};

CannedReply replyFor(Cause cause)
{
    switch (cause) {
    case Cause::Transport:
        return CannedReply{502, "bad gateway", "text/plain", {}};
    case Cause::Unreadable:
        return CannedReply{200, "<html>maintenance</html>", "text/html", {}};
    case Cause::Refused:
        return CannedReply{200, R"({"status":"invalid","message":"Not today"})", "application/json", {}};
    case Cause::Empty:
        break;
    }
    return CannedReply{200, R"({"status":"valid","message":"Done"})", "application/json", {}};
}

const char* nameOf(Cause cause)
{
    static const char* names[] = {"transport failure", "unreadable body", "refused with a message", "valid without data"};
    return names[int(cause)];
}

class ReplyPathTest : public WebApiTest
{
protected:
    struct Call
    {
        const char* name;
        QByteArray path;
        // Starts the call; returns whether its follow-up ran and what its callback got.
        std::function<std::pair<bool, Handed>()> run;
        Expected expected[4]; // by Cause
    };

    void SetUp() override
    {
        WebApiTest::SetUp();
        signedIn();
    }

    void check(const Call& call, Cause cause)
    {
        SCOPED_TRACE(std::string(call.name) + ", " + nameOf(cause));
        server.route(call.path, replyFor(cause));
        ui.alerts.clear();
        ui.calls.clear();
        webPage.opened.clear();
        screenManager.lobbyHandOvers = 0;
        lobbyHeader.updates = 0;
        const auto [acted, handed] = call.run();
        const Expected& want = call.expected[int(cause)];
        EXPECT_FALSE(ui.isLoaderShowing()) << "the loader stays over the app: " << ui.calls.join(" | ").toStdString();
        EXPECT_EQ(acted, want.acted);
        EXPECT_EQ(int(handed), int(want.handed));
        if (want.told == Told::Nothing) {
            EXPECT_TRUE(ui.alerts.isEmpty()) << ui.alerts.value(0).message.toStdString();
        } else {
            ASSERT_EQ(ui.alerts.size(), 1);
            const QString shown = ui.alerts.first().message;
            switch (want.told) {
            case Told::TransportError:
                EXPECT_FALSE(shown.isEmpty());
                EXPECT_NE(shown, WebText::UNREADABLE_REPLY);
                EXPECT_FALSE(shown.startsWith(QLatin1String("Not today")));
                break;
            case Told::UnreadableText:
                EXPECT_EQ(shown, WebText::UNREADABLE_REPLY);
                break;
            case Told::Message:
                EXPECT_EQ(shown, cause == Cause::Refused ? QStringLiteral("Not today") : QStringLiteral("Done"));
                break;
            case Told::Nothing:
                break;
            }
            EXPECT_FALSE(ui.alerts.first().hasRejectButton()) << "a failure has nothing to accept";
            ui.pressAccept();
        }
    }
};

TEST_F(ReplyPathTest, EachCauseIsToldAsTheCallSaysAndNoLoaderIsLeft)
{
    const Call calls[] = {
        {"withdrawal check", "api/verfie_withdraw",
         [this] {
             ui.showLoader(QStringLiteral("Submitting...")); // its screen's, for the call to hide
             EXPECT_TRUE(run(api->WithdrawVerification(QStringLiteral("250"))));
             return std::pair{ui.alerts.size() == 1 && ui.alerts.first().hasRejectButton(), Handed::NotCalled};
         },
         {{Told::TransportError}, {Told::UnreadableText}, {Told::Message}, {Told::Nothing}}},
        {"deposit", "api/deposite",
         [this] {
             addCash.amount = QStringLiteral("500");
             EXPECT_TRUE(run(api->Deposit()));
             return std::pair{!webPage.opened.isEmpty(), Handed::NotCalled};
         },
         {{Told::Nothing}, {Told::Nothing}, {Told::Message}, {Told::Nothing}}},
        {"password sign-in", "api/login",
         [this] {
             EXPECT_TRUE(run(api->Login(QStringLiteral("ravi"), QStringLiteral("secret"), [] {})));
             EXPECT_TRUE(ui.calls.contains(QStringLiteral("loader ") + LoaderText::VALIDATING));
             return std::pair{screenManager.lobbyHandOvers > 0, Handed::NotCalled};
         },
         {{Told::Nothing}, {Told::Nothing}, {Told::Message}, {Told::Nothing}}},
        {"code sign-in", "api/login/verify_mobile_number",
         [this] {
             EXPECT_TRUE(run(api->VerifyMobileNumber(QStringLiteral("9876543210"), QStringLiteral("123456"))));
             return std::pair{screenManager.lobbyHandOvers > 0, Handed::NotCalled};
         },
         {{Told::TransportError}, {Told::Nothing}, {Told::Message}, {Told::Nothing}}},
        // Envelope only: a "valid" reply without data is a success, and its message is news.
        {"tournament registration", "api/tournament_register",
         [this] {
             bool registered = false;
             Task call = api->RegisterTournament(QStringLiteral("cup"), [&registered] { registered = true; });
             EXPECT_TRUE(run(std::move(call)));
             EXPECT_EQ(lobbyHeader.updates, registered ? 1 : 0);
             return std::pair{registered, Handed::NotCalled};
         },
         {{Told::Nothing}, {Told::Nothing}, {Told::Message}, {Told::Message, true}}},
        // The caller judges the answer: nothing is told, an unread answer is handed on as absent.
        {"profile", "api/profile",
         [this] {
             std::optional<Handed> handed;
             Task call = api->GetProfileDetails([&handed](const std::optional<Response<UserModel>>& r) {
                 handed = r ? Handed::Answer : Handed::Absent;
             });
             EXPECT_TRUE(run(std::move(call)));
             return std::pair{ui.calls.contains(QStringLiteral("show usernameupdateView")), handed.value_or(Handed::NotCalled)};
         },
         {{Told::Nothing, false, Handed::Absent},
          {Told::Nothing, false, Handed::Absent},
          {Told::Nothing, false, Handed::Answer},
          {Told::Nothing, false, Handed::Answer}}},
    };
    for (const Call& call : calls)
        for (Cause cause : {Cause::Transport, Cause::Unreadable, Cause::Refused, Cause::Empty})
            check(call, cause);
}

// A transport failure of the withdrawal check reached over a connection refused (no
// server at all) is told too, and its loader closed.
TEST_F(ReplyPathTest, AWithdrawalCheckWithNoServerClosesItsLoaderAndSaysWhy)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there now
    useOrigin(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    ui.showLoader(QStringLiteral("Submitting..."));
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("250"))));
    EXPECT_FALSE(ui.isLoaderShowing());
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_FALSE(ui.alerts.first().message.isEmpty());
    EXPECT_NE(ui.alerts.first().message, QStringLiteral("Submitting..."));
}

} // namespace
} // namespace rummy::test
