#pragma once
// The house's realtime endpoint: the zone "GameZone" over TCP and over WebSocket
// (/BlueBox/websocket), both speaking the same frames. It owns the zone (tables,
// commands, bots) and the session key registry the HTTPS key endpoint uses.
//
//   house::RealtimeConfig cfg;
//   cfg.tcpPort = 0; cfg.wsPort = 0;            // 0: the OS chooses
//   cfg.zonePassword = houseIni.zonePassword;   // six digits, from house.ini
//   cfg.store = &store;                         // users, sessions, wallets, history
//   house::RealtimeServer server(cfg);
//   if (!server.listen(&error)) ...
//   server.tcpPort(); server.wsPort();          // the bound ports
//   https route: server.keys().issueBase64(form["SessToken"])
#include "house/realtime/KeyRegistry.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>

namespace house {

class Store;
class Zone;

struct RealtimeConfig {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 tcpPort = 9933;
    quint16 wsPort = 8080;
    QString zonePassword;             // checked as md5(session token + password)
    double timeScale = 1.0;           // >1 runs the table clocks faster (tests)
    bool bots = true;                 // bots fill empty seats
    qint64 botJoinWaitMs = 5000;      // a lone human waits this long (table time) before bots sit down
    quint64 seed = 0;                 // 0: a random seed per table
    bool manualClock = false;         // true: time moves only through advance()
    int compressionThreshold = 1024;  // replies above this many bytes are zlib-compressed
    int maxMessageSize = 16384;       // larger incoming frames end the session
    int partialFrameMs = 20000;       // a frame begun and not moving this long ends the session
    Store* store = nullptr;           // the house database (required)
};

class RealtimeServer : public QObject {
    Q_OBJECT
public:
    explicit RealtimeServer(RealtimeConfig config, QObject* parent = nullptr);
    ~RealtimeServer() override;

    // Opens both listeners; false with a reason when either port cannot be bound.
    bool listen(QString* error = nullptr);
    void close();
    quint16 tcpPort() const;
    quint16 wsPort() const;

    KeyRegistry& keys() { return keys_; }
    Zone& zone();
    const RealtimeConfig& config() const { return config_; }

    // Moves the table clocks by ms of game time (manual clock; also used by tests).
    void advance(qint64 ms);
    // Throws out every session logged in with this auth token: moderator message,
    // disconnection with reason kick, socket closed.
    int kick(const QString& authToken, const QString& message);
    // The same for every session of the user not logged in with keepToken (a revoked
    // sign-in loses its open connection too).
    int kickUser(qint64 userId, const QString& keepToken, const QString& message);
    int sessionCount() const;

signals:
    void sessionsChanged();

private:
    class Impl;
    RealtimeConfig config_;
    KeyRegistry keys_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace house
