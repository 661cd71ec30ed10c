// The wallet calls: payment pages, the two-step withdrawal and the lists.
#include "WebApiFixture.h"

namespace rummy::test {
namespace {

// Checks the wallet calls of a signed-in player: what each form carries, and whether the reply
// ends in a payment page, an alert, a panel or a callback. The withdrawal takes two steps:
// WithdrawVerification asks the server for the amount and puts a question on screen, and only
// accepting it sends the request. That second step starts from a button press, outside run(), so
// those tests wait until the loop has no running tasks. The transaction lists leave a refusal to
// their callback, while the other calls alert it.
class WalletTest : public WebApiTest
{
protected:
    void SetUp() override
    {
        WebApiTest::SetUp();
        // Needs the base set-up first. The token tok-123 seen in the forms below comes from this
        // call.
        signedIn();
    }
};

TEST_F(WalletTest, DepositReadsTheAddCashScreenAndOpensThePaymentPage)
{
    // Deposit() has no parameters; it reads the amount and the bonus code from this screen, so
    // both must be set before the call.
    addCash.amount = QStringLiteral("250");
    addCash.bonus = QStringLiteral("WELCOME");
    server.route("api/deposite", R"({"status":"valid","data":{"deposite_url":"https://pay.example/p/1"}})");
    ASSERT_TRUE(run(api->Deposit()));
    EXPECT_EQ(webPage.opened, (QList<std::pair<QString, QString>>{{QStringLiteral("Deposit"), QStringLiteral("https://pay.example/p/1")}}));
    EXPECT_EQ(server.requests().first().formFields(),
              (QList<std::pair<QString, QString>>{{QStringLiteral("amount"), QStringLiteral("250")},
                                                  {QStringLiteral("version_code"), QStringLiteral("2.3.1")},
                                                  {QStringLiteral("auth_token"), QStringLiteral("tok-123")},
                                                  {QStringLiteral("bonus_code"), QStringLiteral("WELCOME")}}));
}

TEST_F(WalletTest, ValidReplyWithoutDataOpensNothing)
{
    // The status is valid but there is no address to open. The call ends quietly, with neither a
    // page nor an alert.
    server.route("api/add_coins", R"({"status":"valid","message":"ok"})");
    ASSERT_TRUE(run(api->CoinPurchasing(QStringLiteral("10"), QStringLiteral("100"))));
    EXPECT_TRUE(webPage.opened.isEmpty());
    EXPECT_TRUE(ui.alerts.isEmpty());
    EXPECT_EQ(server.requests().first().formNames(),
              (QStringList{QStringLiteral("amount"), QStringLiteral("version_code"), QStringLiteral("auth_token"), QStringLiteral("coins")}));

    server.route("api/add_coins", R"({"status":"valid","data":{"deposite_url":"https://pay/c"}})");
    ASSERT_TRUE(run(api->CoinPurchasing(QStringLiteral("10"), QStringLiteral("100"))));
    // value(0) gives an empty pair if no page was opened, so the comparison fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(webPage.opened.value(0).first, QStringLiteral("Purchase Coins"));
}

TEST_F(WalletTest, ValidationDepositShowsTheMessageOnEveryStatus)
{
    server.route("api/deposite_validation", R"({"status":"invalid","message":"Payment failed"})");
    ASSERT_TRUE(run(api->ValidationDeposit()));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Payment failed")});
}

TEST_F(WalletTest, WithdrawalAcceptRequestsTheServersAmount)
{
    // Three amounts are kept apart so that a mix-up shows: 500 is what the player typed, 450 is
    // data.amount, and 400 appears only in the message. The question and the request must both use
    // 450.
    server.route("api/verfie_withdraw", R"({"status":"valid","message":"You will receive ₹400 after TDS and service charge.","data":{"amount":"450","tds":"50","service_charge":"0"}})");
    server.route("api/withdraw_request", R"({"status":"valid","message":"Request placed"})");
    // The loader is put up before the call, which has to take it down again; otherwise it would
    // cover the question.
    ui.showLoader(QStringLiteral("Submitting..."));
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("500"))));
    EXPECT_FALSE(ui.isLoaderShowing());
    // The lines below dereference the alert, so the test must stop here if there is none.
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message,
              QString::fromUtf8("Would you like to proceed for 450 withdraw?\nYou will receive ₹400 after TDS and service charge."))
        << "the question as it stands, the server's line under it";
    EXPECT_EQ(ui.alert->acceptTitle, QStringLiteral("Accept"));
    EXPECT_EQ(ui.alert->rejectTitle, QStringLiteral("Cancel"));
    EXPECT_TRUE(ui.alert->hasRejectButton());

    ui.pressAccept();
    // Checked before waiting: the loader must be up as soon as the button is pressed, not once the
    // reply is in.
    EXPECT_EQ(ui.loaderCaption, QStringLiteral("Submitting..."));
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    const auto requests = server.requestsTo("/api/withdraw_request");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().formValue(QStringLiteral("amount")), QStringLiteral("450"));
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_EQ(ui.alerts.last().message, QStringLiteral("Request placed"));
    // The header is refreshed once, after the request was placed. A refused request leaves the
    // count at 0.
    EXPECT_EQ(lobbyHeader.updates, 1);
}

TEST_F(WalletTest, WithdrawalCancelSendsNothing)
{
    server.route("api/verfie_withdraw", R"({"status":"valid","data":{"amount":"450"}})");
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("500"))));
    ui.pressReject();
    // Lets any work started by the button finish first. Without the wait, a request wrongly sent
    // on Cancel could arrive after the check.
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    EXPECT_TRUE(server.requestsTo("/api/withdraw_request").isEmpty());
    EXPECT_FALSE(ui.isLoaderShowing());
}

TEST_F(WalletTest, RefusedWithdrawalRequestAlertsWithoutHeaderRefresh)
{
    server.route("api/withdraw_request", R"({"status":"invalid","message":"KYC pending"})");
    ASSERT_TRUE(run(api->WithdrawRequest(QStringLiteral("450"))));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("KYC pending")});
    EXPECT_EQ(lobbyHeader.updates, 0);
}

// A failed verification is told in the alert, and no loader is left over the app.
TEST_F(WalletTest, WithdrawalVerificationFailuresAreToldAndLeaveNoLoader)
{
    struct Case
    {
        const char* name;
        CannedReply reply;
        bool serverText;
    };
    // The cases fail at different depths: the HTTP status, the JSON parsing, and a well-formed
    // refusal. The refusal must stay last, because the check after the loop reads the alert left
    // by the final round.
    const Case cases[] = {
        {"transport failure", CannedReply{502, "bad gateway"}, false},
        {"a reply that is not JSON", CannedReply{200, "<html>maintenance</html>"}, true},
        {"a refusal", CannedReply{200, R"({"status":"invalid","message":"Please complete your KYC before withdrawing."})"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("api/verfie_withdraw", c.reply);
        // Emptied in each round so that the count of one applies to the current case. The loader
        // is put up anew for the same reason, since the previous round took it down.
        ui.alerts.clear();
        ui.showLoader(QStringLiteral("Submitting..."));
        ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("500"))));
        EXPECT_FALSE(ui.isLoaderShowing());
        ASSERT_EQ(ui.alerts.size(), 1);
        EXPECT_FALSE(ui.alerts.first().message.isEmpty());
        EXPECT_FALSE(ui.alerts.first().hasRejectButton()) << "nothing to accept";
        // Pressing the only button must do no more than dismiss the alert; the check after the
        // loop covers all three presses at once.
        ui.pressAccept();
    }
    EXPECT_EQ(ui.alerts.first().message, QStringLiteral("Please complete your KYC before withdrawing."));
    EXPECT_TRUE(server.requestsTo("/api/withdraw_request").isEmpty());
}

TEST_F(WalletTest, ListsSendStartAndPerPagePresentAndEmpty)
{
    // The second entry has only an id and must still be kept, so missing fields do not drop a row.
    server.route("api/deposit_list", R"({"status":"valid","data":[{"id":"1","credits_count":"100","transaction_status":"SUCCESS"},{"id":"2"}]})");
    // A refused list still reaches its callback, message included.
    server.route("api/withdraw_list", R"({"status":"invalid","message":"none"})");
    server.route("api/bonus_list", R"({"status":"valid","data":[{"id":"9","amount":"25.50","type":"credit"}]})");
    QList<DepositTransactionsModel> deposits;
    std::optional<Response<QList<WithdrawTransactionsModel>>> withdrawals;
    QList<BonusTransactionsModel> bonuses;
    ASSERT_TRUE(run(api->DepositTransactionsList([&](const auto& r) { deposits = r.data; })));
    ASSERT_TRUE(run(api->WithdrawTransactionsList([&](const auto& r) { withdrawals = r; })));
    ASSERT_TRUE(run(api->BonusTransactionsList([&](const auto& r) { bonuses = r.data; })));
    ASSERT_EQ(deposits.size(), 2);
    EXPECT_EQ(deposits[0].credits_count, QStringLiteral("100"));
    EXPECT_EQ(deposits[0].transaction_status, QStringLiteral("SUCCESS"));
    ASSERT_TRUE(withdrawals);
    EXPECT_EQ(withdrawals->message, QStringLiteral("none"));
    ASSERT_EQ(bonuses.size(), 1);
    EXPECT_EQ(bonuses[0].amount, QStringLiteral("25.50"));
    EXPECT_TRUE(ui.alerts.isEmpty()); // the panels judge the replies
    for (const auto& r : server.requests()) {
        // The paging fields are sent with empty values, not left out. Comparing the whole body
        // also fixes their order.
        EXPECT_EQ(r.body, "auth_token=tok-123&start=&per_page=") << r.target.toStdString();
    }
}

// A transport failure leaves no reply to judge, so the callback is skipped, unlike a refusal,
// which is passed on. A caller must not rely on the callback to end a waiting state.
TEST_F(WalletTest, ListTransportFailureDoesNotCallBack)
{
    server.route("api/bonus_list", CannedReply{500, ""});
    bool called = false;
    ASSERT_TRUE(run(api->BonusTransactionsList([&](const auto&) { called = true; })));
    EXPECT_FALSE(called);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(WalletTest, GameHistoryGoesToThePanelOrAlerts)
{
    server.route("api/game_history", R"({"status":"valid","data":[{"id":"1","table_id":"T9","amount":"12.00"}]})");
    ASSERT_TRUE(run(api->GameHistory()));
    ASSERT_EQ(gameHistory.replies.size(), 1);
    EXPECT_EQ(gameHistory.replies[0].data.value(0).table_id, QStringLiteral("T9"));

    server.route("api/game_history", R"({"status":"invalid","message":"No games yet"})");
    ASSERT_TRUE(run(api->GameHistory()));
    // Still one: the refused reply goes to an alert and never reaches the panel, which keeps the
    // history it was given before.
    EXPECT_EQ(gameHistory.replies.size(), 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("No games yet")});
}

} // namespace
} // namespace rummy::test
