#pragma once
// One accepted web connection: the TLS handshake (when TLS is on), then requests one at a
// time over keep-alive. Every wait has a deadline, so a peer that says nothing, stops
// mid-request or never finishes its handshake is closed instead of holding a slot.
#include "house/web/HttpParser.h"
#include "house/web/HttpReply.h"
#include "house/web/WebRequest.h"

#include <QHostAddress>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace house {

struct WebServerLimits {
    int handshakeMs = 5000;      // from accept to an encrypted channel
    int idleMs = 15000;          // a kept-alive connection with no request under way
    int headMs = 10000;          // from a request's first byte to its complete head
    int bodyStallMs = 15000;     // a body that stops arriving
    int maxConnections = 512;
    int maxPerPeer = 64;
    qint64 maxBody = 12 * 1024 * 1024;
};

struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
    bool on() const { return !certificate.isNull(); }
};

class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Respond = std::function<void(HttpReply)>;
    using Dispatch = std::function<void(const WebRequest&, Respond)>;

    HttpConnection(qintptr descriptor, const TlsIdentity& tls, const WebServerLimits& limits, Dispatch dispatch,
                   QObject* parent = nullptr);
    ~HttpConnection() override;

    bool isValid() const { return socket_ != nullptr; }
    QHostAddress peer() const { return peer_; }
    // Nothing of a request under way: the first to go when slots run out.
    bool isIdle() const;
    void close();

    static QByteArray serialize(const HttpReply& reply, bool keepAlive, bool headOnly);
    static WebRequest toWebRequest(const HttpMessage& message, const QHostAddress& remote);

signals:
    void finished();            // closed for any reason; the server forgets it
    void handshakeFailed();     // refused, broken or abandoned before encryption

private:
    enum class State { Handshake, Open, Dispatching, Closing };

    void onReadable();
    void serveReady();
    void answer(HttpReply reply, bool keepAlive, bool headOnly);
    void refuse(int status);
    void armTimer();
    void onTimeout();

    QTcpSocket* socket_ = nullptr;
    QHostAddress peer_;
    WebServerLimits limits_;
    Dispatch dispatch_;
    HttpParser parser_;
    State state_ = State::Handshake;
    QTimer timer_;
    bool wasMidRequest_ = false;
    bool continueSent_ = false;
};

}  // namespace house
