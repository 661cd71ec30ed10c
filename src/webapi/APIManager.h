#pragma once
// The web API client. Each operation returning a Task is one HTTPS call as a
// step-wise task that the caller starts on the frame loop; it runs to its end
// even when the screen that started it has closed. Calls are independent, are
// never retried and set no time-out of their own.
//
//   FrameLoop::instance()->start(APIManager::instance()->Login(user, pass, [] { ... }));
//
// A call whose form would hold an absent field (no stored token, no cached
// mobile number) ends before its loader and sends nothing.
//
// Wiring at app start:
//   QtHttpClient http(DeploymentSettings::current().caFile);
//   HttpClient::setInstance(&http);
//   APIManager api(screens);                  // screens: the ApiScreens the shell provides
//   WebLocationCheck location(api, &positionSource);
//   sessionHooks.webProfileCall = [&] { api.RunGetProfileDetails(); };
//   api.Start();
#include "foundation/Response.h"
#include "foundation/SubResponse.h"
#include "foundation/UserModel.h"
#include "platform/Task.h"
#include "platform/http/HttpClient.h"
#include "webapi/ApiScreens.h"
#include "webapi/BankDetailsModel.h"
#include "webapi/BankProofUploadModel.h"
#include "webapi/BonusTransactionsModel.h"
#include "webapi/DepositTransactionsModel.h"
#include "webapi/KYCModel.h"
#include "webapi/WebForm.h"
#include "webapi/WithdrawModel.h"
#include "webapi/WithdrawTransactionsModel.h"

#include <QImage>
#include <functional>
#include <optional>

namespace rummy {

class APIManager
{
public:
    using Action = std::function<void()>;
    template <class T>
    using Callback = std::function<void(const Response<T>&)>;
    // Receives nullopt when the request failed in transport.
    template <class T>
    using MaybeCallback = std::function<void(const std::optional<Response<T>>&)>;
    using TextSetter = std::function<void(const QString&)>;

    explicit APIManager(ApiScreens screens = {});
    ~APIManager();
    APIManager(const APIManager&) = delete;
    APIManager& operator=(const APIManager&) = delete;

    // The first live client; a later one gives way (it stays inert and is not the instance).
    static APIManager* instance();
    bool isInstance() const { return instance() == this; }

    void setScreens(const ApiScreens& screens) { m_screens = screens; }
    const ApiScreens& screens() const { return m_screens; }

    // Once at app start: the refer-a-friend text.
    void Start();
    // Lobby start: the version check.
    void CheckVersion();
    // Starts the profile fetch without a callback (after a game-server log-in).
    void RunGetProfileDetails();

    // ---- sign-in ----
    Task Register(QString username, QString password, QString mobileNumber, std::optional<QString> referralCode,
                  Action verifyMobile);
    Task Login(QString username, QString password, Action verifyMobile);
    // `idToken` is the ID token of the Google sign-in; without one nothing is sent.
    Task EmailLogin(QString email, std::optional<QString> idToken, Action verifyMobile);
    Task LoginWithMobileNumber(std::optional<QString> mobileNumber, Callback<SubResponse> callback = {});
    Task SendOTP(std::optional<QString> mobileNumber, TextSetter message);
    Task VerifyOTP(QString mobileNumber);
    Task VerifyMobileNumber(std::optional<QString> mobileNumber, QString otpCode);
    Task ForgotPassword(QString username, Action forgotPassowrd);
    Task ChangePassword(QString currentPassword, QString newPassword, QString confirmPassword, Action changePassword);
    // The guest sign-in of the mobile sign-in panel; `clearMobileField` empties its number field.
    Task LoginAsGuest(Action clearMobileField = {});
    // The new password of a sign-in made with a temporary password; once set, the held
    // sign-in goes on (to the lobby, or to the code of an unverified number).
    Task ResetPassword(QString newPassword, QString confirmPassword);

    // ---- wallet ----
    Task Deposit();
    Task ValidationDeposit();
    Task CoinPurchasing(QString amount, QString coins);
    Task WithdrawVerification(QString amount);
    Task WithdrawRequest(QString amount);
    Task DepositTransactionsList(Callback<QList<DepositTransactionsModel>> callback);
    Task WithdrawTransactionsList(Callback<QList<WithdrawTransactionsModel>> callback);
    Task BonusTransactionsList(Callback<QList<BonusTransactionsModel>> callback);
    Task GameHistory();

    // ---- identity and bank ----
    Task AddKYC(QString aadhar, QString pan, std::optional<QImage> aadhar_front_image,
                std::optional<QImage> aadhar_back_image, std::optional<QImage> pan_card_image,
                Callback<json::NoPayload> callback);
    Task FetchKYC(Callback<KYCModel> callback);
    Task UploadBankProof(std::optional<QImage> proofImage, Callback<BankProofUploadModel> callback);
    Task AddBankDetails(QString accountNumber, QString accountHolderName, QString ifscCode, QString bankName,
                        std::optional<QString> bankProof, QString branchName);
    Task FetchBankDetails(Callback<BankDetailsModel> callbak);

    // ---- profile, content and others ----
    Task GetProfileDetails(MaybeCallback<UserModel> callback = {});
    Task SetImages(ImageElement* avatarImg, QString Avatarurl);
    Task CheckForLatestVersion();
    Task MessageToSend();
    Task ContactUsForm(QString category, QString message);
    Task VerifyReferCode(QString referCode);
    // `registered` runs when the server took the registration.
    Task RegisterTournament(QString tournamentId, Action registered = {});
    Task HostedGameDetails(Action panelCallBack);
    Task CheckLocation(WebForm parmeter, MaybeCallback<json::NoPayload> callBack = {});

    // Puts the client-source header on a request a screen builds itself.
    static void SendDeviceType(HttpRequest& request);

    // The token the mobile verification calls send: the one held back from an
    // unverified sign-in, else the stored one.
    std::optional<QString> verificationToken() const;
    bool hasPendingToken() const { return m_pendingToken.has_value(); }
    // A temporary-password sign-in waits for its new password.
    bool hasPendingReset() const { return m_pendingReset.has_value(); }
    // Forgets a held sign-in and the number its code went to: another road begins.
    void beginRoad();

private:
    // Sends and hands back the reply; a missing HTTP client is a transport failure.
    Completion<HttpReply> exchange(const HttpRequest& request);
    // Sign-in completion: store `token`, then the profile fetch and the lobby hand-over.
    void completeSignIn(const QString& token);
    void continueSignIn();
    // A password, e-mail or registration sign-in: hand over when the mobile number is
    // verified, else keep the token for the verification calls only and text a code to
    // the account's number (or, without one, let `verifyMobile` ask for it). A sign-in
    // with a temporary password first asks for the new password.
    Task acceptAccountSignIn(UserModel user, QString message, Action verifyMobile, QString typedPassword = {});
    // SendOTP that tells whether the code went out.
    Task sendOtp(std::optional<QString> mobileNumber, TextSetter message, bool* sent);
    // Starts a follow-up task on the frame loop.
    static void run(Task task);

    ApiScreens m_screens;
    std::optional<QString> m_pendingToken;
    // The temporary password a held sign-in was made with, and what it signed in to.
    std::optional<QString> m_pendingReset;
    UserModel m_resetUser;
    Action m_resetVerifyMobile;
};

} // namespace rummy
