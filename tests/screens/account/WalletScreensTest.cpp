// Add cash, coins and withdrawal on the manual clock against a loopback web API:
// what reaches the server for each typed amount, the minimum, the presets, one
// request per tap, the coin prices, and the two withdrawal steps with the server's
// amount.
#include "WalletFixture.h"

#include "screens/account/AddCashMoneyHolderValues.h"
#include "screens/account/AddCashPanelView.h"
#include "screens/account/PurchaseController.h"
#include "screens/account/PurchaseRequest.h"
#include "screens/account/WithdrawConfirmationPanel.h"
#include "screens/account/WithdrawPanelView.h"

using namespace rummy;

namespace {

// One reply serves both the deposit and the coin purchase tests. The page it names is on the local
// machine, so opening it in the web page never leaves the test host.
const QByteArray kPaymentPage = R"({"status":"valid","message":"Continue","data":{"deposite_url":"https://127.0.0.1:9/payment/page?payment_id=p1"}})";

// Opens the add-cash screen before each test, with its deposit call wired to the real web API
// object.
class AddCashTest : public test::WalletFixture
{
protected:
    AddCashPanelView* addCash = nullptr;
    void SetUp() override
    {
        // The base set-up comes first because it creates ui, api and the web page that the lines
        // below use.
        WalletFixture::SetUp();
        addCash = new AddCashPanelView(frames.loop, *ui, ui.get());
        // The lambda looks api up when it is called, so the screen must not start a deposit once
        // TearDown has reset api.
        addCash->deposit = [this] { return api->Deposit(); };
        // The screen is passed twice: in the list to be registered with ui, and as the form the
        // web calls are pointed at. Deposit() takes no arguments, so the typed amount reaches the
        // call through that form.
        registerScreens({addCash}, addCash);
        show(*addCash);
    }
    // Finds a preset by its label text. An unknown amount gives nullptr, and the tests use the
    // result directly, so ask for amounts the screen has.
    AddCashMoneyHolderValues* preset(const QString& amount)
    {
        for (QObject* p : addCash->presets())
            if (auto* v = qobject_cast<AddCashMoneyHolderValues*>(p); v && v->amountText() == amount)
                return v;
        return nullptr;
    }
};

// Only digits are taken; the line under the field judges what it can (the minimum,
// the server's maximum with its figure); what is sent is plain decimal text.
TEST_F(AddCashTest, TypedAmountsReachTheServerOnlyAsWholeRupeesWithinTheLimits)
{
    server.route("api/deposite", kPaymentPage);
    const DeploymentSettings before = DeploymentSettings::current();
    // Copied from the current settings, so the loopback server's origin stays in place and the
    // maximum alone changes.
    DeploymentSettings limits = before;
    limits.maxDeposit = 100000;
    DeploymentSettings::setCurrent(limits);
    // field is what remains in the input after filtering and line is the text under it.
    // minimumAlert says whether pressing deposit raises the minimum alert, and sent is null where
    // nothing may leave. For "1e3" the letter drops out, the field holds 13, and 13 is under 100,
    // so the minimum is reported.
    struct Case { const char* typed; const char* field; const char* line; bool minimumAlert; const char* sent; };
    const char* minimumLine = "The minimum deposit is ₹100.00.";
    const char* maximumLine = "The maximum deposit is ₹1,00,000.00.";
    // The maximum is inclusive: 100000 passes and 100001 does not. 3000000000 is beyond a signed
    // 32-bit integer and must still be judged too large. In "0150" the field keeps its leading
    // zero and the sent text drops it.
    const Case cases[] = {
        {"99", "99", minimumLine, true, nullptr},
        {"", "", "", false, nullptr},
        {"12ab", "12", minimumLine, true, nullptr},
        {"abc", "", "", false, nullptr},
        {"1e3", "13", minimumLine, true, nullptr},
        {"12.5", "125", "", false, "125"},
        {"-500", "500", "", false, "500"},
        {" 250 ", "250", "", false, "250"},
        {"+100", "100", "", false, "100"},
        {"0150", "0150", "", false, "150"},
        {"100001", "100001", maximumLine, false, nullptr},
        {"3000000000", "3000000000", maximumLine, false, nullptr},
        {"100000", "100000", "", false, "100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        addCash->setAmountField(QString::fromLatin1(c.typed));
        EXPECT_EQ(addCash->amountField(), QString::fromLatin1(c.field));
        EXPECT_EQ(addCash->amountError(), QString::fromUtf8(c.line)) << "the line shows while typing";
        // Rows that would be sent stop at the text. Pressing deposit here would open the payment
        // page over the screen and spoil the check for no requests in the later rows.
        if (c.sent) {
            EXPECT_EQ(addCash->amountText(), QString::fromLatin1(c.sent)) << "what the deposit call sends";
            continue;
        }
        addCash->DespositMoneyToWallet();
        // settle() waits until no task is running, so a call started by the press would have
        // reached the server before the next check.
        ASSERT_TRUE(settle());
        EXPECT_TRUE(server.requestsTo("/api/deposite").isEmpty());
        // Compared with the flag in both directions, so the empty rows also prove that the minimum
        // alert stays away.
        EXPECT_EQ(alertText() == AddCashPanelView::minimumText, c.minimumAlert);
        // An alert left open would be read as the next row's result.
        dismissAlert();
    }
    // One on the wire: plain decimal text.
    addCash->setAmountField(QStringLiteral("0150"));
    addCash->DespositMoneyToWallet();
    ASSERT_TRUE(pump([&] { return server.requestsTo("/api/deposite").size() == 1; }));
    EXPECT_EQ(server.requestsTo("/api/deposite").first().formValue(QStringLiteral("amount")), QStringLiteral("150"));
    // An empty and a null QString compare equal, so this holds whether the bonus field is left out
    // or sent empty.
    EXPECT_EQ(server.requestsTo("/api/deposite").first().formValue(QStringLiteral("bonus_code")), QString());
    // The reply must have been handled before the settings are put back.
    ASSERT_TRUE(pump([&] { return ui->isScreenShowing(Screens::commonWebView); }));
    DeploymentSettings::setCurrent(before);
}

TEST_F(AddCashTest, TheOpenedPaymentPageTakesOverAndADoubleTapSendsOnce)
{
    server.route("api/deposite", kPaymentPage);
    addCash->showBonusPanel();
    addCash->setBonusField(QStringLiteral("WELCOME"));
    addCash->setAmountField(QStringLiteral(" 250 "));
    // Both presses happen with no frame and no socket work between them, so the second one meets a
    // call that is still under way.
    addCash->DespositMoneyToWallet();
    addCash->DespositMoneyToWallet();
    ASSERT_TRUE(pump([&] { return ui->isScreenShowing(Screens::commonWebView); }));
    frames.advance(0.8);
    EXPECT_EQ(server.requestsTo("/api/deposite").size(), 1);
    // first() can be used because the deposit is the first request this test makes.
    EXPECT_EQ(server.requests().first().formValue(QStringLiteral("bonus_code")), QStringLiteral("WELCOME"));
    EXPECT_EQ(webPage->titleText(), QStringLiteral("Deposit"));
    EXPECT_FALSE(addCash->showing()) << "the add-cash screen gives way to the payment page";
}

TEST_F(AddCashTest, ARefusedDepositShowsTheServersMessageAndMayBeTriedAgain)
{
    server.route("api/deposite", R"({"status":"invalid","message":"Maximum deposit amount is ₹100000."})");
    // This test sets no maximum of its own, and 200000 gets past the screen for the server to
    // refuse.
    addCash->setAmountField(QStringLiteral("200000"));
    addCash->DespositMoneyToWallet();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertText(), QString::fromUtf8("Maximum deposit amount is ₹100000."));
    dismissAlert();
    // busy() has to clear after a refusal, or the next press would be swallowed and the count
    // below would stay at 1.
    EXPECT_FALSE(addCash->busy());
    addCash->DespositMoneyToWallet();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestsTo("/api/deposite").size(), 2);
}

TEST_F(AddCashTest, PresetsFillTheAmountAndOnlyOneIsOn)
{
    EXPECT_EQ(addCash->amountField(), QStringLiteral("100")) << "the 100 preset starts on";
    EXPECT_TRUE(preset("100")->amountToggle());
    EXPECT_FALSE(preset("500")->amountToggle());
    EXPECT_EQ(preset("100")->amountTextColor(), AddCashMoneyHolderValues::amountActiveTextColor);
    // Switching one preset on does three things: it fills the field, switches the former preset
    // off and gives that one its inactive colour back.
    preset("500")->toggle();
    EXPECT_EQ(addCash->amountField(), QStringLiteral("500"));
    EXPECT_FALSE(preset("100")->amountToggle());
    EXPECT_EQ(preset("100")->amountTextColor(), AddCashMoneyHolderValues::amountDeactiveTextColor);
    // A typed amount takes over from the presets, so none may stay lit beside it.
    addCash->setAmountField(QStringLiteral("700"));
    for (QObject* p : addCash->presets())
        EXPECT_FALSE(qobject_cast<AddCashMoneyHolderValues*>(p)->amountToggle());
}

TEST_F(AddCashTest, TheBalanceShowsWithPaise)
{
    UserModel u;
    u.wallet.cash = 150.5;
    CacheMemory::userModel = u;
    // SetUp has already shown the screen with the earlier user. It is closed, given time to
    // finish, and shown again so that it picks up the new balance.
    addCash->Close();
    frames.advance(0.8);
    show(*addCash);
    EXPECT_EQ(addCash->existingAmountText(), QString::fromUtf8("₹150.50"));
}

// Wires the coin screen to the real purchase call. Amount and count travel as arguments here, so
// no form is handed to registerScreens.
class CoinsTest : public test::WalletFixture
{
protected:
    PurchaseController* coins = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        coins = new PurchaseController(frames.loop, *ui, ui.get());
        coins->coinPurchasing = [this](QString amount, QString count) { return api->CoinPurchasing(amount, count); };
        registerScreens({coins});
    }
};

TEST_F(CoinsTest, PacksArePricedFromTheCoinPriceAndBoughtAtThatPrice)
{
    show(*coins);
    PurchaseRequest* fifty = coins->packs().first();
    // An ASSERT, because all the figures below rest on the first pack being the one of 50.
    ASSERT_EQ(fifty->numberCoinsCount(), QStringLiteral("50 Coins"));
    EXPECT_TRUE(fifty->PurchaseAmount().isEmpty()) << "no coin price yet";
    fifty->OnBuyClick();
    EXPECT_TRUE(server.requests().isEmpty()) << "an empty price buys nothing";

    CacheMemory::coinprice = QStringLiteral("2");
    // 50 coins at 2 each make 100. The price is kept as text in the cache, and this call carries
    // it over to the packs.
    coins->UpdatePriceOfCoins();
    EXPECT_EQ(fifty->PurchaseAmount(), QStringLiteral("100"));
    // 50 coins at 2.5 would make a whole 125, yet 100 stays: the price of one coin must be whole,
    // not merely the product.
    CacheMemory::coinprice = QStringLiteral("2.5");
    coins->UpdatePriceOfCoins();
    EXPECT_EQ(fifty->PurchaseAmount(), QStringLiteral("100")) << "a price that is not whole leaves the last one";

    server.route("api/add_coins", kPaymentPage);
    fifty->OnBuyClick();
    fifty->OnBuyClick();
    ASSERT_TRUE(pump([&] { return ui->isScreenShowing(Screens::commonWebView); }));
    ASSERT_EQ(server.requestsTo("/api/add_coins").size(), 1);
    // Taken by value, since the list returned by requestsTo() is a temporary.
    const auto sent = server.requestsTo("/api/add_coins").first();
    EXPECT_EQ(sent.formValue(QStringLiteral("amount")), QStringLiteral("100"));
    EXPECT_EQ(sent.formValue(QStringLiteral("coins")), QStringLiteral("50"));
    EXPECT_EQ(webPage->titleText(), QStringLiteral("Purchase Coins"));
}

// Holds both withdrawal screens and scripts both server steps: verification first, then the
// request itself.
class WithdrawTest : public test::WalletFixture
{
protected:
    WithdrawPanelView* wallet = nullptr;
    WithdrawConfirmationPanel* amount = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        wallet = new WithdrawPanelView(frames.loop, *ui, ui.get());
        amount = new WithdrawConfirmationPanel(frames.loop, *ui, ui.get());
        amount->withdrawVerification = [this](QString a) { return api->WithdrawVerification(a); };
        registerScreens({wallet, amount});
        // The server answers 450 whatever was typed, which lets a test tell the server's amount
        // from the user's.
        server.route("api/verfie_withdraw", R"({"status":"valid","message":"ok","data":{"amount":"450","tds":"0","service_charge":"9"}})");
        server.route("api/withdraw_request", R"({"status":"valid","message":"Your withdrawal request of ₹450 has been received."})");
    }
    // Shows the pop-up each time, because a successful confirm closes it. It returns straight
    // after the press, so the caller has to wait for the request or the alert.
    void confirm(const QString& typed)
    {
        show(*amount);
        amount->setAmountInputField(typed);
        amount->OnConfirmClick();
    }
};

TEST_F(WithdrawTest, TheTypedAmountGoesOutAsPlainDecimal)
{
    struct Case { const char* typed; const char* sent; };
    // Zero and negative amounts go out as well: this step asks for a whole number and leaves the
    // range to the server.
    const Case cases[] = {{"0150", "150"}, {"  200 ", "200"}, {"+300", "300"}, {"0", "0"}, {"-5", "-5"}};
    // Counts the requests of earlier rows. The server's list keeps growing, so row n waits for n +
    // 1 entries and reads the one at index n.
    int n = 0;
    for (const Case& c : cases) {
        confirm(QString::fromLatin1(c.typed));
        ASSERT_TRUE(pump([&] { return server.requestsTo("/api/verfie_withdraw").size() == n + 1; })) << c.typed;
        EXPECT_EQ(server.requestsTo("/api/verfie_withdraw").value(n).formValue(QStringLiteral("amount")),
                  QString::fromLatin1(c.sent));
        ++n;
        ASSERT_TRUE(settle());
        // Turning the question down ends the withdrawal before its second step and clears the
        // alert for the next row.
        ui->alertPopUp().OnReject();
        frames.advance(0.8);
    }
}

TEST_F(WithdrawTest, AnAmountThatIsNotWholeIsRefusedWithTheParsersMessage)
{
    // The last value is a whole number, but its eleven digits do not fit a 32-bit integer, and it
    // is refused like the others.
    for (const char* typed : {"", "12.5", "abc", "99999999999"}) {
        confirm(QString::fromLatin1(typed));
        frames.advance(0.3);
        EXPECT_FALSE(alertText().isEmpty()) << typed;
        EXPECT_TRUE(amount->showing()) << "the pop-up stays for another try";
        dismissAlert();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(WithdrawTest, ConfirmClosesAtOnceAndAcceptRequestsTheServersAmountOnce)
{
    confirm(QStringLiteral("500"));
    // The first press has already emptied the field and started closing, so this one must neither
    // send again nor complain about an empty amount.
    amount->OnConfirmClick(); // a double tap
    EXPECT_TRUE(amount->closing()) << "the pop-up goes at once";
    EXPECT_TRUE(amount->amountInputField().isEmpty());
    EXPECT_TRUE(ui->isLoaderShowing());
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Submitting..."));
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    // The question joins the amount from the reply's data with its message, "ok", on the second
    // line.
    EXPECT_EQ(alertText(), QStringLiteral("Would you like to proceed for 450 withdraw?\nok"));
    EXPECT_FALSE(ui->isLoaderShowing());
    accept();
    // Waits for the alert as well as the request, because the server sees the request before the
    // client has its answer.
    ASSERT_TRUE(pump([&] { return server.requestsTo("/api/withdraw_request").size() == 1 && ui->isAlertShowing(); }));
    EXPECT_EQ(server.requestsTo("/api/verfie_withdraw").size(), 1);
    // 500 was typed and 450 came back from verification; the second step must carry the 450.
    EXPECT_EQ(server.requestsTo("/api/withdraw_request").first().formValue(QStringLiteral("amount")), QStringLiteral("450"));
    EXPECT_EQ(alertText(), QString::fromUtf8("Your withdrawal request of ₹450 has been received."));
}

TEST_F(WithdrawTest, TheWalletShowsTheProfilesFiguresAndTheMinimumOnRequest)
{
    // Keeps the screen's callback so that the test chooses when the profile arrives and can answer
    // twice, with no server involved.
    std::function<void(const Response<UserModel>&)> answer;
    wallet->requestProfile = [&](std::function<void(const Response<UserModel>&)> done) {
        answer = std::move(done);
        return true;
    };
    show(*wallet);
    // Checked before answer() is called, while the profile is still awaited.
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Fetching..."));
    Response<UserModel> reply;
    reply.status = QStringLiteral("valid");
    reply.data.wallet.cash = 1250.5;
    reply.data.wallet.cash_withdrawal = 300;
    answer(reply);
    EXPECT_FALSE(ui->isLoaderShowing());
    EXPECT_EQ(wallet->totalCashHeader(), QString::fromUtf8("₹1,250.50"));
    EXPECT_EQ(wallet->totalCashWithdrawal(), QString::fromUtf8("₹300.00"));

    reply.status = QStringLiteral("invalid");
    reply.message = QStringLiteral("Session expired");
    answer(reply);
    EXPECT_EQ(alertText(), QStringLiteral("Session expired"));
    EXPECT_EQ(wallet->totalCashHeader(), QString::fromUtf8("₹1,250.50")) << "a refusal keeps the figures";
    dismissAlert();

    wallet->informationPopup();
    EXPECT_EQ(alertText(), WithdrawPanelView::minimumInfo);
}

} // namespace
