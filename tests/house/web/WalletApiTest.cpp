// Wallet: a deposit through the payment page, coins, withdrawals and the lists.
#include "WebFixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrlQuery>

namespace {
// The unnamed namespace gives both constants internal linkage, so another test source that defines
// the same names can be linked into the same program.
const QString kValid = QStringLiteral("valid");
const QString kInvalid = QStringLiteral("invalid");
}

// Requests and replies carry money in rupees, mostly as text, while the wallet read back through
// the fixture holds paise, so "250" sent to a call is checked as 25000 in the wallet. GoogleTest
// builds a new fixture object for each test, so a token never carries over from one test to the
// next.
class WalletApiTest : public WebFixture {
protected:
    // The base set-up has to run first because registering the player goes through the fixture it
    // prepares. The name "dev" is repeated in the wallet checks and the operator calls below, so
    // changing it here means changing it there.
    void SetUp() override
    {
        WebFixture::SetUp();
        token = registerUser(QStringLiteral("dev"), QStringLiteral("9900000001"));
    }

    // Starts a payment and no more: a valid reply carries the page's address in deposite_url, and
    // the balance is still zero until the page has been paid. With no bonus given, bonus_code is
    // still sent, as an empty field.
    WebReplyData deposit(const QString& amount, const QString& bonus = {})
    {
        return post(QStringLiteral("api/deposite"), {{QStringLiteral("amount"), amount},
                                                     {QStringLiteral("version_code"), QStringLiteral("1.0.0")},
                                                     {QStringLiteral("auth_token"), token},
                                                     {QStringLiteral("bonus_code"), bonus}});
    }
    // Sends the token and no payment id, so the server has to find the payment from the account.
    // The tests therefore call it after each payment, before starting the next one. It answers
    // valid once for a paid deposit and invalid when asked again.
    WebReplyData validate() { return post(QStringLiteral("api/deposite_validation"), {{QStringLiteral("auth_token"), token}}); }

    // Opens the payment page and presses its button; returns where it lands.
    QString press(const QString& depositUrl, const QString& button)
    {
        // The checks in this helper are EXPECT and not ASSERT because GoogleTest's fatal
        // assertions return without a value, which does not compile in a function returning
        // QString.
        const auto page = fetch(QUrl(depositUrl));
        EXPECT_EQ(page.http, 200);
        EXPECT_TRUE(page.body.contains("id=\"pay\"") && page.body.contains("id=\"cancel\""));
        // The id comes out of the page address's query and goes back as a form field, just as the
        // page's own button would send it.
        const QString id = QUrlQuery(QUrl(depositUrl)).queryItemValue(QStringLiteral("payment_id"));
        // The button's name is also the last part of the path, "pay" or "cancel". The id is
        // percent-encoded so that a character such as & or + in it cannot split or alter the form
        // body.
        const auto pressed = fetch(QUrl(origin() + QStringLiteral("payment/") + button), "POST",
                                   "payment_id=" + QUrl::toPercentEncoding(id));
        // A 303 tells a browser to follow with a GET, so reloading the landing page does not post
        // the payment again. The fetch hands back the redirect itself, which is why the landing
        // page is fetched as a separate step.
        EXPECT_EQ(pressed.http, 303);
        const auto landing = fetch(QUrl(pressed.location));
        EXPECT_EQ(landing.http, 200);
        EXPECT_TRUE(landing.body.contains("rummy-app://close"));
        // The landing address is what tells the outcomes apart: callers look in it for
        // payment_success or payment_failed.
        return pressed.location;
    }

    // Brings the player to the point where a withdrawal can pass: winnings, KYC details filed, KYC
    // verified by the operator, bank details. The filing must come before verify_kyc, which needs
    // something to verify. No reply is checked here, so a step that fails shows up later as a
    // refused withdrawal.
    void readyForWithdrawal(const QString& winnings)
    {
        // The winnings are given in rupees: "450" becomes 45000 paise. Passing "0" leaves the
        // balance as it was and does just the remaining steps.
        control(QStringLiteral("credit"), {{QStringLiteral("unique_name"), QStringLiteral("dev")}, {QStringLiteral("winnings"), winnings}});
        postMultipart(QStringLiteral("api/kyc"),
                      {{QStringLiteral("auth_token"), token}, {QStringLiteral("aadhar"), QStringLiteral("234567890123")}, {QStringLiteral("pan"), QStringLiteral("ABCDE1234F")}},
                      {{QStringLiteral("aadhar_front_image"), QStringLiteral("aadhar_front_image.jpg"), jpeg()},
                       {QStringLiteral("aadhar_back_image"), QStringLiteral("aadhar_back_image.jpg"), jpeg()},
                       {QStringLiteral("pan_card_image"), QStringLiteral("pan_card_image.jpg"), jpeg()}});
        control(QStringLiteral("verify_kyc"), {{QStringLiteral("unique_name"), QStringLiteral("dev")}});
        post(QStringLiteral("api/bank_details"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("account_number"), QStringLiteral("123456789012")},
                                                  {QStringLiteral("account_holder_name"), QStringLiteral("Dev Kumar")}, {QStringLiteral("ifsc_code"), QStringLiteral("HDFC0001234")},
                                                  {QStringLiteral("bank_name"), QStringLiteral("HDFC Bank")}, {QStringLiteral("branch_name"), QStringLiteral("MG Road")}});
    }

    // The call chooses between the quote, api/verfie_withdraw, and the request that debits,
    // api/withdraw_request. Both take the same two fields, so one helper serves them.
    WebReplyData withdraw(const char* call, const QString& amount)
    {
        return post(QString::fromLatin1(call), {{QStringLiteral("auth_token"), token}, {QStringLiteral("amount"), amount}});
    }

    QString token;
};

TEST_F(WalletApiTest, DepositThroughThePaymentPageCreditsExactlyOnce)
{
    const auto started = deposit(QStringLiteral("250"));
    ASSERT_EQ(started.status(), kValid) << started.message().toStdString();
    const QString url = started.data().value(QStringLiteral("deposite_url")).toString();
    ASSERT_TRUE(url.startsWith(origin()));
    // Opening a payment is not enough to settle it: asked before the button is pressed, validation
    // must refuse and the balance must stay at zero.
    EXPECT_EQ(validate().status(), kInvalid);  // not paid yet
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 0);

    const QString landed = press(url, QStringLiteral("pay"));
    EXPECT_TRUE(landed.contains(QStringLiteral("payment_success")));
    const auto settled = validate();
    EXPECT_EQ(settled.status(), kValid);
    EXPECT_TRUE(settled.message().contains(QStringLiteral("250")));
    // 250 rupees are 25000 paise. The same figure is checked again after the repeats below, which
    // is what proves the single credit.
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 25000);
    // Settling again, or paying the same page again, adds nothing.
    EXPECT_EQ(validate().status(), kInvalid);
    const QString id = QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("payment_id"));
    // Posts straight to the pay address, skipping the helper, because the helper expects a 303 and
    // a payment already taken answers 409.
    EXPECT_EQ(fetch(QUrl(origin() + QStringLiteral("payment/pay")), "POST", "payment_id=" + id.toLatin1()).http, 409);
    EXPECT_EQ(validate().status(), kInvalid);
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 25000);
    // The profile reports cash as a number in rupees, so 25000 paise read as 250.0. That value is
    // exact in a double, so a plain equality check holds.
    EXPECT_EQ(post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), token}}).data().value(QStringLiteral("wallet")).toObject().value(QStringLiteral("cash")).toDouble(), 250.0);

    // The paging fields are sent empty, and the server must still answer with the rows.
    const auto list = post(QStringLiteral("api/deposit_list"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("start"), QString()}, {QStringLiteral("per_page"), QString()}});
    // The size is asserted before the first row is read, so an empty list ends the test here
    // instead of indexing past its end.
    ASSERT_EQ(list.list().size(), 1);
    EXPECT_EQ(list.list()[0].toObject().value(QStringLiteral("credits_count")).toString(), QStringLiteral("250"));
    EXPECT_EQ(list.list()[0].toObject().value(QStringLiteral("transaction_status")).toString(), QStringLiteral("Success"));
}

TEST_F(WalletApiTest, CancelledPaymentLandsOnFailureAndCreditsNothing)
{
    const QString url = deposit(QStringLiteral("100")).data().value(QStringLiteral("deposite_url")).toString();
    // Cancelling goes through the same redirect and closing page as paying, so the helper's own
    // checks apply here too, and just the landing address differs.
    EXPECT_TRUE(press(url, QStringLiteral("cancel")).contains(QStringLiteral("payment_failed")));
    const auto settled = validate();
    EXPECT_EQ(settled.status(), kInvalid);
    EXPECT_TRUE(settled.message().contains(QStringLiteral("not completed")));
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 0);
}

// Every payment the player made is listed as it ended: paid, cancelled on the page
// (not "failed"), a coin purchase among them, and one left unpaid that the house
// expires after half an hour, says so, and no longer takes.
TEST_F(WalletApiTest, TheDepositListNamesEachPaymentAsItEnded)
{
    // Each of the first three payments is finished and validated before the next begins, leaving
    // the 300 deposit as the one still open when the clock moves.
    const QString paid = deposit(QStringLiteral("500")).data().value(QStringLiteral("deposite_url")).toString();
    press(paid, QStringLiteral("pay"));
    validate();
    const QString cancelled = deposit(QStringLiteral("200")).data().value(QStringLiteral("deposite_url")).toString();
    press(cancelled, QStringLiteral("cancel"));
    validate();
    // A coin purchase returns a deposite_url like a deposit does and is paid on the same page, so
    // it belongs in the same list.
    const auto coins = post(QStringLiteral("api/add_coins"), {{QStringLiteral("amount"), QStringLiteral("50")},
                                                              {QStringLiteral("version_code"), QStringLiteral("1.0.0")},
                                                              {QStringLiteral("auth_token"), token},
                                                              {QStringLiteral("coins"), QStringLiteral("50")}});
    ASSERT_EQ(coins.status(), kValid) << coins.message().toStdString();
    press(coins.data().value(QStringLiteral("deposite_url")).toString(), QStringLiteral("pay"));
    validate();
    // Puts the unpaid deposit ten seconds after the others. If they are made at T, this one is
    // made at T + 10 and its half hour ends at T + 1810.
    now += 10;
    const QString left = deposit(QStringLiteral("300")).data().value(QStringLiteral("deposite_url")).toString();
    const Fields fields{{QStringLiteral("auth_token"), token}, {QStringLiteral("start"), QString()}, {QStringLiteral("per_page"), QString()}};

    // Fetches the list anew on every call, so it can be compared before and after the clock moves.
    // Each row becomes one string, amount, status and comment, such as "200 Cancelled / Cash
    // deposit", so a single comparison covers both content and order.
    auto statuses = [&] {
        QStringList out;
        for (const QJsonValue& v : post(QStringLiteral("api/deposit_list"), fields).list()) {
            const QJsonObject row = v.toObject();
            EXPECT_FALSE(row.value(QStringLiteral("transaction_id")).toString().isEmpty()) << "every row has an id";
            out << row.value(QStringLiteral("credits_count")).toString() + " " + row.value(QStringLiteral("transaction_status")).toString()
                       + " / " + row.value(QStringLiteral("comment")).toString();
        }
        return out;
    };
    // Rows are expected newest first. The parentheses around the list are needed because the
    // preprocessor would otherwise take the commas inside the braces as separators between macro
    // arguments.
    EXPECT_EQ(statuses(), (QStringList{"300 Pending / Cash deposit, expires 30 minutes after it was made",
                                       "50 Success / Coin purchase (50 coins)", "200 Cancelled / Cash deposit",
                                       "500 Success / Cash deposit"}));
    // Moves the clock to exactly 1800 seconds after the last deposit was made, so this also pins
    // the boundary: at 30 minutes to the second a payment already counts as expired.
    now += 30 * 60;
    EXPECT_EQ(statuses().first(), QStringLiteral("300 Expired / Cash deposit, not paid within 30 minutes, nothing taken"));
    EXPECT_EQ(validate().message(),
              QStringLiteral("Your payment was not completed within 30 minutes and has expired. No money was taken."));
    const QString id = QUrlQuery(QUrl(left)).queryItemValue(QStringLiteral("payment_id"));
    EXPECT_EQ(fetch(QUrl(origin() + QStringLiteral("payment/pay")), "POST", "payment_id=" + QUrl::toPercentEncoding(id)).http, 409)
        << "an expired payment is not taken";
    // 500 rupees from the first deposit and nothing else: the coin purchase adds coins, not cash,
    // and the cancelled and expired payments add nothing.
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 50000);
}

TEST_F(WalletApiTest, DepositRefusals)
{
    // The last member is a fragment of the expected message, so each row shows which rule refused
    // it and not merely that something did.
    struct Case {
        QString amount, bonus, expected;
    };
    // 99 sits just under the smallest accepted amount, 100. "1e5" would read as 100000 to a
    // floating-point parser, so its refusal shows exponents are not taken. The bonus row uses 100,
    // an amount that passes alone, so the code is the reason for the refusal.
    const Case cases[] = {
        {QStringLiteral("99"), {}, QStringLiteral("Minimum")},
        {QStringLiteral("abc"), {}, QStringLiteral("valid amount")},
        {QStringLiteral("1e5"), {}, QStringLiteral("valid amount")},
        {QStringLiteral("-100"), {}, QStringLiteral("valid amount")},
        {QStringLiteral("100001"), {}, QStringLiteral("Maximum")},
        {QStringLiteral("100"), QStringLiteral("FREE"), QStringLiteral("bonus code")},
    };
    for (const Case& c : cases) {
        const auto r = deposit(c.amount, c.bonus);
        EXPECT_EQ(r.status(), kInvalid) << c.amount.toStdString();
        EXPECT_TRUE(r.message().contains(c.expected)) << r.message().toStdString();
    }
    // The same 100 rupees without a bonus code is accepted while cash play is on, so the switch is
    // what refuses it. The setting is stored as text, hence the comparison with "0".
    control(QStringLiteral("cash_play"), {{QStringLiteral("on"), QStringLiteral("0")}});
    EXPECT_EQ(deposit(QStringLiteral("100")).status(), kInvalid);
    EXPECT_EQ(store->setting(QStringLiteral("cash_play")), QStringLiteral("0"));
}

TEST_F(WalletApiTest, CoinsAreBoughtAtTheHousePrice)
{
    control(QStringLiteral("coin_price"), {{QStringLiteral("price"), QStringLiteral("2")}});
    auto buy = [&](const QString& amount, const QString& coins) {
        return post(QStringLiteral("api/add_coins"), {{QStringLiteral("amount"), amount}, {QStringLiteral("version_code"), QStringLiteral("1.0.0")},
                                                      {QStringLiteral("auth_token"), token}, {QStringLiteral("coins"), coins}});
    };
    // At 2 rupees a coin, 50 coins cost 100, so an offer of 50 is refused: the server checks the
    // amount against its own price.
    EXPECT_EQ(buy(QStringLiteral("50"), QStringLiteral("50")).status(), kInvalid);
    // Zero for zero agrees with the price, 0 × 2 = 0, and must be refused all the same.
    EXPECT_EQ(buy(QStringLiteral("0"), QStringLiteral("0")).status(), kInvalid);
    const auto ok = buy(QStringLiteral("100"), QStringLiteral("50"));
    ASSERT_EQ(ok.status(), kValid);
    press(ok.data().value(QStringLiteral("deposite_url")).toString(), QStringLiteral("pay"));
    EXPECT_TRUE(validate().message().contains(QStringLiteral("50 coins")));
    EXPECT_EQ(wallet(QStringLiteral("dev")).coins, 50);
    // The 100 rupees paid became coins, so none of it may also appear as a deposit balance.
    EXPECT_EQ(wallet(QStringLiteral("dev")).depositPaise, 0);
}

TEST_F(WalletApiTest, WithdrawalNeedsMinimumKycAndBank)
{
    // With 500 rupees of winnings the balance covers every amount asked for below, so the refusals
    // come from the other rules.
    control(QStringLiteral("credit"), {{QStringLiteral("unique_name"), QStringLiteral("dev")}, {QStringLiteral("winnings"), QStringLiteral("500")}});
    // KYC is not verified at this point either, yet the message names the minimum, so the amount
    // is checked before KYC.
    EXPECT_TRUE(withdraw("api/verfie_withdraw", QStringLiteral("99")).message().contains(QStringLiteral("Minimum")));
    EXPECT_TRUE(withdraw("api/verfie_withdraw", QStringLiteral("200")).message().contains(QStringLiteral("KYC")));
    EXPECT_TRUE(withdraw("api/withdraw_request", QStringLiteral("200")).message().contains(QStringLiteral("KYC")));
    // Completes KYC without adding winnings. It also files bank details, which are deleted next so
    // that the bank account is the one thing still lacking.
    readyForWithdrawal(QStringLiteral("0"));
    store->database().exec(QStringLiteral("DELETE FROM bank_details"));
    EXPECT_TRUE(withdraw("api/verfie_withdraw", QStringLiteral("200")).message().contains(QStringLiteral("bank")));
    EXPECT_EQ(wallet(QStringLiteral("dev")).winningsPaise, 50000);
}

TEST_F(WalletApiTest, WithdrawalQuoteThenRequestDebitsOnce)
{
    readyForWithdrawal(QStringLiteral("450"));
    // Asking for more than is withdrawable offers what there is.
    const auto quote = withdraw("api/verfie_withdraw", QStringLiteral("500"));
    ASSERT_EQ(quote.status(), kValid) << quote.message().toStdString();
    EXPECT_EQ(quote.data().value(QStringLiteral("amount")).toString(), QStringLiteral("450"));
    // The charge of 9 is 2% of 450, and no tds is taken at this size. The same two figures give
    // the 441 checked in the list below.
    EXPECT_EQ(quote.data().value(QStringLiteral("service_charge")).toString(), QStringLiteral("9"));
    EXPECT_EQ(quote.data().value(QStringLiteral("tds")).toString(), QStringLiteral("0"));
    EXPECT_EQ(wallet(QStringLiteral("dev")).winningsPaise, 45000);  // a quote moves nothing

    // The quote cut 500 down to 450, but the request does not: asking for more than the balance is
    // refused outright, so the quoted amount has to be passed on.
    EXPECT_EQ(withdraw("api/withdraw_request", QStringLiteral("500")).status(), kInvalid);
    const auto done = withdraw("api/withdraw_request", quote.data().value(QStringLiteral("amount")).toString());
    ASSERT_EQ(done.status(), kValid) << done.message().toStdString();
    // The whole 450 leaves the winnings when the request is made, charge included, and not when
    // the operator pays it out.
    EXPECT_EQ(wallet(QStringLiteral("dev")).winningsPaise, 0);
    EXPECT_EQ(withdraw("api/withdraw_request", QStringLiteral("450")).status(), kInvalid);

    const auto list = post(QStringLiteral("api/withdraw_list"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("start"), QString()}, {QStringLiteral("per_page"), QString()}});
    ASSERT_EQ(list.list().size(), 1);
    const QJsonObject row = list.list()[0].toObject();
    EXPECT_EQ(row.value(QStringLiteral("request_amount")).toString(), QStringLiteral("450"));
    // 450 less the charge of 9 and a tds of 0 leaves 441.
    EXPECT_EQ(row.value(QStringLiteral("net_receivable")).toString(), QStringLiteral("441"));
    EXPECT_EQ(row.value(QStringLiteral("ifsc_code")).toString(), QStringLiteral("HDFC0001234"));
    EXPECT_EQ(row.value(QStringLiteral("request_status")).toString(), QStringLiteral("Pending"));

    // Paid out by the operator: the row carries the transfer's reference.
    EXPECT_EQ(control(QStringLiteral("complete_withdrawal"), {{QStringLiteral("unique_name"), QStringLiteral("dev")}}).status(), kInvalid)
        << "a utr is needed";
    // The operator names the player, not a request, so this completes the one pending. It also
    // shows that the refused call without a utr left the request pending.
    EXPECT_EQ(control(QStringLiteral("complete_withdrawal"), {{QStringLiteral("unique_name"), QStringLiteral("dev")},
                                                              {QStringLiteral("utr"), QStringLiteral("UTR778899")},
                                                              {QStringLiteral("transfer_type"), QStringLiteral("NEFT")}}).status(), kValid);
    EXPECT_EQ(control(QStringLiteral("complete_withdrawal"), {{QStringLiteral("unique_name"), QStringLiteral("dev")},
                                                              {QStringLiteral("utr"), QStringLiteral("UTR0")}}).status(), kInvalid)
        << "nothing is left pending";
    // The list is fetched again because the earlier reply is a snapshot from before the payout.
    // The reference must still be UTR778899, not the one from the refused second call.
    const auto paid = post(QStringLiteral("api/withdraw_list"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("start"), QString()}, {QStringLiteral("per_page"), QString()}});
    const QJsonObject done2 = paid.list()[0].toObject();
    EXPECT_EQ(done2.value(QStringLiteral("request_status")).toString(), QStringLiteral("Completed"));
    EXPECT_EQ(done2.value(QStringLiteral("transfer_utr_ref_id")).toString(), QStringLiteral("UTR778899"));
    EXPECT_EQ(done2.value(QStringLiteral("transfer_type")).toString(), QStringLiteral("NEFT"));
    EXPECT_EQ(wallet(QStringLiteral("dev")).winningsPaise, 0) << "paying out moves no more money";
}

TEST_F(WalletApiTest, LargeWithdrawalDeductsTds)
{
    readyForWithdrawal(QStringLiteral("20000"));
    const auto quote = withdraw("api/verfie_withdraw", QStringLiteral("20000"));
    ASSERT_EQ(quote.status(), kValid);
    // 6000 is 30% of 20000, where the 450 withdrawal had no tds at all.
    EXPECT_EQ(quote.data().value(QStringLiteral("tds")).toString(), QStringLiteral("6000"));
    // 400 is 2% of the full 20000. Taken on the 14000 left after tds it would be 280, so both
    // deductions are worked out on the amount asked for.
    EXPECT_EQ(quote.data().value(QStringLiteral("service_charge")).toString(), QStringLiteral("400"));
}

TEST_F(WalletApiTest, HistoryListsOnlyTheirOwnRows)
{
    // The rows are written straight into the store, with no game played, so they need the player's
    // id and not the token.
    const auto user = store->users().byName(QStringLiteral("dev"));
    house::GameHistoryRow g;
    g.userId = user->id;
    g.tableId = QStringLiteral("T-42");
    g.gameType = QStringLiteral("Points");
    g.cashGame = true;
    g.gameName = QStringLiteral("Points 2 players");
    g.entryFeePaise = 5000;
    g.wonPaise = 12550; // the net: 175.50 won on a 50 entry
    // A minute before the second game, so the newest-first order checked below does not depend on
    // a tie.
    g.playedAt = now - 60;
    store->history().record(g);
    // 80 entry, half of it back: the game cost 40, not the entry again on top.
    house::GameHistoryRow pool = g;
    // The row started as a copy, so what is not set again here, such as the player, the cash flag
    // and the game type "Points", stays as in the first game.
    pool.tableId = QStringLiteral("T-43");
    pool.gameName = QStringLiteral("Pool 101 6 players");
    pool.entryFeePaise = 8000;
    pool.wonPaise = -4000;
    pool.playedAt = now;
    store->history().record(pool);
    house::WalletChange bonus;
    bonus.kind = QStringLiteral("bonus");
    bonus.note = QStringLiteral("Welcome bonus");
    bonus.bonusPaise = 2500;
    store->wallets().apply(user->id, bonus);
    const Fields fields{{QStringLiteral("auth_token"), token}, {QStringLiteral("start"), QString()}, {QStringLiteral("per_page"), QString()}};
    const auto games = post(QStringLiteral("api/game_history"), fields);
    ASSERT_EQ(games.list().size(), 2);
    const QJsonObject newest = games.list()[0].toObject(), older = games.list()[1].toObject();
    EXPECT_EQ(newest.value(QStringLiteral("table_id")).toString(), QStringLiteral("T-43"));
    EXPECT_EQ(newest.value(QStringLiteral("amount")).toString(), QStringLiteral("-40"));
    // The reply's game_type carries the row's gameName: the copied gameType is still "Points", and
    // that is not what comes back.
    EXPECT_EQ(newest.value(QStringLiteral("game_type")).toString(), QStringLiteral("Pool 101 6 players"));
    EXPECT_EQ(newest.value(QStringLiteral("played_at")).toString(),
              QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_EQ(older.value(QStringLiteral("table_id")).toString(), QStringLiteral("T-42"));
    // 12550 paise are 125.50 rupees, and the text drops the trailing zero. A whole amount such as
    // 2500 paise comes out as "25", with no decimal point.
    EXPECT_EQ(older.value(QStringLiteral("amount")).toString(), QStringLiteral("125.5"));
    const auto bonuses = post(QStringLiteral("api/bonus_list"), fields);
    ASSERT_EQ(bonuses.list().size(), 1);
    EXPECT_EQ(bonuses.list()[0].toObject().value(QStringLiteral("amount")).toString(), QStringLiteral("25"));
    // A second account, with nothing recorded for it, must get an empty list although the store
    // now holds two games.
    const QString other = guestToken();
    EXPECT_TRUE(post(QStringLiteral("api/game_history"), {{QStringLiteral("auth_token"), other}}).list().isEmpty());
}

TEST_F(WalletApiTest, ACoinPackIsHeldToTheDepositCap)
{
    auto buy = [&](const QString& amount, const QString& coins) {
        return post(QStringLiteral("api/add_coins"), {{QStringLiteral("amount"), amount}, {QStringLiteral("version_code"), QStringLiteral("1.0.0")},
                                                      {QStringLiteral("auth_token"), token}, {QStringLiteral("coins"), coins}});
    };
    // Read from the settings rather than written as a number, so the test follows the cap if it
    // changes.
    const qint64 cap = settings.maxDepositRupees;
    // The coins are worked out from the amount at the current price, so the pack is priced
    // correctly and the cap is what refuses it. The division is an integer one, so the two agree
    // as long as the price divides the amount.
    const auto over = buy(QString::number(cap * 10), QString::number(cap * 10 / settings.coinPriceRupees));
    EXPECT_EQ(over.status(), kInvalid);
    EXPECT_TRUE(over.message().startsWith(QStringLiteral("Maximum deposit amount is"))) << over.message().toStdString();
    EXPECT_EQ(buy(QString::number(cap + 1), QString::number((cap + 1) / settings.coinPriceRupees)).status(), kInvalid);
    // The cap is inclusive: one rupee more was refused just above, and the cap itself is accepted.
    EXPECT_EQ(buy(QString::number(cap), QString::number(cap / settings.coinPriceRupees)).status(), kValid);
    EXPECT_EQ(wallet(QStringLiteral("dev")).coins, 0) << "nothing is credited before the payment";
}
