/*
 * Turns the bytes of one client connection into messages for the zone, and the zone's answers into
 * frames. TCP bytes pass through onBytes() and drain(), WebSocket messages through onMessage();
 * both end in handle(), which insists on a handshake first. Replies and pushes leave through
 * send(), which encodes, optionally encrypts and writes them. closing_ stops reading and sending
 * once a close has begun, and ended_ makes sure finished is emitted only once.
 */
#include "RealtimeSession.h"

#include "house/realtime/RealtimeLog.h"
#include "house/realtime/RealtimeServer.h"
#include "house/realtime/RequestParams.h"
#include "house/zone/Zone.h"
#include "platform/sfs2x/FrameWriter.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QWebSocket>

namespace house {

namespace Action = rummy::sfs2x::Action;
using rummy::sfs2x::FrameReader;
using rummy::sfs2x::SfsArray;
using rummy::sfs2x::SfsMessage;
using rummy::sfs2x::SfsObject;
using rummy::sfs2x::SfsType;
using rummy::sfs2x::SfsValue;

namespace {
constexpr qint16 kErrZoneMissing = 1, kErrBadPassword = 3, kErrAlreadyLoggedIn = 6, kErrCustom = 28;
const QString kZoneName = QStringLiteral("GameZone");

// Two random 64-bit numbers, each padded to 16 hex digits, give a token of 32 characters. Without
// the padding a small number would shorten it: 255 becomes 00000000000000ff.
QString newSessionToken()
{
    QString tk;
    for (int i = 0; i < 2; ++i)
        tk += QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return tk;
}

// Looks at every byte instead of stopping at the first difference, so the time taken does not tell
// how much of a guess was right. Only a difference in length returns early.
bool sameText(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// The reply text as the short string type, or the long text type above 32,767 bytes.
SfsValue packetValue(const QByteArray& utf8)
{
    return utf8.size() > rummy::sfs2x::kMaxUtfStringBytes ? SfsValue::makeText(utf8) : SfsValue::makeUtfString(utf8);
}

namespace {
// Only the body size follows the config; the reader's other limits keep their defaults.
FrameReader::Limits limitsFor(const RealtimeConfig& config)
{
    FrameReader::Limits limits;
    limits.maxBodySize = config.maxMessageSize;
    return limits;
}
}  // namespace

RealtimeSession::RealtimeSession(int id, const RealtimeConfig& config, KeyRegistry& keys, Zone& zone,
                                 QTcpSocket* socket)
    : id_(id), config_(config), keys_(keys), zone_(zone), tcp_(socket), reader_(limitsFor(config))
{
    // The session owns the socket from here on, so deleting the session deletes the socket too.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this] { onBytes(tcp_->readAll()); });
    // A peer may send slowly, but not stop halfway through a frame and keep the slot.
    partialFrame_.setSingleShot(true);
    connect(&partialFrame_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("a frame stopped half-sent for %1 ms").arg(config_.partialFrameMs)); });
    connect(socket, &QTcpSocket::disconnected, this, &RealtimeSession::onClosed);
}

RealtimeSession::RealtimeSession(int id, const RealtimeConfig& config, KeyRegistry& keys, Zone& zone,
                                 QWebSocket* socket)
    : id_(id), config_(config), keys_(keys), zone_(zone), ws_(socket), reader_(limitsFor(config))
{
    // No half-frame timer is set up here: Qt delivers whole messages, and onMessage() refuses one
    // that does not hold a complete frame.
    socket->setParent(this);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &RealtimeSession::onMessage);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString&) { fail(QStringLiteral("text message on the binary endpoint")); });
    connect(socket, &QWebSocket::disconnected, this, &RealtimeSession::onClosed);
}

// Closing the token here covers every way a session can end, so the registry keeps no key for a
// dead connection.
RealtimeSession::~RealtimeSession()
{
    if (!sessionToken_.isEmpty())
        keys_.close(sessionToken_);
}

// The key is made by the HTTPS endpoint at a moment this session is not told about, so it is
// looked up before each frame read or sent until it is there. After that the first test returns at
// once.
void RealtimeSession::installKey()
{
    if (cipher_ || sessionToken_.isEmpty() || !tcp_)
        return;
    if (auto key = keys_.keyFor(sessionToken_)) {
        cipher_.emplace(key->key, key->iv);
        // The reader keeps a pointer into cipher_, so cipher_ must not be reset or replaced while
        // the reader is in use.
        reader_.setCipher(&*cipher_);
    }
}

// Bytes can end anywhere in a frame. If 300 bytes of a 500-byte frame arrive, they stay in the
// reader and the timer starts; each further read restarts it, and it stops once the buffer is
// empty.
void RealtimeSession::onBytes(const QByteArray& bytes)
{
    if (closing_)
        return;
    reader_.feed(bytes);
    drain();
    if (closing_ || reader_.buffered() == 0)
        partialFrame_.stop();
    else
        partialFrame_.start(config_.partialFrameMs);  // bytes arrived: the deadline moves on
}

// One read may hold several frames, so loop until the reader has no whole frame left. The key is
// looked up before each one, as it may be issued between two frames.
void RealtimeSession::drain()
{
    rummy::sfs2x::Frame frame;
    for (;;) {
        installKey();
        const auto status = reader_.next(frame);
        if (status == FrameReader::Status::Failed) {
            fail(reader_.failure().describe());
            return;
        }
        if (status != FrameReader::Status::Frame)
            return;
        auto message = SfsMessage::decode(frame.payload);
        if (!message) {
            fail(message.failure().describe());
            return;
        }
        handle(*message);
        // Handling a message can close the session; frames still in the buffer are then left
        // unread.
        if (closing_)
            return;
    }
}

// Over WebSocket every binary message holds exactly one whole frame.
void RealtimeSession::onMessage(const QByteArray& message)
{
    if (closing_)
        return;
    if (reader_.buffered() != 0) {
        fail(QStringLiteral("a message must hold one whole frame"));
        return;
    }
    reader_.feed(message);
    rummy::sfs2x::Frame frame;
    const auto status = reader_.next(frame);
    // A message cut short yields no frame, while one holding a frame and a half leaves bytes
    // behind; both end the session.
    if (status != FrameReader::Status::Frame || reader_.buffered() != 0) {
        fail(status == FrameReader::Status::Failed ? reader_.failure().describe()
                                                   : QStringLiteral("a message must hold one whole frame"));
        return;
    }
    auto decoded = SfsMessage::decode(frame.payload);
    if (!decoded) {
        fail(decoded.failure().describe());
        return;
    }
    handle(*decoded);
}

// An empty session token means no handshake yet, and anything else sent then ends the session.
// Afterwards an unknown controller or action is only logged, so the connection survives it.
void RealtimeSession::handle(const SfsMessage& message)
{
    if (sessionToken_.isEmpty() && !(message.controller == 0 && message.action == Action::Handshake)) {
        fail(QStringLiteral("request before the handshake"));
        return;
    }
    if (message.controller == rummy::sfs2x::Controller::System)
        handleSystem(message.action, message.params);
    else if (message.controller == rummy::sfs2x::Controller::Extension && message.action == Action::CallExtension)
        extension(message.params);
    else
        qCDebug(lcHouseRealtime) << "session" << id_ << "ignores controller" << message.controller << "action"
                                 << message.action;
}

void RealtimeSession::handleSystem(int action, const SfsObject& params)
{
    switch (action) {
    case Action::Handshake: handshake(params); break;
    case Action::Login: login(params); break;
    case Action::Logout: logout(); break;
    case Action::PingPong: send(0, Action::PingPong, SfsObject()); break;
    case Action::ManualDisconnection: closeTransport(); break;
    default: qCDebug(lcHouseRealtime) << "session" << id_ << "ignores system action" << action; break;
    }
}

// Always starts a new session, even when the client sends a token to resume.
void RealtimeSession::handshake(const SfsObject& params)
{
    // A second token would replace the first, and the destructor would then close only the newer
    // one in the registry.
    if (!sessionToken_.isEmpty()) {
        fail(QStringLiteral("second handshake"));
        return;
    }
    if (!params.getText("rt").isEmpty())
        qCDebug(lcHouseRealtime) << "session" << id_ << "asked to resume; starting a new session instead";
    sessionToken_ = newSessionToken();
    // Opened before the reply goes out, so the client can ask for its key as soon as it knows the
    // token.
    keys_.open(sessionToken_);
    SfsObject reply;
    reply.putUtfString("tk", sessionToken_);
    reply.putInt("ct", config_.compressionThreshold);
    reply.putInt("ms", config_.maxMessageSize);
    send(0, Action::Handshake, reply);
}

// Checks in turn the log-in state, the zone name, the zone password and the user. A refusal sends
// an error but keeps the connection, so the client can try again.
void RealtimeSession::login(const SfsObject& params)
{
    const QString zone = params.getText("zn");
    const QString userName = params.getText("un");
    const QByteArray password = params.getText("pw").toLatin1();
    if (loggedIn_) {
        sendError(Action::Login, kErrAlreadyLoggedIn, {userName});
        return;
    }
    if (zone != kZoneName) {
        sendError(Action::Login, kErrZoneMissing, {zone});
        return;
    }
    // The hash covers this connection's token as well as the password, so an answer recorded on
    // one connection does not fit another.
    const QByteArray expected = config_.zonePassword.isEmpty()
        ? QByteArray()
        : QCryptographicHash::hash((sessionToken_ + config_.zonePassword).toUtf8(), QCryptographicHash::Md5).toHex();
    // toHex() gives lower-case digits, so the client's text is lowered first and either case is
    // accepted.
    if (!sameText(password.toLower(), expected)) {
        qCInfo(lcHouseRealtime) << "session" << id_ << "log-in refused: wrong zone password";
        sendError(Action::Login, kErrBadPassword, {userName});
        return;
    }
    const LoginOutcome outcome = zone_.login(id_, userName);
    if (!outcome.ok) {
        qCInfo(lcHouseRealtime) << "session" << id_ << "log-in refused:" << outcome.errorMessage;
        sendError(Action::Login, kErrCustom, {outcome.errorMessage});
        return;
    }
    // Session state changes only after the zone has accepted the user, so a refused log-in leaves
    // nothing to undo.
    loggedIn_ = true;
    // The user name the client sends is its auth token, which is why the log lines show the
    // session or user id instead.
    authToken_ = userName;
    userName_ = outcome.uniqueName;
    userId_ = outcome.userId;
    SfsObject data;
    data.put("packet", packetValue(outcome.packet));
    SfsObject reply;
    reply.putUtfString("zn", kZoneName);
    reply.putUtfString("un", userName);
    reply.putInt("id", id_);
    reply.putShort("pi", 1);
    reply.putShort("rs", 0);
    reply.putArray("rl", SfsArray());
    reply.putObject("p", data);
    send(0, Action::Login, reply);
    qCInfo(lcHouseRealtime) << "session" << id_ << "logged in as user" << userId_;
    // Emitted last, when the state is set and the reply is sent: the server's handler may now drop
    // an older session that uses the same token.
    emit loggedInAs(id_, authToken_);
}

// Ends the log-in but not the connection: the session token and key stay, and the client may log
// in again. The reply is sent even when nobody was logged in.
void RealtimeSession::logout()
{
    if (loggedIn_) {
        zone_.signOut(id_);
        loggedIn_ = false;
        authToken_.clear();
    }
    SfsObject reply;
    reply.putUtfString("zn", kZoneName);
    send(0, Action::Logout, reply);
}

// Passes the command to the zone under this session's id. A request without parameters reaches it
// as an empty map.
void RealtimeSession::extension(const SfsObject& params)
{
    if (!loggedIn_) {
        qCDebug(lcHouseRealtime) << "session" << id_ << "extension request before log-in dropped";
        return;
    }
    const QString command = params.getText("c");
    const SfsObject* inner = params.getObject("p");
    const QVariantMap args = inner ? requestParams(*inner) : QVariantMap();
    zone_.request(id_, command, args);
}

void RealtimeSession::sendExtension(const QString& command, const QByteArray& packet)
{
    SfsObject data;
    data.put("packet", packetValue(packet));
    send(1, Action::CallExtension, SfsMessage::extensionResponse(command, data).params);
}

// The order matters: the message and the reason have to be sent before closeTransport(), because
// send() does nothing once closing_ is set.
void RealtimeSession::kick(const QString& message)
{
    if (closing_)
        return;
    // The fields of this array have no names and are told apart by position, so their order must
    // not change.
    SfsArray sender;
    sender.addInt(0);
    sender.addUtfString(QStringLiteral("house"));
    sender.addShort(2);
    sender.addShort(0);
    sender.addArray(SfsArray());
    SfsObject note;
    note.putByte("t", 2);
    note.putString("m", message);
    note.putArray("sd", sender);
    send(0, Action::GenericMessage, note);
    SfsObject reason;
    reason.putByte("dr", 1);
    send(0, Action::ClientDisconnection, reason);
    closeTransport();
}

void RealtimeSession::drop()
{
    if (loggedIn_) {
        // The zone already points the user at the newer session; this one just ends.
        loggedIn_ = false;
        // The zone is told now, since a TCP socket may take a while to finish closing. loggedIn_
        // is already false, so onClosed() does not report the end a second time.
        zone_.sessionEnded(id_);
    }
    closeTransport();
}

// A message that cannot be encoded or framed is logged and skipped; the connection stays open.
// Once closing has begun, nothing more is sent.
void RealtimeSession::send(quint8 controller, qint16 action, SfsObject params)
{
    if (closing_)
        return;
    SfsMessage message;
    message.controller = controller;
    message.action = action;
    message.params = std::move(params);
    auto payload = message.encode();
    if (!payload) {
        qCWarning(lcHouseRealtime) << "session" << id_ << "cannot encode action" << action
                                   << payload.failure().describe();
        return;
    }
    // Once the client fetched its key every frame to it is encrypted (TCP only; WebSocket has none).
    installKey();
    rummy::sfs2x::FrameOptions options;
    options.compressionThreshold = config_.compressionThreshold;
    // A null cipher sends the frame in plain form, as happens on WebSocket and on TCP until a key
    // has been issued.
    options.cipher = cipher_ ? &*cipher_ : nullptr;
    auto frame = rummy::sfs2x::FrameWriter::frame(*payload, options);
    if (!frame) {
        qCWarning(lcHouseRealtime) << "session" << id_ << "cannot frame action" << action << frame.failure().describe();
        return;
    }
    writeFrame(*frame);
}

// The error goes out under the action of the request it answers, with the code in "ec" and its
// texts in "ep".
void RealtimeSession::sendError(qint16 action, qint16 code, const QStringList& params)
{
    SfsObject p;
    p.putShort("ec", code);
    p.putUtfStringArray("ep", params);
    send(0, action, p);
}

void RealtimeSession::writeFrame(const QByteArray& frame)
{
    if (tcp_)
        tcp_->write(frame);
    else if (ws_)
        ws_->sendBinaryMessage(frame);
}

// The reason goes only to the log; the peer just sees the connection close.
void RealtimeSession::fail(const QString& why)
{
    qCInfo(lcHouseRealtime) << "session" << id_ << "closed:" << why;
    closeTransport();
}

void RealtimeSession::closeTransport()
{
    if (closing_)
        return;
    // Set before the socket is touched, because closing it can call back into this session.
    closing_ = true;
    if (tcp_) {
        tcp_->flush();
        // Data still waiting is written before the socket disconnects, so onClosed() usually
        // follows later through the disconnected signal. If the socket is already unconnected, it
        // is called directly below.
        tcp_->disconnectFromHost();
        if (tcp_->state() == QAbstractSocket::UnconnectedState)
            onClosed();
    } else if (ws_) {
        ws_->close();
        // WebSocket sessions end at once, without waiting for the peer to confirm the close; the
        // later disconnected signal then finds ended_ set.
        onClosed();
    }
}

// Also runs when the peer hangs up first, so it sets closing_ itself. The zone hears about the end
// only if the user is still logged in, not after logout() or drop().
void RealtimeSession::onClosed()
{
    if (ended_)
        return;
    ended_ = true;
    closing_ = true;
    if (loggedIn_) {
        loggedIn_ = false;
        zone_.sessionEnded(id_);
    }
    emit finished(id_);
}

}  // namespace house
