#pragma once
// A loopback relay between the client and the house's realtime port, so a
// test can treat the connection as a bad network would:
//  - cut() closes every relayed pair (new connections are relayed again);
//    cutAfterFrames(n) does it once n more whole frames reached the client;
//  - setDown(true) stops listening, as an unreachable server, until setDown(false);
//  - a shaping mode: bytes sent one per segment, coalesced into bursts, or each
//    chunk held back by a fixed delay, as a slow mobile network.
// Frames are counted from their header byte and 2- or 4-byte length, which stay
// readable when the body is encrypted.
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace rummy::test {

class TcpRelay : public QObject
{
public:
    enum class Shape { Pass, OneByte, Coalesce, Delay };

    explicit TcpRelay(quint16 target) : m_target(target)
    {
        listen(0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* in = m_server.nextPendingConnection())
                relay(in);
        });
    }
    quint16 port() const { return m_port; }
    int connections() const { return m_connections; }
    qint64 framesToClient() const { return m_frames; }
    void setTarget(quint16 target) { m_target = target; }
    void setShape(Shape shape, int delayMs = 300)
    {
        m_shape = shape;
        m_delayMs = delayMs;
    }
    // Called with each cut, after the pairs are closed.
    std::function<void()> onCut;

    void cut()
    {
        closeAll();
        if (onCut)
            onCut();
    }
    void cutAfterFrames(qint64 n) { m_cutAt = m_frames + n; }
    bool cutPending() const { return m_cutAt >= 0 || m_deferredCut; }

    void setDown(bool down)
    {
        if (down) {
            m_server.close();
            closeAll();
        } else if (!m_server.isListening()) {
            listen(m_port);
        }
    }

private:
    struct Pair
    {
        QPointer<QTcpSocket> in, out;
        QByteArray toClient; // coalesced bytes not yet sent
        QByteArray frameBuffer; // bytes of the frame being counted
    };

    void closeAll()
    {
        m_cutAt = -1;
        m_deferredCut = false;
        for (auto& p : m_pairs) {
            if (p->in) p->in->abort();
            if (p->out) p->out->abort();
        }
        m_pairs.clear();
    }

    void listen(quint16 port)
    {
        m_server.listen(QHostAddress::LocalHost, port);
        m_port = m_server.serverPort();
    }

    void relay(QTcpSocket* in)
    {
        ++m_connections;
        auto* out = new QTcpSocket(in);
        auto pair = std::make_shared<Pair>();
        pair->in = in;
        pair->out = out;
        in->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        out->connectToHost(QHostAddress::LocalHost, m_target);
        connect(out, &QTcpSocket::connected, in, [this, out, in] {
            out->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            send(out, in->readAll());
        });
        connect(in, &QTcpSocket::readyRead, out, [this, in, out] {
            if (out->state() == QAbstractSocket::ConnectedState)
                send(out, in->readAll());
        });
        connect(out, &QTcpSocket::readyRead, in, [this, pair] { toClient(pair); });
        connect(in, &QTcpSocket::disconnected, out, [out] { out->disconnectFromHost(); });
        connect(out, &QTcpSocket::disconnected, in, [in] { in->disconnectFromHost(); });
        m_pairs.push_back(pair);
    }

    void toClient(const std::shared_ptr<Pair>& pair)
    {
        if (!pair->out || !pair->in)
            return;
        const QByteArray bytes = pair->out->readAll();
        // Frame by frame, so a cut can land exactly after one.
        for (const QByteArray& piece : splitAtFrames(*pair, bytes)) {
            send(pair->in, piece, pair);
            if (m_cutAt >= 0 && m_frames >= m_cutAt) {
                flushSoon(pair, 0);
                // Once the frame is out; a cut made meanwhile stands for this one.
                m_deferredCut = true;
                QTimer::singleShot(m_shape == Shape::Delay ? m_delayMs + 5 : 5, this, [this] {
                    if (m_deferredCut)
                        cut();
                });
                m_cutAt = -1;
                return;
            }
        }
    }

    // The bytes cut after every whole frame; counts the frames.
    QList<QByteArray> splitAtFrames(Pair& pair, const QByteArray& bytes)
    {
        QList<QByteArray> pieces;
        QByteArray piece;
        for (char c : bytes) {
            pair.frameBuffer.append(c);
            piece.append(c);
            const QByteArray& f = pair.frameBuffer;
            const int lengthSize = (uchar(f[0]) & 0x08) ? 4 : 2;
            if (f.size() < 1 + lengthSize)
                continue;
            qint64 length = 0;
            for (int i = 1; i <= lengthSize; ++i)
                length = (length << 8) | uchar(f[i]);
            if (f.size() == 1 + lengthSize + length) {
                ++m_frames;
                pair.frameBuffer.clear();
                pieces << piece;
                piece.clear();
            }
        }
        if (!piece.isEmpty())
            pieces << piece;
        return pieces;
    }

    // `pair` is given for bytes towards the client, the ones a coalescing link holds back.
    void send(QTcpSocket* to, const QByteArray& bytes, const std::shared_ptr<Pair>& pair = {})
    {
        if (bytes.isEmpty())
            return;
        switch (m_shape) {
        case Shape::Pass:
            to->write(bytes);
            break;
        case Shape::OneByte:
            for (char c : bytes) {
                to->write(&c, 1);
                to->flush();
            }
            break;
        case Shape::Coalesce:
            if (!pair) {
                to->write(bytes);
                break;
            }
            pair->toClient += bytes;
            flushSoon(pair, 60);
            break;
        case Shape::Delay: {
            QPointer<QTcpSocket> guarded = to;
            QTimer::singleShot(m_delayMs, this, [guarded, bytes] {
                if (guarded)
                    guarded->write(bytes);
            });
            break;
        }
        }
    }

    // Coalesced bytes go out together a little later, several frames in one burst.
    void flushSoon(const std::shared_ptr<Pair>& pair, int ms)
    {
        QTimer::singleShot(ms, this, [pair] {
            if (pair->in && !pair->toClient.isEmpty())
                pair->in->write(std::exchange(pair->toClient, {}));
        });
    }

    QTcpServer m_server;
    quint16 m_target;
    quint16 m_port = 0;
    int m_connections = 0;
    qint64 m_frames = 0;
    qint64 m_cutAt = -1;
    bool m_deferredCut = false;
    Shape m_shape = Shape::Pass;
    int m_delayMs = 300;
    std::vector<std::shared_ptr<Pair>> m_pairs;
};

} // namespace rummy::test
