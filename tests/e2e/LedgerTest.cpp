// The money of a new account through the real window against the house, step by step
// as a player meets it: two deposits (one paid, one cancelled), a coin purchase, a
// cash Points game and a cash Pool game played to their end, the wheel once refused
// and once paid, KYC and bank details and a withdrawal. After every step every screen
// that shows money is opened and each figure on it is held against the house's
// database: the lobby header (cash, chips, coins), the wallet (cash, withdrawable,
// coins), the account panel (cash, in play, withdrawable, coins), the add-cash screen
// (cash), the deposit, withdrawal, game and bonus histories (row for row) and the tournament
// list (each entry fee, and whose registration it is). The game room's balance is
// held against the house while each cash game runs, the coin packs' prices against
// the house's coin price and the payment it took, and a chips tournament's entry fee
// is paid through the window as one more step.
#include "app/WalletScreens.h"
#include "foundation/Formatter.h"
#include "platform/device/QtLocationService.h"
#include "screens/account/BonusTransactionsPanel.h"
#include "screens/account/DepositTransactionsPanel.h"
#include "screens/account/GameHistoryPanel.h"
#include "screens/account/KYCPanelView.h"
#include "screens/account/PurchaseController.h"
#include "screens/account/WithdrawTransactionsPanel.h"
#include "screens/lobby/PointRummyView.h"
#include "screens/lobby/PoolRummyView.h"
#include "screens/lobby/TournamentHolder.h"
#include "screens/lobby/TournamentView.h"
#include "table/GameTableEventHandler.h"
#include "table/TableHeader.h"
#include "shell/CommonWebView.h"
#include "shell/FortuneWheel.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"
#include "tests/support/QueuedPicker.h"

using namespace rummy;

namespace {

// Holds what the window shows against rows read straight from the house's database. A step moves
// money (a payment page, a cash game, the wheel, a tournament entry, a withdrawal or a house
// control), then checkEveryScreen reads the wallet row and walks the money screens from the lobby
// and back to it. The name stored at sign-in keys the account's queries, and expected amounts go
// through Formatter or are compared in hundredths. The steps build on one another and run in order
// on a single account.
class Ledger : public test::GamePlayer<test::WindowRun>
{
protected:
    // Not owned: the session's layers own the picker, and this pointer is kept so the test can
    // queue files into it later.
    test::QueuedPicker* picker = nullptr;
    QStringList checked; // "step: screen" for the report

    void SetUp() override
    {
        // Set before the base SetUp so that the layers are changed before a session is built from
        // them.
        adjustLayers = [this](ShellSession::Layers& layers) {
            auto owned = std::make_unique<test::QueuedPicker>();
            // The address is taken while this function still owns the picker; after the move
            // below, `owned` is empty.
            picker = owned.get();
            layers.picker = std::move(owned);
            // Where the house's region is: cash seats pass the location check.
            LocationConfig where;
            where.latitude = 19.076;
            where.longitude = 72.8777;
            layers.location = std::make_unique<QtLocationService>(where);
        };
        GamePlayer::SetUp();
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        session->start();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        signInByCode(QStringLiteral("9876507777"));
        // The account's name ends in the last four digits of the number used to sign in. The wait
        // also asks for cash to be offered, since the cash games later depend on it, and for the
        // loader to be gone so clicks reach the lobby.
        ASSERT_TRUE(pump([&] { return lobby().usernameText() == QLatin1String("player_7777") && lobby().cashOffered()
                                      && !ui().isLoaderShowing(); })) << why();
        // Every later query for the account binds this name, so it has to be set before the first
        // check.
        m_name = lobby().usernameText();
        frames.advance(0.8);
    }
    void TearDown() override
    {
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        std::printf("[ ledger ] %lld checks: %s\n", qlonglong(checked.size()), qPrintable(checked.join(QStringLiteral("; "))));
        WindowRun::TearDown();
    }

    WalletScreens& walletScreens() { return session->wallet(); }

    // The house's own figures for the account.
    struct House
    {
        // The first four are in paise, chips and coins in whole units. Their order is that of the
        // SELECT in houseWallet(), which fills the struct by position, so a change to one needs
        // the same change to the other.
        qint64 deposit = 0, winnings = 0, bonus = 0, inPlay = 0, chips = 0, coins = 0;
        // Cash is deposit and winnings together, without the bonus: 50000 and 1250 paise make
        // 512.50 rupees. Withdrawable below counts winnings alone, and money in play is a figure
        // of its own.
        QString cash() const { return Formatter::cash((deposit + winnings) / 100.0); }
        QString withdrawable() const { return Formatter::cash(winnings / 100.0); }
        QString inPlayCash() const { return Formatter::cash(inPlay / 100.0); }
    };
    House houseWallet()
    {
        const auto rows = house.peek(QStringLiteral("SELECT w.deposit_paise, w.winnings_paise, w.bonus_paise, w.in_play_paise, "
                                                    "w.chips, w.coins FROM wallets w JOIN users u ON u.id = w.user_id "
                                                    "WHERE u.unique_name = ?"),
                                     {m_name});
        // With no wallet row all the figures are zero, so the caller compares against zeros and
        // does not read past an empty list.
        if (rows.isEmpty())
            return {};
        const QVariantList& r = rows.first();
        return {r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong(), r[3].toLongLong(), r[4].toLongLong(), r[5].toLongLong()};
    }
    // The statement must have exactly one placeholder, which takes the account's name.
    QList<QVariantList> houseRows(const char* sql) { return house.peek(QString::fromLatin1(sql), {m_name}); }

    // A figure as a screen writes it ("₹1,250.50", "500 chips", "9820", "Free") in
    // hundredths (paise for money), so the check holds whatever the figure's format.
    static std::optional<qint64> hundredths(QString text)
    {
        // "₹1,250.50" becomes "1250.50" and then 125050; "500 chips" becomes 50000. A text that is
        // still no number afterwards gives no value, which equals no figure, so an unreadable or
        // missing text fails the comparison instead of passing as zero.
        text = text.trimmed();
        if (text == QLatin1String("Free"))
            return 0;
        text.remove(QString::fromUtf8("₹")).remove(QLatin1Char(',')).remove(QStringLiteral(" chips"));
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // Rounds because the product can fall just short of a whole number: 1.15 times 100 is
        // 114.99999999999999 as a double, and cutting it off would lose a paisa.
        return qRound64(value * 100);
    }
    // The text of `child` inside the item named `parent`.
    QString shownIn(const QString& parent, const QString& child)
    {
        // The cards of a list repeat the same child names, so the search is kept within one card.
        // A missing card or child gives an empty string.
        QQuickItem* outer = test::findItem(view.get(), parent);
        QQuickItem* inner = outer ? outer->findChild<QQuickItem*>(child) : nullptr;
        return inner ? inner->property("text").toString() : QString();
    }

    void open(const QString& button, const QString& screen)
    {
        // Takes the topmost item of that name because names repeat across screens: addCashBtn
        // opens the add-cash screen and is also the button that submits it.
        ASSERT_TRUE(clickTopmost(button)) << button.toStdString();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(screen) && !ui().isLoaderShowing(); })) << why();
        frames.advance(0.6);
    }
    void back()
    {
        ASSERT_TRUE(clickTopmost(QStringLiteral("backBtn")));
        // The closing screen needs time to go, or the next click on the topmost backBtn could hit
        // the same one again.
        frames.advance(0.8);
    }

    // Every money figure on every screen that shows one, against the house.
    void checkEveryScreen(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        // A game ends on the list it was joined from: back to the lobby, as a player goes.
        for (int i = 0; i < 3 && (ui().isScreenShowing(Screens::pointRummyView) || ui().isScreenShowing(Screens::poolRummyView)); ++i)
            back();
        // The walk starts from the lobby, with the table left and no alert in the way of the
        // clicks that follow.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !seated() && !ui().isAlertShowing(); }))
            << why();
        // The lobby header follows the house without another tap.
        House h = houseWallet();
        // The house is read again at each poll because a step may still be settling there. The
        // last reading, the one the header agreed with, stays in `h` and is what the wallet,
        // add-cash and account screens are held against below.
        ASSERT_TRUE(pump([&] {
            h = houseWallet();
            return shown(QStringLiteral("CashText")) == h.cash() && shown(QStringLiteral("funchipsText")) == Formatter::chips(h.chips)
                   && shown(QStringLiteral("coinsText")) == Formatter::count(h.coins);
        })) << "header " << shown(QStringLiteral("CashText")).toStdString() << " " << shown(QStringLiteral("funchipsText")).toStdString()
            << " " << shown(QStringLiteral("coinsText")).toStdString() << ", house " << h.cash().toStdString() << " " << h.chips << " "
            << h.coins;
        checked << step + ": header";

        // The wallet stays open underneath from here on. Add cash and the five histories are
        // opened from it, and it is closed after the last of them.
        open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
        EXPECT_EQ(shown(QStringLiteral("totalCashHeader")), h.cash());
        EXPECT_EQ(shown(QStringLiteral("totalCashWithdrawal")), h.withdrawable());
        EXPECT_EQ(shown(QStringLiteral("walletCoinsText")), Formatter::count(h.coins));
        checked << step + ": wallet";

        open(QStringLiteral("addCashBtn"), Screens::addCashPanelView);
        EXPECT_EQ(shown(QStringLiteral("existingAmountText")), h.cash());
        back();
        checked << step + ": add cash";

        // Deposits and coin purchases, newest first, each as the house holds it.
        ASSERT_TRUE(clickTopmost(QStringLiteral("depositHistory")));
        // Rows are compared by position, so the order has to be fixed even for payments made at
        // the same moment; the rowid settles those.
        const auto payments = houseRows("SELECT p.amount_paise, p.status, p.kind, p.coins FROM payments p JOIN users u ON u.id = p.user_id "
                                        "WHERE u.unique_name = ? ORDER BY p.created_at DESC, p.rowid DESC");
        ASSERT_TRUE(pump([&] { return walletScreens().deposits().rowCount() == payments.size()
                                      || (payments.isEmpty() && walletScreens().deposits().errorMessageShown()
                                          && !walletScreens().deposits().errorMessageText().contains(QLatin1String("Fetching"))); }))
            << why();
        // The chip's word and colour for each state the house keeps.
        static const QHash<QString, QPair<QString, QString>> status{{"success", {"Credited", "credited"}},
                                                                     {"failed", {"Cancelled", "failed"}},
                                                                     {"pending", {"Pending", "pending"}},
                                                                     {"paid", {"Paid, being credited", "pending"}},
                                                                     {"expired", {"Expired", "failed"}}};
        // The wait above has made both lists the same length, so one index serves the two.
        for (int i = 0; i < payments.size(); ++i) {
            const auto& row = walletScreens().deposits().rowList()[i];
            EXPECT_EQ(row.amount, Formatter::cash(payments[i][0].toLongLong() / 100.0)) << "deposit row " << i;
            // The pair holds the word first and the colour's name second. A state missing from the
            // table looks up as two empty strings, so it shows up as a failed row.
            EXPECT_EQ(row.status, status.value(payments[i][1].toString()).first) << "deposit row " << i;
            EXPECT_EQ(row.statusKind, status.value(payments[i][1].toString()).second) << "deposit row " << i;
            // Coin purchases share the payments table with deposits and are told apart by their
            // kind; their remark must also name the coins bought.
            if (payments[i][2].toString() == QLatin1String("coins"))
                EXPECT_TRUE(row.remarkText.contains(QStringLiteral("(%1 coins)").arg(payments[i][3].toLongLong())))
                    << row.remarkText.toStdString();
        }
        frames.advance(0.6);
        back();
        checked << step + ": deposit history";

        ASSERT_TRUE(clickTopmost(QStringLiteral("transactionHistory")));
        const auto withdrawals = houseRows("SELECT w.amount_paise, w.net_paise, w.status FROM withdrawals w JOIN users u ON u.id = w.user_id "
                                           "WHERE u.unique_name = ? ORDER BY w.created_at DESC, w.id DESC");
        // The count alone would not do: an account with no withdrawals matches zero rows before
        // the answer has come, so the fetching message must be gone as well.
        ASSERT_TRUE(pump([&] { return walletScreens().withdrawals().rowCount() == withdrawals.size()
                                      && !walletScreens().withdrawals().errorMessageText().contains(QLatin1String("Fetching")); }))
            << why();
        for (int i = 0; i < withdrawals.size(); ++i) {
            const auto& row = walletScreens().withdrawals().rowList()[i];
            // The amount asked and the amount that reaches the bank differ. The withdrawal made at
            // the end of this test asks 250 and brings 245, so the row carries the first and its
            // detail the second.
            const QString asked = Formatter::cash(withdrawals[i][0].toLongLong() / 100.0);
            const QString paid = Formatter::cash(withdrawals[i][1].toLongLong() / 100.0);
            EXPECT_EQ(row.amount, asked);
            // Either wording is accepted here; whether the money has gone out is checked by the
            // status on the next line.
            EXPECT_TRUE(row.detailText.startsWith("Paid " + paid) || row.detailText.startsWith("To be paid " + paid))
                << row.detailText.toStdString();
            // Completed is the one state shown as credited. Whatever else the house keeps is
            // expected to show as pending.
            EXPECT_EQ(row.statusKind, withdrawals[i][2].toString() == "completed" ? "credited" : "pending") << "withdrawal row " << i;
        }
        frames.advance(0.6);
        back();
        checked << step + ": withdrawal history";

        ASSERT_TRUE(clickTopmost(QStringLiteral("gameHistory")));
        const auto games = houseRows("SELECT g.table_id, g.won_paise, g.cash_game FROM game_history g JOIN users u ON u.id = g.user_id "
                                     "WHERE u.unique_name = ? ORDER BY g.played_at DESC, g.id DESC");
        // This wait looks at the drawn status line and says nothing about the number of rows, so
        // the count is asserted separately before the loop indexes both lists.
        ASSERT_TRUE(pump([&] { return !shown(QStringLiteral("gameHistoryStatus")).contains(QLatin1String("Fetching")); })) << why();
        const auto& rows = walletScreens().games().rowList();
        ASSERT_EQ(rows.size(), games.size());
        for (int i = 0; i < games.size(); ++i) {
            EXPECT_EQ(rows[i].tableId, games[i][0].toString());
            // A cash game's net is in paise and is divided into rupees, so 1250 is written as
            // 12.50; the net of any other game is passed on as the whole number it is.
            const qint64 net = games[i][1].toLongLong();
            EXPECT_EQ(rows[i].amount, games[i][2].toBool() ? Formatter::cash(net / 100.0) : Formatter::amount(net, false))
                << "game row " << i;
            EXPECT_FALSE(rows[i].playedAt.isEmpty());
            EXPECT_FALSE(rows[i].gameType.isEmpty());
        }
        frames.advance(0.6);
        back();
        checked << step + ": game history";

        // Bonus credits and debits, newest first, each as the house's transactions hold it.
        ASSERT_TRUE(clickTopmost(QStringLiteral("bonusHistory")));
        // Transactions that left the bonus alone are filtered out, as they have no row on this
        // screen. A debit has a negative delta, so it must appear with its sign.
        const auto bonuses = houseRows("SELECT t.bonus_delta FROM transactions t JOIN users u ON u.id = t.user_id "
                                       "WHERE u.unique_name = ? AND t.bonus_delta <> 0 ORDER BY t.created_at DESC, t.id DESC");
        ASSERT_TRUE(pump([&] { return walletScreens().bonuses().rowCount() == bonuses.size()
                                      && !walletScreens().bonuses().errorMessageText().contains(QLatin1String("Fetching")); }))
            << why();
        // Compared as hundredths, so the sign and the amount count but the way the figure is
        // written does not.
        for (int i = 0; i < bonuses.size(); ++i)
            EXPECT_EQ(hundredths(walletScreens().bonuses().rowList()[i].amount), bonuses[i][0].toLongLong())
                << walletScreens().bonuses().rowList()[i].amount.toStdString();
        frames.advance(0.6);
        back();
        checked << step + ": bonus history";
        back(); // the wallet

        // The account panel, from the account menu.
        ASSERT_TRUE(click(QStringLiteral("menuBtn")));
        // The menu has to finish coming in before its entry can be clicked.
        frames.advance(0.8);
        ASSERT_TRUE(clickTopmost(QStringLiteral("EnableAccountPanelView")));
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountPanelView); })) << why();
        frames.advance(0.8);
        // The panel is held against the reading taken at the header, several screens ago, so it
        // also has to agree with what the earlier screens showed.
        EXPECT_EQ(shown(QStringLiteral("totalCashText")), h.cash());
        EXPECT_EQ(shown(QStringLiteral("inPlayCashText")), h.inPlayCash());
        EXPECT_EQ(shown(QStringLiteral("withdrawCashText")), h.withdrawable());
        EXPECT_EQ(shown(QStringLiteral("accountCoinsText")), Formatter::count(h.coins));
        back();
        checked << step + ": account panel";

        checkTournaments();
        checked << step + ": tournaments";
        // Reads the house afresh: had the deposit changed during the walk, the later screens would
        // have been held against an old reading.
        EXPECT_EQ(houseWallet().deposit, h.deposit) << "nothing moved while looking";
    }

    // Every tournament row as drawn: its entry fee in rupees or chips as the house keeps
    // it, and Registered exactly where the house holds the player's registration.
    void checkTournaments()
    {
        ASSERT_TRUE(click(QStringLiteral("tournamentsBtn")));
        TournamentView& list = session->tournaments();
        // The subquery gives 1 or 0 for the player's registration in the same row as the fee.
        // Sorting by start and then by id settles equal start times, so row i here can be matched
        // with card i on screen.
        const auto rows = house.peek(QStringLiteral("SELECT t.id, t.entry_fee_paise, t.cash, EXISTS (SELECT 1 FROM "
                                                    "tournament_registrations r JOIN users u ON u.id = r.user_id "
                                                    "WHERE r.tournament_id = t.id AND u.unique_name = ?) "
                                                    "FROM tournaments t ORDER BY t.starts_at, t.id"),
                                     {m_name});
        ASSERT_FALSE(rows.isEmpty());
        // Equal counts are part of the wait because the loop below indexes the cards by the
        // house's rows.
        ASSERT_TRUE(pump([&] { return list.showing() && list.tournamentHolders().size() == rows.size(); })) << why();
        frames.advance(0.5);
        draw();
        for (int i = 0; i < rows.size(); ++i) {
            const TournamentHolder* row = list.tournamentHolders()[i];
            const QString card = QStringLiteral("tournamentHolder%1").arg(i);
            SCOPED_TRACE(rows[i][0].toString().toStdString());
            // Stops at the first card out of order: fees and registrations compared with the wrong
            // tournament would mean nothing.
            ASSERT_EQ(row->tournamentId(), rows[i][0].toString());
            const QString fee = shownIn(card, QStringLiteral("entryFeeValue"));
            const qint64 housePaiseOrChips = rows[i][1].toLongLong();
            // An entry of 50 rupees is 5000 here and reads as 5000 hundredths; an entry of 500
            // chips is 500 here and reads as 50000, hence the factor.
            const bool cash = rows[i][2].toBool();
            // Cash entries are kept in paise, chips entries in chips.
            EXPECT_EQ(hundredths(fee), cash ? housePaiseOrChips : housePaiseOrChips * 100) << fee.toStdString();
            // A free entry may be drawn as "Free", with no rupee sign even for a cash tournament,
            // so the sign is checked for paid entries alone.
            if (housePaiseOrChips > 0)
                EXPECT_EQ(fee.contains(QString::fromUtf8("₹")), cash) << fee.toStdString();
            // Checked twice, on the row's object and on the drawn button, so a button that did not
            // follow its row is caught.
            const bool registered = rows[i][3].toBool();
            EXPECT_EQ(row->registered(), registered);
            EXPECT_EQ(shownIn(card, QStringLiteral("registerButton")) == QLatin1String("Registered"), registered);
        }
        back();
    }

    // Reads the value off the item on screen, apart from the header object, so the two can be
    // compared with each other.
    QString drawnBalance()
    {
        QQuickItem* field = test::findItem(view.get(), QStringLiteral("tableBalance"));
        return field ? field->property("value").toString() : QString();
    }

    // The game room's balance while the game runs: the house's cash (or chips) as the
    // game left it, entry taken.
    void checkRoomBalance(bool cash, const char* game)
    {
        TableHeader* header = session->client().table().tableHeader();
        qint64 houseFigure = 0;
        ASSERT_TRUE(pump([&] {
            // Chips are whole in the house and are multiplied by 100 to match hundredths(); paise
            // need no change. The bonus is left out, as it is in the cash figure elsewhere.
            const House h = houseWallet();
            houseFigure = cash ? h.deposit + h.winnings : h.chips * 100;
            // The window is drawn within each poll, so the item's value is current when it is
            // compared with the header's.
            draw();
            return hundredths(header->walletAmount()) == houseFigure && header->walletAmount() == drawnBalance();
        })) << game << ": room shows " << header->walletAmount().toStdString() << " (drawn " << drawnBalance().toStdString()
            << "), house " << houseFigure;
        checked << QString::fromLatin1(game) + ": room balance";
    }

    void clickInPage(const char* id)
    {
        QQuickItem* page = test::findItem(view.get(), QStringLiteral("webView"));
        ASSERT_TRUE(page);
        // The page is web content with no Qt items of its own to click, so the click is made by
        // script on the element with that id. The call goes by method name, which needs no C++
        // type for the web view.
        QMetaObject::invokeMethod(page, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id))));
    }
    void waitForPaymentPage()
    {
        // The page comes over the network layer and the web engine, so it gets a longer limit than
        // the ordinary screen waits.
        ASSERT_TRUE(pump([&] { return session->webView().loadedUrl().toString().contains(QLatin1String("payment/page")); }, 30000))
            << why();
        frames.advance(0.8);
        QTest::qWait(800); // the page paints on the web engine's own time
    }
    // The button is the id of an element on the payment page, "pay" or "cancel". Both ways end the
    // same for the window: an alert, then the web view closed.
    void deposit(const QString& amount, const char* button)
    {
        open(QStringLiteral("addCashBtn"), Screens::addCashPanelView);
        ASSERT_TRUE(type(QStringLiteral("amountField"), amount));
        // With the panel open, the topmost button of this name is the panel's own, which submits
        // the amount.
        ASSERT_TRUE(clickTopmost(QStringLiteral("addCashBtn")));
        waitForPaymentPage();
        clickInPage(button);
        EXPECT_FALSE(takeAlert().isEmpty());
        ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::commonWebView); })) << why();
    }

    // A cash table of the variant, its first entry fee, played to its end and left.
    void playCash(const test::GameCase& game, GameTypeView& list, const std::function<void()>& openList)
    {
        // These two belong to the play loop and are set anew for each game, so the second cash
        // game does not count the first one's end as its own.
        m_leaving = false;
        m_finishedBefore = session->gameOver().gamesFinished();
        lobby().FunAndCashToggle(Constants::GAME_TYPE::CASH);
        openList();
        // The fees are fetched when the list opens, so showing alone is not enough.
        ASSERT_TRUE(pump([&] { return list.showing() && !list.entryFees().isEmpty(); })) << why();
        list.PlayerSelectionToggle(game.seats);
        // Choosing the seats can change the list, and first() needs one that is not empty.
        ASSERT_FALSE(list.entryFees().isEmpty());
        // Makes sure the entry costs cash before it is played; a practice entry would play just as
        // well and leave the cash figures untested.
        ASSERT_EQ(list.entryFees().first()->record().game_type, Constants::GAME_TYPE::CASH);
        list.entryFees().first()->play();
        ASSERT_TRUE(pump([&] { return seated(); }, 30000)) << why();
        // With 13 cards in hand the deal is running, so the balance checked next is the one after
        // the entry was taken.
        ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 40000)) << why();
        checkRoomBalance(true, game.name);
        // The account may already have games recorded, so the rows are counted now and exactly one
        // more is waited for after the game.
        const int gamesBefore = int(houseRows("SELECT 1 FROM game_history g JOIN users u ON u.id = g.user_id WHERE u.unique_name = ?").size());
        const int turnsBefore = turnsChecked;
        playGame(game);
        ASSERT_TRUE(backInLobby()) << game.name << " did not end: " << why();
        // A game that ended without a turn of the player's would still leave a history row, so the
        // count of turns must have grown too.
        EXPECT_GT(turnsChecked, turnsBefore) << "the player played";
        // Polled because the history row may be written a little after the window is back in the
        // lobby.
        ASSERT_TRUE(pump([&] {
            return int(houseRows("SELECT 1 FROM game_history g JOIN users u ON u.id = g.user_id WHERE u.unique_name = ?").size())
                   == gamesBefore + 1;
        })) << "the house recorded the game";
        std::printf("[ ledger ] %s: own turns %d, %s\n", game.name, turnsChecked - turnsBefore,
                    finished() ? "played to the end" : "eliminated, then left");
        frames.advance(1.0);
    }
};

// One long story, since each check relies on what the earlier steps left: the paid deposit comes
// before the cash games that charge an entry, the credited winnings before the withdrawal, and the
// withdrawal before its completion. A failed ASSERT in this body ends the story there.
TEST_F(Ledger, EveryMoneyFigureOnEveryScreenIsTheHousesAfterEveryStep)
{
    checkEveryScreen(QStringLiteral("new account"));

    deposit(QStringLiteral("500"), "pay");
    checkEveryScreen(QStringLiteral("deposit paid"));

    deposit(QStringLiteral("200"), "cancel");
    checkEveryScreen(QStringLiteral("deposit cancelled"));

    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    open(QStringLiteral("buyCoinsBtn"), Screens::purchaseController);
    // Each pack costs its coins at the house's coin price.
    const auto price = house.peek(QStringLiteral("SELECT value FROM settings WHERE key = 'coin_price'"));
    ASSERT_EQ(price.size(), 1);
    // The setting is in rupees and may have a fraction, so it is rounded to whole paise. A price
    // of 0.50 would be 50, and a pack of 100 coins would then have to cost 5000 paise.
    const qint64 coinPaise = qRound64(price[0][0].toDouble() * 100);
    const int packs = int(walletScreens().coins().packs().size());
    ASSERT_GT(packs, 0);
    draw();
    QString lastPack;
    for (int i = 0; i < packs; ++i) {
        const QString card = QStringLiteral("coinPack%1").arg(i);
        const QString coins = shownIn(card, QStringLiteral("numberCoinsCount"));
        const QString amount = shownIn(card, QStringLiteral("PurchaseAmount"));
        // The card writes the count with a word after it, so the part before the first space is
        // the number.
        EXPECT_EQ(hundredths(amount), coins.section(QLatin1Char(' '), 0, 0).toLongLong() * coinPaise)
            << coins.toStdString() << " for " << amount.toStdString();
        // After the loop this holds the price of the last pack, the one whose button is clicked
        // below.
        lastPack = amount;
    }
    checked << QStringLiteral("coin packs");
    ASSERT_TRUE(clickTopmost(QStringLiteral("Buybtn")));
    waitForPaymentPage();
    EXPECT_EQ(session->webView().titleText(), QStringLiteral("Purchase Coins"));
    clickInPage("pay");
    EXPECT_TRUE(takeAlert().contains(QLatin1String("coins added")));
    // The house took what the pack said (the last pack is drawn topmost).
    const auto paid = houseRows("SELECT p.amount_paise FROM payments p JOIN users u ON u.id = p.user_id "
                                "WHERE u.unique_name = ? AND p.kind = 'coins' AND p.status = 'success'");
    // Exactly one coin purchase has succeeded on this account, so the amount compared next belongs
    // to the purchase just made.
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(hundredths(lastPack), paid[0][0].toLongLong());
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::commonWebView); })) << why();
    for (int i = 0; i < 3 && !ui().isScreenShowing(Screens::lobbyView); ++i)
        back();
    frames.advance(0.8);
    // The lobby can count as showing while panels still lie over it, so the loop above may stop
    // early; this one goes on until both panels are gone.
    while (ui().isScreenShowing(Screens::purchaseController) || ui().isScreenShowing(Screens::withdrawPanelView))
        back();
    checkEveryScreen(QStringLiteral("coins bought"));

    playCash(test::GameCase{"cash Points", "points", 2, 1}, session->points(), [&] { lobby().pointRummyBtn(); });
    checkEveryScreen(QStringLiteral("cash Points game"));

    playCash(test::GameCase{"cash Pool 101", "pool101", 2, 1}, session->pool(), [&] { lobby().poolRummyBtn101(); });
    checkEveryScreen(QStringLiteral("cash Pool game"));

    // The wheel: paid at once, then (the operator's period changed under it) refused.
    ASSERT_TRUE(click(QStringLiteral("fortuneWheelBtn")));
    // The spin button becomes usable some time after the wheel opens, so the test waits for it
    // before clicking.
    ASSERT_TRUE(pump([&] { return session->wheel().spinEnabled(); })) << why();
    frames.advance(0.5);
    ASSERT_TRUE(click(QStringLiteral("SpinBtn")));
    ASSERT_TRUE(pump([&] { return session->wheel().prizePanelShown(); }, 30000)) << why();
    EXPECT_TRUE(takeAlert().contains(QLatin1String("coins have been added")));
    ASSERT_TRUE(click(QStringLiteral("OKBtn")));
    frames.advance(0.8);
    checkEveryScreen(QStringLiteral("wheel paid"));

    // A period of zero makes the next spin due at once, so the wheel opens with its button usable
    // although a prize was just paid.
    ASSERT_TRUE(control(QStringLiteral("wheel_period"), {QStringLiteral("seconds=0")}).contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(click(QStringLiteral("fortuneWheelBtn")));
    ASSERT_TRUE(pump([&] { return session->wheel().spinEnabled(); })) << why();
    frames.advance(0.5);
    // Raised to four hours while the wheel is already open. The button stays usable, so the click
    // goes through and the refusal has to come from the house as an answer.
    ASSERT_TRUE(control(QStringLiteral("wheel_period"), {QStringLiteral("seconds=14400")}).contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(click(QStringLiteral("SpinBtn")));
    EXPECT_EQ(takeAlert(), QStringLiteral("Your next free spin is not due yet"));
    // A refused spin must not leave a prize on screen beside the message.
    EXPECT_FALSE(session->wheel().prizePanelShown());
    // The close button appears when the wheel is ready to be left, so it is waited for before the
    // click.
    ASSERT_TRUE(pump([&] { return session->wheel().closeVisible(); }));
    ASSERT_TRUE(click(QStringLiteral("CloseBtn")));
    frames.advance(0.8);
    checkEveryScreen(QStringLiteral("wheel refused"));

    // A chips tournament's entry, paid through its Register button.
    ASSERT_TRUE(click(QStringLiteral("tournamentsBtn")));
    ASSERT_TRUE(pump([&] { return !session->tournaments().tournamentHolders().isEmpty(); })) << why();
    frames.advance(0.5);
    // The tournament is looked up by its id because its place in the list depends on the start
    // times; -1 stays if it is not there and fails the check below.
    int chipsCup = -1;
    for (int i = 0; i < session->tournaments().tournamentHolders().size(); ++i)
        if (session->tournaments().tournamentHolders()[i]->tournamentId() == QLatin1String("weekend-chips-mega"))
            chipsCup = i;
    ASSERT_GE(chipsCup, 0);
    ASSERT_TRUE(session->tournaments().tournamentHolders()[chipsCup]->registerUsable());
    draw();
    QQuickItem* cupCard = test::findItem(view.get(), QStringLiteral("tournamentHolder%1").arg(chipsCup));
    ASSERT_TRUE(cupCard);
    // Every card has a button of this name, so it is searched for within the chosen card and
    // clicked at its own centre, in scene coordinates, which the window's mouse events use.
    QQuickItem* registerButton = cupCard->findChild<QQuickItem*>(QStringLiteral("registerButton"));
    ASSERT_TRUE(registerButton);
    const QPoint centre = registerButton->mapToScene(QPointF(registerButton->width() / 2, registerButton->height() / 2)).toPoint();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(takeAlert(), QStringLiteral("You are registered for the tournament."));
    back();
    checkEveryScreen(QStringLiteral("tournament entry paid"));

    // Winnings to withdraw (the games may have left none) and a bonus: credited by the house.
    ASSERT_TRUE(control(QStringLiteral("credit"), {"unique_name=" + m_name, QStringLiteral("winnings=300"), QStringLiteral("bonus=25")}).contains(QLatin1String("\"valid\"")));
    // The credit was made at the house, not by anything the player did in the window, so the lobby
    // is taken down and shown again before the figures are checked.
    lobby().Hide();
    lobby().Show();
    frames.advance(0.8);
    checkEveryScreen(QStringLiteral("winnings credited"));

    open(QStringLiteral("CashDetails"), Screens::withdrawPanelView);
    open(QStringLiteral("kycBtn"), Screens::kycPanelView);
    // Plain one-colour pictures are enough, as the test needs real JPEG files to pick and not
    // their content.
    QImage card(640, 400, QImage::Format_RGB32);
    for (const char* name : {"front.jpg", "back.jpg", "pan.jpg"}) {
        card.fill(QColor(0xd9, 0xe8, 0xf5));
        card.save(tmp.filePath(QString::fromLatin1(name)), "JPEG");
        // Queued as front, back, PAN card, the same order in which the three slots are clicked
        // below.
        picker->choices << tmp.filePath(QString::fromLatin1(name));
    }
    ASSERT_TRUE(type(QStringLiteral("aadharField"), QStringLiteral("234567890123")));
    ASSERT_TRUE(type(QStringLiteral("panField"), QStringLiteral("ABCDE1234F")));
    for (const char* slot : {"aadharFrontBtn", "aadharBackBtn", "panCardBtn"})
        ASSERT_TRUE(click(QString::fromLatin1(slot)));
    ASSERT_TRUE(click(QStringLiteral("submitBtn")));
    EXPECT_TRUE(takeAlert().contains(QLatin1String("KYC")));
    // The panel must show the request as pending before the house control verifies it on the next
    // line.
    EXPECT_EQ(shown(QStringLiteral("verifyText")), QStringLiteral("Pending verification"));
    ASSERT_TRUE(control(QStringLiteral("verify_kyc"), {"unique_name=" + m_name}).contains(QLatin1String("\"valid\"")));
    back();
    open(QStringLiteral("bankAccountDetailsBtn"), Screens::bankStatementRequestPanelView);
    ASSERT_TRUE(type(QStringLiteral("accountHolderName"), QStringLiteral("Ravi Kumar")));
    ASSERT_TRUE(type(QStringLiteral("bankName"), QStringLiteral("State Bank")));
    ASSERT_TRUE(type(QStringLiteral("accountNumber"), QStringLiteral("001234567890")));
    ASSERT_TRUE(type(QStringLiteral("ifscCode"), QStringLiteral("SBIN0000123")));
    ASSERT_TRUE(type(QStringLiteral("branchName"), QStringLiteral("MG Road")));
    ASSERT_TRUE(click(QStringLiteral("submitBtn")));
    EXPECT_FALSE(takeAlert().isEmpty());
    back();

    // 250 asked: the house says what reaches the bank, and that stands under the question.
    ASSERT_TRUE(click(QStringLiteral("withdrawBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::withdrawConfirmationPanel); }));
    frames.advance(0.6);
    // The 300 credited earlier covers the 250 asked here, whatever the games left.
    ASSERT_TRUE(type(QStringLiteral("amountInputField"), QStringLiteral("250")));
    ASSERT_TRUE(click(QStringLiteral("confirmWithdrawBtn")));
    // Of the 250 asked, 5 is held back for tax and service charge, leaving 245. Taking this alert
    // answers the question, which is why the receipt follows as a second alert.
    EXPECT_EQ(takeAlert(), QString::fromUtf8("Would you like to proceed for 250 withdraw?\nYou will receive ₹245 after TDS and service charge."));
    EXPECT_EQ(takeAlert(), QString::fromUtf8("Your withdrawal request of ₹250 has been received."));
    // The wallet on screen follows the withdrawal while it stays open.
    ASSERT_TRUE(pump([&] { return shown(QStringLiteral("totalCashWithdrawal")) == houseWallet().withdrawable(); })) << why();
    back();
    checkEveryScreen(QStringLiteral("withdrawal requested"));

    // Completes the transfer at the house. The check after it expects the same history row to have
    // gone from pending to credited.
    ASSERT_TRUE(control(QStringLiteral("complete_withdrawal"), {"unique_name=" + m_name, QStringLiteral("utr=UTR20270105"),
                                                                QStringLiteral("transfer_type=IMPS")})
                    .contains(QLatin1String("\"valid\"")));
    checkEveryScreen(QStringLiteral("withdrawal paid"));
}

} // namespace
