// Players at bot-filled 6-seat Points tables never move: bots play, timeouts drop the
// players, new games start. Every move writes its table's state in the move's
// transaction; the zone counts the writes and their time. Then the zone is dropped
// without a word (as a killed house) and a new one starts on the same database: the time
// until every kept table is back, and until the first table answers a player.
#include "house/store/Store.h"
#include "house/zone/Zone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int players = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    const int seconds = argc > 2 ? std::max(10, atoi(argv[2])) : 120;
    QTemporaryDir dir;
    house::Store store;
    QString error;
    if (!store.open(dir.filePath(QStringLiteral("house.sqlite")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    house::ZoneConfig config;
    config.seed = 7;
    config.botJoinWaitMs = 1000;
    config.botDelayMs = 300;
    config.botJitterMs = 300;
    QList<QByteArray> answers;
    QHash<int, QString> tableOf;  // session -> the table its join named
    auto outbox = [&](const house::ZoneMessage& m) {
        if (m.command == QLatin1String("GAME_PLAY_EVENT")) answers.append(m.packet);
        if (m.command == QLatin1String("JOIN_TABLE"))
            tableOf.insert(m.sessionId, QJsonDocument::fromJson(m.packet).object().value(QStringLiteral("data")).toString());
    };
    auto zone = std::make_unique<house::Zone>(config, &store, outbox);
    QStringList tokens;
    for (int i = 0; i < players; ++i) {
        house::NewUser nu;
        nu.uniqueName = QStringLiteral("player%1").arg(i);
        nu.email = nu.uniqueName + QStringLiteral("@example.com");
        nu.passwordHash = QStringLiteral("unused");
        nu.referredBy = QStringLiteral("");
        nu.source = QStringLiteral("android");
        nu.usernameChosen = true;
        const auto row = store.users().create(nu, 100000);
        tokens << store.sessions().issue(row->id);
        zone->login(i + 1, tokens.last());
        zone->request(i + 1, QStringLiteral("JOIN_TABLE"), {{QStringLiteral("game_id"), QStringLiteral("pts-p-6-1")}});
    }
    for (int i = 0; i < players; ++i)
        zone->request(i + 1, QStringLiteral("GAME_PLAY_EVENT"),
                      {{QStringLiteral("table_id"), tableOf.value(i + 1)},
                       {QStringLiteral("table_event_type"), QStringLiteral("PLAYER_TAKE_SEAT")}});
    QElapsedTimer clock;
    clock.start();
    for (qint64 t = 0; t < qint64(seconds) * 1000; t += 100) zone->advance(100);
    const double played = clock.nsecsElapsed() / 1e6;
    const house::Zone::KeepStats kept = zone->keepStats();
    std::printf("kept tables: %d writes in %d s of play at %d tables: %.1f us a write with its commit (state %.1f KB), %.2f%% of the %.0f ms the zone ran\n",
                kept.writes, seconds, zone->tableCount(), kept.writes ? kept.nanos / 1e3 / kept.writes : 0.0,
                kept.writes ? kept.bytes / 1024.0 / kept.writes : 0.0, 100.0 * kept.nanos / 1e6 / played, played);

    // Dropped as a killed house, then started again on the same database.
    const int before = zone->tableCount();
    zone.reset();
    answers.clear();
    clock.restart();
    zone = std::make_unique<house::Zone>(config, &store, outbox);
    const double resumed = clock.nsecsElapsed() / 1e6;
    zone->login(1, tokens.first());
    zone->request(1, QStringLiteral("GAME_PLAY_EVENT"),
                  {{QStringLiteral("table_id"), tableOf.value(1)}, {QStringLiteral("table_event_type"), QStringLiteral("PLAYER_TAKE_SEAT")}});
    const double answered = clock.nsecsElapsed() / 1e6;
    std::printf("restart: %d of %d running tables back in %.1f ms; a player's table answered %.1f ms after the start (%s)\n",
                zone->tableCount(), before, resumed, answered, answers.isEmpty() ? "no answer" : "answered");
    return 0;
}
