#pragma once
// The end of a game: at a Points table the player stays seated for the next deal until
// they leave or the server removes them (a player who cannot pay the next deal gets the
// server's message, then the lobby); a Pool or Deals game waits for the server's
// removal, which brings the winner pop-up or the message before the lobby, and leaves
// by itself if that never comes. The lobby shows the winner and the player's points of
// the last deal.
#include "platform/Task.h"

#include <QObject>

namespace rummy {

class FrameLoop;
class GameTableEventHandler;
class LobbyView;

class GameOverReturn : public QObject
{
    Q_OBJECT

public:
    GameOverReturn(FrameLoop& loop, GameTableEventHandler& table, LobbyView& lobby, QObject* parent = nullptr);

    // How long a Pool or Deals table waits for the server's removal after its end.
    static constexpr double removalWaitSeconds = 5.0;

    int gamesFinished() const { return m_gamesFinished; }

private:
    void onSnapshot();
    void takeResult();
    void gameEnded();
    Task leaveUnlessRemoved(QString endedTable);

    FrameLoop& m_loop;
    ScopedTask m_removalWait;
    GameTableEventHandler& m_table;
    LobbyView& m_lobby;
    QString m_lastEvent;
    int m_gamesFinished = 0;
};

} // namespace rummy
