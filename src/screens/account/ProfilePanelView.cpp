/*
 * Loads the player's profile each time the screen is shown, lets the fields be edited and posts
 * them back. ProfileCallback fills the fields and keeps the whole reply in m_profile, which later
 * decides whether the e-mail has changed and whether the password may be changed. Both saves share
 * send(), which handles the loader, the alerts and the closing of the screen. Avatar and user name
 * are edited in a separate pop-up, whose results come back by signal and by callback and are
 * written into the same state.
 */
#include "screens/account/ProfilePanelView.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/SubResponse.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/RequestGuard.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "shell/PictureCache.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {
const QString kFetching = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching"));
const QString kUpdating = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Updating..."));
} // namespace

ProfilePanelView::ProfilePanelView(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures,
                                   UpdateUsernamePopUp& usernamePopUp, QObject* parent)
    : Screen(loop, Screens::profilePanelView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ProfilePanelView.qml")), Orientation::Landscape,
             parent)
    , m_api(api)
    , m_ui(ui)
    , m_pictures(pictures)
    , m_usernamePopUp(usernamePopUp)
{
    m_panelEffect = new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this);
    addEffect(m_panelEffect);
    // avatarSource is a property notified by changed, so a change in the picture cache is passed
    // on for the screen to read it again.
    connect(&m_pictures, &PictureCache::picturesChanged, this, &ProfilePanelView::changed);
    // The open profile follows an avatar the pop-up saved, as the lobby header does.
    connect(&m_usernamePopUp, &UpdateUsernamePopUp::avatarSaved, this, [this](const QString& picture) {
        // Without a loaded profile there is no avatar to replace, and an empty path leaves the
        // present one in place.
        if (!m_profile || picture.isEmpty())
            return;
        m_profile->avatar_full_path = picture;
        m_pictures.want(picture);
        emit changed();
    });
}

QString ProfilePanelView::avatarSource() const
{
    return m_profile ? m_pictures.source(m_profile->avatar_full_path) : QString();
}

void ProfilePanelView::setFields(const QString& first, const QString& last, const QString& mobile,
                                 const QString& email, const QString& birth, const QString& gender)
{
    // All fields are set before the single signal, so a listener never sees a mix of old and new
    // values.
    m_firstName = first;
    m_lastName = last;
    m_mobileNumber = mobile;
    m_emailAddress = email;
    m_dateOfBirth = birth;
    m_gender = gender;
    emit changed();
}

void ProfilePanelView::onShown()
{
    m_ui.showLoader(kFetching);
    loop().start(m_api.GetProfileDetails([this](const std::optional<Response<UserModel>>& reply) { ProfileCallback(reply); }));
}

void ProfilePanelView::ProfileCallback(const std::optional<Response<UserModel>>& reply)
{
    // The loader goes first, so it is hidden on each of the early returns below. A failed fetch
    // leaves the fields and m_profile as they were.
    m_ui.hideLoader();
    if (!reply)
        return;
    if (!reply->isValid()) {
        m_ui.showAlert(reply->message);
        return;
    }
    const UserModel& u = reply->data;
    m_profile = u;
    // The flag arrives as text; anything but "1" counts as not verified.
    m_mobileVerified = u.mobile_verified == QLatin1String("1");
    m_usernameText = u.unique_name;
    // No gender on record: no choice is shown until the player picks one.
    const bool known = u.gender == QLatin1String("Male") || u.gender == QLatin1String("Female") ||
                       u.gender == QLatin1String("Transgender");
    const QString gender = known ? u.gender : QString();
    // Comes after the verified flag and the user name are stored, because the signal it emits
    // announces those as well.
    setFields(u.first_name, u.last_name, u.mobile_number, u.email, u.date_of_birth, gender);
    // The reply can arrive after the screen was left; the picture is then not asked for.
    if (!u.avatar_full_path.isEmpty() && showing())
        m_pictures.want(u.avatar_full_path);
}

void ProfilePanelView::OnUpdateProfile()
{
    if (!showing() || closing())
        return;
    // The number is checked by length alone, at least 10 characters. Last name and gender may stay
    // empty.
    if (m_firstName.isEmpty() || m_mobileNumber.size() < 10 || m_dateOfBirth.isEmpty()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a valid information to proceed with the profile update")));
        return;
    }
    // An empty address fails this test too, so a save needs an e-mail even when only the name was
    // edited.
    if (!m_emailAddress.contains(QLatin1Char('@')) || !m_emailAddress.contains(QLatin1Char('.'))) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a valid email address to proceed with the profile update")));
        return;
    }
    loop().start(UpdateProfileDetails());
    // The address is compared with the one fetched; without a loaded profile only the profile
    // request is started. When both requests succeed, the first reply closes the screen and the
    // second finds it closing and leaves it alone.
    if (m_profile && m_profile->email != m_emailAddress)
        loop().start(UpdateEmailDetails());
}

Task ProfilePanelView::UpdateProfileDetails()
{
    // The mobile number is checked above but never sent: it changes only by verification.
    // An empty gender is none chosen.
    return send(API::UPDATE_PROFILE, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                      {QStringLiteral("first_name"), m_firstName},
                                      {QStringLiteral("last_name"), m_lastName},
                                      {QStringLiteral("gender"), m_gender},
                                      {QStringLiteral("date_of_birth"), m_dateOfBirth}});
}

Task ProfilePanelView::UpdateEmailDetails()
{
    return send(API::UPDATE_EMAIL, {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                    {QStringLiteral("new_email"), m_emailAddress}});
}

// Path and form are taken by value so that the coroutine owns them across the co_await; references
// to the callers' temporaries would dangle.
Task ProfilePanelView::send(QString path, WebForm form)
{
    // Leaving here, before the loader is shown, means there is no loader to hide.
    const auto request = ApiRequest::post(path, form);
    if (!request)
        co_return;
    m_ui.showLoader(kUpdating);
    const auto reply = WebReply<SubResponse>::read(co_await ApiRequest::send(*request), path);
    m_ui.hideLoader();
    // Three outcomes are told apart: a transport failure is only logged here, an unreadable body
    // shows the general failure line, and a readable reply shows the server's own message.
    if (reply.transportFailed()) {
        qCInfo(lcScreens) << path << "failed:" << reply.http.error;
        co_return;
    }
    if (!reply.readable()) {
        m_ui.showAlert(RequestGuard::failed);
        co_return;
    }
    m_ui.showAlert(reply.message());
    // A refused save keeps the screen open with the fields as typed, so the player can correct
    // them.
    if (reply.isValid())
        DisableProfilePanelView();
}

void ProfilePanelView::UpdateAvatar()
{
    if (!showing() || closing())
        return;
    m_ui.showScreen(Screens::usernameupdateView);
    m_usernamePopUp.UpgradeOnlyAvatar();
}

void ProfilePanelView::UpdateUserName()
{
    if (!showing() || closing())
        return;
    m_ui.showScreen(Screens::usernameupdateView);
    // The present name is handed over, and the new one comes back through the callback, which uses
    // this view and so needs it alive.
    m_usernamePopUp.UpgradeOnlyUsername(m_usernameText, [this](const QString& name) { UpdatedUsernameCallback(name); });
}

void ProfilePanelView::ChangePassword()
{
    // canChangePassword() is false for a guest and also until a profile has been loaded.
    if (showing() && !closing() && canChangePassword())
        m_ui.showScreen(Screens::changePasswordPanelView);
}

void ProfilePanelView::DisableProfilePanelView()
{
    if (showing() && !closing())
        Close();
}

void ProfilePanelView::UpdatedUsernameCallback(const QString& newUsername)
{
    if (newUsername.isEmpty())
        return;
    // Both copies of the name are updated, so the screen and profiledata() agree without another
    // fetch.
    if (m_profile)
        m_profile->unique_name = newUsername;
    m_usernameText = newUsername;
    emit changed();
}

} // namespace rummy
