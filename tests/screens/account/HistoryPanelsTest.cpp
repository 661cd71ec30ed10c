// The four history lists on the manual clock against a loopback web API: the row
// texts of each record kind, the status line, and no record shown twice however
// the panel was closed.
#include "WalletFixture.h"

#include "screens/account/BonusTransactionsPanel.h"
#include "screens/account/DepositTransactionsPanel.h"
#include "screens/account/GameHistoryPanel.h"
#include "screens/account/WithdrawTransactionsPanel.h"

using namespace rummy;

namespace {

// Checks the history lists at two levels. The static row functions turn one record into display
// texts, with neither a panel nor a server involved, so the record is edited in place and mapped
// again. The fixture then shows the deposit and game panels against canned replies, where a fetch
// ends only after pumping and a close needs the clock to advance before the next showing.
TEST(TransactionRows, ReadAsWhatHappenedWithAStatusChip)
{
    DepositTransactionsModel d;
    d.transaction_id = QStringLiteral("T9");
    d.credits_count = QStringLiteral("150000");
    d.updated_at = QStringLiteral("2026-12-26 00:21:55");
    d.transaction_status = QStringLiteral("Success");
    auto row = DepositTransactionsPanel::row(d);
    EXPECT_EQ(row.transactionId, QStringLiteral("T9"));
    EXPECT_EQ(row.amount, QString::fromUtf8("₹1,50,000.00"));
    EXPECT_EQ(row.dateAndTime, QStringLiteral("26 Dec 2026, 12:21 AM"));
    EXPECT_EQ(row.remarkText, QStringLiteral("Deposit")) << "no comment: what it was, never an empty line";
    d.comment = QStringLiteral("Cash deposit");
    EXPECT_EQ(DepositTransactionsPanel::row(d).remarkText, QStringLiteral("Cash deposit"));

    // Each state a gateway reports gets its chip: money in, money not in, money on its way.
    struct Chip { const char* status; const char* word; const char* kind; };
    // The word and the kind are separate results. "Paid, being credited" contains the word
    // credited and must still be pending, so a loose text match would break it. An unknown status
    // such as "On hold" keeps its own word and gets an empty kind.
    const Chip chips[] = {{"Success", "Credited", "credited"},   {"success", "Credited", "credited"},
                          {"Failed", "Failed", "failed"},         {"Cancelled", "Cancelled", "failed"},
                          {"Expired", "Expired", "failed"},       {"Pending", "Pending", "pending"},
                          {"Paid, being credited", "Paid, being credited", "pending"},
                          {"On hold", "On hold", ""}};
    // Only the status changes between rounds; the rest of the record stays as set above.
    for (const Chip& c : chips) {
        d.transaction_status = QString::fromLatin1(c.status);
        const auto r = DepositTransactionsPanel::row(d);
        EXPECT_EQ(r.status, QString::fromLatin1(c.word)) << c.status;
        EXPECT_EQ(r.statusKind, QString::fromLatin1(c.kind)) << c.status;
    }

    // The net amount and both charges are left unset at first, which is what keeps detailText
    // empty in the loop below.
    WithdrawTransactionsModel w;
    w.withdrawal_id = QStringLiteral("WD000001");
    w.request_amount = QStringLiteral("4500");
    w.request_date_time = QStringLiteral("2027-01-05 13:05:00");
    w.transfer_utr_ref_id = QStringLiteral("UTR123");
    w.transfer_type = QStringLiteral("IMPS");
    struct Case { const char* status; const char* remark; const char* kind; };
    // Only the exact word carries the transfer's reference.
    const Case cases[] = {{"Completed", "IMPS · UTR UTR123", "credited"},
                          {"completed", "Withdrawal to your bank", "credited"},
                          {"Pending", "Withdrawal to your bank", "pending"}};
    for (const Case& c : cases) {
        w.request_status = QString::fromLatin1(c.status);
        const auto r = WithdrawTransactionsPanel::row(w);
        EXPECT_EQ(r.remarkText, QString::fromUtf8(c.remark)) << c.status;
        EXPECT_EQ(r.statusKind, QString::fromLatin1(c.kind)) << c.status;
        EXPECT_TRUE(r.detailText.isEmpty()) << "the server sent no deductions";
    }
    // The loop leaves the status at "Pending", and the "To be paid" wording further down depends
    // on that.
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).transactionId, QStringLiteral("WD000001"));
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).amount, QString::fromUtf8("₹4,500.00"));
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).dateAndTime, QStringLiteral("5 Jan 2027, 1:05 PM"));
    // The figures agree with the request: 4500 less 45 TDS less 90 service charge is 4365.
    w.net_receivable = QStringLiteral("4365");
    w.tds_charge = QStringLiteral("45");
    w.service_charge = QStringLiteral("90");
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).detailText,
              QString::fromUtf8("To be paid ₹4,365.00 after TDS ₹45.00 and service charge ₹90.00"));
    // A zero charge drops out of the sentence. The net amount is printed as sent and not worked
    // out again: 4500 less 90 would be 4410, yet the text still says 4,365.00. The completed
    // status turns "To be paid" into "Paid".
    w.tds_charge = QStringLiteral("0");
    w.request_status = QStringLiteral("Completed");
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).detailText, QString::fromUtf8("Paid ₹4,365.00 after service charge ₹90.00"));

    BonusTransactionsModel b;
    b.ref_id = QStringLiteral("B1");
    // The amount is in rupees and may have a fraction; it is padded to two decimals, so 25.5 shows
    // as 25.50.
    b.amount = QStringLiteral("25.5");
    b.remark = QStringLiteral("Welcome bonus");
    b.transaction_type = QStringLiteral("Credit");
    EXPECT_EQ(BonusTransactionsPanel::row(b).amount, QString::fromUtf8("₹25.50"));
    EXPECT_EQ(BonusTransactionsPanel::row(b).remarkText, QStringLiteral("Welcome bonus"));
    EXPECT_EQ(BonusTransactionsPanel::row(b).statusKind, QStringLiteral("credited"));
    // The amount itself carries no sign, so the minus comes from the transaction type alone.
    b.transaction_type = QStringLiteral("Debit");
    EXPECT_EQ(BonusTransactionsPanel::row(b).amount, QString::fromUtf8("-₹25.50")) << "a debit takes bonus away";
    EXPECT_EQ(BonusTransactionsPanel::row(b).statusKind, QString()) << "a debit is not money credited";
    // The type is still "Debit" here, so text that is not a number gets no minus sign either.
    b.amount = QStringLiteral("n/a");
    EXPECT_EQ(BonusTransactionsPanel::row(b).amount, QStringLiteral("n/a")) << "not a number: shown as sent, never ₹0.00";
}

class HistoryTest : public test::WalletFixture
{
protected:
    DepositTransactionsPanel* deposits = nullptr;
    GameHistoryPanel* games = nullptr;
    void SetUp() override
    {
        // The base set-up has to come first, because the panels below are constructed with its api
        // and ui.
        WalletFixture::SetUp();
        deposits = new DepositTransactionsPanel(frames.loop, *api, ui.get());
        games = new GameHistoryPanel(frames.loop, *api, ui.get());
        registerScreens({deposits, games}, nullptr, games);
        // The two comments are empty and the statuses differ, so the tests can tell the rows apart
        // by transaction id (11, then 12) and by chip.
        server.route("api/deposit_list", R"({"status":"valid","message":"ok","data":[
            {"id":"1","comment":"","credits_count":"500","transaction_id":"11","updated_at":"2026-12-24 10:00:00","transaction_status":"Success"},
            {"id":"2","comment":"","credits_count":"100","transaction_id":"12","updated_at":"2026-12-23 09:00:00","transaction_status":"Failed"}]})");
        // These records have no game_type, cash_game or played_at, which is the case that falls
        // back to the "Rs" wording.
        server.route("api/game_history", R"({"status":"valid","message":"ok","data":[{"id":"1","table_id":"T-42","amount":"250"},{"id":"2","table_id":"T-43","amount":"-40"}]})");
    }
    // Shows the panel and waits until its message line goes away, the sign that rows have arrived.
    // A failed ASSERT leaves only this helper, so callers check the row count themselves.
    void openDeposits()
    {
        show(*deposits);
        ASSERT_TRUE(pump([&] { return !deposits->errorMessageShown(); }));
    }
};

TEST_F(HistoryTest, DepositsListInReplyOrderAndNeverTwice)
{
    openDeposits();
    ASSERT_EQ(deposits->rowCount(), 2);
    EXPECT_EQ(deposits->rowList().first().transactionId, QStringLiteral("11"));
    EXPECT_EQ(deposits->rowList().last().statusKind, QStringLiteral("failed"));
    // Comparing the whole list pins the names and the order, and also that start and per_page are
    // sent even though they are empty.
    EXPECT_EQ(server.requests().first().formFields(),
              (QList<std::pair<QString, QString>>{{QStringLiteral("auth_token"), QStringLiteral("tok-1")},
                                                  {QStringLiteral("start"), QString()},
                                                  {QStringLiteral("per_page"), QString()}}));
    deposits->backBtn();
    // Read before the clock moves, so the rows must go with the button press and not when the
    // close finishes.
    EXPECT_EQ(deposits->rowCount(), 0) << "closing removes the rows at once";
    frames.advance(0.8);
    openDeposits();
    EXPECT_EQ(deposits->rowCount(), 2);
    // Hidden another way (a kick, a screen change) and shown again: still one set.
    ui->hideScreen(Screens::depositTransactionsPanel);
    // Rows left over from the previous showing would make this 4 instead of 2.
    openDeposits();
    EXPECT_EQ(deposits->rowCount(), 2);
}

// An empty list and a refusal end in the same text; the refusal's own message "no" does not appear
// on the status line.
TEST_F(HistoryTest, ARefusedOrEmptyListSaysSo)
{
    for (const QByteArray& reply : {QByteArray(R"({"status":"valid","message":"ok","data":[]})"),
                                    QByteArray(R"({"status":"invalid","message":"no"})")}) {
        server.route("api/deposit_list", reply);
        show(*deposits);
        // Nothing has been pumped since the panel was shown, so the reply cannot have been handled
        // yet.
        EXPECT_EQ(deposits->errorMessageText(), QStringLiteral("Fetching..."));
        // Waits for any change of text rather than for the expected one, so a wrong text fails in
        // the comparison below and shows what it was.
        ASSERT_TRUE(pump([&] { return deposits->errorMessageText() != QLatin1String("Fetching..."); }));
        EXPECT_EQ(deposits->errorMessageText(), TransactionsPanel::nothingFound);
        EXPECT_EQ(deposits->rowCount(), 0);
        deposits->backBtn();
        frames.advance(0.8);
    }
}

TEST_F(HistoryTest, GamesOfAServerThatDoesNotSayWhichMoneyKeepTheRupeesWord)
{
    games->EnableGameHistory();
    ASSERT_TRUE(pump([&] { return games->rowList().size() == 2; }));
    EXPECT_EQ(games->rowList().first().tableId, QStringLiteral("T-42"));
    EXPECT_EQ(games->rowList().first().amount, QStringLiteral("250 Rs"));
    EXPECT_TRUE(games->statusText().isEmpty());
    games->backBtn();
    frames.advance(0.8);
    games->EnableGameHistory();
    // Waiting for two rows could succeed before a repeated set was appended; settling first makes
    // the count below meaningful.
    ASSERT_TRUE(settle());
    EXPECT_EQ(games->rowList().size(), 2);

    // Replaces the route, so the next opening is refused. Unlike the deposits list, this panel
    // puts the server's message in an alert, and the two rows of the earlier opening must not
    // remain.
    server.route("api/game_history", R"({"status":"invalid","message":"Please sign in again"})");
    games->backBtn();
    frames.advance(0.8);
    games->EnableGameHistory();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertText(), QStringLiteral("Please sign in again"));
    EXPECT_TRUE(games->rowList().isEmpty());
    EXPECT_FALSE(games->statusText().contains(QLatin1String("Fetching")));
}

// A house that says what each game was: the row carries its kind and date, cash in
// rupees (a loss keeps its sign) and practice in chips.
TEST_F(HistoryTest, GamesSayWhatWasPlayedWhenAndInWhichMoney)
{
    // The cash_game flag picks the money: "-40" with "1" becomes -₹40.00, the sign before the
    // rupee symbol, and "120" with "0" becomes 120 chips. The rows keep the order of the reply.
    server.route("api/game_history",
                 R"({"status":"valid","message":"ok","data":[)"
                 R"({"id":"2","table_id":"T-43","amount":"-40","game_type":"Pool 101 6 players","cash_game":"1","played_at":"2027-01-05 01:10:00"},)"
                 R"({"id":"1","table_id":"T-42","amount":"120","game_type":"Points 2 players","cash_game":"0","played_at":"2027-01-05 00:50:00"}]})");
    games->EnableGameHistory();
    ASSERT_TRUE(pump([&] { return games->rowList().size() == 2; }));
    const auto rows = games->rowList();
    EXPECT_EQ(rows[0].amount, QString::fromUtf8("-₹40.00"));
    EXPECT_EQ(rows[0].gameType, QStringLiteral("Pool 101 6 players"));
    EXPECT_EQ(rows[0].playedAt, QStringLiteral("5 Jan 2027, 1:10 AM"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("120 chips"));
    EXPECT_EQ(rows[1].gameType, QStringLiteral("Points 2 players"));
}

} // namespace
