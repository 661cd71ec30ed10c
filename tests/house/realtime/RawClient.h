/*
 * Carries SFS2X messages over one socket, all on the calling thread. Outgoing messages are
 * encoded, framed and written at once; incoming bytes go through the frame reader into an inbox,
 * and the waiting calls take the first message there that fits. What does not fit stays, so
 * replies can be awaited in another order than they came. A session goes connectTo, handshake,
 * login, since the log-in password is built from the token that the handshake stored.
 */
#pragma once
// A scripted realtime client over a raw socket (TCP), speaking the frames by hand with
// the shared codec: handshake, log-in, extension requests, and waiting for given replies.
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/SfsMessage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <functional>
#include <optional>

namespace housetest {

using rummy::sfs2x::SfsMessage;
using rummy::sfs2x::SfsObject;

class RawClient {
public:
    struct Reply {
        QString command;
        QJsonObject packet;  // the parsed "packet" Response
        QByteArray raw;
    };

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket.waitForConnected(5000);
    }

    void send(const SfsMessage& m)
    {
        auto payload = m.encode();
        rummy::sfs2x::FrameOptions options;
        options.compressionThreshold = 1024;
        // Without a cipher the frame goes out plain. Once a test sets one, every later frame is
        // encrypted and pump decrypts with the same one.
        options.cipher = cipher ? &*cipher : nullptr;
        auto frame = rummy::sfs2x::FrameWriter::frame(*payload, options);
        socket.write(*frame);
        socket.flush();
    }

    // Pumps the event loop until a message passes the test or the deadline runs out.
    std::optional<SfsMessage> waitFor(const std::function<bool(const SfsMessage&)>& test, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            // The inbox is searched before the socket is read, so a message that came during an
            // earlier wait is found at once.
            for (qsizetype i = 0; i < inbox.size(); ++i)
                if (test(inbox[i])) {
                    // Copied first, since removeAt destroys the element.
                    SfsMessage m = inbox[i];
                    inbox.removeAt(i);
                    return m;
                }
            // The peer has closed and no bytes are left to read. One last pump takes in what the
            // events delivered; with an empty inbox the wait ends early, otherwise the messages
            // get another test.
            if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                pump();
                if (inbox.isEmpty())
                    return std::nullopt;
                continue;
            }
            // Running the event loop lets Qt objects on this thread work, among them a server that
            // lives in the test's own process.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            socket.waitForReadyRead(10);
            pump();
        }
        return std::nullopt;
    }

    void pump()
    {
        // Set again on each call, because a test may set the cipher in the middle of a connection.
        reader.setCipher(cipher ? &*cipher : nullptr);
        reader.feed(socket.readAll());
        rummy::sfs2x::Frame f;
        // Takes out all whole frames. A frame that has come in part stays in the reader until a
        // later call brings the rest.
        while (reader.next(f) == rummy::sfs2x::FrameReader::Status::Frame) {
            // Kept even if the payload does not decode, so tests can look at the flag bits of each
            // frame.
            headers.append(f.header);
            if (auto m = SfsMessage::decode(f.payload))
                inbox.append(*m);
        }
    }

    std::optional<SfsMessage> system(qint16 action, int ms = 5000)
    {
        return waitFor([&](const SfsMessage& m) { return m.controller == 0 && m.action == action; }, ms);
    }

    std::optional<Reply> extension(const QString& command, int ms = 5000,
                                   const std::function<bool(const Reply&)>& test = {})
    {
        std::optional<Reply> found;
        // The result of waitFor is not needed: the test function itself stores the parsed reply in
        // found.
        waitFor(
            [&](const SfsMessage& m) {
                // Extension replies have controller 1, the command in "c" and the JSON text in
                // "packet" inside "p".
                if (m.controller != 1 || m.params.getText("c") != command)
                    return false;
                Reply r;
                r.command = command;
                const SfsObject* p = m.params.getObject("p");
                r.raw = p ? p->getText("packet").toUtf8() : QByteArray();
                r.packet = QJsonDocument::fromJson(r.raw).object();
                // A reply that fails the extra test stays in the inbox for a later call.
                if (test && !test(r))
                    return false;
                found = r;
                return true;
            },
            ms);
        return found;
    }

    // Every reply of the command that has arrived by now (after a short pump).
    QList<Reply> drain(const QString& command)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        socket.waitForReadyRead(2);
        pump();
        QList<Reply> out;
        // The index moves on only when nothing was removed, since removeAt shifts the next message
        // into the same place.
        for (qsizetype i = 0; i < inbox.size();) {
            const SfsMessage& m = inbox[i];
            if (m.controller == 1 && m.params.getText("c") == command) {
                Reply r;
                r.command = command;
                const SfsObject* p = m.params.getObject("p");
                r.raw = p ? p->getText("packet").toUtf8() : QByteArray();
                r.packet = QJsonDocument::fromJson(r.raw).object();
                out.append(r);
                inbox.removeAt(i);
            } else {
                ++i;
            }
        }
        return out;
    }

    QString handshake()
    {
        SfsObject p;
        p.putUtfString("api", QStringLiteral("1.8.6"));
        p.putUtfString("cl", QStringLiteral("Test"));
        send(SfsMessage::system(rummy::sfs2x::Action::Handshake, p));
        auto reply = system(rummy::sfs2x::Action::Handshake);
        // No reply within the time leaves the token empty.
        sessionToken = reply ? reply->params.getText("tk") : QString();
        return sessionToken;
    }

    // A refused log-in comes back as a reply too, with an "ec" code in it; nullopt means that no
    // reply came.
    std::optional<SfsMessage> login(const QString& user, const QString& zonePassword,
                                    const QString& zone = QStringLiteral("GameZone"))
    {
        SfsObject p;
        p.putUtfString("zn", zone);
        p.putUtfString("un", user);
        p.putUtfString("pw", rummy::sfs2x::securePassword(sessionToken, zonePassword));
        send(SfsMessage::system(rummy::sfs2x::Action::Login, p));
        return system(rummy::sfs2x::Action::Login);
    }

    void request(const QString& command, const SfsObject& params = {})
    {
        send(SfsMessage::extensionRequest(command, params));
    }

    QTcpSocket socket;
    rummy::sfs2x::FrameReader reader;
    std::optional<rummy::sfs2x::PacketCipher> cipher;
    QList<SfsMessage> inbox;
    // Grows over the whole connection, so a test clears it before the exchange whose flags it
    // wants to see.
    QList<quint8> headers;
    QString sessionToken;
};

}  // namespace housetest
