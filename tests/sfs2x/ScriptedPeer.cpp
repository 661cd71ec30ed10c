/*
 * Plays the server side of a session on the test's own event loop, so nothing moves unless
 * waitFor() or another pump runs. accept() gives each new socket an index that names the link in
 * later calls. Bytes go through read(), which cuts them into frames, decodes and records them,
 * then to handle(), which answers system actions or passes extension requests to the test's
 * callback. Answers leave through send(), which picks compression and cipher, and sendRaw(), which
 * writes. The handshake must come first, because it stores the token that the log-in hash and the
 * key lookup use.
 */
#include "ScriptedPeer.h"

#include "KeyEndpoint.h"

#include "platform/sfs2x/FrameWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

namespace rummy::sfs2x::test {

ScriptedPeer::ScriptedPeer(QObject* parent) : QObject(parent)
{
    QObject::connect(&server_, &QTcpServer::newConnection, this, &ScriptedPeer::accept);
    server_.listen(QHostAddress::LocalHost, 0);
}

// The sockets are children of server_ and live until it is destroyed, so the raw pointers in
// links_ are still valid here. abort() drops unsent data instead of waiting for it.
ScriptedPeer::~ScriptedPeer()
{
    for (auto& l : links_)
        if (l->socket)
            l->socket->abort();
}

bool ScriptedPeer::waitFor(const std::function<bool()>& pred, int ms)
{
    QDeadlineTimer deadline(ms);
    // The predicate is tested before the deadline, so a condition that already holds succeeds
    // without running the loop. A predicate that is never true turns this into a plain pump for
    // about ms milliseconds.
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::yieldCurrentThread();
    }
    return true;
}

QList<ScriptedPeer::Received> ScriptedPeer::extensionRequests(const QString& cmd) const
{
    QList<Received> out;
    for (const auto& r : received)
        if (r.message.controller == Controller::Extension
            && (cmd.isEmpty() || r.message.params.getText("c") == cmd))
            out.append(r);
    return out;
}

int ScriptedPeer::openConnections() const
{
    int n = 0;
    for (const auto& l : links_)
        n += l->socket && l->socket->state() == QAbstractSocket::ConnectedState;
    return n;
}

void ScriptedPeer::accept()
{
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        // The index is the size before the push, so the first connection is 0. Entries are not
        // removed when a link closes, which keeps earlier indexes valid.
        const int id = int(links_.size());
        auto l = std::make_unique<Link>();
        l->socket = s;
        links_.push_back(std::move(l));
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, id] { read(id); });
    }
}

void ScriptedPeer::read(int connection)
{
    // Links are held by pointer, so this reference survives if a handler runs the event loop and
    // accept() grows the vector.
    Link& l = link(connection);
    l.reader.feed(l.socket->readAll());
    Frame f;
    // One readyRead may bring part of a frame or several frames, so this drains the reader until
    // it has no complete frame left.
    for (;;) {
        // Looked up before each frame, because the key is issued over HTTPS only after the
        // handshake has given the link its token.
        if (!l.cipher && keys && keys->cipherFor(l.token))
            l.cipher = std::make_unique<PacketCipher>(*keys->cipherFor(l.token));
        l.reader.setCipher(l.cipher.get());
        const auto status = l.reader.next(f);
        if (status != FrameReader::Status::Frame) {
            if (status == FrameReader::Status::Failed)
                l.socket->abort();
            return;
        }
        auto m = SfsMessage::decode(f.payload);
        if (!m.ok()) {
            l.socket->abort();
            return;
        }
        // Recorded before handle(), so a callback already finds its own request in received.
        received.append({connection, *m, bool(f.header & 0x40)});
        handle(connection, *m);
    }
}

void ScriptedPeer::handle(int connection, const SfsMessage& m)
{
    Link& l = link(connection);
    if (m.controller == Controller::Extension) {
        if (onExtension)
            onExtension(connection, m.params.getText("c"), m.params.getObject("p") ? *m.params.getObject("p") : SfsObject());
        return;
    }
    SfsObject p;
    switch (m.action) {
    case Action::Handshake:
        if (!answerHandshake)
            return;
        if (refuseHandshake) {
            p.putShort("ec", 0);
            p.putUtfStringArray("ep", {m.params.getText("api"), QStringLiteral("9.9.9")});
        } else {
            // A resuming client sends its old token in "rt" and the link adopts it, so a key
            // issued earlier is found again. Otherwise every session gets the same configured
            // token.
            l.token = m.params.contains("rt") ? m.params.getText("rt") : token;
            p.putUtfString("tk", l.token);
            p.putInt("ct", compressionThreshold);
            p.putInt("ms", maxMessageSize);
        }
        send(connection, SfsMessage::system(Action::Handshake, p));
        return;
    case Action::Login: {
        const QString user = m.params.getText("un");
        // The expected hash depends on this link's token. A mismatch is only answered, not
        // disconnected, so the client can try again on the same link.
        if (m.params.getText("pw") != securePassword(l.token, zonePassword)) {
            p.putShort("ec", 3);
            p.putUtfStringArray("ep", {user});
        } else {
            p.putUtfString("zn", m.params.getText("zn"));
            p.putUtfString("un", user);
            p.putInt("id", connection + 1);
            p.putShort("pi", 1);
            p.putShort("rs", reconnectSeconds);
            p.putArray("rl", {});
            auto data = loginData ? loginData(user) : std::optional<SfsObject>(SfsObject());
            if (data)
                p.putObject("p", *data);
        }
        send(connection, SfsMessage::system(Action::Login, p));
        return;
    }
    case Action::Logout:
        p.putUtfString("zn", QStringLiteral("GameZone"));
        send(connection, SfsMessage::system(Action::Logout, p));
        return;
    case Action::PingPong:
        send(connection, SfsMessage::system(Action::PingPong));
        return;
    default:
        return;
    }
}

void ScriptedPeer::send(int connection, const SfsMessage& message, bool bigSized)
{
    Link& l = link(connection);
    if (!l.cipher && keys && keys->cipherFor(l.token))
        l.cipher = std::make_unique<PacketCipher>(*keys->cipherFor(l.token));
    FrameOptions options;
    options.compressionThreshold = compressionThreshold;
    // The handshake reply stays plain even on a resumed session, whose token may already have a
    // key.
    options.cipher = message.action == Action::Handshake ? nullptr : l.cipher.get();
    options.forceBigSized = bigSized;
    sendRaw(connection, *FrameWriter::frame(*message.encode(), options));
}

void ScriptedPeer::reply(int connection, const QString& cmd, const SfsObject& params)
{
    send(connection, SfsMessage::extensionResponse(cmd, params));
}

void ScriptedPeer::sendRaw(int connection, const QByteArray& bytes)
{
    Link& l = link(connection);
    // Bytes for a link that is no longer connected are dropped silently. An index that was never
    // handed out makes link() throw.
    if (l.socket && l.socket->state() == QAbstractSocket::ConnectedState) {
        l.socket->write(bytes);
        l.socket->flush();
    }
}

void ScriptedPeer::kick(int connection, int dr)
{
    SfsObject p;
    p.putByte("dr", quint8(dr));
    send(connection, SfsMessage::system(Action::ClientDisconnection, p));
    // Closing after the send lets the client read the reason first, as disconnectFromHost() still
    // delivers pending writes.
    close(connection);
}

void ScriptedPeer::close(int connection)
{
    Link& l = link(connection);
    if (l.socket) {
        l.socket->flush();
        l.socket->disconnectFromHost();
    }
}

}  // namespace rummy::sfs2x::test
