/*
 * Runs one TCP session as a state machine: Idle, Connecting, Handshaking, Connected and, after a
 * lost link, Reconnecting. The handshake reply brings the session token and the frame limits, and
 * login and the other requests are refused before it. Incoming bytes pass through the frame reader
 * and the message decoder to the handlers, which update the state and queue events. Listeners run
 * only inside processEvents(), so the owner must call it, for instance on eventsQueued. A link
 * lost after a login that granted a reconnection time is opened again once, and frames sent
 * meanwhile are held until the server accepts the token.
 */
#include "platform/sfs2x/SfsClient.h"

#include "platform/sfs2x/CryptoKeyRequest.h"
#include "platform/sfs2x/SfsErrorCodes.h"
#include "platform/sfs2x/SfsLog.h"

#include <QTcpSocket>
#include <QTimer>

namespace rummy::sfs2x {

namespace {
SfsObject with(const char* key, bool v)
{
    SfsObject o;
    o.putBool(key, v);
    return o;
}

SfsObject failure(const QString& message)
{
    SfsObject o;
    o.putBool("success", false);
    o.putString("errorMessage", message);
    return o;
}

SfsObject reason(const QString& r)
{
    SfsObject o;
    o.putUtfString("reason", r);
    return o;
}
}  // namespace

SfsClient::SfsClient(QObject* parent) : QObject(parent), keyRequest_(new CryptoKeyRequest(this)),
    reconnectTimer_(new QTimer(this))
{
    reconnectTimer_->setSingleShot(true);
    // The timer limits the whole reconnection, TCP connect and handshake included. The state check
    // ignores a timeout that comes after the reconnection has already ended.
    QObject::connect(reconnectTimer_, &QTimer::timeout, this, [this] {
        if (state_ == State::Reconnecting)
            reconnectFailed();
    });
}

SfsClient::~SfsClient()
{
    // Expires the guard held by processEvents(), so a listener may delete the client during
    // delivery.
    alive_.reset();
    keyRequest_->abandon();
    closeSocket();
}

void SfsClient::addEventListener(SfsEventType type, SfsListener listener)
{
    listeners_[type].push_back(std::move(listener));
}

void SfsClient::removeAllListeners()
{
    listeners_.clear();
    ++generation_;  // a delivery in progress stops calling copied handlers
}

void SfsClient::connect(const QString& host, quint16 port, const QString& zone, bool debug)
{
    // Starts from the last configuration, so fields without a parameter here, such as the HTTPS
    // port and the CA file, keep their values.
    SfsConfig config = config_;
    config.host = host;
    config.port = port;
    config.zone = zone;
    config.debug = debug;
    connect(config);
}

// Starts over from any state. The old session ends without a ConnectionLost event, and its
// undelivered events are discarded.
void SfsClient::connect(const SfsConfig& config)
{
    closeSocket();
    keyRequest_->abandon();
    reconnectTimer_->stop();
    queue_.clear();
    // Stops a delivery in progress and makes a key answer meant for the old session be ignored.
    ++generation_;
    reader_.reset();
    // The reader and the frame options hold plain pointers into cipher_, so both are cleared
    // before it is reset.
    reader_.setCipher(nullptr);
    frameOptions_ = FrameOptions{};
    cipher_.reset();
    sessionToken_.clear();
    reconnectSeconds_ = 0;
    loggedIn_ = false;
    serverReason_.reset();
    heldFrames_.clear();

    config_ = config;
    state_ = State::Connecting;
    if (config_.debug)
        qCDebug(lcSfsWire) << "connecting to" << config_.host << config_.port << "zone" << config_.zone;
    openSocket();
}

void SfsClient::openSocket()
{
    socket_ = new QTcpSocket(this);
    // Turns off the delay that TCP may add to small writes, so short frames leave at once.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket_, &QTcpSocket::connected, this, &SfsClient::onConnected);
    QObject::connect(socket_, &QTcpSocket::readyRead, this, &SfsClient::onReadyRead);
    QObject::connect(socket_, &QTcpSocket::disconnected, this, &SfsClient::onDisconnected);
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this, &SfsClient::onSocketError);
    socket_->connectToHost(config_.host, config_.port);
}

void SfsClient::closeSocket()
{
    if (!socket_)
        return;
    // socket_ becomes null before anything else happens; onReadyRead() relies on this to notice
    // that a message closed the connection.
    QTcpSocket* s = std::exchange(socket_, nullptr);
    // Signals are cut before closing, otherwise our own close would reach onDisconnected() and be
    // taken for a lost link.
    s->disconnect(this);
    if (s->state() == QAbstractSocket::ConnectedState) {
        // Pushes out frames already written, such as the ManualDisconnection that disconnect()
        // sends just before.
        s->flush();
        s->disconnectFromHost();
    } else {
        s->abort();
    }
    // Deletion is deferred because this can run inside one of the socket's own signals, for
    // example when a bad frame is found in onReadyRead().
    s->deleteLater();
}

void SfsClient::disconnect()
{
    const State was = state_;
    if (was == State::Idle)
        return;
    keyRequest_->abandon();
    reconnectTimer_->stop();
    // A session the server keeps for reconnection must be told this is voluntary.
    if (was == State::Connected && loggedIn_ && reconnectSeconds_ > 0)
        send(SfsMessage::system(Action::ManualDisconnection), "ManualDisconnection");
    closeSocket();
    // Changed only after the send above, which refuses to work in Idle.
    state_ = State::Idle;
    loggedIn_ = false;
    heldFrames_.clear();
    // Giving up during Connecting or Handshaking queues no event, since no connection had been
    // reported yet.
    if (was == State::Connected || was == State::Reconnecting)
        queue(SfsEventType::ConnectionLost, reason(QStringLiteral("manual")));
}

// Delivers until the queue is empty, including events that handlers add on the way. An event with
// no listener for its type is dropped.
void SfsClient::processEvents()
{
    const std::weak_ptr<int> guard = alive_;
    const quint64 generation = generation_;
    while (!queue_.empty()) {
        SfsEvent event = std::move(queue_.front());
        // Removed before the handlers run, so a nested processEvents() call does not deliver the
        // same event again.
        queue_.pop_front();
        auto it = listeners_.find(event.type);
        if (it == listeners_.end())
            continue;
        // A copy, because a handler may add or remove listeners. One added now first hears the
        // next event.
        const std::vector<SfsListener> handlers = it->second;
        for (const auto& handler : handlers) {
            handler(event);
            // The guard is tested first: if it has expired, the client is gone and generation_
            // must not be read.
            if (guard.expired() || generation != generation_)
                return;
        }
    }
}

void SfsClient::queue(SfsEventType type, SfsObject params)
{
    if (config_.debug)
        qCDebug(lcSfsWire) << "event" << eventName(type);
    queue_.push_back(SfsEvent{type, std::move(params)});
    emit eventsQueued();
}

void SfsClient::onConnected()
{
    // A reconnecting client keeps its state, which is how the handshake and its reply know that a
    // session is being resumed.
    if (state_ == State::Connecting)
        state_ = State::Handshaking;
    sendHandshake();
}

void SfsClient::sendHandshake()
{
    SfsObject p;
    p.putUtfString("api", config_.apiVersion);
    p.putUtfString("cl", config_.clientDetails);
    if (state_ == State::Reconnecting)
        p.putUtfString("rt", sessionToken_);
    // Sent in clear even when a key exists: the server cannot know it yet.
    auto payload = SfsMessage::system(Action::Handshake, p).encode();
    auto framed = FrameWriter::frame(*payload);
    if (socket_ && framed.ok())
        socket_->write(*framed);
}

// True means the frame was written or held for the reconnection, not that the server has received
// it. Failures are logged and change nothing in the session.
bool SfsClient::send(const SfsMessage& message, const char* what)
{
    if (state_ != State::Connected && state_ != State::Reconnecting)
        return false;
    auto payload = message.encode();
    if (!payload.ok()) {
        qCWarning(lcSfsWire) << "not sent:" << what << payload.failure().describe();
        return false;
    }
    // Only a note: the limit is enforced on the final body. With a limit of 100000, a payload of
    // 150000 that compresses to 40000 is still sent.
    if (frameOptions_.maxMessageSize > 0 && payload->size() > frameOptions_.maxMessageSize)
        qCInfo(lcSfsWire) << what << "payload of" << payload->size() << "bytes is over the server limit before compression";
    auto framed = FrameWriter::frame(*payload, frameOptions_);
    if (!framed.ok()) {
        qCWarning(lcSfsWire) << "not sent:" << what << framed.failure().describe();
        return false;
    }
    if (config_.debug)
        qCDebug(lcSfsWire) << "send" << what << framed->size() << "bytes";
    // The new link must carry the handshake first, so frames wait here, already framed, until
    // handleHandshake() writes them.
    if (state_ == State::Reconnecting)
        heldFrames_.push_back(*framed);
    else
        socket_->write(*framed);
    return true;
}

bool SfsClient::login(const QString& userName, const QString& password, const QString& zone, const SfsObject& params)
{
    if (state_ != State::Connected)
        return false;
    SfsObject p;
    p.putUtfString("zn", zone.isEmpty() ? config_.zone : zone);
    p.putUtfString("un", userName);
    // The session token goes into this value, so a login cannot be prepared before the handshake
    // reply has delivered it.
    p.putUtfString("pw", securePassword(sessionToken_, password));
    if (!params.isEmpty())
        p.putObject("p", params);
    return send(SfsMessage::system(Action::Login, p), "Login");
}

bool SfsClient::logout()
{
    if (state_ != State::Connected)
        return false;
    // loggedIn_ stays true until the server's Logout reply arrives, so a link lost in between can
    // still be resumed.
    return send(SfsMessage::system(Action::Logout), "Logout");
}

bool SfsClient::sendExtensionRequest(const QString& command, const SfsObject& params, qint32 room)
{
    // Unlike login, logout and ping, extension requests are also accepted while reconnecting;
    // send() then holds them.
    if (state_ != State::Connected && state_ != State::Reconnecting)
        return false;
    return send(SfsMessage::extensionRequest(command, params, room), command.toUtf8().constData());
}

bool SfsClient::sendPing()
{
    if (state_ != State::Connected)
        return false;
    pingTimer_.start();
    return send(SfsMessage::system(Action::PingPong), "PingPong");
}

void SfsClient::initCrypto()
{
    if (state_ != State::Connected) {
        queue(SfsEventType::CryptoInit, failure(QStringLiteral("not connected")));
        return;
    }
    const quint64 generation = generation_;
    // The key comes over a separate HTTPS request, so an encrypted frame may reach the socket
    // first. The reader then keeps it instead of failing.
    reader_.setKeyPending(true);
    keyRequest_->start(config_.host, config_.httpsPort, config_.caFile, sessionToken_,
                       [this, generation](std::optional<PacketCipher> cipher, QString error) {
                           if (generation != generation_ || state_ != State::Connected)
                               return;
                           reader_.setKeyPending(false);
                           if (!cipher) {
                               qCWarning(lcSfsWire) << "encryption set-up failed:" << error;
                               queue(SfsEventType::CryptoInit, failure(error));
                               onReadyRead();  // a waiting encrypted frame now fails the link
                               return;
                           }
                           cipher_ = std::move(cipher);
                           // Points into the member, not the callback's parameter, which is gone
                           // when the callback returns. cipher_ must stay in place while these
                           // pointers are set.
                           frameOptions_.cipher = &*cipher_;
                           reader_.setCipher(&*cipher_);
                           // Queued before the waiting frames are read, so listeners hear of the
                           // encryption before the events from those frames.
                           queue(SfsEventType::CryptoInit, with("success", true));
                           onReadyRead();  // frames that waited for the key
                       });
}

void SfsClient::onReadyRead()
{
    if (!socket_)
        return;
    reader_.feed(socket_->readAll());
    Frame frame;
    for (;;) {
        const auto status = reader_.next(frame);
        // An incomplete or still unreadable frame stays in the reader. The next readyRead, or the
        // key's arrival, continues from there.
        if (status == FrameReader::Status::NeedMore || status == FrameReader::Status::NeedKey)
            return;
        if (status == FrameReader::Status::Failed) {
            qCWarning(lcSfsWire) << "dropping the connection: bad frame," << reader_.failure().describe();
            linkDown(QStringLiteral("unknown"));
            return;
        }
        // An undecodable message ends the link just as a bad frame does, whereas handle() merely
        // logs an unknown controller or action.
        auto message = SfsMessage::decode(frame.payload);
        if (!message.ok()) {
            qCWarning(lcSfsWire) << "dropping the connection: bad message," << message.failure().describe();
            linkDown(QStringLiteral("unknown"));
            return;
        }
        handle(*message);
        if (!socket_)
            return;  // the message closed the connection
    }
}

void SfsClient::handle(const SfsMessage& message)
{
    if (message.controller == Controller::System)
        handleSystem(message);
    else if (message.controller == Controller::Extension && message.action == Action::CallExtension)
        handleExtension(message.params);
    else
        qCInfo(lcSfsWire) << "ignored message: controller" << message.controller << "action" << message.action;
}

void SfsClient::handleSystem(const SfsMessage& message)
{
    const SfsObject& p = message.params;
    switch (message.action) {
    case Action::Handshake: handleHandshake(p); return;
    case Action::Login: handleLogin(p); return;
    case Action::Logout: {
        loggedIn_ = false;
        SfsObject e;
        e.putString("zone", p.getText("zn"));
        queue(SfsEventType::Logout, e);
        return;
    }
    case Action::PingPong: {
        SfsObject e;
        // Milliseconds since the latest sendPing(), which restarts the timer; 0 when no ping was
        // ever sent.
        e.putInt("lagValue", pingTimer_.isValid() ? qint32(pingTimer_.elapsed()) : 0);
        queue(SfsEventType::PingPong, e);
        return;
    }
    case Action::GenericMessage: {
        const qint64 kind = p.getInteger("t", -1);
        if (kind == 2 || kind == 3) {
            SfsObject e;
            e.putString("message", p.getText("m"));
            queue(SfsEventType::ModeratorMessage, e);
        }
        return;
    }
    case Action::ClientDisconnection: {
        const QString why = disconnectionReason(int(p.getInteger("dr", 4)));
        qCInfo(lcSfsWire) << "server ends the session, reason" << why;
        // Goes straight to linkDown(), so a session ended by the server is not resumed even if a
        // reconnection time was granted.
        linkDown(why);
        return;
    }
    case Action::ReconnectionFailure:
        if (state_ == State::Reconnecting)
            reconnectFailed();
        return;
    default:
        qCInfo(lcSfsWire) << "ignored system action" << message.action;
    }
}

void SfsClient::handleHandshake(const SfsObject& p)
{
    const QString token = p.getText("tk");
    // A reply without a token counts as refused even when it carries no error code, because login
    // and reconnection depend on the token.
    if (p.contains("ec") || token.isEmpty()) {
        const QString why = p.contains("ec") ? errorMessageFor(int(p.getInteger("ec")), p.getStringList("ep"))
                                             : QStringLiteral("handshake reply without a session token");
        qCWarning(lcSfsWire) << "handshake refused:" << why;
        if (state_ == State::Reconnecting) {
            reconnectFailed();
            return;
        }
        closeSocket();
        state_ = State::Idle;
        queue(SfsEventType::Connection, failure(why));
        return;
    }
    sessionToken_ = token;
    // A missing or zero value keeps the threshold already in use.
    if (p.getInteger("ct", 0) > 0)
        frameOptions_.compressionThreshold = p.getInteger("ct");
    // A missing or negative limit becomes 0, which means no limit.
    frameOptions_.maxMessageSize = qMax<qint64>(0, p.getInteger("ms", 0));
    if (state_ == State::Reconnecting) {
        reconnectTimer_->stop();
        state_ = State::Connected;
        // Written in the order they were sent, and the list is emptied in the same step. No new
        // login is sent, as loggedIn_ was kept through the reconnection.
        for (const auto& frame : std::exchange(heldFrames_, {}))
            socket_->write(frame);
        queue(SfsEventType::ConnectionResume);
        return;
    }
    state_ = State::Connected;
    queue(SfsEventType::Connection, with("success", true));
}

void SfsClient::handleLogin(const SfsObject& p)
{
    if (p.contains("ec")) {
        SfsObject e;
        e.putShort("errorCode", qint16(p.getInteger("ec")));
        e.putString("errorMessage", errorMessageFor(int(p.getInteger("ec")), p.getStringList("ep")));
        queue(SfsEventType::LoginError, e);
        return;
    }
    loggedIn_ = true;
    // Seconds the client may spend reconnecting. When absent it is 0, and a lost link then ends
    // the session at once.
    reconnectSeconds_ = int(p.getInteger("rs", 0));
    SfsObject e;
    e.putString("zone", p.getText("zn"));
    e.putString("user", p.getText("un"));
    e.putInt("id", p.getInt("id"));
    if (const SfsObject* data = p.getObject("p"))
        e.putObject("data", *data);
    queue(SfsEventType::Login, e);
}

void SfsClient::handleExtension(const SfsObject& p)
{
    const QString command = p.getText("c");
    if (config_.debug)
        qCDebug(lcSfsWire) << "extension response" << command;
    SfsObject e;
    e.putString("cmd", command);
    // Parameters that are not an object are left out, so listeners must expect an event without
    // params; room is likewise present only when the message names one.
    if (const SfsValue* params = p.find("p"); params && params->object())
        e.put("params", *params);
    if (p.contains("r"))
        e.putInt("room", p.getInt("r"));
    queue(SfsEventType::ExtensionResponse, std::move(e));
}

void SfsClient::onDisconnected()
{
    switch (state_) {
    case State::Connecting:
    case State::Handshaking:
        closeSocket();
        state_ = State::Idle;
        queue(SfsEventType::Connection, failure(QStringLiteral("connection closed during the handshake")));
        return;
    case State::Reconnecting:
        // A drop during the attempt ends it at once, even if time is left on the timer.
        reconnectFailed();
        return;
    case State::Connected:
        if (loggedIn_ && reconnectSeconds_ > 0) {
            startReconnect();
            return;
        }
        linkDown(QStringLiteral("unknown"));
        return;
    case State::Idle:
        return;
    }
}

void SfsClient::onSocketError(QAbstractSocket::SocketError error)
{
    if (!socket_)
        return;
    const QString message = socket_->errorString();
    if (state_ == State::Connecting) {
        qCInfo(lcSfsWire) << "connection failed:" << message;
        closeSocket();
        state_ = State::Idle;
        queue(SfsEventType::Connection, failure(message));
        return;
    }
    // A close by the peer is not reported as an error; onDisconnected() handles it and decides
    // whether to reconnect.
    if (error != QAbstractSocket::RemoteHostClosedError) {
        SfsObject e;
        e.putString("errorMessage", message);
        queue(SfsEventType::SocketError, e);
    }
    // An error that closed the socket without a disconnected signal still ends the link.
    if (socket_ && socket_->state() == QAbstractSocket::UnconnectedState)
        onDisconnected();
}

void SfsClient::linkDown(const QString& why)
{
    // Saved before the state is reset, since it picks the event: ConnectionLost once a session
    // existed, a failed Connection before that, nothing from Idle.
    const State was = state_;
    closeSocket();
    keyRequest_->abandon();
    reconnectTimer_->stop();
    state_ = State::Idle;
    loggedIn_ = false;
    heldFrames_.clear();
    if (was == State::Connected || was == State::Reconnecting)
        queue(SfsEventType::ConnectionLost, reason(why));
    else if (was != State::Idle)
        queue(SfsEventType::Connection, failure(why));
}

void SfsClient::startReconnect()
{
    closeSocket();
    keyRequest_->abandon();
    state_ = State::Reconnecting;
    // Drops a partly received frame. If 40 of its 100 bytes had arrived, the first bytes of the
    // new link would otherwise be read as the missing 60.
    reader_.reset();
    queue(SfsEventType::ConnectionRetry);
    // A granted time of 20 gives the attempt 20000 ms.
    reconnectTimer_->start(reconnectSeconds_ * 1000);
    openSocket();
}

void SfsClient::reconnectFailed()
{
    closeSocket();
    reconnectTimer_->stop();
    state_ = State::Reconnecting;  // so linkDown reports a lost connection
    linkDown(QStringLiteral("unknown"));
}

}  // namespace rummy::sfs2x
