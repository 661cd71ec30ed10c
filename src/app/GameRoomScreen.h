#pragma once
// The game room as a screen of the shell: the table, the hand and their
// animations, drawn by GameRoomView.qml while the table's code shows it.
#include "shell/Screen.h"

namespace rummy {

class LiveClient;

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

public:
    explicit GameRoomScreen(LiveClient& client, QObject* parent = nullptr);

    QObject* table() const;
    QObject* layout() const;
    QObject* hand() const;
    QObject* animations() const;
    QObject* results() const;
    QObject* connection() const;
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
    LiveClient& m_client;
    QObject* m_theme = nullptr;
};

} // namespace rummy
