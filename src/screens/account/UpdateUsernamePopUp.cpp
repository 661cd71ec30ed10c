/*
 * Runs the pop-up's state: which parts are visible, the typed name, the chosen avatar and the
 * scroll position of the strip. A showing moves any proposed name into the field and fetches the
 * avatar list if there is none yet; buildStrip() then fills the strip and sets the arrow step.
 * Submit() checks the input and hands it to the UpdateUsername sender, which reads the name back
 * from here and calls CloseUsernamePanel() when the server accepts.
 */
#include "screens/account/UpdateUsernamePopUp.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "shell/PictureCache.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

#include <cmath>

namespace rummy {

namespace API = Constants::API_METHODS;

UpdateUsernamePopUp::UpdateUsernamePopUp(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures,
                                         QObject* parent)
    : Screen(loop, Screens::usernameupdateView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/UpdateUsernamePopUp.qml")), Orientation::Portrait,
             parent)
    , m_api(api)
    , m_ui(ui)
    , m_pictures(pictures)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
    // avatarPictures() takes its sources from the cache, so a change there has to be passed on for
    // QML to read the list again.
    connect(&m_pictures, &PictureCache::picturesChanged, this, &UpdateUsernamePopUp::picturesChanged);
}

void UpdateUsernamePopUp::setUsername(const QString& text)
{
    if (text == m_username)
        return;
    m_username = text;
    m_usernameError.clear();
    emit changed();
}

// Kept apart from the field until onShown() moves it in, so a proposal does not overwrite what is
// being typed.
void UpdateUsernamePopUp::proposeName(const QString& name) { m_proposed = tableNameFrom(name); }

// simplified() trims the ends and folds each run of spaces into one, so a gap gives one
// underscore: " José  K. " becomes "Jos_K.", the accented letter being dropped as non-ASCII. The
// cut to 20 comes last, so dropped characters do not use up the length.
QString UpdateUsernamePopUp::tableNameFrom(const QString& name)
{
    QString out;
    for (const QChar c : name.simplified()) {
        if (c.isSpace())
            out += QLatin1Char('_');
        else if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_') || c == QLatin1Char('.'))
            out += c;
    }
    return out.left(20);
}

void UpdateUsernamePopUp::setHorizontalScroll(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (value == m_scroll)
        return;
    m_scroll = value;
    emit changed();
}

// An index outside the strip is ignored, not clamped, so a caller cannot clear the choice by
// passing -1.
void UpdateUsernamePopUp::setSelectedAvatar(int index)
{
    if (index < 0 || index >= m_avatars.size() || index == m_selected)
        return;
    m_selected = index;
    emit changed();
}

// Same order as m_avatars, so a position in this list is also a valid selectedAvatar index.
QStringList UpdateUsernamePopUp::avatarPictures() const
{
    QStringList sources;
    for (const AvatarModel& a : m_avatars)
        sources << m_pictures.source(a.image);
    return sources;
}

void UpdateUsernamePopUp::onShown()
{
    // After a sign-up there is no profile screen to go back to: no cancelling then.
    m_cancelVisible = m_ui.isScreenShowing(Screens::profilePanelView);
    // The strip returns to its start only at an account's first showing; later ones keep the
    // position until clearAccount() resets the flag.
    if (!m_started) {
        m_started = true;
        m_scroll = 0;
    }
    // A proposal is used once; without a new one the field starts empty. This also replaces a name
    // set earlier by UpgradeOnlyUsername(), so that call has to come after this point.
    m_username = std::exchange(m_proposed, {});
    m_usernameError.clear();
    emit changed();
    // The flag stops a second showing from starting another list call during the first. Since
    // buildStrip() appends, two replies would put every avatar in the strip twice.
    if (m_avatars.isEmpty() && !m_fetching)
        loop().start(GetDefaultAvatars());
    // A picture whose download failed earlier is fetched again (no-op for the others).
    for (const AvatarModel& a : std::as_const(m_avatars))
        m_pictures.want(a.image);
}

void UpdateUsernamePopUp::clearAccount()
{
    m_username.clear();
    m_selected = m_avatars.isEmpty() ? -1 : 0;
    m_scroll = 0;
    m_started = false;
    emit changed();
}

Task UpdateUsernamePopUp::GetDefaultAvatars()
{
    m_fetching = true;
    const auto reply =
        WebReply<QList<AvatarModel>>::read(co_await ApiRequest::send(ApiRequest::get(API::DEFAULT_AVATARS)), API::DEFAULT_AVATARS);
    // Cleared before the reply is judged, so that after a failure the next showing tries again.
    m_fetching = false;
    if (!reply.isValid() || !reply.hasData()) {
        qCInfo(lcScreens) << "no default avatars:" << (reply.transportFailed() ? reply.http.error : reply.message());
        co_return;
    }
    buildStrip(reply.data());
}

void UpdateUsernamePopUp::buildStrip(const QList<AvatarModel>& avatars)
{
    if (avatars.isEmpty())
        return;
    m_avatars += avatars;
    // Half the strip per step; a single avatar jumps straight to an end.
    const int halves = int(m_avatars.size() / 2);
    // The count is halved in whole numbers: 7 avatars give 3 and a step of 1/3. One avatar gives 0
    // and an infinite step, which the arrows turn into exactly 0 or 1.
    m_scrollAmount = halves > 0 ? 1.0 / halves : std::numeric_limits<double>::infinity();
    for (const AvatarModel& a : m_avatars)
        m_pictures.want(a.image);
    if (m_selected < 0)
        m_selected = 0;
    emit changed();
    emit picturesChanged();
}

void UpdateUsernamePopUp::LeftArrow()
{
    // From 0.2 with a step of 0.5 this gives -0.3, which becomes 0. An infinite step gives minus
    // infinity and ends at 0 too.
    const double next = m_scroll - m_scrollAmount;
    setHorizontalScroll(next > 0 ? next : 0.0);
}

void UpdateUsernamePopUp::RightArrow()
{
    const double next = m_scroll + m_scrollAmount;
    setHorizontalScroll(next < 1 ? next : 1.0);
}

void UpdateUsernamePopUp::Submit()
{
    if (!ready())
        return;
    // A shown name part must hold a name: an empty one is refused on the spot, and
    // nothing is sent (not even the avatar).
    if (m_userNamePart && m_username.trimmed().isEmpty()) {
        m_usernameError = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter username to proceed further"));
        emit changed();
        return;
    }
    if (m_avatarChooser) {
        if (m_selected < 0 || m_selected >= m_avatars.size()) {
            m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please select an avatar")));
            return;
        }
        // The sender reads the path from this member, so it must be set before the call starts.
        m_sender.Avartarpath = m_avatars[m_selected].image_path;
        // Remembered separately because the player may pick another avatar before the reply;
        // avatarAccepted() must announce the one that was sent.
        m_sentAvatar = m_avatars[m_selected].image;
        loop().start(m_sender.SendUpdatedAvatar());
        // The name callback belongs to the name-only mode, so none is passed here.
        if (m_userNamePart)
            loop().start(m_sender.SendUpdatedUsername({}));
        return;
    }
    if (!m_userNamePart) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Something went wrong, Please contact to developer")));
        return;
    }
    loop().start(m_sender.SendUpdatedUsername(m_newUsername));
}

// Does nothing when a close is already waiting, so repeated calls lead to one Hide().
void UpdateUsernamePopUp::CloseUsernamePanel()
{
    if (showing() && !m_close.running())
        m_close = loop().start(closeLater(this));
}

Task UpdateUsernamePopUp::closeLater(UpdateUsernamePopUp* self)
{
    co_await seconds(disableDelay);
    // Brings back the name part that UpgradeOnlyAvatar() hid, and only after the delay, so it does
    // not reappear as soon as the change is accepted.
    self->m_userNamePart = true;
    emit self->changed();
    self->Hide();
}

void UpdateUsernamePopUp::UpgradeOnlyAvatar()
{
    m_userNamePart = false;
    m_avatarChooser = true;
    emit changed();
}

void UpdateUsernamePopUp::UpgradeOnlyUsername(const QString& username, std::function<void(const QString&)> NewUsername)
{
    m_newUsername = std::move(NewUsername);
    m_username = username;
    m_userNamePart = true;
    m_avatarChooser = false;
    emit changed();
}

} // namespace rummy
