#pragma once
// A loopback relay between the client and the house's realtime port, so a
// test can cut the connection at any moment as a network would: cut() closes
// every relayed pair; new connections are relayed again.
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace rummy::test {

class TcpRelay : public QObject
{
public:
    explicit TcpRelay(quint16 target) : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* in = m_server.nextPendingConnection())
                relay(in);
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }

    void cut()
    {
        for (auto& [in, out] : m_pairs) {
            if (in) in->abort();
            if (out) out->abort();
        }
        m_pairs.clear();
    }

private:
    void relay(QTcpSocket* in)
    {
        ++m_connections;
        auto* out = new QTcpSocket(in);
        out->connectToHost(QHostAddress::LocalHost, m_target);
        connect(in, &QTcpSocket::readyRead, out, [in, out] {
            if (out->state() == QAbstractSocket::ConnectedState) out->write(in->readAll());
        });
        connect(out, &QTcpSocket::connected, in, [in, out] { out->write(in->readAll()); });
        connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
        connect(in, &QTcpSocket::disconnected, out, [out] { out->disconnectFromHost(); });
        connect(out, &QTcpSocket::disconnected, in, [in] { in->disconnectFromHost(); });
        m_pairs.push_back({in, out});
    }

    QTcpServer m_server;
    quint16 m_target;
    int m_connections = 0;
    std::vector<std::pair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> m_pairs;
};

} // namespace rummy::test
