#pragma once
// Where a finished game is watched again: a Game History row of a game this device
// recorded, and "Watch again" on a Points result (a Points deal is a whole game).
// The replay plays in the one game room, so it opens only away from a live table:
// "Watch again" leaves the table first, as its Leave does. Back closes the replay
// and shows again the screen it was opened from (the history; the lobby the leave
// went to). A replay ends as well when anything else takes the room away (a kick,
// a logout).
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <functional>

namespace rummy {

class GameHistoryPanel;
class GameRoomScreen;
class LiveClient;

class ReplayEntries : public QObject
{
    Q_OBJECT

public:
    ReplayEntries(LiveClient& client, GameRoomScreen& room, GameHistoryPanel& history, QObject* parent = nullptr);
    ~ReplayEntries() override;

    // Opens the stored game in the room; `back` runs when its Back is pressed.
    // Nothing opens while the player sits at a table, or from a bad file (which
    // the replay says cannot be played back).
    bool watch(const QString& path, std::function<void()> back);
    // The result panel's "Watch again": the table is left, then the game opens.
    void watchAgain();

private:
    Task openOnceLeft(QString path);
    void closed();

    LiveClient& m_client;
    GameRoomScreen& m_room;
    GameHistoryPanel& m_history;
    std::function<void()> m_back;
    bool m_lobbyUnder = false;
    ScopedTask m_opening;
};

} // namespace rummy
