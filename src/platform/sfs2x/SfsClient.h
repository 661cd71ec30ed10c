#pragma once
// The realtime client over TCP. Socket work only queues events; they reach the
// listeners in arrival order when the owner calls processEvents() (once per
// frame), so every handler runs on the caller's thread between frames.
//
//   SfsClient sfs;
//   sfs.addEventListener(SfsEventType::Connection, [&](const SfsEvent& e) {
//       if (e.params.getBool("success")) sfs.initCrypto();
//   });
//   sfs.connect(config);            // handshake follows; later one Connection event
//   ... each frame: sfs.processEvents();
//
// A handler may destroy the client or call connect() again: delivery stops at
// once and no event of the old connection is delivered afterwards.
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/SfsConfig.h"
#include "platform/sfs2x/SfsEvent.h"
#include "platform/sfs2x/SfsMessage.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;
class QTimer;

namespace rummy::sfs2x {

class CryptoKeyRequest;

class SfsClient : public QObject {
    Q_OBJECT
public:
    explicit SfsClient(QObject* parent = nullptr);
    ~SfsClient() override;

    void addEventListener(SfsEventType type, SfsListener listener);
    void removeAllListeners();

    // Drops any earlier connection of this object (its queued events too).
    void connect(const SfsConfig& config);
    void connect(const QString& host, quint16 port, const QString& zone, bool debug = false);
    // Closes the connection; a ConnectionLost "manual" follows when it was up.
    void disconnect();
    // True once the handshake is done and while the socket stays open.
    bool isConnected() const { return state_ == State::Connected; }
    // Connected and logged in to the zone: extension requests are heard only then.
    bool isLoggedIn() const { return isConnected() && loggedIn_; }
    // True from connect() until the Connection event is queued.
    bool isConnecting() const { return state_ == State::Connecting || state_ == State::Handshaking; }

    void processEvents();

    // Encryption set-up: fetches the session key; later one CryptoInit event.
    void initCrypto();
    bool isEncrypted() const { return cipher_.has_value(); }

    // Each returns false (nothing sent) when not connected or the frame is refused.
    bool login(const QString& userName, const QString& password, const QString& zone = {},
               const SfsObject& params = {});
    bool logout();
    bool sendExtensionRequest(const QString& command, const SfsObject& params, qint32 room = -1);
    bool sendPing();

    const QString& sessionToken() const { return sessionToken_; }
    qint64 compressionThreshold() const { return frameOptions_.compressionThreshold; }
    qint64 maxMessageSize() const { return frameOptions_.maxMessageSize; }
    const SfsConfig& config() const { return config_; }
    int queuedEvents() const { return int(queue_.size()); }

signals:
    // An event was queued: the owner should call processEvents() soon.
    void eventsQueued();

private:
    enum class State { Idle, Connecting, Handshaking, Connected, Reconnecting };

    void openSocket();
    void closeSocket();
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void sendHandshake();
    bool send(const SfsMessage& message, const char* what);
    void handle(const SfsMessage& message);
    void handleSystem(const SfsMessage& message);
    void handleHandshake(const SfsObject& p);
    void handleLogin(const SfsObject& p);
    void handleExtension(const SfsObject& p);
    void linkDown(const QString& reason);
    void startReconnect();
    void reconnectFailed();
    void queue(SfsEventType type, SfsObject params = {});

    SfsConfig config_;
    State state_ = State::Idle;
    QTcpSocket* socket_ = nullptr;
    CryptoKeyRequest* keyRequest_ = nullptr;
    QTimer* reconnectTimer_ = nullptr;
    FrameReader reader_;
    FrameOptions frameOptions_;
    std::optional<PacketCipher> cipher_;
    QString sessionToken_;
    int reconnectSeconds_ = 0;       // "rs" of the log-in reply
    bool loggedIn_ = false;
    std::optional<QString> serverReason_;  // from a ClientDisconnection frame
    std::vector<QByteArray> heldFrames_;   // written once a resume completes
    QElapsedTimer pingTimer_;

    std::map<SfsEventType, std::vector<SfsListener>> listeners_;
    std::deque<SfsEvent> queue_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // delivery guard
    quint64 generation_ = 0;  // bumped by connect(): drops a stale delivery loop
};

}  // namespace rummy::sfs2x
