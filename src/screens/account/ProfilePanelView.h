#pragma once
// The profile screen: first and last name, mobile number (with its verified badge),
// e-mail, date of birth and gender; the user name and avatar open the user-name pop-up
// in their own mode. Each showing fetches the profile. Saving checks the fields in the
// house's order and sends the profile, and the e-mail too when it changed.
#include "effects/SlidingEffect.h"
#include "foundation/Response.h"
#include "foundation/UserModel.h"
#include "shell/Screen.h"
#include "webapi/WebForm.h"

#include <optional>

namespace rummy {

class APIManager;
class PictureCache;
class UiServices;
class UpdateUsernamePopUp;

class ProfilePanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY changed)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY changed)
    Q_PROPERTY(QString mobileNumber MEMBER m_mobileNumber NOTIFY changed)
    Q_PROPERTY(QString emailAddress MEMBER m_emailAddress NOTIFY changed)
    Q_PROPERTY(QString dateOfBirth MEMBER m_dateOfBirth NOTIFY changed)
    Q_PROPERTY(QString gender MEMBER m_gender NOTIFY changed)
    Q_PROPERTY(QString usernameText READ usernameText NOTIFY changed)
    Q_PROPERTY(bool mobileVerified READ mobileVerified NOTIFY changed)
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY changed)
    Q_PROPERTY(bool canChangePassword READ canChangePassword NOTIFY changed)

public:
    ProfilePanelView(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures,
                     UpdateUsernamePopUp& usernamePopUp, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    QString usernameText() const { return m_usernameText; }
    bool mobileVerified() const { return m_mobileVerified; }
    QString avatarSource() const;
    bool canChangePassword() const { return m_profile && m_profile->guest_player != QLatin1String("1"); }
    const std::optional<UserModel>& profiledata() const { return m_profile; }

    void setFields(const QString& first, const QString& last, const QString& mobile, const QString& email,
                   const QString& birth, const QString& gender);
    // The profile fetch's reply (absent: the body was not readable).
    void ProfileCallback(const std::optional<Response<UserModel>>& reply);

    Q_INVOKABLE void OnUpdateProfile();
    Q_INVOKABLE void UpdateAvatar();
    Q_INVOKABLE void UpdateUserName();
    Q_INVOKABLE void ChangePassword();
    Q_INVOKABLE void DisableProfilePanelView();
    void UpdatedUsernameCallback(const QString& newUsername);

signals:
    void changed();

protected:
    void onShown() override;

private:
    Task UpdateProfileDetails();
    Task UpdateEmailDetails();
    Task send(QString path, WebForm form);

    SlidingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    PictureCache& m_pictures;
    UpdateUsernamePopUp& m_usernamePopUp;
    std::optional<UserModel> m_profile;
    QString m_firstName, m_lastName, m_mobileNumber, m_emailAddress, m_dateOfBirth;
    QString m_gender; // "Male", "Female", "Transgender" or none chosen
    QString m_usernameText;
    bool m_mobileVerified = false;
};

} // namespace rummy
