/*
 * Gives a test its own store and realtime server in a temporary directory. startHouse opens the
 * store, fills in the settings, lets a subclass change them and then starts listening. makeUser
 * writes an account straight into that store and returns its session token, so it needs startHouse
 * to have run.
 */
#pragma once
// A real house realtime server on loopback (ports chosen by the OS) over a fresh
// SQLite database, with users that hold real auth tokens.
#include "house/realtime/RealtimeServer.h"
#include "house/store/Store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace housetest {

struct TestUser {
    qint64 id = 0;
    QString token;
    QString name;
};

class HouseFixture : public ::testing::Test {
protected:
    void startHouse(bool bots = false, double timeScale = 1.0, quint64 seed = 7)
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<house::Store>();
        QString error;
        ASSERT_TRUE(store->open(dir.filePath(QStringLiteral("house.sqlite")), &error)) << error.toStdString();
        house::RealtimeConfig config;
        config.tcpPort = 0;
        config.wsPort = 0;
        config.zonePassword = QStringLiteral("482913");
        config.bots = bots;
        config.timeScale = timeScale;
        config.seed = seed;
        config.manualClock = true;
        config.compressionThreshold = 1024;
        config.store = store.get();
        // Runs after all defaults are set and before the server gets the settings, so an override
        // has the last word.
        tune(config);
        server = std::make_unique<house::RealtimeServer>(config);
        ASSERT_TRUE(server->listen(&error)) << error.toStdString();
    }

    virtual void tune(house::RealtimeConfig&) {}

    TestUser makeUser(const QString& name, qint64 chips = 10000, qint64 cashPaise = 0)
    {
        house::NewUser nu;
        nu.uniqueName = name;
        // The number comes from the name: the hash is cut to eight digits and padded with zeros,
        // so a remainder of 4217 gives 9800004217.
        nu.mobileNumber = QStringLiteral("98%1").arg(qHash(name) % 100000000, 8, 10, QLatin1Char('0'));
        nu.usernameChosen = true;
        nu.email = name + QStringLiteral("@example.com");
        nu.passwordHash = QStringLiteral("unused");
        nu.referredBy = QStringLiteral("");
        nu.source = QStringLiteral("android");
        auto row = store->users().create(nu, chips);
        EXPECT_TRUE(row.has_value());
        // EXPECT_TRUE lets the function go on, so a failed create has to return here before row is
        // read.
        if (!row)
            return {};
        if (cashPaise) {
            house::WalletChange deposit;
            deposit.kind = QStringLiteral("deposit");
            deposit.depositPaise = cashPaise;
            EXPECT_TRUE(store->wallets().apply(row->id, deposit));
        }
        return TestUser{row->id, store->sessions().issue(row->id), name};
    }

    // Members are destroyed from the last to the first: the server goes before the store it points
    // to, and the store before the directory with its database.
    QTemporaryDir dir;
    std::unique_ptr<house::Store> store;
    std::unique_ptr<house::RealtimeServer> server;
};

}  // namespace housetest
