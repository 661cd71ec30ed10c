#include "Zone.h"

namespace house {

class Zone::Impl {
public:
    ZoneConfig config;
    Store* store = nullptr;
    Outbox outbox;
};

Zone::Zone(ZoneConfig config, Store* store, Outbox outbox) : impl_(std::make_unique<Impl>())
{
    impl_->config = config;
    impl_->store = store;
    impl_->outbox = std::move(outbox);
}

Zone::~Zone() = default;

LoginOutcome Zone::login(int, const QString&) { return {}; }
void Zone::sessionEnded(int) {}
void Zone::request(int, const QString&, const QVariantMap&) {}
void Zone::advance(qint64) {}
QString Zone::authTokenOf(int) const { return {}; }
int Zone::tableCount() const { return 0; }

}  // namespace house
