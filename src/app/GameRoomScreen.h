#pragma once
// The game room as a screen of the shell: the table, the hand and their
// animations, drawn by GameRoomView.qml while the table's code shows it.
#include "shell/Screen.h"

namespace rummy {

class LiveClient;
class PictureCache;

class GameRoomScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* table READ table CONSTANT)
    Q_PROPERTY(QObject* layout READ layout CONSTANT)
    Q_PROPERTY(QObject* hand READ hand CONSTANT)
    Q_PROPERTY(QObject* animations READ animations CONSTANT)
    Q_PROPERTY(QObject* results READ results CONSTANT)
    Q_PROPERTY(QObject* connection READ connection CONSTANT)
    Q_PROPERTY(QObject* theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QObject* pictures READ pictures CONSTANT)
    Q_PROPERTY(QObject* keys READ keys CONSTANT)
    Q_PROPERTY(QObject* announcer READ announcer CONSTANT)
    Q_PROPERTY(QObject* replay READ replay CONSTANT)

public:
    // `pictures` brings the seats' avatars; the room asks for each seated player's.
    GameRoomScreen(LiveClient& client, PictureCache& pictures, QObject* parent = nullptr);

    QObject* table() const;
    QObject* layout() const;
    QObject* hand() const;
    QObject* animations() const;
    QObject* results() const;
    QObject* connection() const;
    QObject* pictures() const;
    QObject* keys() const;
    QObject* announcer() const;
    QObject* replay() const;
    // The table theme in use (felt colours, card backs); null draws the classic one.
    QObject* theme() const { return m_theme; }
    void setTheme(QObject* theme)
    {
        m_theme = theme;
        emit themeChanged();
    }

signals:
    void themeChanged();

private:
    void wantAvatars();

    LiveClient& m_client;
    PictureCache& m_pictures;
    QObject* m_theme = nullptr;
};

} // namespace rummy
