/*
 * Hands the QML room the live client's objects as properties and asks the picture cache for the
 * avatars of seated players. The getters pass on addresses of objects reached through the client
 * and the cache, so both must outlive the screen.
 */
#include "app/GameRoomScreen.h"

#include "app/LiveClient.h"
#include "shell/PictureCache.h"
#include "table/Player.h"
#include "table/PlayerHolder.h"

namespace rummy {

GameRoomScreen::GameRoomScreen(LiveClient& client, PictureCache& pictures, QObject* parent)
    : Screen(client.loop(), Screens::gameRoom, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/GameRoomView.qml")),
             Orientation::Landscape, parent)
    , m_client(client)
    , m_pictures(pictures)
{
    // A change at one seat makes wantAvatars go through all of them again. Nothing is asked for
    // here, so the first request waits for the first change.
    for (Player* seat : m_client.table().playerHolder()->players)
        connect(seat, &Player::changed, this, &GameRoomScreen::wantAvatars);
}

// Each seated player's chosen avatar, downloaded once per run.
void GameRoomScreen::wantAvatars()
{
    for (const Player* seat : m_client.table().playerHolder()->players)
        if (seat->isVisible() && !seat->avatarAddress().isEmpty())
            m_pictures.want(seat->avatarAddress());
}

// The getters are defined here because the header only forward-declares these classes, and
// converting their addresses to QObject pointers needs the full types.
QObject* GameRoomScreen::pictures() const { return &m_pictures; }

QObject* GameRoomScreen::table() const { return &m_client.table(); }
QObject* GameRoomScreen::layout() const { return &m_client.layout(); }
QObject* GameRoomScreen::hand() const { return &m_client.hand(); }
QObject* GameRoomScreen::animations() const { return &m_client.animations(); }
QObject* GameRoomScreen::results() const { return &m_client.results(); }
QObject* GameRoomScreen::replay() const { return &m_client.replay(); }
QObject* GameRoomScreen::connection() const { return &m_client.connectionNotice(); }
QObject* GameRoomScreen::keys() const { return &m_client.keys(); }
QObject* GameRoomScreen::announcer() const { return &m_client.announcer(); }

} // namespace rummy
