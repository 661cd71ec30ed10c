// The client's calls against rummy-house on loopback, over HTTPS trusting the
// house's own CA, with the settings the house writes for its clients.
#include "HouseProcess.h"
#include "WebApiFixture.h"

#include "foundation/Constants.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

#include <QFile>
#include <QRegularExpression>

namespace rummy::test {
namespace {

class HouseWebApiTest : public WebApiTest
{
protected:
    static void SetUpTestSuite()
    {
        house = new HouseProcess;
        // Every registration here texts a code: the suite sends more than a peer's share.
        QFile ini(house->dataPath(QStringLiteral("house.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[limits]\notp_sends_per_peer=500\n");
        ini.close();
        if (!house->start())
            startFailure = house->failure;
    }

    static void TearDownTestSuite()
    {
        // Deleting the object stops the process and removes its data folder.
        delete house;
        house = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(startFailure.isEmpty()) << startFailure.toStdString();
        // The base set-up goes first so that the settings and HTTP client installed below are the
        // ones in force during the test.
        WebApiTest::SetUp();
        settings = DeploymentSettings::fromFile(house->dataPath(QStringLiteral("client.ini")));
        ASSERT_FALSE(settings.loadedFrom.isEmpty());
        ASSERT_TRUE(settings.api.startsWith(QStringLiteral("https://")));
        DeploymentSettings::setCurrent(settings);
        http = std::make_unique<QtHttpClient>(settings.caFile);
        // Only a raw pointer is handed over; `http` keeps the ownership and has to live as long as
        // calls are made.
        HttpClient::setInstance(http.get());
    }

    // A fresh player name and mobile number for each test.
    static QString unique(const char* stem)
    {
        // The process id keeps separate runs apart and the counter keeps calls within one run
        // apart. With process id 41234 the first call for "reg" gives "reg2341".
        static int counter = 0;
        return QString::fromLatin1(stem) + QString::number(QCoreApplication::applicationPid() % 1000) + QString::number(++counter);
    }
    static QString mobile()
    {
        static int counter = 0;
        // Both parts are padded to four digits, which makes ten in all while the counter stays
        // below 10000. Process id 41234 and a first call give 9812340001.
        return QStringLiteral("98%1%2").arg(QCoreApplication::applicationPid() % 10000, 4, 10, QLatin1Char('0')).arg(++counter, 4, 10, QLatin1Char('0'));
    }

    // The last six-digit code the house delivered to `number`.
    static QString lastOtpFor(const QString& number)
    {
        // A missing outbox gives an empty string, which callers catch by checking for six
        // characters.
        QFile outbox(house->dataPath(QStringLiteral("sms-outbox.txt")));
        if (!outbox.open(QIODevice::ReadOnly))
            return {};
        QString code;
        // The look-arounds refuse six digits cut out of a longer run, such as the start of a phone
        // number.
        static const QRegularExpression digits(QStringLiteral("(?<!\\d)(\\d{6})(?!\\d)"));
        // Lines are read in file order and a later match overwrites an earlier one, so the code
        // nearest the end of the file wins.
        for (const QString& line : QString::fromUtf8(outbox.readAll()).split(QLatin1Char('\n'))) {
            if (!line.contains(number))
                continue;
            QString rest = line;
            rest.remove(number);
            for (auto it = digits.globalMatch(rest); it.hasNext();)
                code = it.next().captured(1);
        }
        return code;
    }

    // Registers a player, verifies its number with the code texted to it and leaves its
    // token stored.
    void registerPlayer(const QString& name, const QString& number)
    {
        ASSERT_TRUE(runAll(api->Register(name, QStringLiteral("s3cret-pass"), number, std::nullopt, {})));
        ASSERT_TRUE(api->hasPendingToken()) << alertMessages().join(QLatin1Char('|')).toStdString();
        popUp.otp = lastOtpFor(number);
        ASSERT_TRUE(runAll(api->VerifyOTP(number)));
        ASSERT_TRUE(StoredSettingsManager::GetAuthToken()) << alertMessages().join(QLatin1Char('|')).toStdString();
    }

    struct ControlData
    {
        QString id_token;
        RUMMY_RECORD(ControlData, id_token)
    };

    // One test-control action of the house (loopback only, on with --test-control).
    WebReply<ControlData> control(const QString& action, const WebForm& form)
    {
        // Stays empty until the task has written a reply. If the request cannot be built or the
        // task does not finish, a default reply is returned, so callers check isValid() before
        // relying on the action.
        std::optional<WebReply<ControlData>> out;
        const auto request = ApiRequest::post(QStringLiteral("test-control/") + action, form);
        if (!request)
            return {};
        // The lambda captures nothing and takes its inputs as parameters: parameters are copied
        // into the coroutine frame and survive a suspension, while captures would stay in the
        // lambda object.
        auto task = [](HttpRequest r, std::optional<WebReply<ControlData>>* o) -> Task {
            *o = WebReply<ControlData>::read(co_await ApiRequest::send(r), r.url.path());
        };
        if (!run(task(*request, &out)) || !out)
            return {};
        return *out;
    }

    // Static because SetUpTestSuite() runs before any test object exists.
    static inline HouseProcess* house = nullptr;
    static inline QString startFailure;
    DeploymentSettings settings;
};

TEST_F(HouseWebApiTest, RegistrationSignsInAndFetchesTheProfile)
{
    registerPlayer(unique("reg"), mobile());
    EXPECT_EQ(alertMessages(), (QStringList{QStringLiteral("Registration successful. Please verify your mobile number."),
                                            QStringLiteral("Mobile number verified.")}));
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_EQ(CacheMemory::IsGuestUser, QStringLiteral("0"));
    EXPECT_FALSE(CacheMemory::PlayerStatus.isEmpty());
}

TEST_F(HouseWebApiTest, DuplicateRegistrationIsRefusedWithTheServersMessage)
{
    const QString name = unique("dup");
    registerPlayer(name, mobile());
    // Drops the token from the first registration, so the last check shows that the refused one
    // stored none.
    StoredSettingsManager::SetAuthToken(QString());
    ui.alerts.clear();
    // Same name but a new number, so the name is what clashes.
    ASSERT_TRUE(runAll(api->Register(name, QStringLiteral("s3cret-pass"), mobile(), std::nullopt, {})));
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_FALSE(ui.alerts.first().message.isEmpty());
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(HouseWebApiTest, MobileSignInWithTheDeliveredCode)
{
    const QString number = mobile();
    ASSERT_TRUE(run(api->LoginWithMobileNumber(number)));
    ASSERT_TRUE(ui.alerts.isEmpty()) << alertMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.isScreenShowing(Screens::verificationPopUpView));
    ASSERT_EQ(popUp.texts.size(), 1);

    // A wrong code first: refused, nothing stored.
    const QString code = lastOtpFor(number);
    ASSERT_EQ(code.size(), 6);
    // Differs from the real code in every case: if the house happened to send 000000, 111111 is
    // tried instead.
    const QString wrong = code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    ASSERT_TRUE(run(api->VerifyMobileNumber(CacheMemory::MobileNumber, wrong)));
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());

    // The same code must still work after one wrong attempt.
    ASSERT_TRUE(runAll(api->VerifyMobileNumber(CacheMemory::MobileNumber, code)));
    EXPECT_TRUE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
}

TEST_F(HouseWebApiTest, UnverifiedPasswordSignInStoresTheTokenOnlyAfterTheCode)
{
    const QString name = unique("pw");
    const QString number = mobile();
    // Registered, its code never typed.
    ASSERT_TRUE(runAll(api->Register(name, QStringLiteral("s3cret-pass"), number, std::nullopt, {})));
    const QString firstCode = lastOtpFor(number);
    api->beginRoad();
    screenManager.lobbyHandOvers = 0;
    ui.alerts.clear();
    popUp.texts.clear();

    // The sign-in texts a fresh code to the account's own number, and says where.
    int verifyCalls = 0;
    ASSERT_TRUE(runAll(api->Login(name, QStringLiteral("s3cret-pass"), [&] { ++verifyCalls; })));
    EXPECT_EQ(verifyCalls, 0) << alertMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(screenManager.lobbyHandOvers, 0);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    ASSERT_TRUE(api->verificationToken());
    EXPECT_EQ(CacheMemory::MobileNumber, number);
    ASSERT_FALSE(popUp.texts.isEmpty());
    EXPECT_EQ(popUp.texts.last(), QStringLiteral("OTP sent to +91 ") + number);
    popUp.otp = lastOtpFor(number);
    ASSERT_EQ(popUp.otp.size(), 6);
    ASSERT_NE(popUp.otp, firstCode) << "a new code";
    ASSERT_TRUE(runAll(api->VerifyOTP(number)));
    EXPECT_TRUE(StoredSettingsManager::GetAuthToken());
    EXPECT_FALSE(api->hasPendingToken());
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);

    // Now verified: the next password sign-in hands over at once.
    StoredSettingsManager::SetAuthToken(QString());
    ASSERT_TRUE(runAll(api->Login(name, QStringLiteral("s3cret-pass"), [&] { ++verifyCalls; })));
    EXPECT_EQ(verifyCalls, 0);
    EXPECT_EQ(screenManager.lobbyHandOvers, 2);

    ui.alerts.clear();
    ASSERT_TRUE(run(api->Login(name, QStringLiteral("wrong"), {})));
    EXPECT_EQ(ui.alerts.size(), 1);
}

TEST_F(HouseWebApiTest, BareEmailSignInIsNotSentAndAForgedTokenIsRefused)
{
    ASSERT_TRUE(run(api->EmailLogin(QStringLiteral("someone@example.com"), std::nullopt, {})));
    EXPECT_TRUE(ui.calls.isEmpty());
    // With an id token present the call goes through to an alert, but a made-up token must not
    // sign anyone in.
    ASSERT_TRUE(run(api->EmailLogin(QStringLiteral("someone@example.com"), QStringLiteral("e30.forged"), {})));
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(HouseWebApiTest, WalletCallsOfANewPlayer)
{
    registerPlayer(unique("wal"), mobile());
    // Starts empty and is filled by the callback, so the ASSERT after the call proves that the
    // callback ran. The later tests use the same pattern.
    std::optional<Response<QList<DepositTransactionsModel>>> deposits;
    ASSERT_TRUE(run(api->DepositTransactionsList([&](const auto& r) { deposits = r; })));
    ASSERT_TRUE(deposits);
    std::optional<Response<QList<BonusTransactionsModel>>> bonuses;
    ASSERT_TRUE(run(api->BonusTransactionsList([&](const auto& r) { bonuses = r; })));
    ASSERT_TRUE(bonuses);

    // Deposit() has no amount parameter; it works from the add-cash screen, so the field is filled
    // first.
    addCash.amount = QStringLiteral("100");
    ASSERT_TRUE(run(api->Deposit()));
    ASSERT_EQ(webPage.opened.size(), 1) << alertMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(webPage.opened.first().first, QStringLiteral("Deposit"));
    EXPECT_TRUE(webPage.opened.first().second.startsWith(QStringLiteral("http"))) << webPage.opened.first().second.toStdString();

    // Below the minimum and without KYC: refused with a message, no confirmation asked.
    ui.alerts.clear();
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("50"))));
    ASSERT_EQ(ui.alerts.size(), 1);
    // A reject button would mean a question to confirm; without one the alert is a plain message.
    EXPECT_FALSE(ui.alerts.first().hasRejectButton());
}

TEST_F(HouseWebApiTest, KycWithPicturesIsStoredAndFetched)
{
    registerPlayer(unique("kyc"), mobile());
    // A small picture made in memory serves for all three uploads, so the test needs no image
    // files.
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::optional<Response<json::NoPayload>> added;
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), picture, picture, picture,
                                [&](const auto& r) { added = r; })));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, QStringLiteral("valid")) << added->message.toStdString();

    std::optional<Response<KYCModel>> fetched;
    // Fetched by a separate call, so the values compared below come from what the house stored and
    // not from the request.
    ASSERT_TRUE(run(api->FetchKYC([&](const auto& r) { fetched = r; })));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, QStringLiteral("valid"));
    EXPECT_EQ(fetched->data.pan, QStringLiteral("ABCDE1234F"));
    EXPECT_FALSE(fetched->data.pan_card_image.isEmpty());
}

TEST_F(HouseWebApiTest, BankProofAndDetails)
{
    registerPlayer(unique("bank"), mobile());
    QImage proof(30, 30, QImage::Format_RGB32);
    proof.fill(Qt::yellow);
    std::optional<Response<BankProofUploadModel>> uploaded;
    // The upload comes first because the path it returns is passed to AddBankDetails().
    ASSERT_TRUE(run(api->UploadBankProof(proof, [&](const auto& r) { uploaded = r; })));
    ASSERT_TRUE(uploaded);
    ASSERT_EQ(uploaded->status, QStringLiteral("valid")) << uploaded->message.toStdString();
    EXPECT_FALSE(uploaded->data.path.isEmpty());

    ui.alerts.clear();
    ASSERT_TRUE(run(api->AddBankDetails(QStringLiteral("001234567890"), QStringLiteral("Ravi Kumar"), QStringLiteral("SBIN0000123"),
                                        QStringLiteral("State Bank"), uploaded->data.path, QStringLiteral("MG Road"))));
    ASSERT_EQ(ui.alerts.size(), 1);
    std::optional<Response<BankDetailsModel>> details;
    ASSERT_TRUE(run(api->FetchBankDetails([&](const auto& r) { details = r; })));
    ASSERT_TRUE(details);
    // The leading zeros survive only if the account number is treated as text all the way; as a
    // number it would come back as 1234567890.
    EXPECT_EQ(details->data.account_number, QStringLiteral("001234567890"));
    EXPECT_EQ(details->data.ifsc_code, QStringLiteral("SBIN0000123"));
}

TEST_F(HouseWebApiTest, UnknownTokenIsRefusedAndReachesTheCallback)
{
    signedIn(QStringLiteral("not-a-real-token"));
    // Two levels: the outer optional tells whether the callback ran, the inner one whether it was
    // given a response. A refused token must still fill both, with a status other than "valid".
    std::optional<std::optional<Response<UserModel>>> got;
    ASSERT_TRUE(run(api->GetProfileDetails([&](const auto& r) { got = r; })));
    ASSERT_TRUE(got && *got);
    EXPECT_NE((*got)->status, QStringLiteral("valid"));
}

TEST_F(HouseWebApiTest, VersionCheckAndReferText)
{
    ASSERT_TRUE(run(api->CheckForLatestVersion()));
    // The house offers no newer version here, so the check has to pass without showing the player
    // anything.
    EXPECT_TRUE(ui.calls.isEmpty());
    ASSERT_TRUE(run(api->MessageToSend()));
    EXPECT_FALSE(CacheMemory::ReferAFriend.isEmpty());
}

TEST_F(HouseWebApiTest, ContactTournamentAndDepositValidationAlertTheServersMessage)
{
    registerPlayer(unique("msg"), mobile());
    ui.alerts.clear();
    // Shows the loader as a screen would before submitting, so the check after the call proves
    // that ContactUsForm() hides it.
    ui.showLoader(QStringLiteral("Submitting..."));
    ASSERT_TRUE(run(api->ContactUsForm(QStringLiteral("Payments"), QStringLiteral("Where is my deposit?"))));
    EXPECT_FALSE(ui.isLoaderShowing());
    ASSERT_TRUE(run(api->RegisterTournament(QStringLiteral("no-such-tournament"))));
    ASSERT_TRUE(run(api->ValidationDeposit()));
    // One alert from each of the three calls; a call that stayed silent or alerted twice would
    // change the count.
    ASSERT_EQ(ui.alerts.size(), 3);
    for (const auto& a : ui.alerts)
        EXPECT_FALSE(a.message.isEmpty());
    EXPECT_EQ(lobbyHeader.updates, 0);
}

// Screens make their own calls with the same request builder; the house serves
// the trailing-blank paths in their percent-encoded form and insists on the header.
Task postForm(HttpRequest request, std::optional<WebReply<SubResponse>>* out)
{
    *out = WebReply<SubResponse>::read(co_await ApiRequest::send(request), request.url.path());
}

TEST_F(HouseWebApiTest, ScreensOwnCallsReachTheTrailingBlankPathsWithTheHeader)
{
    registerPlayer(unique("rep"), mobile());
    const auto report = ApiRequest::post(Constants::API_METHODS::REPORT_A_PROBLEM,
                                         {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                          {QStringLiteral("type_of_issue"), QStringLiteral("Gameplay")},
                                          {QStringLiteral("message"), QStringLiteral("Cards froze")},
                                          {QStringLiteral("version_code"), QStringLiteral("1")},
                                          {QStringLiteral("device_type"), Constants::DEVICE_TYPE::Android()}});
    ASSERT_TRUE(report);
    std::optional<WebReply<SubResponse>> reply;
    ASSERT_TRUE(run(postForm(*report, &reply)));
    ASSERT_TRUE(reply && reply->readable());
    EXPECT_TRUE(reply->isValid()) << reply->message().toStdString();

    // A copy of the accepted request with the same body, so the missing headers are the one
    // difference that can cause the refusal.
    HttpRequest bare = *report;
    bare.headers.clear();
    ASSERT_TRUE(run(postForm(bare, &reply)));
    ASSERT_TRUE(reply && reply->readable());
    // The earlier reply in this variable was valid, so a refusal here must come from the second
    // call.
    EXPECT_FALSE(reply->isValid());
}

TEST_F(HouseWebApiTest, WithdrawalConfirmsTheServersAmountAndRequestsIt)
{
    const QString name = unique("wd");
    registerPlayer(name, mobile());
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), picture, picture, picture, {})));
    ASSERT_TRUE(control(QStringLiteral("verify_kyc"), {{QStringLiteral("unique_name"), name}}).isValid());
    ASSERT_TRUE(control(QStringLiteral("credit"), {{QStringLiteral("unique_name"), name}, {QStringLiteral("winnings"), QStringLiteral("300")}}).isValid());
    ASSERT_TRUE(run(api->AddBankDetails(QStringLiteral("001234567890"), QStringLiteral("Ravi Kumar"), QStringLiteral("SBIN0000123"),
                                        QStringLiteral("State Bank"), std::nullopt, QStringLiteral("MG Road"))));
    ui.alerts.clear();

    // 500 asked, 300 withdrawable: the server offers 300 and that is what is requested.
    ui.showLoader(QStringLiteral("Submitting..."));
    ASSERT_TRUE(run(api->WithdrawVerification(QStringLiteral("500"))));
    EXPECT_FALSE(ui.isLoaderShowing());
    ASSERT_TRUE(ui.alert) << alertMessages().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(ui.alert->hasRejectButton()) << ui.alert->message.toStdString();
    EXPECT_EQ(ui.alert->message,
              QString::fromUtf8("Would you like to proceed for 300 withdraw?\nYou will receive ₹294 after TDS and service charge."));
    ui.pressAccept();
    ASSERT_TRUE(runUntil([&] { return loop.runningTasks() == 0; }));
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_EQ(lobbyHeader.updates, 1) << alertMessages().join(QLatin1Char('|')).toStdString();

    std::optional<Response<QList<WithdrawTransactionsModel>>> list;
    ASSERT_TRUE(run(api->WithdrawTransactionsList([&](const auto& r) { list = r; })));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->data.size(), 1);
    EXPECT_EQ(list->data.first().request_amount.toDouble(), 300.0);
}

TEST_F(HouseWebApiTest, EmailSignInWithAHouseSignedIdToken)
{
    const QString email = unique("mail") + QStringLiteral("@example.com");
    // The house issues the id token itself, so this sign-in needs no outside identity provider.
    const auto minted = control(QStringLiteral("id_token"), {{QStringLiteral("email"), email}});
    ASSERT_TRUE(minted.isValid() && minted.hasData());
    int verifyCalls = 0;
    ASSERT_TRUE(runAll(api->EmailLogin(email, minted.data().id_token, [&] { ++verifyCalls; })));
    EXPECT_TRUE(ui.alerts.isEmpty()) << alertMessages().join(QLatin1Char('|')).toStdString();
    // No mobile number yet: the token waits for the verification, or the lobby opens.
    EXPECT_EQ(verifyCalls + screenManager.lobbyHandOvers, 1);
    EXPECT_TRUE(api->verificationToken());
}

TEST_F(HouseWebApiTest, NewerVersionOpensTheUpgradePopUp)
{
    ASSERT_TRUE(control(QStringLiteral("latest_version"), {{QStringLiteral("version"), QStringLiteral("99.0.0")}}).isValid());
    ASSERT_TRUE(run(api->CheckForLatestVersion()));
    EXPECT_EQ(screenManager.upgradePanels, 1);
    // Puts the client's own version back, because the house is shared and the other version test
    // expects no upgrade. The panel count staying at 1 also shows that an equal version opens
    // nothing.
    ASSERT_TRUE(control(QStringLiteral("latest_version"), {{QStringLiteral("version"), settings.version}}).isValid());
    ASSERT_TRUE(run(api->CheckForLatestVersion()));
    EXPECT_EQ(screenManager.upgradePanels, 1);
}

TEST_F(HouseWebApiTest, WithoutTheHouseCaTheCallFails)
{
    // Built without a CA file, so the house's certificate cannot be verified. The assignment
    // destroys the client made in SetUp(), so the new one must be installed at once, before a call
    // uses the old pointer.
    http = std::make_unique<QtHttpClient>();
    HttpClient::setInstance(http.get());
    std::optional<std::optional<Response<UserModel>>> got;
    signedIn();
    ASSERT_TRUE(run(api->GetProfileDetails([&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    // The callback runs but gets no response, unlike with an unknown token, where the house
    // answers with a refusal.
    EXPECT_FALSE(got->has_value());
}

} // namespace
} // namespace rummy::test
