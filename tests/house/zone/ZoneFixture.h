#pragma once
// A zone over a real SQLite store, with an outbox that keeps every message per session.
#include "house/store/Store.h"
#include "house/zone/Zone.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zonetest {

struct Sent {
    QString command;
    QJsonValue packet;  // the Response object (a value, so lookups chain)
    QByteArray raw;
};

class ZoneFixture : public ::testing::Test {
protected:
    // A fresh zone over a fresh database (earlier ones are dropped).
    void startZone(house::ZoneConfig config = {})
    {
        zone.reset();
        store.reset();
        sent.clear();
        ids.clear();
        dirs.push_back(std::make_unique<QTemporaryDir>());
        QTemporaryDir& dir = *dirs.back();
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<house::Store>();
        QString error;
        ASSERT_TRUE(store->open(dir.filePath(QStringLiteral("house.sqlite")), &error)) << error.toStdString();
        zone = std::make_unique<house::Zone>(config, store.get(), [this](const house::ZoneMessage& m) { record(m); });
    }

    void record(const house::ZoneMessage& m)
    {
        sent[m.sessionId].append(Sent{m.command, QJsonDocument::fromJson(m.packet).object(), m.packet});
    }

    // A user with a live auth token, logged in on session `sid`.
    QString player(int sid, const QString& name, qint64 chips = 10000, qint64 cashPaise = 0)
    {
        house::NewUser nu;
        nu.uniqueName = name;
        nu.email = name + QStringLiteral("@example.com");
        nu.passwordHash = QStringLiteral("unused");
        nu.referredBy = QStringLiteral("");
        nu.source = QStringLiteral("android");
        nu.usernameChosen = true;
        auto row = store->users().create(nu, chips);
        EXPECT_TRUE(row.has_value());
        if (cashPaise) {
            house::WalletChange deposit;
            deposit.kind = QStringLiteral("deposit");
            deposit.depositPaise = cashPaise;
            EXPECT_TRUE(store->wallets().apply(row->id, deposit));
        }
        const QString token = store->sessions().issue(row->id);
        EXPECT_TRUE(zone->login(sid, token).ok);
        ids[sid] = row->id;
        return token;
    }

    void request(int sid, const QString& command, const QVariantMap& params = {}) { zone->request(sid, command, params); }

    // The last message of a command that reached the session.
    std::optional<Sent> last(int sid, const QString& command) const
    {
        const auto& list = sent.value(sid);
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if (it->command == command)
                return *it;
        return std::nullopt;
    }

    // Table event names the session received, in order.
    QStringList events(int sid) const
    {
        QStringList names;
        for (const Sent& s : sent.value(sid))
            if (s.command == QLatin1String("GAME_PLAY_EVENT"))
                names.append(s.packet[QLatin1String("eventType")].toString());
        return names;
    }

    std::optional<Sent> lastEvent(int sid, const QString& eventType) const
    {
        const auto& list = sent.value(sid);
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if (it->command == QLatin1String("GAME_PLAY_EVENT") && it->packet[QLatin1String("eventType")] == eventType)
                return *it;
        return std::nullopt;
    }

    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    std::unique_ptr<house::Store> store;
    std::unique_ptr<house::Zone> zone;
    QHash<int, QList<Sent>> sent;
    QHash<int, qint64> ids;
};

}  // namespace zonetest
