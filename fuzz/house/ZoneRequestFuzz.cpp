// Extension requests from arbitrary bytes: the bytes decode (shared codec) to one
// request object {"c": command, "p": params, "s": session 1|2, "t": ms to run after},
// or to {"q": [such objects]}. Params become Qt values exactly as the realtime session
// makes them, and go to a zone with two logged-in players over an in-memory store. The
// store is made once and put back to its first state between inputs (a copy of every
// table), and the zone is made anew: an input costs what it runs, not a new database.
// A table_id of "@" stands for the last table the session was given, so the fuzzer can
// reach the table commands without guessing the random ids. Every packet the zone
// sends must be JSON and must not carry the other player's auth token.
// RUMMY_FUZZ_TRACE=1 prints every message, to follow a reproducer; RUMMY_FUZZ_BUDGET_S sets
// the simulated seconds an input may run (default 600).
#include "house/realtime/RequestParams.h"
#include "house/rules/MeldFinder.h"
#include "house/store/Store.h"
#include "house/zone/Zone.h"
#include "platform/sfs2x/SfsCodec.h"

#include <QCoreApplication>
#include <simdjson.h>
#include <QSqlQuery>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace house;
using rummy::sfs2x::SfsArray;
using rummy::sfs2x::SfsObject;
using rummy::sfs2x::SfsType;

namespace {


struct House {
    Store store;
    std::unique_ptr<Zone> zone;
    QString tokens[3];
    QString lastTable[3];
    static qint64 budget()
    {
        static const qint64 seconds = qEnvironmentVariableIntValue("RUMMY_FUZZ_BUDGET_S");
        return (seconds > 0 ? seconds : 600) * 1000;
    }
    qint64 budgetMs = budget();  // simulated time per input

    QStringList tableNames;

    bool open()
    {
        if (!store.open(QStringLiteral(":memory:")))
            return false;
        for (int sid = 1; sid <= 2; ++sid) {
            NewUser nu;
            nu.uniqueName = sid == 1 ? QStringLiteral("alice") : QStringLiteral("bob");
            nu.email = nu.uniqueName + QStringLiteral("@example.com");
            nu.passwordHash = QStringLiteral("unused");
            nu.referredBy = QStringLiteral("");
            nu.source = QStringLiteral("android");
            nu.usernameChosen = true;
            const auto row = store.users().create(nu, 10000);
            if (!row)
                return false;
            WalletChange deposit;
            deposit.kind = QStringLiteral("deposit");
            deposit.depositPaise = 100000;
            store.wallets().apply(row->id, deposit);
            tokens[sid] = store.sessions().issue(row->id);
        }
        // A first zone makes its own tables, so that the copy below holds them too.
        makeZone();
        zone.reset();
        QSqlQuery q(store.database().connection());
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
            return false;
        while (q.next())
            tableNames << q.value(0).toString();
        for (const QString& name : tableNames)
            if (!q.exec(QStringLiteral("CREATE TEMP TABLE \"first_%1\" AS SELECT * FROM main.\"%1\"").arg(name)))
                return false;
        return true;
    }

    void makeZone()
    {
        ZoneConfig config;
        config.seed = 7;
        config.botJoinWaitMs = 1000;
        config.botDelayMs = 200;
        config.botJitterMs = 100;
        config.gameWaitingTime = 2;
        zone = std::make_unique<Zone>(config, &store, [this](const ZoneMessage& m) { check(m); });
    }

    // Back to the state open() made: no table, every store table as it was (when the
    // last input changed any), both sessions logged in.
    bool reset()
    {
        if (!zone)
            makeZone();
        zone->dropTables();
        QSqlQuery q(store.database().connection());
        if (changes() != changesAfterRestore) {
            for (const QString& name : tableNames)
                if (!q.exec(QStringLiteral("DELETE FROM main.\"%1\"").arg(name)) ||
                    !q.exec(QStringLiteral("INSERT INTO main.\"%1\" SELECT * FROM \"first_%1\"").arg(name)))
                    return false;
            changesAfterRestore = changes();
        }
        lastTable[1].clear();
        lastTable[2].clear();
        MeldFinder::forgetKept();
        budgetMs = budget();
        for (int sid = 1; sid <= 2; ++sid)
            if (zone->authTokenOf(sid).isEmpty() && !zone->login(sid, tokens[sid]).ok)
                return false;
        return true;
    }

    qint64 changes()
    {
        QSqlQuery q(store.database().connection());
        return q.exec(QStringLiteral("SELECT total_changes()")) && q.next() ? q.value(0).toLongLong() : -1;
    }

    qint64 changesAfterRestore = -2;

    void check(const ZoneMessage& m)
    {
        static const bool trace = qEnvironmentVariableIsSet("RUMMY_FUZZ_TRACE");
        if (trace)
            std::fprintf(stderr, "-> %d %s %.160s\n", m.sessionId, qPrintable(m.command), m.packet.constData());
        // Every packet is validated by a fast parser; the few whose data the harness reads
        // are parsed again for it.
        static simdjson::dom::parser parser;
        const simdjson::padded_string padded(m.packet.constData(), size_t(m.packet.size()));
        const auto parsed = parser.parse(padded);
        if (parsed.error() || !parsed.value_unsafe().is_object()) {
            std::fprintf(stderr, "%s packet is not a JSON object: %s\n", qPrintable(m.command), m.packet.constData());
            std::abort();
        }
        if (m.sessionId == 1 || m.sessionId == 2) {
            const QString& other = tokens[3 - m.sessionId];
            if (!other.isEmpty() && m.packet.contains(other.toUtf8())) {
                std::fprintf(stderr, "%s packet carries the other player's token\n", qPrintable(m.command));
                std::abort();
            }
            const bool join = m.command == QLatin1String("JOIN_TABLE") || m.command == QLatin1String("JOIN_PRIVATE_TABLE");
            const bool create = m.command == QLatin1String("CREATE_PRIVATE_TABLE");
            if (!join && !create)
                return;
            const QJsonObject doc = QJsonDocument::fromJson(m.packet).object();
            if (doc.value(QLatin1String("status")) != QLatin1String("valid"))
                return;
            const QJsonValue data = doc.value(QLatin1String("data"));
            lastTable[m.sessionId] = join ? data.toString() : data[QLatin1String("privateTableId")].toString();
        }
    }

    void run(const SfsObject& request)
    {
        const qint64 session = request.getInteger("s", 1);
        const int sid = session == 2 ? 2 : 1;
        QVariantMap params;
        if (const SfsObject* p = request.getObject("p"))
            params = house::requestParams(*p);
        if (params.value(QStringLiteral("table_id")) == QLatin1String("@"))
            params.insert(QStringLiteral("table_id"), lastTable[sid]);
        const QString command = request.getText("c");
        if (command == QLatin1String("LOGOUT"))
            zone->sessionEnded(sid);
        else if (command == QLatin1String("LOGIN"))
            zone->login(sid, tokens[sid]);
        else
            zone->request(sid, command, params);
        qint64 ms = std::clamp<qint64>(request.getInteger("t", 0), 0, 120000);
        ms = std::min(ms, budgetMs);
        budgetMs -= ms;
        for (; ms > 0; ms -= 250)
            zone->advance(std::min<qint64>(ms, 250));
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto decoded = rummy::sfs2x::SfsCodec::decodeObject(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded.ok())
        return 0;
    // Kept to the end of the process and never destroyed: Qt's own statics go first.
    static House& house = *new House;
    // Every input leaves the house as it found it (the reset at its end).
    static const bool opened = house.open() && house.reset();
    if (!opened) {
        std::fprintf(stderr, "the in-memory house did not open\n");
        std::abort();
    }
    if (const SfsArray* queue = decoded->getArray("q")) {
        int n = 0;
        for (const auto& item : queue->items())
            if (const SfsObject* request = item.object(); request && ++n <= 32)
                house.run(*request);
    } else {
        house.run(*decoded);
    }
    // Put back now rather than at the next input: what this input made is freed within
    // it, so the leak check does not run every input that sat down a second time.
    if (!house.reset()) {
        std::fprintf(stderr, "the in-memory house did not reset\n");
        std::abort();
    }
    return 0;
}
