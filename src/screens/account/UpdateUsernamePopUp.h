#pragma once
// The user-name and avatar pop-up. After a sign-up it opens by itself until a name is
// chosen, offering the name and the default avatars (the first one on); the profile
// screen opens it for the name alone or the avatar alone. The avatar strip is built
// once per run, its pictures downloaded once into the picture cache.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"
#include "screens/account/UpdateUsername.h"
#include "webapi/AvatarModel.h"

#include <functional>
#include <limits>

namespace rummy {

class APIManager;
class PictureCache;
class UiServices;

class UpdateUsernamePopUp : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(bool userNamePartVisible READ userNamePartVisible NOTIFY changed)
    Q_PROPERTY(bool avatarChooserVisible READ avatarChooserVisible NOTIFY changed)
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY changed)
    Q_PROPERTY(double horizontalScroll READ horizontalScroll WRITE setHorizontalScroll NOTIFY changed)
    Q_PROPERTY(int selectedAvatar READ selectedAvatar WRITE setSelectedAvatar NOTIFY changed)
    Q_PROPERTY(QStringList avatarPictures READ avatarPictures NOTIFY picturesChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY changed)

public:
    UpdateUsernamePopUp(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures,
                        QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    QString username() const { return m_username; }
    void setUsername(const QString& text);
    // A name to offer in the field at the next showing (the name given to Google, say),
    // made of what table names hold; the player may change it before saving.
    void proposeName(const QString& name);
    static QString tableNameFrom(const QString& name);
    // Why the name was refused before anything was sent; empties as the name is edited.
    QString usernameError() const { return m_usernameError; }
    bool userNamePartVisible() const { return m_userNamePart; }
    bool avatarChooserVisible() const { return m_avatarChooser; }
    bool cancelVisible() const { return m_cancelVisible; }
    double horizontalScroll() const { return m_scroll; }
    void setHorizontalScroll(double value);
    int selectedAvatar() const { return m_selected; }
    void setSelectedAvatar(int index);
    QStringList avatarPictures() const;
    double ScrollAmount() const { return m_scrollAmount; }
    const QList<AvatarModel>& AvatarOptions() const { return m_avatars; }

    // Fills the strip from a list of avatars (the reply of the avatar list).
    void buildStrip(const QList<AvatarModel>& avatars);

    Q_INVOKABLE void Submit();
    Q_INVOKABLE void CloseUsernamePanel();
    Q_INVOKABLE void LeftArrow();
    Q_INVOKABLE void RightArrow();
    void UpgradeOnlyAvatar();
    void UpgradeOnlyUsername(const QString& username, std::function<void(const QString&)> NewUsername);

    // The account ended: the next account starts on the first avatar, the strip at its start.
    void clearAccount();
    UiServices& ui() const { return m_ui; }
    APIManager& api() const { return m_api; }
    // The server took the avatar sent last.
    void avatarAccepted() { emit avatarSaved(m_sentAvatar); }

signals:
    void changed();
    void picturesChanged();
    // The picture address of an avatar the server took.
    void avatarSaved(const QString& picture);

protected:
    void onShown() override;

private:
    Task GetDefaultAvatars();
    static Task closeLater(UpdateUsernamePopUp* self);
    bool ready() const { return showing() && !closing(); }

    ScalingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    PictureCache& m_pictures;
    UpdateUsername m_sender{*this};
    QString m_proposed;
    QString m_username;
    QString m_usernameError;
    QString m_sentAvatar;
    bool m_userNamePart = true;
    bool m_avatarChooser = true;
    bool m_cancelVisible = false;
    bool m_started = false;
    bool m_fetching = false;
    double m_scroll = 0;
    double m_scrollAmount = std::numeric_limits<double>::infinity();
    int m_selected = -1;
    QList<AvatarModel> m_avatars;
    std::function<void(const QString&)> m_newUsername;
    ScopedTask m_close;
};

} // namespace rummy
