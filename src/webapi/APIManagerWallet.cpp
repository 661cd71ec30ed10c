// The wallet calls.
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/LoaderText.h"
#include "webapi/WebReply.h"

#include <QCoreApplication>

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {

UiServices* ui()
{
    return UiServices::instance();
}

// An absent token makes ApiRequest::post return nullopt, so a signed-out player's call ends before
// anything is sent.
std::optional<QString> token()
{
    return StoredSettingsManager::GetAuthToken();
}

// The lists ask for no particular page: start and per_page go out present and empty.
WebForm listForm()
{
    // An empty QString inside the optional still counts as present, so these two fields pass the
    // completeness check in ApiRequest::post. Writing std::nullopt instead would stop every list
    // call.
    return {{QStringLiteral("auth_token"), token()},
            {QStringLiteral("start"), QString()},
            {QStringLiteral("per_page"), QString()}};
}

void openPaymentPage(InAppWebPage* page, const QString& title, const QString& url)
{
    if (page)
        page->open(title, url);
    else
        qCWarning(lcWebApi) << "no in-app web page for" << title;
}

void updateHeader(LobbyHeader* header)
{
    if (header)
        header->UpdateHeader();
    else
        qCWarning(lcWebApi) << "no lobby header to refresh";
}

} // namespace

// Reads amount and bonus code from the add-cash screen at the moment of the call, then opens the
// payment address the server returns.
Task APIManager::Deposit()
{
    AddCashForm* form = m_screens.addCash;
    if (!form)
        qCWarning(lcWebApi) << "no add-cash screen to read the deposit from";
    // Without a screen, amount and bonus_code are absent rather than empty, so post refuses the
    // form and the call ends at the check below. An empty bonus code from a present screen is
    // still sent.
    const auto request = ApiRequest::post(
        API::DEPOSIT, {{QStringLiteral("amount"), form ? std::optional<QString>(form->amountText()) : std::nullopt},
                       {QStringLiteral("version_code"), Constants::CLIENT::Version()},
                       {QStringLiteral("auth_token"), token()},
                       {QStringLiteral("bonus_code"), form ? std::optional<QString>(form->bonusCodeText()) : std::nullopt}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::DEPOSIT);
    // data() dereferences an optional without checking it. succeeded() is what guarantees a
    // payload here, because a valid reply without data counts as Empty.
    if (reply.succeeded())
        openPaymentPage(m_screens.webPage, WebText::DEPOSIT_TITLE, reply.data().deposite_url);
}

Task APIManager::CoinPurchasing(QString amount, QString coins)
{
    const auto request = ApiRequest::post(API::ADD_COINS, {{QStringLiteral("amount"), amount},
                                                           {QStringLiteral("version_code"), Constants::CLIENT::Version()},
                                                           {QStringLiteral("auth_token"), token()},
                                                           {QStringLiteral("coins"), coins}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::ADD_COINS);
    if (reply.succeeded())
        openPaymentPage(m_screens.webPage, WebText::COINS_TITLE, reply.data().deposite_url);
}

Task APIManager::ValidationDeposit()
{
    const auto request = ApiRequest::post(API::DEPOSIT_VALIDATION, {{QStringLiteral("auth_token"), token()}});
    if (!request)
        co_return;
    // The message is shown for a valid and for a refused reply alike, once in either case.
    // Transport and unreadable failures are only logged under these rules.
    WebReply<json::NoPayload>::judge(co_await exchange(*request), API::DEPOSIT_VALIDATION, {.alertsAnswer = true});
}

// First of two steps: the server checks the amount, the player is asked to confirm, and only
// Accept starts WithdrawRequest. Nothing is requested for withdrawal if the player cancels.
Task APIManager::WithdrawVerification(QString amount)
{
    const auto request = ApiRequest::post(
        API::VERIFY_WITHDRAW, {{QStringLiteral("auth_token"), token()}, {QStringLiteral("amount"), amount}});
    if (!request)
        co_return;
    // The screen's loader goes whatever came back, and every failure is said: a loader
    // captioned with the error would stay over the app with nothing left to hide it.
    const auto reply = WebReply<WithdrawModel>::judge(
        co_await exchange(*request), API::VERIFY_WITHDRAW,
        {.transport = Tell::Alert, .unreadable = Tell::Alert, .hidesLoader = true});
    if (!reply.succeeded())
        co_return;
    const QString confirmed = reply.data().amount; // the server's figure, not the typed one
    // The server's own line (what reaches the bank after its deductions) stands under
    // the question, so the player accepts knowing it.
    QString question = QCoreApplication::translate("Texts", "Would you like to proceed for %1 withdraw?").arg(confirmed);
    // A blank message adds no second line, so the question does not end in an empty row.
    if (!reply.message().trimmed().isEmpty())
        question += QStringLiteral("\n") + reply.message().trimmed();
    // The coroutine finishes right after showing the alert, so the handler holds its own copy of
    // the confirmed amount instead of referring to a local of this frame.
    ui()->showAlert(
        question,
        [this, confirmed] {
            ui()->showLoader(LoaderText::SUBMITTING);
            run(WithdrawRequest(confirmed));
        },
        WebText::ACCEPT, [] {}, WebText::CANCEL);
}

Task APIManager::WithdrawRequest(QString amount)
{
    const auto request = ApiRequest::post(
        API::WITHDRAW_REQUEST, {{QStringLiteral("auth_token"), token()}, {QStringLiteral("amount"), amount}});
    if (!request)
        co_return;
    // hidesLoader takes down the loader put up on Accept, and it does so before the alert with the
    // server's message appears.
    const auto reply = WebReply<WithdrawModel>::judge(co_await exchange(*request), API::WITHDRAW_REQUEST,
                                                      {.alertsAnswer = true, .hidesLoader = true});
    // isValid() is used rather than succeeded() because the payload is not read: a valid reply
    // without data still refreshes the header, though succeeded() would be false for it.
    if (reply.isValid())
        updateHeader(m_screens.lobbyHeader);
}

namespace {
// Shared body of the three transaction lists. The parameters are taken by value because they must
// live in the coroutine frame: path and callback are used after the co_await, when the caller's
// arguments may be gone. Sending is passed in as a function since this free function is not a
// member of APIManager.
template <class Row>
Task historyList(QString path, APIManager::Callback<QList<Row>> callback,
                 std::function<Completion<HttpReply>(const HttpRequest&)> send)
{
    const auto request = ApiRequest::post(path, listForm());
    if (!request)
        co_return;
    // The list's screen judges a refusal itself.
    const auto reply = WebReply<QList<Row>>::judge(co_await send(*request), path, {.refused = Tell::Log});
    // The callback also runs for a refusal or for a valid reply without data, and then gets the
    // status, the message and a default, empty list. After a transport failure, an unreadable body
    // or an unsent form it is not called, so a caller must not count on it to end a waiting state.
    if (reply.answered() && callback)
        callback(reply.response());
}
} // namespace

// Not a coroutine itself: it hands back the task of historyList, which takes over the callback.
Task APIManager::DepositTransactionsList(Callback<QList<DepositTransactionsModel>> callback)
{
    return historyList<DepositTransactionsModel>(API::DEPOSIT_LIST, std::move(callback),
                                                 [this](const HttpRequest& r) { return exchange(r); });
}

Task APIManager::WithdrawTransactionsList(Callback<QList<WithdrawTransactionsModel>> callback)
{
    return historyList<WithdrawTransactionsModel>(API::WITHDRAW_LIST, std::move(callback),
                                                  [this](const HttpRequest& r) { return exchange(r); });
}

Task APIManager::BonusTransactionsList(Callback<QList<BonusTransactionsModel>> callback)
{
    return historyList<BonusTransactionsModel>(API::BONUS_LIST, std::move(callback),
                                               [this](const HttpRequest& r) { return exchange(r); });
}

Task APIManager::GameHistory()
{
    const auto request = ApiRequest::post(API::GAME_HISTORY, listForm());
    if (!request)
        co_return;
    // The default rules apply, so a refusal alerts the player here, unlike in the lists above,
    // where it is only logged.
    const auto reply = WebReply<QList<GameHistoryModel>>::judge(co_await exchange(*request), API::GAME_HISTORY);
    // A valid reply without data still reaches the panel, as an empty list.
    if (!reply.isValid())
        co_return;
    if (m_screens.gameHistory)
        m_screens.gameHistory->SetGameInfo(reply.response());
    else
        qCWarning(lcWebApi) << "no game-history panel for the reply";
}

} // namespace rummy
