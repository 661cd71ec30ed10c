/*
 * Moves one socket through the states Handshake, Open, Dispatching and Closing, with state_
 * deciding what a socket or timer event may do. onReadable() feeds the parser, serveReady() hands
 * one complete message to dispatch_, and answer() writes the reply and then reopens or winds down
 * the connection. Only one request is out at a time, so pipelined replies keep their order. A
 * single timer serves all the deadlines, and armTimer() picks the one that applies. close() is the
 * common end and reports finished() once.
 */
#include "house/web/HttpConnection.h"

#include "house/web/WebLog.h"

#include <QPointer>
#include <QSslSocket>
#include <QUrl>

namespace house {

namespace {

constexpr qint64 kReadBuffer = 64 * 1024;  // what a busy connection may hold unread
constexpr int kClosingMs = 3000;           // to flush a last reply and drop a refused upload

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

}  // namespace

// The body cap comes from the limits, while the head cap stays at the parser's default. If the
// descriptor cannot be adopted, socket_ stays null and finished() is not emitted, so the creator
// has to check isValid().
HttpConnection::HttpConnection(qintptr descriptor, const TlsIdentity& tls, const WebServerLimits& limits,
                               Dispatch dispatch, QObject* parent)
    : QObject(parent), limits_(limits), dispatch_(std::move(dispatch)), parser_({.maxBody = limits.maxBody})
{
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HttpConnection::onTimeout);

    QTcpSocket* socket = tls.on() ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket_ = socket;
    peer_ = socket->peerAddress();
    socket->setReadBufferSize(kReadBuffer);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::close);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Only an error before encryption counts as a failed handshake; later ones just end the
        // connection.
        if (state_ == State::Handshake) emit handshakeFailed();
        close();
    });

    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        ssl->setLocalCertificate(tls.certificate);
        ssl->setPrivateKey(tls.key);
        ssl->setProtocol(QSsl::TlsV1_2OrLater);
        connect(ssl, &QSslSocket::encrypted, this, [this] {
            // The state must change first, because onReadable() returns at once during a
            // handshake. Calling it here picks up request bytes that were decrypted along with the
            // handshake's end.
            state_ = State::Open;
            armTimer();
            onReadable();
        });
        connect(ssl, &QSslSocket::sslErrors, this, [this](const QList<QSslError>&) {
            // close() cuts the socket's signals to this object, so the error handler cannot report
            // the same handshake again.
            emit handshakeFailed();
            close();
        });
        timer_.start(limits_.handshakeMs);
        ssl->startServerEncryption();
    } else {
        state_ = State::Open;
        armTimer();
    }
}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::isIdle() const
{
    // A handshake carries no request yet, so it counts as idle. A connection being answered or
    // closing is neither idle nor arriving.
    if (state_ == State::Handshake) return true;
    return state_ == State::Open && !parser_.midRequest() && !parser_.hasReady();
}

bool HttpConnection::isArriving() const { return state_ == State::Open && requestStartMs_ >= 0; }

double HttpConnection::slowness() const
{
    if (!isArriving()) return 0;
    // Milliseconds per byte; the added ones avoid a division by zero. After 5000 ms, 99 bytes give
    // 5001/100, about 50, while 10000 bytes give about 0.5.
    return double(now() - requestStartMs_ + 1) / double(requestBytes_ + 1);
}

void HttpConnection::close()
{
    if (!socket_) return;
    // Clearing socket_ first makes a nested or repeated call return at the top. abort() drops
    // unsent output, so a reply that must still go out waits in Closing instead.
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    timer_.stop();
    socket->disconnect(this);
    socket->abort();
    // Deferred because close() often runs inside one of this socket's own signals.
    socket->deleteLater();
    emit finished();
}

void HttpConnection::armTimer()
{
    switch (state_) {
    case State::Handshake: break;  // one deadline from accept, set once
    case State::Dispatching: timer_.stop(); break;
    case State::Closing: timer_.start(kClosingMs); break;
    case State::Open: {
        if (requestStartMs_ < 0) {
            timer_.start(limits_.idleMs);
            break;
        }
        // The nearest of: the request's own deadline, the head's, a stalled body, and the
        // next look at the body's rate.
        const qint64 t = now();
        const qint64 age = t - requestStartMs_;
        // With the default limits, a body of age 2000 ms whose last byte came 500 ms ago has 28000
        // ms left for the request, 14500 for a stall and 3000 of grace, so the timer gets 3000. A
        // head of the same age gets 8000. Past the grace period a body is looked at every second
        // at the latest.
        qint64 next = limits_.requestMs - age;
        if (parser_.inBody()) {
            next = std::min(next, limits_.bodyStallMs - (t - lastByteMs_));
            next = std::min<qint64>(next, age < limits_.rateGraceMs ? limits_.rateGraceMs - age : 1000);
        } else {
            next = std::min<qint64>(next, limits_.headMs - age);
        }
        // A deadline already passed gives zero or less; 1 ms makes the timer fire at once and
        // leaves the verdict to onTimeout().
        timer_.start(int(std::max<qint64>(1, next)));
        break;
    }
    }
}

void HttpConnection::onTimeout()
{
    if (state_ == State::Handshake) {
        qCDebug(lcHouseWeb) << "TLS handshake abandoned by" << peer_.toString();
        emit handshakeFailed();
        close();
        return;
    }
    if (state_ == State::Open && requestStartMs_ >= 0) {
        const qint64 t = now();
        const qint64 age = t - requestStartMs_;
        const char* why = nullptr;
        // The total limit is tested first, then the head's or the body's own. The rate is compared
        // by multiplying, which avoids rounding: at 2048 bytes per second and an age of 6000 ms, a
        // body needs 12288 bytes to stay.
        if (age >= limits_.requestMs) why = "took too long";
        else if (!parser_.inBody() && age >= limits_.headMs) why = "sent its head too slowly";
        else if (parser_.inBody() && t - lastByteMs_ >= limits_.bodyStallMs) why = "stalled";
        else if (parser_.inBody() && age >= limits_.rateGraceMs && requestBytes_ * 1000 < limits_.minBytesPerSecond * age)
            why = "arrived too slowly";
        // No limit was broken, so this was only a periodic look at the rate.
        if (!why) {
            armTimer();
            return;
        }
        qCDebug(lcHouseWeb) << "request from" << peer_.toString() << why << "; connection closed";
    }
    // Idle connections and those whose closing time ran out come straight here, without a log
    // line.
    close();
}

// A request's clock starts with its first byte; its bytes count toward its rate.
void HttpConnection::noteArrival(qint64 bytes, bool wasMidRequest)
{
    const qint64 t = now();
    // This runs after the parser was fed, so a request that arrived whole in one read is no longer
    // under way; hasReady() catches that case.
    if (!wasMidRequest && (parser_.midRequest() || parser_.hasReady())) {
        requestStartMs_ = t;
        requestBytes_ = 0;
    }
    // Added after the reset, so the read that starts a request counts toward its rate.
    requestBytes_ += bytes;
    if (bytes > 0) lastByteMs_ = t;
}

void HttpConnection::onReadable()
{
    // The call queued by answer() can arrive after close() has cleared the socket.
    if (!socket_ || state_ == State::Handshake) return;
    if (state_ == State::Closing) {
        socket_->readAll();  // a refused upload may still be arriving: drop it unread
        return;
    }
    // Unread bytes stay in the socket up to its buffer size, after which TCP holds the peer back.
    if (state_ == State::Dispatching) return;  // read on once the reply is out
    // Pipelined requests already parsed are served before reading more, so a flood of
    // tiny requests never piles up here.
    if (!parser_.hasReady()) {
        const QByteArray bytes = socket_->readAll();
        // Taken before noteArrival() can start the clock, to tell a new request from a continued
        // one.
        const bool wasMid = requestStartMs_ >= 0;
        if (!bytes.isEmpty()) parser_.feed(bytes);
        noteArrival(bytes.size(), wasMid);
        if (parser_.failed()) {
            refuse(parser_.errorStatus());
            return;
        }
        // The flag keeps this to one interim reply per request, however many reads the body takes;
        // serveReady() clears it.
        if (parser_.expectsContinue() && !continueSent_) {
            socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
            continueSent_ = true;
        }
    }
    serveReady();
}

void HttpConnection::serveReady()
{
    auto message = parser_.take();
    if (!message) {
        armTimer();
        return;
    }
    // Set before dispatch_ is called, because answer() ignores a reply in any other state and the
    // responder might be called before dispatch_ returns.
    state_ = State::Dispatching;
    continueSent_ = false;
    // Whatever follows in the buffer is the next request, starting now.
    requestStartMs_ = parser_.midRequest() || parser_.hasReady() ? now() : -1;
    requestBytes_ = 0;
    lastByteMs_ = now();
    // Stops the timer: the peer's deadlines do not run while a handler works.
    armTimer();
    const bool keepAlive = message->keepAlive;
    const bool headOnly = message->method == "HEAD";
    // The connection may be gone when the reply comes, and the guarded pointer then drops it. The
    // responder has to be called on this object's thread, since answer() writes to the socket.
    QPointer<HttpConnection> self(this);
    dispatch_(toWebRequest(*message, peer_), [self, keepAlive, headOnly](HttpReply reply) {
        if (self) self->answer(std::move(reply), keepAlive, headOnly);
    });
}

void HttpConnection::answer(HttpReply reply, bool keepAlive, bool headOnly)
{
    // Drops a second reply to the same request, or one that comes after the socket closed.
    if (!socket_ || state_ != State::Dispatching) return;
    socket_->write(serialize(reply, keepAlive, headOnly));
    if (!keepAlive) {
        state_ = State::Closing;
        armTimer();
        // Pending output is sent before the socket disconnects, and the disconnected signal then
        // leads to close(). The timer armed above bounds the wait for a peer that does not read.
        socket_->disconnectFromHost();
        return;
    }
    state_ = State::Open;
    // Continue after this call returns, so a pipelined run never recurses.
    QMetaObject::invokeMethod(this, &HttpConnection::onReadable, Qt::QueuedConnection);
    armTimer();
}

void HttpConnection::refuse(int status)
{
    qCDebug(lcHouseWeb) << "refused a request from" << peer_.toString() << "with" << status;
    HttpReply reply;
    if (status == 413) reply = HttpReply::invalid(QStringLiteral("The upload is too large."), 413);
    else reply = HttpReply::invalid(QStringLiteral("The request could not be read."), status);
    // Sent with keep-alive off, because after a parse failure the start of the next request is
    // unknown.
    socket_->write(serialize(reply, false, false));
    // No disconnect yet: a client still sending would meet a reset before reading the
    // refusal. The rest of its upload is read and dropped until it hangs up or time runs out.
    state_ = State::Closing;
    armTimer();
}

QByteArray HttpConnection::serialize(const HttpReply& reply, bool keepAlive, bool headOnly)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // Gives the full body size even for HEAD, where the body itself is left out.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!headOnly) out += reply.body;
    return out;
}

WebRequest HttpConnection::toWebRequest(const HttpMessage& message, const QHostAddress& remote)
{
    WebRequest r;
    r.method = message.method;
    // A target of "/api/login?x=1" becomes the path "api/login" and a query holding x=1. Routes
    // are matched without the leading slash.
    const QUrl url = QUrl::fromEncoded(message.target);
    QString path = url.path(QUrl::FullyDecoded);
    while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    r.path = path;
    r.query = QUrlQuery(url);
    r.headers = message.headers;
    r.remote = remote;
    // An unreadable form does not stop the request; it is passed on with formOk false for the
    // receiver to judge.
    if (auto form = FormParser::parse(message.body, message.header("Content-Type")))
        r.form = std::move(*form);
    else
        r.formOk = false;
    return r;
}

}  // namespace house
