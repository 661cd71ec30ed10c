#include "RealtimeServer.h"

#include "house/zone/Zone.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace house {

class RealtimeServer::Impl {
public:
    explicit Impl(RealtimeServer& owner)
        : zone(ZoneConfig{owner.config_.timeScale, owner.config_.bots, owner.config_.seed},
               owner.config_.store, [](const ZoneMessage&) {}),
          ws(QStringLiteral("rummy-house"), QWebSocketServer::NonSecureMode)
    {
    }
    Zone zone;
    QTcpServer tcp;
    QWebSocketServer ws;
};

RealtimeServer::RealtimeServer(RealtimeConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config)), impl_(std::make_unique<Impl>(*this))
{
}

RealtimeServer::~RealtimeServer() = default;

bool RealtimeServer::listen(QString* error)
{
    if (!impl_->tcp.listen(config_.address, config_.tcpPort)) {
        if (error)
            *error = impl_->tcp.errorString();
        return false;
    }
    if (!impl_->ws.listen(config_.address, config_.wsPort)) {
        if (error)
            *error = impl_->ws.errorString();
        impl_->tcp.close();
        return false;
    }
    return true;
}

void RealtimeServer::close()
{
    impl_->tcp.close();
    impl_->ws.close();
}

quint16 RealtimeServer::tcpPort() const { return impl_->tcp.serverPort(); }
quint16 RealtimeServer::wsPort() const { return impl_->ws.serverPort(); }
Zone& RealtimeServer::zone() { return impl_->zone; }
void RealtimeServer::advance(qint64 ms) { impl_->zone.advance(ms); }
int RealtimeServer::kick(const QString&, const QString&) { return 0; }
int RealtimeServer::sessionCount() const { return 0; }

}  // namespace house
