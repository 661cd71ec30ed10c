#pragma once
// Until the result screens land: when a game ends the player leaves the table for the
// lobby, which shows the winner and the player's points of the last deal.
#include <QObject>

namespace rummy {

class GameTableEventHandler;
class LobbyView;

class GameOverReturn : public QObject
{
    Q_OBJECT

public:
    GameOverReturn(GameTableEventHandler& table, LobbyView& lobby, QObject* parent = nullptr);

    int gamesFinished() const { return m_gamesFinished; }

private:
    void onSnapshot();
    void takeResult();

    GameTableEventHandler& m_table;
    LobbyView& m_lobby;
    QString m_lastEvent;
    int m_gamesFinished = 0;
};

} // namespace rummy
