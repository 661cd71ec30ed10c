#pragma once
// One client connection of the realtime endpoint, over TCP or WebSocket: handshake,
// zone log-in, logout, ping, extension requests and the replies and pushes of the zone.
#include "house/realtime/KeyRegistry.h"
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/SfsMessage.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QTcpSocket;
class QWebSocket;

namespace house {

class Zone;
struct RealtimeConfig;

// The "packet" value of a reply: short string, or long text above 32,767 bytes.
rummy::sfs2x::SfsValue packetValue(const QByteArray& utf8);

class RealtimeSession : public QObject {
    Q_OBJECT
public:
    RealtimeSession(int id, const RealtimeConfig& config, KeyRegistry& keys, Zone& zone, QTcpSocket* socket);
    RealtimeSession(int id, const RealtimeConfig& config, KeyRegistry& keys, Zone& zone, QWebSocket* socket);
    ~RealtimeSession() override;

    int id() const { return id_; }
    bool loggedIn() const { return loggedIn_; }
    QString authToken() const { return authToken_; }
    int userId() const { return userId_; }
    QString sessionToken() const { return sessionToken_; }

    void sendExtension(const QString& command, const QByteArray& packet);
    // Moderator message, disconnection with reason kick, then the socket closes.
    void kick(const QString& message);
    // Ends the session without a word (replaced by a newer log-in of the same user).
    void drop();

signals:
    void loggedInAs(int sessionId, const QString& authToken);
    void finished(int sessionId);

private:
    void onBytes(const QByteArray& bytes);
    void onMessage(const QByteArray& message);
    void drain();
    void installKey();
    void handle(const rummy::sfs2x::SfsMessage& message);
    void handleSystem(int action, const rummy::sfs2x::SfsObject& params);
    void handshake(const rummy::sfs2x::SfsObject& params);
    void login(const rummy::sfs2x::SfsObject& params);
    void logout();
    void extension(const rummy::sfs2x::SfsObject& params);
    void send(quint8 controller, qint16 action, rummy::sfs2x::SfsObject params);
    void sendError(qint16 action, qint16 code, const QStringList& params);
    void writeFrame(const QByteArray& frame);
    void fail(const QString& why);
    void closeTransport();
    void onClosed();

    int id_;
    const RealtimeConfig& config_;
    KeyRegistry& keys_;
    Zone& zone_;
    QPointer<QTcpSocket> tcp_;
    QPointer<QWebSocket> ws_;
    rummy::sfs2x::FrameReader reader_;
    std::optional<rummy::sfs2x::PacketCipher> cipher_;
    QString sessionToken_;
    QString authToken_;
    QString userName_;
    int userId_ = 0;
    bool loggedIn_ = false;
    bool closing_ = false;
    QTimer partialFrame_;  // armed while part of a frame waits for the rest
    bool ended_ = false;
};

}  // namespace house
