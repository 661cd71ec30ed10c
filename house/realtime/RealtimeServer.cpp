/*
 * Accepts TCP and WebSocket clients, wraps each in a RealtimeSession and connects them to one
 * Zone. Messages from the zone find their session by id, and a timer feeds the zone the time that
 * passed. Two tables carry the state: sessions by id, and the id each auth token last logged in
 * on. Log-in and finish keep the two in step, so that a token logged in again replaces its older
 * session.
 */
#include "RealtimeServer.h"

#include "house/realtime/RealtimeLog.h"
#include "house/realtime/RealtimeSession.h"
#include "house/zone/Zone.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <utility>

namespace house {

namespace {
const QString kWebSocketPath = QStringLiteral("/BlueBox/websocket");
constexpr int kTickMs = 100;
}  // namespace

namespace {
ZoneConfig zoneConfig(const RealtimeConfig& c)
{
    // The first three values are matched by position, so their order must follow ZoneConfig; the
    // wait is set by name.
    ZoneConfig z{c.timeScale, c.bots, c.seed};
    z.botJoinWaitMs = c.botJoinWaitMs;
    return z;
}
}  // namespace

class RealtimeServer::Impl {
public:
    // Reads owner.config_ at once, so the server must declare impl_ after config_.
    explicit Impl(RealtimeServer& owner)
        : owner(owner),
          zone(zoneConfig(owner.config_), owner.config_.store,
               [this](const ZoneMessage& m) { deliver(m); }),
          ws(QStringLiteral("rummy-house"), QWebSocketServer::NonSecureMode)
    {
        QObject::connect(&tcp, &QTcpServer::newConnection, &owner, [this] { acceptTcp(); });
        QObject::connect(&ws, &QWebSocketServer::newConnection, &owner, [this] { acceptWs(); });
        QObject::connect(&ticker, &QTimer::timeout, &owner, [this] { tick(); });
    }

    // A session that has gone by the time the zone answers is looked up as null, and its message
    // is dropped.
    void deliver(const ZoneMessage& m)
    {
        if (RealtimeSession* s = sessions.value(m.sessionId))
            s->sendExtension(m.command, m.packet);
    }

    void adopt(RealtimeSession* s)
    {
        sessions.insert(s->id(), s);
        QObject::connect(s, &RealtimeSession::loggedInAs, &owner,
                         [this](int id, const QString& token) { onLogin(id, token); });
        QObject::connect(s, &RealtimeSession::finished, &owner, [this](int id) {
            // take() removes the entry first, so a repeated signal finds nothing. The session is
            // still inside its own signal here, hence deleteLater() and not delete.
            if (RealtimeSession* gone = sessions.take(id)) {
                const auto it = sessionOfToken.constFind(gone->authToken());
                // The token may point to a newer session by now. Say 4 and then 7 log in with the
                // same token: the entry holds 7, and 4 finishing must not erase it.
                if (it != sessionOfToken.cend() && *it == id)
                    sessionOfToken.erase(it);
                gone->deleteLater();
            }
            emit owner.sessionsChanged();
        });
        emit owner.sessionsChanged();
    }

    // A user has one live session: a newer log-in (a reconnect) replaces the older one.
    // Found through the last session each token logged in on, not a walk of every session:
    // a crowd logging in would cost the square of its size.
    void onLogin(int id, const QString& token)
    {
        // Ids start at 1, so 0 means the token has no earlier session and the lookup below yields
        // null.
        const int previous = sessionOfToken.value(token, 0);
        // Set before drop(), so that the older session's finish leaves this entry alone.
        sessionOfToken.insert(token, id);
        if (previous == id)
            return;
        // That session may have logged out, or in again with another token, since.
        RealtimeSession* older = sessions.value(previous);
        if (older && older->loggedIn() && older->authToken() == token)
            older->drop();
    }

    void acceptTcp()
    {
        while (QTcpSocket* socket = tcp.nextPendingConnection())
            adopt(new RealtimeSession(++lastId, owner.config_, owner.keys_, zone, socket));
    }

    void acceptWs()
    {
        while (QWebSocket* socket = ws.nextPendingConnection()) {
            if (socket->requestUrl().path() != kWebSocketPath) {
                qCInfo(lcHouseRealtime) << "websocket refused on path" << socket->requestUrl().path();
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
                socket->deleteLater();
                continue;
            }
            // A frame above the limit ends the session; Qt need not buffer one first.
            socket->setMaxAllowedIncomingMessageSize(quint64(owner.config_.maxMessageSize) + 5);
            socket->setMaxAllowedIncomingFrameSize(quint64(owner.config_.maxMessageSize) + 5);
            adopt(new RealtimeSession(++lastId, owner.config_, owner.keys_, zone, socket));
        }
    }

    void tick()
    {
        // Measured time, not kTickMs, moves the zone, so a tick that comes 250 ms after the last
        // one loses nothing.
        const qint64 elapsed = clock.restart();
        zone.advance(elapsed);
    }

    RealtimeServer& owner;
    Zone zone;
    QTcpServer tcp;
    QWebSocketServer ws;
    QTimer ticker;
    QElapsedTimer clock;
    QHash<int, QPointer<RealtimeSession>> sessions;
    QHash<QString, int> sessionOfToken;  // the session each token last logged in on
    int lastId = 0;
};

RealtimeServer::RealtimeServer(RealtimeConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config)), impl_(std::make_unique<Impl>(*this))
{
}

RealtimeServer::~RealtimeServer()
{
    // Closing a socket reports back into the session table, so empty it first.
    const auto sessions = std::exchange(impl_->sessions, {});
    // Done by hand while the zone, config_ and keys_ still exist, since sessions hold references
    // to them.
    for (RealtimeSession* s : sessions)
        delete s;
}

bool RealtimeServer::listen(QString* error)
{
    if (!impl_->tcp.listen(config_.address, config_.tcpPort)) {
        if (error)
            *error = QStringLiteral("tcp port %1: %2").arg(config_.tcpPort).arg(impl_->tcp.errorString());
        return false;
    }
    if (!impl_->ws.listen(config_.address, config_.wsPort)) {
        if (error)
            *error = QStringLiteral("websocket port %1: %2").arg(config_.wsPort).arg(impl_->ws.errorString());
        // Both ports or none: a failed WebSocket bind gives the TCP port back.
        impl_->tcp.close();
        return false;
    }
    // With a manual clock the ticker is not started, and zone time moves only through advance().
    if (!config_.manualClock) {
        impl_->clock.start();
        impl_->ticker.start(kTickMs);
    }
    qCInfo(lcHouseRealtime) << "listening: tcp" << tcpPort() << "websocket" << wsPort();
    return true;
}

// Stops new connections and the clock; sessions already open stay in the table.
void RealtimeServer::close()
{
    impl_->ticker.stop();
    impl_->tcp.close();
    impl_->ws.close();
}

quint16 RealtimeServer::tcpPort() const { return impl_->tcp.serverPort(); }
quint16 RealtimeServer::wsPort() const { return impl_->ws.serverPort(); }
Zone& RealtimeServer::zone() { return impl_->zone; }
void RealtimeServer::advance(qint64 ms) { impl_->zone.advance(ms); }

int RealtimeServer::kick(const QString& authToken, const QString& message)
{
    int count = 0;
    const auto all = impl_->sessions;  // a kicked session leaves the table while we walk it
    for (RealtimeSession* s : all)
        if (s && s->loggedIn() && s->authToken() == authToken) {
            s->kick(message);
            ++count;
        }
    return count;
}

// An empty keepToken spares no session of the user. Walks a copy for the same reason as kick().
int RealtimeServer::kickUser(qint64 userId, const QString& keepToken, const QString& message)
{
    int count = 0;
    const auto all = impl_->sessions;
    for (RealtimeSession* s : all)
        if (s && s->loggedIn() && s->userId() == userId && (keepToken.isEmpty() || s->authToken() != keepToken)) {
            s->kick(message);
            ++count;
        }
    return count;
}

// Counts connections that have not logged in too.
int RealtimeServer::sessionCount() const { return int(impl_->sessions.size()); }

}  // namespace house
