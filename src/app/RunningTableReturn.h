#pragma once
// Back to the running table after the app was closed mid-game (killed, crashed, the
// phone's memory reclaimed). While seated, the table's id is kept in the settings store
// with a digest of the account's token; the first game list after a start re-joins it,
// as the game list does after a reconnection, and the server's
// "EXISTING_PLAYER_JOIN_TABLE" rebuilds the table. A table that has ended meanwhile
// leaves the player in the lobby with one line saying so.
#include <QObject>
#include <QString>

namespace rummy {

class LiveClient;
class LobbyView;
template <class T> struct Response;

class RunningTableReturn : public QObject
{
    Q_OBJECT

public:
    static inline const QString key = QStringLiteral("running_table");
    static inline const QString endedText = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "the table ended while you were away"));

    RunningTableReturn(LiveClient& client, LobbyView& lobby, QObject* parent = nullptr);

    // The table on record for the signed-in account; empty when none.
    static QString stored();

private:
    void remember();
    void forget();
    void onGameList();
    void onJoinReply(const Response<QString>& reply);
    static QString account();

    LiveClient& m_client;
    LobbyView& m_lobby;
    QString m_kept;
    QString m_returning;
    bool m_tried = false;
};

} // namespace rummy
