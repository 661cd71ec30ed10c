// The profile, content and other calls.
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/LoaderText.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {

UiServices* ui()
{
    return UiServices::instance();
}

std::optional<QString> token()
{
    return StoredSettingsManager::GetAuthToken();
}

} // namespace

// The callback learns the outcome first, then a successful reply updates the cached account
// fields. It must therefore read the profile from its argument, since CacheMemory still holds the
// earlier values while it runs. If no request can be built, it is not called at all.
Task APIManager::GetProfileDetails(MaybeCallback<UserModel> callback)
{
    const auto request = ApiRequest::post(API::PROFILE, {{QStringLiteral("auth_token"), token()}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::PROFILE, {.refused = Tell::Log});
    if (!reply.answered()) {
        // An unreadable body counts as a failed request here, so the caller can hide its loader.
        if (callback)
            callback(std::nullopt);
        co_return;
    }
    if (callback)
        callback(reply.response());
    // A refusal has already gone to the callback; it stops here so that it cannot overwrite the
    // cached account fields.
    if (!reply.succeeded())
        co_return;
    const UserModel& user = reply.data();
    CacheMemory::IsGuestUser = user.guest_player;
    CacheMemory::PlayerStatus = user.player_status;
    StoredSettingsManager::SetReferralCode(user.refer_code);
    // The flag is text, and only "0" opens the user name screen; an empty or different value
    // leaves the current screen alone.
    if (user.is_username_updated_on_first_signup == QLatin1String("0"))
        ui()->showScreen(Screens::usernameupdateView);
}

// The element pointer is held across the download, so the caller must keep the element alive until
// the task ends. A failed download or an undecodable body is logged and leaves the element's
// picture as it was.
Task APIManager::SetImages(ImageElement* avatarImg, QString Avatarurl)
{
    // A plain picture download: no client-source header.
    const HttpRequest request = HttpRequest::get(QUrl(Avatarurl));
    const HttpReply http = co_await exchange(request);
    if (!http.ok) {
        qCInfo(lcWebApi) << "picture download failed:" << http.error;
        co_return;
    }
    QImage picture;
    if (!picture.loadFromData(http.body)) {
        qCInfo(lcWebApi) << "downloaded picture cannot be decoded";
        co_return;
    }
    if (avatarImg)
        avatarImg->setPicture(picture);
}

Task APIManager::CheckForLatestVersion()
{
    // The client's version is appended to the path, while judge gets the bare method name.
    const QString path = API::CHECK_VERSION + Constants::CLIENT::Version();
    const auto reply = WebReply<SubResponse>::judge(co_await exchange(ApiRequest::get(path)), API::CHECK_VERSION,
                                                    {.refused = Tell::Log});
    // No versions are compared here: a valid reply is itself the signal to show the upgrade panel,
    // and any other reply leaves the app as it is.
    if (!reply.isValid())
        co_return;
    if (m_screens.screenManager)
        m_screens.screenManager->ShowUpgradePanel();
    else
        qCWarning(lcWebApi) << "no screen manager for the upgrade pop-up";
}

Task APIManager::MessageToSend()
{
    WebForm form;
    // The token is optional because Start makes this call at app start, when nobody may be signed
    // in. Listed as a plain field, a missing token would stop the call.
    form.addIfPresent(QStringLiteral("auth_token"), token());
    const auto request = ApiRequest::post(API::REFER_FRIEND_MESSAGE, form);
    if (!request)
        co_return;
    const auto reply = WebReply<SubResponse>::judge(co_await exchange(*request), API::REFER_FRIEND_MESSAGE,
                                                    {.refused = Tell::Log});
    if (!reply.answered())
        co_return;
    QString text = reply.message();
    // Only a valid reply gets the hint and the stored referral code appended. With the message
    // "Join me" and the code "AB12" the text is "Join me", the hint, then "AB12"; without a stored
    // code it ends after the hint. An answered refusal keeps its bare message, and no answer
    // leaves the cached text untouched.
    if (reply.isValid())
        text += WebText::REFER_CODE_HINT + StoredSettingsManager::GetReferralCode().value_or(QString());
    CacheMemory::ReferAFriend = text;
}

Task APIManager::ContactUsForm(QString category, QString message)
{
    const auto request = ApiRequest::post(API::CONTACT, {{QStringLiteral("auth_token"), token()},
                                                         {QStringLiteral("category"), category},
                                                         {QStringLiteral("message"), message}});
    if (!request)
        co_return;
    // The loader is hidden here but not shown here, so showing it is up to the caller.
    WebReply<json::NoPayload>::judge(co_await exchange(*request), API::CONTACT, {.alertsAnswer = true, .hidesLoader = true});
}

Task APIManager::VerifyReferCode(QString referCode)
{
    const auto request = ApiRequest::post(
        API::EMAIL_REFER, {{QStringLiteral("auth_token"), token()}, {QStringLiteral("refer_code"), referCode}});
    if (!request)
        co_return;
    // The status, not the message, is what this call shows.
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::EMAIL_REFER, {.refused = Tell::Log});
    // Refusals pass this test as well, so accepted and refused codes are both reported through the
    // same alert. That is why a refusal is only logged by judge.
    if (reply.answered())
        ui()->showAlert(reply.status());
}

Task APIManager::RegisterTournament(QString tournamentId, Action registered)
{
    const auto request = ApiRequest::post(API::TOURNAMENT_REGISTER, {{QStringLiteral("auth_token"), token()},
                                                                     {QStringLiteral("tournament_id"), tournamentId}});
    if (!request)
        co_return;
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::TOURNAMENT_REGISTER,
                                                        {.alertsAnswer = true});
    // A refused registration runs neither the action nor the header refresh; alertsAnswer has
    // already covered telling the user.
    if (!reply.isValid())
        co_return;
    if (registered)
        registered();
    if (m_screens.lobbyHeader)
        m_screens.lobbyHeader->UpdateHeader();
    else
        qCWarning(lcWebApi) << "no lobby header to refresh";
}

Task APIManager::HostedGameDetails(Action panelCallBack)
{
    const auto request = ApiRequest::post(API::HOSTED_PRIVATE_GAMES_DETAILS, {{QStringLiteral("auth_token"), token()}});
    if (!request)
        co_return;
    const auto reply =
        WebReply<QList<HostedGameDetailsModel>>::judge(co_await exchange(*request), API::HOSTED_PRIVATE_GAMES_DETAILS);
    if (!reply.isValid())
        co_return;
    // The action runs before the panel is filled, so what it opens or prepares is in place when
    // the games arrive. m_screens is read after it, so a panel set by the action is used.
    if (panelCallBack)
        panelCallBack();
    if (m_screens.hostedGames)
        m_screens.hostedGames->SetGameInfo(reply.response());
    else
        qCWarning(lcWebApi) << "no hosted-games panel for the reply";
}

Task APIManager::CheckLocation(WebForm parmeter, MaybeCallback<json::NoPayload> callBack)
{
    const auto request = ApiRequest::post(API::CHECK_LOCATION, parmeter);
    if (!request)
        co_return;
    // Shown only once a request exists: an early return above would otherwise leave the loader up,
    // since judge is what hides it.
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::CHECK_LOCATION,
                                                        {.refused = Tell::Log, .hidesLoader = true});
    if (!callBack)
        co_return;
    // An answered refusal is passed on as a response; nullopt stands for no usable answer. The
    // caller can tell the two apart.
    if (reply.answered())
        callBack(reply.response());
    else
        callBack(std::nullopt); // the join goes on either way
}

} // namespace rummy
