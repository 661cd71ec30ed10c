#pragma once
// An in-test realtime server on a loopback port the OS picks, speaking the real
// frames. It answers the handshake and the log-in by itself (scriptable), and
// records every message it receives; tests push replies and cut links by hand.
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/SfsMessage.h"

#include <QList>
#include <QObject>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>

class QTcpSocket;

namespace rummy::sfs2x::test {

class KeyEndpoint;

class ScriptedPeer : public QObject {
    Q_OBJECT
public:
    struct Received {
        int connection;
        SfsMessage message;
        bool encrypted;
    };

    explicit ScriptedPeer(QObject* parent = nullptr);
    ~ScriptedPeer() override;

    quint16 port() const { return server_.serverPort(); }

    // Behaviour (defaults: answer everything, compression above 1024 bytes).
    QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    qint32 compressionThreshold = 1024;
    qint32 maxMessageSize = 1 << 20;
    bool answerHandshake = true;
    bool refuseHandshake = false;  // reply with an error code instead
    QString zonePassword;          // log-in pw is checked against md5(tk + this)
    qint16 reconnectSeconds = 0;
    // Custom log-in data ("p" of the reply) for a user name; nullopt: no "p".
    std::function<std::optional<SfsObject>(const QString& user)> loginData;
    // Called for every extension request; may call reply().
    std::function<void(int connection, const QString& cmd, const SfsObject& params)> onExtension;
    KeyEndpoint* keys = nullptr;  // encrypt sessions whose token it issued a key for

    // What arrived, in order, over every connection.
    QList<Received> received;
    QList<Received> extensionRequests(const QString& cmd = {}) const;
    int connections() const { return int(links_.size()); }
    int openConnections() const;
    int latest() const { return int(links_.size()) - 1; }

    void send(int connection, const SfsMessage& message, bool bigSized = false);
    void reply(int connection, const QString& cmd, const SfsObject& params);
    void sendRaw(int connection, const QByteArray& bytes);
    // ClientDisconnection with the reason index, then close.
    void kick(int connection, int dr = 1);
    void close(int connection);
    void stopListening() { server_.close(); }

    // Runs the Qt event loop until pred() holds or the limit passes.
    static bool waitFor(const std::function<bool()>& pred, int ms = 5000);

private:
    struct Link {
        QTcpSocket* socket = nullptr;
        FrameReader reader;
        QString token;
        std::unique_ptr<PacketCipher> cipher;
    };

    void accept();
    void read(int connection);
    void handle(int connection, const SfsMessage& message);
    Link& link(int connection) { return *links_.at(size_t(connection)); }

    QTcpServer server_;
    std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace rummy::sfs2x::test
