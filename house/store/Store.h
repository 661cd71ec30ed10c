#pragma once
// The house database and its tables, one object shared by the web and realtime sides
// (same thread, same connection).
//
//   house::Store store;
//   if (!store.open(dataDir + "/house.sqlite", &error)) ...
//   auto user = store.sessions().userForToken(token);      // realtime log-in
//   store.wallets().apply(user->id, change, &why);          // chips, cash in paise
//   store.history().record(row);                            // a finished game
//   store.database().exec("CREATE TABLE IF NOT EXISTS ...") // a folder's own tables
#include "house/store/Database.h"
#include "house/store/GameHistory.h"
#include "house/store/KycRecords.h"
#include "house/store/Notifications.h"
#include "house/store/Otps.h"
#include "house/store/Sessions.h"
#include "house/store/StoreClock.h"
#include "house/store/Tournaments.h"
#include "house/store/Users.h"
#include "house/store/Wallets.h"

namespace house {

class Store {
public:
    explicit Store(StoreClock clock = systemStoreClock());
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool open(const QString& path, QString* error = nullptr);
    Database& database() { return db_; }
    qint64 now() const { return clock_(); }
    void setClock(StoreClock clock) { clock_ = std::move(clock); }

    Users& users() { return users_; }
    Sessions& sessions() { return sessions_; }
    Otps& otps() { return otps_; }
    Wallets& wallets() { return wallets_; }
    KycRecords& kyc() { return kyc_; }
    Notifications& notifications() { return notifications_; }
    GameHistory& history() { return history_; }
    Tournaments& tournaments() { return tournaments_; }

    // Keeps what a player sent to support (contact, report, inquiry) as JSON text.
    bool addSupportMessage(qint64 userId, const QString& kind, const QString& body);

    // Small named values the house keeps across starts (prices, switches).
    QString setting(const QString& key, const QString& fallback = {}) const;
    bool setSetting(const QString& key, const QString& value);

private:
    StoreClock clock_;
    Database db_;
    Users users_;
    Sessions sessions_;
    Otps otps_;
    Wallets wallets_;
    KycRecords kyc_;
    Notifications notifications_;
    GameHistory history_;
    Tournaments tournaments_;
};

}  // namespace house
