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

TEST(TransactionRows, AreTheServersValuesWithTheirLabels)
{
    DepositTransactionsModel d;
    d.transaction_id = QStringLiteral("T9");
    d.credits_count = QStringLiteral("250");
    d.updated_at = QStringLiteral("2026-12-24 10:00:00");
    d.transaction_status = QStringLiteral("Success");
    auto row = DepositTransactionsPanel::row(d);
    EXPECT_EQ(row.amount, QString::fromUtf8("₹250"));
    EXPECT_EQ(row.remarkText, QStringLiteral("Status : Success")) << "an empty comment adds nothing";
    d.comment = QStringLiteral("Cash deposit");
    EXPECT_EQ(DepositTransactionsPanel::row(d).remarkText, QStringLiteral("Status : Success, Comment : Cash deposit"));

    WithdrawTransactionsModel w;
    w.withdrawal_id = QStringLiteral("WD000001");
    w.request_amount = QStringLiteral("450");
    w.transfer_utr_ref_id = QStringLiteral("UTR123");
    w.transfer_type = QStringLiteral("IMPS");
    struct Case { const char* status; const char* remark; };
    const Case cases[] = {{"Completed", "Request Status : Completed, Transfer UTR : UTR123, Transfer by : IMPS"},
                          {"completed", "Request Status : completed"},
                          {"Pending", "Request Status : Pending"}};
    for (const Case& c : cases) {
        w.request_status = QString::fromLatin1(c.status);
        EXPECT_EQ(WithdrawTransactionsPanel::row(w).remarkText, QString::fromLatin1(c.remark));
    }
    EXPECT_EQ(WithdrawTransactionsPanel::row(w).transactionId, QStringLiteral("WD000001"));

    BonusTransactionsModel b;
    b.ref_id = QStringLiteral("B1");
    b.amount = QStringLiteral("25.5");
    b.remark = QStringLiteral("Welcome bonus");
    EXPECT_EQ(BonusTransactionsPanel::row(b).amount, QString::fromUtf8("₹25.5"));
    EXPECT_EQ(BonusTransactionsPanel::row(b).remarkText, QStringLiteral("Welcome bonus"));
}

class HistoryTest : public test::WalletFixture
{
protected:
    DepositTransactionsPanel* deposits = nullptr;
    GameHistoryPanel* games = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        deposits = new DepositTransactionsPanel(frames.loop, *api, ui.get());
        games = new GameHistoryPanel(frames.loop, *api, ui.get());
        registerScreens({deposits, games}, nullptr, games);
        server.route("api/deposit_list", R"({"status":"valid","message":"ok","data":[
            {"id":"1","comment":"","credits_count":"500","transaction_id":"11","updated_at":"2026-12-24 10:00:00","transaction_status":"Success"},
            {"id":"2","comment":"","credits_count":"100","transaction_id":"12","updated_at":"2026-12-23 09:00:00","transaction_status":"Failed"}]})");
        server.route("api/game_history", R"({"status":"valid","message":"ok","data":[{"id":"1","table_id":"T-42","amount":"250"},{"id":"2","table_id":"T-43","amount":"-40"}]})");
    }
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
    EXPECT_EQ(deposits->rowList().last().remarkText, QStringLiteral("Status : Failed"));
    EXPECT_EQ(server.requests().first().formFields(),
              (QList<std::pair<QString, QString>>{{QStringLiteral("auth_token"), QStringLiteral("tok-1")},
                                                  {QStringLiteral("start"), QString()},
                                                  {QStringLiteral("per_page"), QString()}}));
    deposits->backBtn();
    EXPECT_EQ(deposits->rowCount(), 0) << "closing removes the rows at once";
    frames.advance(0.8);
    openDeposits();
    EXPECT_EQ(deposits->rowCount(), 2);
    // Hidden another way (a kick, a screen change) and shown again: still one set.
    ui->hideScreen(Screens::depositTransactionsPanel);
    openDeposits();
    EXPECT_EQ(deposits->rowCount(), 2);
}

TEST_F(HistoryTest, ARefusedOrEmptyListSaysSo)
{
    for (const QByteArray& reply : {QByteArray(R"({"status":"valid","message":"ok","data":[]})"),
                                    QByteArray(R"({"status":"invalid","message":"no"})")}) {
        server.route("api/deposit_list", reply);
        show(*deposits);
        EXPECT_EQ(deposits->errorMessageText(), QStringLiteral("Fetching..."));
        ASSERT_TRUE(pump([&] { return deposits->errorMessageText() != QLatin1String("Fetching..."); }));
        EXPECT_EQ(deposits->errorMessageText(), TransactionsPanel::nothingFound);
        EXPECT_EQ(deposits->rowCount(), 0);
        deposits->backBtn();
        frames.advance(0.8);
    }
}

TEST_F(HistoryTest, GamesShowTheirAmountInRupeesWord)
{
    games->EnableGameHistory();
    ASSERT_TRUE(pump([&] { return games->rowList().size() == 2; }));
    EXPECT_EQ(games->rowList().first().tableId, QStringLiteral("T-42"));
    EXPECT_EQ(games->rowList().first().amount, QStringLiteral("250 Rs"));
    EXPECT_TRUE(games->statusText().isEmpty());
    games->backBtn();
    frames.advance(0.8);
    games->EnableGameHistory();
    ASSERT_TRUE(settle());
    EXPECT_EQ(games->rowList().size(), 2);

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
    server.route("api/game_history",
                 R"({"status":"valid","message":"ok","data":[)"
                 R"({"id":"2","table_id":"T-43","amount":"-40","game_type":"Pool 101 6 players","cash_game":"1","played_at":"2027-01-05 01:10:00"},)"
                 R"({"id":"1","table_id":"T-42","amount":"120","game_type":"Points 2 players","cash_game":"0","played_at":"2027-01-05 00:50:00"}]})");
    games->EnableGameHistory();
    ASSERT_TRUE(pump([&] { return games->rowList().size() == 2; }));
    const auto rows = games->rowList();
    EXPECT_EQ(rows[0].amount, QString::fromUtf8("₹-40"));
    EXPECT_EQ(rows[0].gameType, QStringLiteral("Pool 101 6 players"));
    EXPECT_EQ(rows[0].playedAt, QStringLiteral("2027-01-05 01:10:00"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("120 chips"));
    EXPECT_EQ(rows[1].gameType, QStringLiteral("Points 2 players"));
}

} // namespace
