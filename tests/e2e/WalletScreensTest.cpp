// The wallet through the real QML window offscreen against the house server, as a
// player taps it: cash added on the house's payment page inside the app's web page
// (credited once, the lobby header showing it), KYC with fixture pictures verified
// by the house and then locked, bank details with a proof, a withdrawal through both
// steps (debited once, the house's amount), and each history with exactly its rows.
// Pictures land in <build>/screenshots/wallet-*.png.
#include "app/WalletScreens.h"
#include "screens/account/BankStatementRequestPanelView.h"
#include "screens/account/BonusTransactionsPanel.h"
#include "screens/account/DepositTransactionsPanel.h"
#include "screens/account/KYCPanelView.h"
#include "screens/account/WithdrawPanelView.h"
#include "screens/account/WithdrawTransactionsPanel.h"
#include "shell/CommonWebView.h"
#include "tests/e2e/WindowRun.h"
#include "tests/support/QueuedPicker.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace rummy;

namespace {

// Drives the app's real window by tapping items found by object name, then checks what the player
// would read: label text, alerts and the rows of the history models. SetUp() leaves a signed-in
// player in the lobby, with a queued picture picker in place of a gallery and a house that accepts
// control commands. The helpers move between screens, and the tests change house state either
// through the payment page or through control(). House replies arrive asynchronously, so a tap or
// command is followed by a pump() on the expected state before values are compared. Steps within a
// test build on one another's balance and open screen, so their order matters.
class WalletScreens : public test::WindowRun
{
protected:
    // Borrowed, not owned: the session layers hold the picker. It is null until the adjustLayers
    // hook has run, and must not be used once those layers are gone.
    test::QueuedPicker* picker = nullptr;

    void SetUp() override
    {
        // The hook and the flags are set before WindowRun::SetUp() so the base can find them
        // there. The raw pointer is taken before the move, because `owned` is null afterwards.
        adjustLayers = [this](ShellSession::Layers& layers) {
            auto owned = std::make_unique<test::QueuedPicker>();
            picker = owned.get();
            layers.picker = std::move(owned);
        };
        houseFlags = {QStringLiteral("--test-control")};
        WindowRun::SetUp();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test taps through
        // a window that failed to load. TearDown() still runs.
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        session->start();
        // The log-in screen may already count as showing while the splash is still up, so both are
        // checked before typing starts.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        signInByCode(QStringLiteral("9876501234"));
        // Signed in means more than leaving the log-in screen: name() needs the username that
        // control() commands are keyed by, the cash buttons need cashOffered(), and a loader still
        // up could get in the way of the first tap.
        ASSERT_TRUE(pump([&] { return !lobby().usernameText().isEmpty() && lobby().cashOffered() && !ui().isLoaderShowing(); }))
            << why();
        frames.advance(0.8);
    }
    void TearDown() override
    {
        // A QML warning fails the test even when its own checks passed. This is an EXPECT, not an
        // ASSERT, so the base teardown below still runs.
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        WindowRun::TearDown();
    }

    // The qualified name is needed: inside this fixture plain WalletScreens means the fixture
    // itself, not the app's class.
    rummy::WalletScreens& wallet() { return session->wallet(); }
    QString name() { return lobby().usernameText(); }

    // Taps `button` and waits for `screen` to show with its fetch done.
    void open(const QString& button, const QString& screen)
    {
        // An ASSERT in a helper returns from the helper alone. The calling test carries on, so a
        // failed open() is usually followed by further failures; the first one reported is the one
        // to read.
        ASSERT_TRUE(clickTopmost(button)) << button.toStdString();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(screen) && !ui().isLoaderShowing(); })) << why();
        frames.advance(0.6);
    }
    void back()
    {
        ASSERT_TRUE(clickTopmost(QStringLiteral("backBtn")));
        frames.advance(0.8);
    }

    // Writes a plain one-colour JPEG into the test's temporary directory and returns its path for
    // the picker queue. File names must differ within a test, or a later picture replaces an
    // earlier one.
    QString fixturePicture(const QString& fileName, QColor colour)
    {
        QImage card(640, 400, QImage::Format_RGB32);
        card.fill(colour);
        const QString path = tmp.filePath(fileName);
        card.save(path, "JPEG");
        return path;
    }

    // Clicks a button of the page shown in the app's web page.
    void clickInPage(const char* id)
    {
        // runJavaScript is called by name through the meta-object, so the argument type has to
        // match the page's method. The script runs asynchronously: callers must wait for its
        // effect, here through takeAlert(). The id goes unescaped into a quoted script string, so
        // it has to be a plain one without quotes.
        QQuickItem* page = test::findItem(view.get(), QStringLiteral("webView"));
        ASSERT_TRUE(page);
        QMetaObject::invokeMethod(page, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id))));
    }

    // Starts in the lobby and ends with the payment page loaded but nothing paid; the caller then
    // clicks "pay" or "cancel". The lobby button and the panel's submit button share the name
    // addCashBtn, which is why the topmost match is tapped both times.
    void deposit(const QString& amount)
    {
        open(QStringLiteral("addCashBtn"), Screens::addCashPanelView);
        ASSERT_TRUE(type(QStringLiteral("amountField"), amount));
        ASSERT_TRUE(clickTopmost(QStringLiteral("addCashBtn")));
        ASSERT_TRUE(pump([&] { return session->webView().loadedUrl().toString().contains(QLatin1String("payment/page")); }, 30000))
            << why();
        frames.advance(0.8);
        QTest::qWait(800); // the page paints on the web engine's own time
    }
};

// The balance goes from nothing to ₹500 and must stay there: through a second settlement of the
// same payment, and through a ₹200 payment that is cancelled.
TEST_F(WalletScreens, CashAddedOnThePaymentPageIsCreditedOnceAndShownInTheHeader)
{
    ASSERT_TRUE(clickTopmost(QStringLiteral("addCashBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::addCashPanelView); }));
    frames.advance(0.6);
    shoot(QStringLiteral("wallet-add-cash.png"));
    // On a 20:9 phone held sideways the screen scales as one piece.
    resizeWindow({960, 432});
    shoot(QStringLiteral("wallet-add-cash-phone.png"));
    resizeWindow({1280, 720});
    // 99 is one below the minimum of 100. The refusal leaves the panel open, so back() is needed
    // before deposit(), which starts from the lobby.
    ASSERT_TRUE(type(QStringLiteral("amountField"), QStringLiteral("99")));
    ASSERT_TRUE(clickTopmost(QStringLiteral("addCashBtn")));
    EXPECT_EQ(takeAlert(), QString::fromUtf8("Minimum deposit amount should be ₹100. or greater than ₹100"));
    back();

    deposit(QStringLiteral("500"));
    EXPECT_EQ(session->webView().titleText(), QStringLiteral("Deposit"));
    EXPECT_FALSE(ui().isLoaderShowing());
    shoot(QStringLiteral("wallet-payment-page.png"));
    clickInPage("pay");
    // The page lands on the success address, closes, and the house settles the payment.
    EXPECT_EQ(takeAlert(), QString::fromUtf8("₹500 added to your wallet."));
    // The alert and the header are updated separately, so the new balance is waited for rather
    // than read at once.
    ASSERT_TRUE(pump([&] { return lobby().CashText() == QString::fromUtf8("₹500.00"); })) << why();
    EXPECT_FALSE(ui().isScreenShowing(Screens::commonWebView));
    EXPECT_FALSE(ui().isScreenShowing(Screens::addCashPanelView));

    // Settled again: nothing more is credited.
    frames.loop.start(session->client().api().ValidationDeposit());
    EXPECT_EQ(takeAlert(), QStringLiteral("Your last payment is already in your wallet."));
    // The header already reads ₹500.00, so waiting for that text would pass before the house had
    // answered. A reply count taken before UpdateHeader() shows that the balance compared below
    // comes after a fresh reply.
    const int replies = lobby().wallet().replies();
    lobby().UpdateHeader();
    ASSERT_TRUE(pump([&] { return lobby().wallet().replies() > replies; }));
    frames.advance(1.0);
    EXPECT_EQ(lobby().CashText(), QString::fromUtf8("₹500.00"));

    // A cancelled payment closes the page and credits nothing.
    deposit(QStringLiteral("200"));
    clickInPage("cancel");
    EXPECT_EQ(takeAlert(), QStringLiteral("Your payment was not completed. No money was taken."));
    EXPECT_EQ(lobby().CashText(), QString::fromUtf8("₹500.00"));

    // The deposit history holds exactly those two payments, newest first.
    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    EXPECT_EQ(shown(QStringLiteral("totalCashHeader")), QString::fromUtf8("₹500.00"));
    ASSERT_TRUE(clickTopmost(QStringLiteral("depositHistory")));
    ASSERT_TRUE(pump([&] { return wallet().deposits().rowCount() > 0; })) << why();
    frames.advance(0.6);
    const auto rows = wallet().deposits().rowList();
    // The wait above ends at the first row. The exact count is fatal on mismatch because rows[0]
    // and rows[1] are indexed next.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].amount, QString::fromUtf8("₹200.00"));
    EXPECT_EQ(rows[0].remarkText, QStringLiteral("Cash deposit"));
    EXPECT_EQ(rows[0].status, QStringLiteral("Cancelled"));
    EXPECT_EQ(rows[0].statusKind, QStringLiteral("failed"));
    EXPECT_EQ(rows[1].amount, QString::fromUtf8("₹500.00"));
    EXPECT_EQ(rows[1].remarkText, QStringLiteral("Cash deposit"));
    EXPECT_EQ(rows[1].status, QStringLiteral("Credited"));
    EXPECT_EQ(rows[1].statusKind, QStringLiteral("credited"));
    // Dates read as the player reads them, never as the server's stamp.
    EXPECT_FALSE(rows[0].dateAndTime.contains(QLatin1Char('-'))) << rows[0].dateAndTime.toStdString();
    EXPECT_TRUE(rows[0].dateAndTime.endsWith(QLatin1String("M"))) << rows[0].dateAndTime.toStdString();
    shoot(QStringLiteral("wallet-deposits.png"));
}

// One account is carried through the whole chain: 300 winnings and 25 bonus are credited, KYC and
// bank details are filed, 300 is withdrawn with 294 paid out after a charge of 6, and the bonus
// still has its own row at the end.
TEST_F(WalletScreens, KycBankDetailsAndAWithdrawalThroughBothSteps)
{
    // This credit happens at the house, behind the client's back, so UpdateHeader() is called next
    // to fetch it. The quotes in "valid" belong to the match: a reply with the word inside a
    // longer one, such as "invalid", does not pass.
    ASSERT_TRUE(control(QStringLiteral("credit"), {"unique_name=" + name(), QStringLiteral("winnings=300"), QStringLiteral("bonus=25")})
                    .contains(QLatin1String("\"valid\"")));
    lobby().UpdateHeader();
    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    ASSERT_TRUE(pump([&] { return shown(QStringLiteral("totalCashWithdrawal")) == QString::fromUtf8("₹300.00"); })) << why();
    shoot(QStringLiteral("wallet-withdraw.png"));

    // KYC: the three pictures from the gallery, then the house verifies it.
    open(QStringLiteral("kycBtn"), Screens::kycPanelView);
    EXPECT_EQ(shown(QStringLiteral("verifyText")), QStringLiteral("Not Verified"));
    shoot(QStringLiteral("wallet-kyc-empty.png"));
    // The queue order has to match the order of the taps in the loop below: front, back, PAN card.
    // An empty queue afterwards shows that the three taps used up the three pictures.
    picker->choices << fixturePicture("front.jpg", QColor(0xd9, 0xe8, 0xf5)) << fixturePicture("back.jpg", QColor(0xf5, 0xe6, 0xd0))
                    << fixturePicture("pan.jpg", QColor(0xe0, 0xd4, 0xf0));
    ASSERT_TRUE(type(QStringLiteral("aadharField"), QStringLiteral("234567890123")));
    ASSERT_TRUE(type(QStringLiteral("panField"), QStringLiteral("ABCDE1234F")));
    for (const char* slot : {"aadharFrontBtn", "aadharBackBtn", "panCardBtn"})
        ASSERT_TRUE(click(QString::fromLatin1(slot)));
    EXPECT_TRUE(picker->choices.isEmpty());
    ASSERT_TRUE(click(QStringLiteral("submitBtn")));
    const QString submitted = takeAlert();
    EXPECT_TRUE(submitted.contains(QLatin1String("KYC"))) << submitted.toStdString();
    EXPECT_EQ(shown(QStringLiteral("verifyText")), QStringLiteral("Pending verification"));
    // Opened again before the house verifies: the saved number shows masked, a tap into
    // it keeps it, and the form waits for the operator.
    back();
    open(QStringLiteral("kycBtn"), Screens::kycPanelView);
    ASSERT_TRUE(pump([&] { return wallet().kyc().aadharMasked(); })) << why();
    // The mask keeps the last four digits: 234567890123 typed above reads back as XXXX XXXX 0123.
    EXPECT_EQ(shown(QStringLiteral("aadharField")), QStringLiteral("XXXX XXXX 0123"));
    ASSERT_TRUE(click(QStringLiteral("aadharField")));
    EXPECT_EQ(shown(QStringLiteral("aadharField")), QStringLiteral("XXXX XXXX 0123"));
    EXPECT_TRUE(wallet().kyc().aadharMasked());
    EXPECT_EQ(shown(QStringLiteral("verifyText")), QStringLiteral("Pending verification"));
    EXPECT_TRUE(wallet().kyc().pending());
    QQuickItem* submit = test::findItem(view.get(), QStringLiteral("submitBtn"));
    ASSERT_TRUE(submit);
    EXPECT_FALSE(submit->isEnabled()) << "Submit waits with the form";
    ASSERT_TRUE(control(QStringLiteral("verify_kyc"), {"unique_name=" + name()}).contains(QLatin1String("\"valid\"")));
    // Leaving and reopening the panel makes it show the state after the operator's verification.
    back();
    open(QStringLiteral("kycBtn"), Screens::kycPanelView);
    ASSERT_TRUE(pump([&] { return wallet().kyc().verified(); })) << why();
    // The verified flag can arrive before the pictures. An empty string in the list marks a slot
    // whose picture has not come yet, so the wait lasts until none is left.
    ASSERT_TRUE(pump([&] { return !wallet().kyc().pictureSources().contains(QString()); })) << "the stored pictures come down";
    frames.advance(0.5);
    EXPECT_EQ(shown(QStringLiteral("verifyText")), QStringLiteral("✓ Verified"));
    EXPECT_EQ(shown(QStringLiteral("aadharField")), QStringLiteral("XXXX XXXX 0123"));
    EXPECT_TRUE(wallet().kyc().aadharMasked());
    ASSERT_TRUE(click(QStringLiteral("aadharFrontBtn")));
    // The three openings are the uploads made earlier, so the tap just above must not have added a
    // fourth. This has to be checked before the bank proof, which opens the picker again.
    EXPECT_EQ(picker->opened, 3) << "a verified KYC opens no gallery";
    shoot(QStringLiteral("wallet-kyc-verified.png"));
    back();

    // Bank details with a proof picture.
    open(QStringLiteral("bankAccountDetailsBtn"), Screens::bankStatementRequestPanelView);
    ASSERT_TRUE(type(QStringLiteral("accountHolderName"), QStringLiteral("Ravi Kumar")));
    ASSERT_TRUE(type(QStringLiteral("bankName"), QStringLiteral("State Bank")));
    ASSERT_TRUE(type(QStringLiteral("accountNumber"), QStringLiteral("001234567890")));
    ASSERT_TRUE(type(QStringLiteral("ifscCode"), QStringLiteral("SBIN0000123")));
    ASSERT_TRUE(type(QStringLiteral("branchName"), QStringLiteral("MG Road")));
    picker->choices << fixturePicture("proof.jpg", QColor(0xee, 0xee, 0xe4));
    ASSERT_TRUE(click(QStringLiteral("uploadBtn")));
    // The upload raises its own alert, which is taken before Submit is tapped so that the next
    // takeAlert() reads the answer to the submission.
    const QString uploaded = takeAlert();
    EXPECT_FALSE(uploaded.isEmpty());
    ASSERT_TRUE(click(QStringLiteral("submitBtn")));
    const QString saved = takeAlert();
    EXPECT_FALSE(saved.isEmpty());
    shoot(QStringLiteral("wallet-bank.png"));
    back();

    // 500 asked, 300 withdrawable: the house offers 300 and that is what is requested.
    ASSERT_TRUE(click(QStringLiteral("withdrawBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::withdrawConfirmationPanel); }));
    frames.advance(0.6);
    ASSERT_TRUE(type(QStringLiteral("amountInputField"), QStringLiteral("500")));
    shoot(QStringLiteral("wallet-withdraw-amount.png"));
    ASSERT_TRUE(click(QStringLiteral("confirmWithdrawBtn")));
    // Waits for the alert without taking it, because the question has to stay up for the text
    // check and the picture. The first takeAlert() below then returns the question and lets the
    // request go ahead, and the second returns the receipt.
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing() && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.6);
    const QString question = QString::fromUtf8("Would you like to proceed for 300 withdraw?\nYou will receive ₹294 after TDS and service charge.");
    EXPECT_EQ(ui().alertPopUp().descriptionText(), question);
    shoot(QStringLiteral("wallet-withdraw-confirm.png"));
    EXPECT_EQ(takeAlert(), question);
    EXPECT_EQ(takeAlert(), QString::fromUtf8("Your withdrawal request of ₹300 has been received."));

    // Debited once: the wallet shows nothing left to withdraw.
    back();
    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    ASSERT_TRUE(pump([&] { return shown(QStringLiteral("totalCashWithdrawal")) == QString::fromUtf8("₹0.00"); })) << why();

    // Paid out by the house: the history shows the transfer.
    ASSERT_TRUE(control(QStringLiteral("complete_withdrawal"), {"unique_name=" + name(), QStringLiteral("utr=UTR20261225"),
                                                                QStringLiteral("transfer_type=IMPS")})
                    .contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(click(QStringLiteral("transactionHistory")));
    ASSERT_TRUE(pump([&] { return wallet().withdrawals().rowCount() > 0; })) << why();
    frames.advance(0.6);
    ASSERT_EQ(wallet().withdrawals().rowCount(), 1);
    const auto paidOut = wallet().withdrawals().rowList().first();
    EXPECT_EQ(paidOut.amount, QString::fromUtf8("₹300.00"));
    // The remark joins the transfer type and the reference given to complete_withdrawal. The
    // reference itself starts with UTR, so the letters rightly appear twice.
    EXPECT_EQ(paidOut.remarkText, QString::fromUtf8("IMPS · UTR UTR20261225"));
    EXPECT_EQ(paidOut.detailText, QString::fromUtf8("Paid ₹294.00 after service charge ₹6.00"));
    EXPECT_EQ(paidOut.status, QStringLiteral("Completed"));
    EXPECT_EQ(paidOut.statusKind, QStringLiteral("credited"));
    shoot(QStringLiteral("wallet-withdrawals.png"));
    back();

    ASSERT_TRUE(click(QStringLiteral("bonusHistory")));
    ASSERT_TRUE(pump([&] { return wallet().bonuses().rowCount() > 0; })) << why();
    frames.advance(0.6);
    ASSERT_EQ(wallet().bonuses().rowCount(), 1);
    EXPECT_EQ(wallet().bonuses().rowList().first().amount, QString::fromUtf8("₹25.00"));
    EXPECT_EQ(wallet().bonuses().rowList().first().remarkText, QStringLiteral("Promotional bonus")); // never the house's internal kind
    shoot(QStringLiteral("wallet-bonuses.png"));
    back();

    ASSERT_TRUE(click(QStringLiteral("gameHistory")));
    // A player without games gets no row to wait for, so the wait is on the status line no longer
    // saying it is fetching.
    ASSERT_TRUE(pump([&] { return !shown(QStringLiteral("gameHistoryStatus")).contains(QLatin1String("Fetching")); })) << why();
    frames.advance(0.6);
    EXPECT_EQ(shown(QStringLiteral("gameHistoryStatus")), QStringLiteral("You have not played a game yet."));
    shoot(QStringLiteral("wallet-games.png"));
    back();

    // A kick ends the account here: its documents, pictures and lists go with it.
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    ASSERT_TRUE(control(QStringLiteral("kick"), {"auth_token=" + token}).contains(QLatin1String("\"valid\"")));
    // The log-in screen is the sign that the kick has been handled. The checks below read the
    // models without pumping, so the account's data must be cleared by the time that screen shows.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); })) << why();
    EXPECT_TRUE(wallet().kyc().aadharField().isEmpty());
    // The list keeps its three slots and empties them, rather than becoming an empty list.
    EXPECT_EQ(wallet().kyc().pictureSources(), QStringList(3, QString()));
    EXPECT_FALSE(wallet().bank().detailsModel());
    EXPECT_EQ(wallet().withdrawals().rowCount(), 0);
}

TEST_F(WalletScreens, CoinPacksArePricedByTheHouseAndBoughtOnThePaymentPage)
{
    ASSERT_TRUE(pump([&] { return !CacheMemory::coinprice.isEmpty(); })) << "the coin price arrives after log-in";
    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    open(QStringLiteral("buyCoinsBtn"), Screens::purchaseController);
    shoot(QStringLiteral("wallet-coins.png"));
    // Several packs carry a button with this name. The topmost is the last one drawn, the 500-coin
    // pack, which is what the final alert confirms.
    ASSERT_TRUE(clickTopmost(QStringLiteral("Buybtn")));
    ASSERT_TRUE(pump([&] { return session->webView().loadedUrl().toString().contains(QLatin1String("payment/page")); }, 30000))
        << why();
    EXPECT_EQ(session->webView().titleText(), QStringLiteral("Purchase Coins"));
    clickInPage("pay");
    EXPECT_EQ(takeAlert(), QStringLiteral("500 coins added to your wallet.")) << "the last pack is drawn topmost";
}

} // namespace
