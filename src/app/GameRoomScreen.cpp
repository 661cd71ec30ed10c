/*
 * Describes the game room to the shell as a landscape screen with its QML view, and passes that
 * view the client's live objects.
 */
#include "app/GameRoomScreen.h"

#include "app/LiveClient.h"

namespace rummy {

GameRoomScreen::GameRoomScreen(LiveClient& client, QObject* parent)
    : Screen(client.loop(), Screens::gameRoom, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/GameRoomView.qml")),
             Orientation::Landscape, parent)
    , m_client(client)
{
}

// These objects belong to the client, which therefore has to outlive the screen. They stay the
// same for its lifetime, as the CONSTANT properties promise.
QObject* GameRoomScreen::table() const { return &m_client.table(); }
QObject* GameRoomScreen::layout() const { return &m_client.layout(); }
QObject* GameRoomScreen::hand() const { return &m_client.hand(); }
QObject* GameRoomScreen::animations() const { return &m_client.animations(); }
QObject* GameRoomScreen::results() const { return &m_client.results(); }
QObject* GameRoomScreen::connection() const { return &m_client.connectionNotice(); }

} // namespace rummy
