#pragma once
// One accepted web connection: the TLS handshake (when TLS is on), then requests one at a
// time over keep-alive. Every wait has a deadline, so a peer that says nothing, stops
// mid-request or never finishes its handshake is closed instead of holding a slot; a
// request must also be complete within its own deadline and, past the first seconds,
// keep a minimum rate, so a body fed a byte at a time cannot hold one either.
#include "house/web/HttpParser.h"
#include "house/web/HttpReply.h"
#include "house/web/WebRequest.h"

#include <QElapsedTimer>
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
    int requestMs = 30000;       // from a request's first byte to its last, head and body
    int rateGraceMs = 5000;      // a request may start slowly this long ...
    qint64 minBytesPerSecond = 2048;  // ... then must average at least this rate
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
    // A request still arriving (not yet being answered) may be pushed out for a newcomer.
    bool isArriving() const;
    // How long the arriving request has taken per byte received: the largest goes first.
    double slowness() const;
    qint64 arrivingMs() const { return isArriving() ? now() - requestStartMs_ : 0; }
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
    void noteArrival(qint64 bytes, bool wasMidRequest);
    qint64 now() const { return clock_.elapsed(); }

    QTcpSocket* socket_ = nullptr;
    QHostAddress peer_;
    WebServerLimits limits_;
    Dispatch dispatch_;
    HttpParser parser_;
    State state_ = State::Handshake;
    QTimer timer_;
    bool continueSent_ = false;
    QElapsedTimer clock_;
    qint64 requestStartMs_ = -1;  // -1: no request under way
    qint64 requestBytes_ = 0;
    qint64 lastByteMs_ = 0;
};

}  // namespace house
