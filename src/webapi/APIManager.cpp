/*
 * Holds the registered API client and the last stretch shared by the sign-in calls. That stretch
 * stores the token, signs the account scope in, starts the profile fetch and enables the lobby, in
 * that order. Follow-up calls go through run, which hands them to the frame loop and does not wait
 * for their result.
 */
#include "webapi/APIManager.h"

#include "foundation/AccountScope.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "webapi/ApiRequest.h"

namespace rummy {

namespace {
APIManager* g_instance = nullptr;
}

APIManager::APIManager(ApiScreens screens)
    : m_screens(screens)
{
    if (!g_instance)
        g_instance = this;
    else
        qCWarning(lcWebApi) << "a second APIManager gives way to the first";
}

APIManager::~APIManager()
{
    // Only the registered client clears the pointer, so destroying a second one leaves the first
    // in place.
    if (g_instance == this)
        g_instance = nullptr;
}

APIManager* APIManager::instance()
{
    return g_instance;
}

void APIManager::Start()
{
    run(MessageToSend());
}

void APIManager::CheckVersion()
{
    run(CheckForLatestVersion());
}

void APIManager::RunGetProfileDetails()
{
    run(GetProfileDetails());
}

void APIManager::SendDeviceType(HttpRequest& request)
{
    ApiRequest::SendDeviceType(request);
}

std::optional<QString> APIManager::verificationToken() const
{
    // A held token that is empty counts as none, and the stored one is used.
    if (m_pendingToken && !m_pendingToken->isEmpty())
        return m_pendingToken;
    return StoredSettingsManager::GetAuthToken();
}

Completion<HttpReply> APIManager::exchange(const HttpRequest& request)
{
    return ApiRequest::send(request);
}

void APIManager::completeSignIn(const QString& token)
{
    m_pendingToken.reset();
    StoredSettingsManager::SetAuthToken(token);
    continueSignIn();
}

void APIManager::continueSignIn()
{
    // Read back from the store because some callers have already stored the token themselves; they
    // must do so before calling.
    const auto token = StoredSettingsManager::GetAuthToken();
    if (!token) {
        qCInfo(lcWebApi) << "sign-in reply without auth_token; staying on the sign-in screens";
        return;
    }
    if (AccountScope* scope = AccountScope::instance())
        scope->signIn(*token);
    // The profile form also reads the stored token. The fetch is not awaited, so the lobby opens
    // without its reply.
    run(GetProfileDetails());
    if (m_screens.screenManager)
        m_screens.screenManager->EnableLobby();
    else
        qCWarning(lcWebApi) << "no screen manager for the lobby hand-over";
}

void APIManager::run(Task task)
{
    if (FrameLoop* loop = FrameLoop::instance())
        loop->start(std::move(task));
    else
        qCWarning(lcWebApi) << "no frame loop to run a web call on";
}

} // namespace rummy
