/*
 * Posts the name and the avatar as two independent requests and steers the pop-up from their
 * replies. A valid reply refreshes the lobby header and closes the pop-up, but the avatar call
 * leaves both to the name call when a name is filled in. Transport failures are only logged, and
 * the pop-up stays open.
 */
#include "screens/account/UpdateUsername.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/SubResponse.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {

void refreshLobbyHeader(APIManager& api)
{
    if (LobbyHeader* header = api.screens().lobbyHeader)
        header->UpdateHeader();
}

} // namespace

Task UpdateUsername::SendUpdatedUsername(std::function<void(const QString&)> NewUserCallBack)
{
    // Copied before the wait: the field can change while the request is out, and the callback must
    // hear the name that was sent.
    const QString name = m_popUp.username();
    const auto request = ApiRequest::post(API::UPDATE_USERNAME, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                                                 {QStringLiteral("unique_name"), name}});
    if (!request)
        co_return;
    const auto reply = WebReply<SubResponse>::read(co_await ApiRequest::send(*request), API::UPDATE_USERNAME);
    if (reply.transportFailed()) {
        qCInfo(lcScreens) << "user name change failed:" << reply.http.error;
        co_return;
    }
    if (!reply.readable())
        co_return;
    if (reply.isValid()) {
        // Submit() passes an empty function when an avatar goes along, and calling an empty
        // std::function throws.
        if (NewUserCallBack)
            NewUserCallBack(name);
        refreshLobbyHeader(m_popUp.api());
        m_popUp.CloseUsernamePanel();
    }
    m_popUp.ui().showAlert(reply.message());
}

Task UpdateUsername::SendUpdatedAvatar()
{
    // Also taken before the wait, because it decides who closes the pop-up. A field holding only
    // spaces counts as no name.
    const QString namedWith = m_popUp.username().trimmed();
    const auto request = ApiRequest::post(API::UPDATE_AVATAR, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                                               {QStringLiteral("avatar_path"), Avartarpath}});
    if (!request)
        co_return;
    const auto reply = WebReply<SubResponse>::read(co_await ApiRequest::send(*request), API::UPDATE_AVATAR);
    if (reply.transportFailed()) {
        qCInfo(lcScreens) << "avatar change failed:" << reply.http.error;
        co_return;
    }
    if (reply.isValid())
        m_popUp.avatarAccepted();
    // With a user name sent too, its reply closes the pop-up.
    if (reply.isValid() && namedWith.isEmpty()) {
        refreshLobbyHeader(m_popUp.api());
        m_popUp.CloseUsernamePanel();
    }
}

} // namespace rummy
