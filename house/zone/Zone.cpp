/*
 * Runs the tables: it ties client sessions to auth tokens, answers the commands they send, opens
 * and clears tables, and is the host through which tables reach players and the store. Commands
 * and clock ticks go through move(), which does the work and then writes the changed running
 * tables in the same store transaction, so that bookings and table states match after a restart.
 * Packets leave through the outbox, addressed by session id. login() has to come first, as a
 * request from a session without a token is ignored.
 */
#include "Zone.h"

#include "house/zone/Envelope.h"
#include "house/zone/GameCatalog.h"
#include "house/zone/SnapshotWriter.h"
#include "house/zone/Table.h"
#include "house/zone/ZoneLog.h"
#include "house/zone/ZoneStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <map>

namespace house {

namespace {

// The names that commands travel under in both directions: handle() matches requests against them,
// and replies and pushes are sent under them. Changing a text changes what clients have to send
// and listen for.
const QString kGames = QStringLiteral("GAMES"), kConfig = QStringLiteral("CONFIG"),
              kCoinsValue = QStringLiteral("COINS_VALUE"), kUserInfo = QStringLiteral("USER_INFORMATION"),
              kUpdateChips = QStringLiteral("UPDATE_CHIPS"), kUpdateCoins = QStringLiteral("UPDATE_COINS"),
              kPinging = QStringLiteral("CLIENT_PINGING"), kOnGoing = QStringLiteral("ON_GOING_GAME_LIST"),
              kLastRound = QStringLiteral("LAST_ROUND_RESULT"), kScoreBoard = QStringLiteral("SCORE_BOARD"),
              kTournaments = QStringLiteral("TOURNAMENT_LIST"), kTournamentData = QStringLiteral("TOURNAMENT_DATA"),
              kRegistered = QStringLiteral("REGISTERED_PLAYERS"),
              kJoinedCount = QStringLiteral("TOURNAMENT_JOINED_PLAYERS_COUNT"), kLivePlayers = QStringLiteral("LIVE_PLAYERS"),
              kJoin = QStringLiteral("JOIN_TABLE"), kCreatePrivate = QStringLiteral("CREATE_PRIVATE_TABLE"),
              kJoinPrivate = QStringLiteral("JOIN_PRIVATE_TABLE"), kGamePlay = QStringLiteral("GAME_PLAY_EVENT"),
              kSplit = QStringLiteral("SPLIT"), kRejoin = QStringLiteral("REJOIN_GAME");

const char* const kBotNames[] = {"Aarav", "Diya",   "Kabir", "Meera", "Rohan", "Isha",  "Vikram", "Anaya",
                                 "Arjun", "Saanvi", "Dev",   "Tara",  "Nikhil", "Priya", "Kiran", "Zoya"};

// An absent key comes out as an empty string, so callers need no separate test for a missing
// parameter.
QString text(const QVariantMap& params, const char* key) { return params.value(QLatin1String(key)).toString(); }

}  // namespace

// Holds the state behind Zone and is itself the host of its tables. Each table keeps a reference
// to it, so it must outlive them and stay at one address; it does, as it owns them and lives
// behind a pointer.
class Zone::Impl : public TableHost {
public:
    Impl(ZoneConfig c, Store* store, Outbox out) : config(std::move(c)), zstore(store), outbox(std::move(out))
    {
        // Called from the body, when the catalog and the table map already exist: restoring a
        // table needs the catalog and is handed this object as its host.
        resumeTables();
    }

    // ---- running tables across a restart ----

    // Every running table kept in the database comes back as it stood; one whose state
    // cannot be read back is refunded, as is any other game cut short.
    void resumeTables()
    {
        if (!zstore.ready())
            return;
        QElapsedTimer clock;
        clock.start();
        QSet<QString> resumed;
        for (const KeptTable& kept : zstore.keptTables()) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(kept.state, &error);
            // Stays null for broken JSON, for a value that is no object and for a table id that is
            // already taken. The check below handles that like a state that fails to restore.
            std::unique_ptr<Table> t;
            if (error.error == QJsonParseError::NoError && doc.isObject() && !tables.count(kept.tableId))
                t = Table::restore(doc.object(), catalog, *this);
            // The state carries its own table id and game key. They have to agree with the entry
            // it was kept under, because later bookings and refunds go by that key.
            if (!t || t->id() != kept.tableId || t->gameKey() != kept.gameKey) {
                qCWarning(lcHouseZone) << "a running table could not be read back; its game is refunded";
                zstore.forgetTable(kept.tableId);
                continue;
            }
            resumed.insert(kept.gameKey);
            // Noted as already written, so the next move does not write the same state back. The
            // entry in awaiting lets login() give the seats to their players as they return.
            savedChanges.insert(kept.tableId, t->changes());
            awaiting.insert(kept.tableId);
            tables.emplace(kept.tableId, std::move(t));
        }
        // Has to come after the loop: a game whose key is not in the set counts as cut short, and
        // its entries would be refunded while its table plays on.
        zstore.refundUnfinishedGames(resumed);
        if (!resumed.isEmpty())
            qCInfo(lcHouseZone) << "resumed" << resumed.size() << "running tables in" << clock.elapsed() << "ms";
    }

    // Writes each running table that changed (in the caller's transaction, with what its
    // move booked) and forgets the ones no longer running.
    void keepRunningTables()
    {
        for (auto& [id, t] : tables) {
            if (t->phase() == Table::Phase::Running) {
                // A new table starts at 0 changes, so the -1 for a table not written yet makes its
                // first running state count as a change.
                if (savedChanges.value(id, -1) == t->changes())
                    continue;
                const QByteArray state = QJsonDocument(t->saveState()).toJson(QJsonDocument::Compact);
                // The count is noted only when the store took the state, so a failed write is
                // tried again at the next move. The statistics below count the attempt either way.
                if (zstore.keepTable(id, t->gameKey(), state))
                    savedChanges.insert(id, t->changes());
                ++keepStats.writes;
                keepStats.bytes += state.size();
            } else if (savedChanges.remove(id)) {
                // remove() is true only for a table that was kept, so a finished game is forgotten
                // once and not again at each move.
                zstore.forgetTable(id);
            }
        }
        // Tables erased from the map were not visited above, and their saved states are dropped
        // here. erase() returns the next position, as the current iterator ends with its entry.
        for (auto it = savedChanges.begin(); it != savedChanges.end();) {
            if (tables.count(it.key())) {
                ++it;
                continue;
            }
            zstore.forgetTable(it.key());
            it = savedChanges.erase(it);
        }
    }

    // One move: its bookings and the tables' new state in one transaction.
    void move(const std::function<void()>& work)
    {
        QElapsedTimer clock;
        int writes = 0;
        zstore.inTransaction([&] {
            // The work comes first, so that the states written after it already contain what it
            // changed.
            work();
            writes = keepStats.writes;
            // Started after the work and read once inTransaction() has returned, so the time
            // covers writing and committing the states but not the move itself.
            clock.start();
            keepRunningTables();
            // Turns the running total into this move's share: with 12 writes before and 14 after,
            // writes ends as 2. At 0 the elapsed time is not added.
            writes = keepStats.writes - writes;
        });
        // What keeping cost this move: the states written and the commit they made.
        if (writes > 0)
            keepStats.nanos += clock.nsecsElapsed();
    }

    // ---- TableHost ----
    void deliver(const QString& token, const QString& command, const QByteArray& packet) override
    {
        // 0 means that the token has no live session, and the packet is dropped. Real session ids
        // must therefore not be 0.
        const int sid = sessionOf.value(token, 0);
        if (sid)
            outbox(ZoneMessage{sid, command, packet});
    }
    std::optional<ZoneUser> user(const QString& token) override { return zstore.userForToken(token); }
    qint64 heldElsewhere(const QString& token, const QString& tableId, bool cash) const override
    {
        // Only tables that play for the same kind of balance count, so chips at stake do not
        // reduce the cash a player can use. An empty table id matches no table and the sum covers
        // them all, which join() uses before a new table exists.
        qint64 held = 0;
        for (const auto& [id, t] : tables)
            if (id != tableId && t->rules().isCash() == cash)
                held += t->heldFrom(token);
        return held;
    }
    std::optional<ZoneUser> keptUser(qint64 userId, const QString& standIn) override
    {
        return zstore.userById(userId, standIn);
    }
    ZoneUser newBot() override
    {
        ZoneUser bot;
        bot.bot = true;
        // The running count picks the name: bots 0 to 15 get the plain ones, and bot 16 becomes
        // "Aarav2", since 16 % 16 is 0 and 16 / 16 + 1 is 2. The count also goes into the token,
        // which keeps tokens apart even if the random part repeats.
        const int n = botCount++;
        bot.record.unique_name = QString::fromLatin1(kBotNames[n % std::size(kBotNames)]);
        if (n >= int(std::size(kBotNames)))
            bot.record.unique_name += QString::number(n / int(std::size(kBotNames)) + 1);
        bot.record.auth_token = QStringLiteral("bot-%1-%2").arg(n).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                      QLatin1Char('0'));
        // Bot 0 gets avatar 9, bot 7 avatar 16 and bot 8 avatar 1.
        bot.record.avatar_path = QStringLiteral("avatars/avatar%1.png").arg(1 + (n + 8) % 16);  // the 16 alternate as the names do
        bot.record.player_status = QStringLiteral("Active");
        bot.chips = 100000;
        bot.cashPaise = 1000000;
        // The balance exists twice, as the amounts the house counts with and as the wallet that is
        // written for clients. Both are set here so that they agree.
        bot.record.wallet.chips = int(bot.chips);
        bot.record.wallet.cash = bot.cashPaise / 100.0;
        return bot;
    }
    bool book(const QString& gameKey, const QString& tableId, const GameRules& rules,
              const QList<ZoneUser>& players, const QList<LedgerEntry>& entries) override
    {
        return zstore.book(gameKey, tableId, rules, players, entries);
    }
    void recordGame(const QString& gameKey, const QString& tableId, const GameRules& rules,
                    const QList<ZoneUser>& players, const Settlement& settlement, const QList<int>& points) override
    {
        zstore.recordGame(gameKey, tableId, rules, players, settlement, points);
    }

    // ---- helpers ----
    void reply(int sid, const QString& command, const QByteArray& packet) { outbox(ZoneMessage{sid, command, packet}); }
    void refuse(int sid, const QString& command, const QString& message)
    {
        reply(sid, command, Envelope::invalid(message));
    }

    // Null for an id no table has. The pointer is good only until the table is erased, so it is
    // used within one command and not stored.
    Table* table(const QString& id)
    {
        auto it = tables.find(id);
        return it == tables.end() ? nullptr : it->second.get();
    }

    QString newTableId(bool isPrivate)
    {
        for (;;) {
            const quint32 n = QRandomGenerator::global()->generate();
            // A private id has six digits, from 100000 to 999999: n = 1234567 gives 334567 +
            // 100000 = 434567. The same n gives the public id T1001234567. An id in use is drawn
            // again by the loop.
            const QString id = isPrivate ? QStringLiteral("%1").arg(100000 + n % 900000)
                                         : QStringLiteral("T%1").arg(1000000000u + n % 1000000000u);
            if (!tables.count(id))
                return id;
        }
    }

    Table& createTable(const GameRules& rules, bool isPrivate)
    {
        TableOptions o;
        o.bots = config.bots;
        o.botJoinWaitMs = config.botJoinWaitMs;
        o.botDelayMs = config.botDelayMs;
        o.botJitterMs = config.botJitterMs;
        o.gameWaitingTime = config.gameWaitingTime;
        // With a fixed seed each table still gets its own, and opening tables in the same order
        // gives the same seeds again: seed 5 leads to 5, 7924, 15843. A configured seed of 0 means
        // a random one for each table.
        o.seed = config.seed ? config.seed + quint64(tablesMade) * 7919 : QRandomGenerator::global()->generate64();
        ++tablesMade;
        const QString id = newTableId(isPrivate);
        auto t = std::make_unique<Table>(id, rules, *this, o, isPrivate);
        // Taken before the pointer moves into the map. The table itself stays where it is, so the
        // reference remains good when the map grows.
        Table& ref = *t;
        tables.emplace(id, std::move(t));
        // A private table's id is its join code: it stays out of the log.
        if (isPrivate)
            qCInfo(lcHouseZone) << "private table opened for" << rules.game.id;
        else
            qCInfo(lcHouseZone) << "table" << id << "opened for" << rules.game.id;
        return ref;
    }

    // A player waits at one table at a time; joining another frees the waiting seat.
    void leaveWaitingTables(const QString& token, const QString& except)
    {
        // Nothing is erased here: a table that this leaves empty stays in the map until
        // advanceTables() clears it. Seats in running games are kept, as a player may be in
        // several games at once.
        for (auto& [id, t] : tables)
            if (id != except && t->has(token) && !t->inRunningGame(token))
                t->switchAway(token);
    }

    QByteArray livePlayersPacket() const
    {
        return Envelope::valid([&](JsonOut& out) { out.value(int(sessions.size())); });
    }

    // The count of players online. A new session hears it at once; everyone else at most
    // once a second, so a crowd logging in does not send each of them every arrival.
    void livePlayersChanged(int newSession = 0)
    {
        // Set for a new session too, so that session may hear the same count a second time with
        // the next push to everyone.
        livePlayersDirty = true;
        if (newSession)
            outbox(ZoneMessage{newSession, kLivePlayers, livePlayersPacket()});
    }

    void pushLivePlayers(qint64 ms)
    {
        // Time adds up while nothing changes, so the first change after a quiet second goes out at
        // the next tick and only a run of changes is held back. These are the caller's
        // milliseconds, not scaled by timeScale.
        sinceLivePlayers += ms;
        if (!livePlayersDirty || sinceLivePlayers < kLivePlayersEveryMs)
            return;
        sinceLivePlayers = 0;
        livePlayersDirty = false;
        const QByteArray packet = livePlayersPacket();
        for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
            outbox(ZoneMessage{it.key(), kLivePlayers, packet});
    }

    // The list as one player gets it: marked where they are registered.
    QByteArray tournamentPacket(const QList<WireTournament>& list, const QString& token) const
    {
        const QList<WireTournament> own = zstore.tournamentsFor(list, token);
        return Envelope::valid([&](JsonOut& out) { writeList(out, own); });
    }

    // Registrations happen on the web side; changed counts or states reach every lobby.
    void watchTournaments(qint64 ms)
    {
        sinceTournamentCheck += ms;
        // Looked at with nobody in too, so a change made before the first lobby is not
        // taken for the starting state.
        if (sinceTournamentCheck < 2000)
            return;
        sinceTournamentCheck = 0;
        zstore.advanceTournaments(config.timeScale);
        // Every change goes through the store in this process: an unchanged revision is an
        // unchanged list.
        const quint64 revision = zstore.tournamentsRevision();
        // A null digest means that the list has not been looked at yet. Without that test a store
        // still at revision 0 would match the starting value, and the first list would not be
        // recorded.
        if (!tournamentDigest.isNull() && revision == tournamentRevision)
            return;
        tournamentRevision = revision;
        const QList<WireTournament> list = zstore.tournaments();
        QByteArray digest("list:");  // never null, so the first look is told apart
        // Only the id, the status and the player count are compared: tournament 7 with status OPEN
        // and 12 players adds "7:OPEN:12;". A change in another field, such as the title, tells no
        // lobby even when the revision moved.
        for (const WireTournament& t : list)
            digest += t.id.toUtf8() + ':' + t.tournament_status.toUtf8() + ':' + QByteArray::number(t.joined_players_count) + ';';
        if (digest == tournamentDigest)
            return;
        const bool first = tournamentDigest.isNull();
        tournamentDigest = digest;
        if (first) {
            qCInfo(lcHouseZone) << "tournaments at start:" << list.size();
            return;
        }
        qCInfo(lcHouseZone) << "tournaments changed: told" << sessions.size() << "lobbies";
        for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
            // Built for each session, because the registration marks differ between players. The
            // same bytes then go out under both commands.
            const QByteArray packet = tournamentPacket(list, it.value());
            outbox(ZoneMessage{it.key(), kJoinedCount, packet});
            outbox(ZoneMessage{it.key(), kTournamentData, packet});
        }
    }

    // ---- commands ----
    void join(int sid, const QString& token, const QVariantMap& params)
    {
        // There are two ways in. A table id asks for that table and no other. Without one the game
        // id finds a seat: first at a public table of this game where the player already sits,
        // then at one that takes new players, and last at a table opened for the purpose.
        const QString tableId = text(params, "table_id");
        const QString gameId = text(params, "game_id");
        auto who = zstore.userForToken(token);
        if (!who) {
            refuse(sid, kJoin, QStringLiteral("Your session has expired, please sign in again"));
            return;
        }
        if (!tableId.isEmpty()) {
            Table* t = table(tableId);
            if (!t || t->closed()) {
                refuse(sid, kJoin, goneTable(tableId, QStringLiteral("This table is no longer available")));
                return;
            }
            // The id of a private table is its code, so a newcomer is sent to the command for
            // codes. A player who already has a seat there may return through this one.
            if (!t->has(token) && t->isPrivate()) {
                refuse(sid, kJoin, QStringLiteral("Please join a private table with its code"));
                return;
            }
            seatAt(sid, kJoin, *t, *who);
            return;
        }
        const auto rules = catalog.find(gameId);
        if (!rules) {
            refuse(sid, kJoin, gameId.isEmpty() ? QStringLiteral("Invalid join request, please rejoin new game")
                                                : QStringLiteral("This game is not offered"));
            return;
        }
        // Comes before the search for room, so that a repeated request leads back to the seat the
        // player has and not to a second table of the same game.
        for (auto& [id, t] : tables)
            if (!t->isPrivate() && t->rules().game.id == gameId && !t->closed() && t->has(token)) {
                seatAt(sid, kJoin, *t, *who);
                return;
            }
        // Takes the first match in the order of table ids. If that table refuses the player, the
        // request ends with the refusal and no other table is tried.
        for (auto& [id, t] : tables)
            if (!t->isPrivate() && t->rules().game.id == gameId && t->acceptsNewPlayers()) {
                seatAt(sid, kJoin, *t, *who);
                return;
            }
        // This and the balance are checked before createTable(), so a player who is refused does
        // not leave a new empty table behind.
        if (auto why = cashRefusal(*rules, *who)) {
            refuse(sid, kJoin, *why);
            return;
        }
        // A Points game asks for the full count times the point value, 80 points at 5 units being
        // 400; other games ask for the entry fee. What other tables hold is taken off first: of a
        // balance of 1000 with 700 held, 300 are left, too little for 400.
        if (who->balance(rules->isCash()) - heldElsewhere(token, {}, rules->isCash()) < (rules->isPoints() ? rules->game.full_count * rules->pointValueUnits
                                                                 : rules->entryFeeUnits)) {
            refuse(sid, kJoin, QStringLiteral("Insufficient balance to join this table"));
            return;
        }
        seatAt(sid, kJoin, createTable(*rules, false), *who);
    }

    // Cash play needs the house to offer it and an account that is not restricted.
    std::optional<QString> cashRefusal(const GameRules& rules, const ZoneUser& who) const
    {
        if (!rules.isCash())
            return std::nullopt;
        // The stored setting wins and the configuration only supplies the default. Only the text
        // "1" counts as yes.
        if (zstore.setting(QStringLiteral("cash_play"), config.cashPlay ? QStringLiteral("1") : QStringLiteral("0"))
            != QLatin1String("1"))
            return QStringLiteral("Cash games are not offered right now");
        if (who.record.player_status == QLatin1String("Block"))
            return QStringLiteral("Your Account Is Restricted Kindly Contact Us");
        return std::nullopt;
    }

    void seatAt(int sid, const QString& command, Table& t, const ZoneUser& who)
    {
        // Only a newcomer is checked. A player who already has a seat gets back to the table even
        // if cash play was switched off or the account was restricted in the meantime.
        if (!t.has(who.record.auth_token))
            if (auto why = cashRefusal(t.rules(), who)) {
                refuse(sid, command, *why);
                return;
            }
        const ActionResult r = t.join(who);
        if (!r.ok) {
            refuse(sid, command, r.message);
            return;
        }
        // Comes after the join has succeeded, so a refusal does not cost the player the seat they
        // are waiting in. The new table is left out, as its own seat may be a waiting one too.
        leaveWaitingTables(who.record.auth_token, t.id());
        reply(sid, command, Envelope::validText(t.id()));
    }

    void createPrivate(int sid, const QString& token, const QVariantMap& params)
    {
        const auto rules = catalog.find(text(params, "game_id"));
        auto who = zstore.userForToken(token);
        // Either one may be missing; an expired session is named first, since choosing another
        // game would not help that player.
        if (!rules || !who) {
            refuse(sid, kCreatePrivate, !who ? QStringLiteral("Your session has expired, please sign in again")
                                             : QStringLiteral("Please choose a game for your private table"));
            return;
        }
        if (auto why = cashRefusal(*rules, *who)) {
            refuse(sid, kCreatePrivate, *why);
            return;
        }
        Table& t = createTable(*rules, true);
        const ActionResult r = t.join(*who);
        if (!r.ok) {
            // The table has to exist before join() can decide, so a refusal takes it out again.
            // The reference t is dead after this line.
            tables.erase(t.id());
            refuse(sid, kCreatePrivate, r.message);
            return;
        }
        // As in seatAt(), the other waiting seats are given up only once this one is certain.
        leaveWaitingTables(token, t.id());
        zstore.recordHostedTable(who->userId, t.id(), *rules);
        reply(sid, kCreatePrivate, Envelope::valid([&](JsonOut& out) {
                  out.beginObject()
                      .field("privateTableId", t.id())
                      .field("userAuthToken", token)
                      .field("COIN_PRICE", "")
                      .endObject();
              }));
    }

    void joinPrivate(int sid, const QString& token, const QVariantMap& params)
    {
        // Spaces around the code are dropped, so " 482913 " still finds table 482913.
        Table* t = table(text(params, "table_id").trimmed());
        auto who = zstore.userForToken(token);
        if (!who) {
            refuse(sid, kJoinPrivate, QStringLiteral("Your session has expired, please sign in again"));
            return;
        }
        // The id of a public table gets the same answer as an unknown code, so this command leads
        // to private tables only.
        if (!t || !t->isPrivate() || t->closed()) {
            refuse(sid, kJoinPrivate, QStringLiteral("No private table has this code"));
            return;
        }
        seatAt(sid, kJoinPrivate, *t, *who);
    }

    // A table a restart cut short says so; any other unknown table gets `otherwise`.
    QString goneTable(const QString& tableId, const QString& otherwise) const
    {
        return zstore.wasRefunded(tableId)
            ? QStringLiteral("This game was stopped by the server. Your entry was refunded.")
            : otherwise;
    }

    void gamePlay(int sid, const QString& token, const QVariantMap& params)
    {
        Table* t = table(text(params, "table_id"));
        // Two cases share this refusal. If the table exists, the player simply has no seat there;
        // if it is gone, the store is asked whether its game was refunded, and the player is told
        // so.
        if (!t || !t->has(token)) {
            refuse(sid, kGamePlay,
                   t ? QStringLiteral("You are not seated at this table")
                     : goneTable(text(params, "table_id"), QStringLiteral("You are not seated at this table")));
            return;
        }
        // The result is not needed here, because the table itself sends a refusal to the player.
        t->playerEvent(token, text(params, "table_event_type"), params);
    }

    void updateCoins(int sid, qint64 userId, const QVariantMap& params)
    {
        // Only an INT naming a prize exactly: a LONG, a DOUBLE or a text must not be
        // narrowed into one.
        const QVariant sent = params.value(QStringLiteral("coins"));
        const bool isNumber = sent.typeId() == QMetaType::Int;
        const int coins = isNumber ? sent.toInt() : 0;
        // The wheel's prizes and period may be set in the house settings ("10,20,50", seconds).
        QList<int> prizes = config.wheelPrizes;
        const QString configured = zstore.setting(QStringLiteral("wheel_prizes"), QString());
        if (!configured.isEmpty()) {
            prizes.clear();
            // The stored list replaces the configured prizes instead of adding to them. A part
            // that is no number becomes 0, which the test for positive coins keeps from matching:
            // "10, x,50" allows 10 and 50.
            for (const QString& part : configured.split(QLatin1Char(','), Qt::SkipEmptyParts))
                prizes.append(part.trimmed().toInt());
        }
        if (!isNumber || coins <= 0 || !prizes.contains(coins)) {
            refuse(sid, kUpdateCoins, QStringLiteral("This is not a prize of the fortune wheel"));
            return;
        }
        QString message;
        const qint64 period = freeSpinPeriod();
        const bool ok = zstore.creditWheelCoins(userId, coins, period, &message);
        // Credited or refused, the answer says when the next free spin is due: the app
        // keeps no clock of its own that a log-out could lose.
        const qint64 next = zstore.secondsUntilFreeSpin(userId, period);
        reply(sid, kUpdateCoins,
              Envelope::make(ok, message, [&](JsonOut& out) {
                  // Reports what was really credited, so a refused spin says 0 coins whatever the
                  // client asked for.
                  out.beginObject().field("coins", ok ? coins : 0).field("next_free_spin_seconds", next).endObject();
              }));
    }

    qint64 freeSpinPeriod() const
    {
        // In seconds, with the stored setting ahead of the configured one. The credit and the
        // countdown take their period from here, so both follow the same rule.
        return zstore.setting(QStringLiteral("free_spin_seconds"), QString::number(config.freeSpinSeconds)).toLongLong();
    }

    void request(int sid, const QString& command, const QVariantMap& params)
    {
        move([&] { handle(sid, command, params); });
    }

    void handle(int sid, const QString& command, const QVariantMap& params)
    {
        // A session that has not logged in or has already ended gets no answer at all, not even a
        // refusal.
        const QString token = sessions.value(sid);
        if (token.isEmpty())
            return;
        // Needs no reply, but has to be caught here, or it would end in the refusal for unknown
        // requests below.
        if (command == kPinging)
            return;
        if (command == kGames) {
            // Who sits at the open tables of each kind right now (private tables are not open).
            QHash<QString, int> seated;
            // Counted in one pass over the tables before the reply is built, so the tables are not
            // searched again for each game in the catalog.
            for (const auto& [id, t] : tables)
                if (!t->isPrivate() && !t->closed())
                    seated[t->rules().game.id] += t->occupiedSeats();
            reply(sid, kGames, Envelope::valid([&](JsonOut& out) {
                      out.beginArray();
                      for (const GameRules& g : catalog.all()) {
                          // A copy, so the seat count is not written into the catalog's own entry.
                          // A game without an open table shows 0, the default of value().
                          WireGame shown = g.game;
                          shown.lobby_seating = QString::number(seated.value(g.game.id));
                          write(out, shown);
                      }
                      out.endArray();
                  }));
        } else if (command == kConfig) {
            // Uses the same setting and default as cashRefusal(). The two have to stay alike, or
            // the client would offer cash games that every join refuses.
            const bool cash = zstore.setting(QStringLiteral("cash_play"), config.cashPlay ? QStringLiteral("1")
                                                                                           : QStringLiteral("0"))
                == QLatin1String("1");
            reply(sid, kConfig, Envelope::validText(cash ? QStringLiteral("YES") : QStringLiteral("NO")));
        } else if (command == kCoinsValue) {
            reply(sid, kCoinsValue, Envelope::valid([&](JsonOut& out) {
                      out.beginObject()
                          .field("privateTableId", "")
                          .field("userAuthToken", "")
                          .field("COIN_PRICE", zstore.setting(QStringLiteral("coin_price"), config.coinPrice))
                          .endObject();
                  }));
        } else if (command == kUserInfo) {
            auto who = zstore.userForToken(token);
            if (who)
                who->record.next_free_spin_seconds = zstore.secondsUntilFreeSpin(who->userId, freeSpinPeriod());
            reply(sid, kUserInfo,
                  who ? Envelope::valid([&](JsonOut& out) { write(out, who->record); })
                      : Envelope::invalid(QStringLiteral("Your session has expired, please sign in again")));
        } else if (command == kUpdateChips) {
            QString message;
            auto who = zstore.userForToken(token);
            const bool ok = who && zstore.refillChips(who->userId, config.chipRefillLevel, &message);
            reply(sid, kUpdateChips, ok ? Envelope::valid(nullptr, message) : Envelope::invalid(message));
        } else if (command == kUpdateCoins) {
            auto who = zstore.userForToken(token);
            if (who)
                updateCoins(sid, who->userId, params);
            else
                refuse(sid, kUpdateCoins, QStringLiteral("Your session has expired, please sign in again"));
        } else if (command == kOnGoing) {
            reply(sid, kOnGoing, Envelope::valid([&](JsonOut& out) {
                      out.beginArray();
                      // A player can be in several running games, so each one is listed. Seats at
                      // tables that still wait for players do not appear.
                      for (auto& [id, t] : tables)
                          if (t->inRunningGame(token))
                              out.beginObject().field("id", id).field("title", t->title()).endObject();
                      out.endArray();
                  }));
        } else if (command == kLastRound || command == kScoreBoard) {
            Table* t = table(text(params, "table_id"));
            if (!t || !t->has(token)) {
                refuse(sid, command, QStringLiteral("You are not seated at this table"));
                return;
            }
            if (command == kScoreBoard) {
                reply(sid, command, t->scoreboard(token));
                return;
            }
            // Empty until the table has a finished round to show; the player is then told so
            // instead of getting an empty result.
            auto packet = t->lastRoundResult(token);
            if (packet)
                reply(sid, command, *packet);
            else
                refuse(sid, command, QStringLiteral("No round has finished at this table yet"));
        } else if (command == kTournaments) {
            // One request brings three replies: the list under two commands, then the names of the
            // registered players.
            const QByteArray packet = tournamentPacket(zstore.tournaments(), sessions.value(sid));
            reply(sid, kTournaments, packet);
            reply(sid, kTournamentData, packet);
            const QStringList names = zstore.registeredPlayers();
            reply(sid, kRegistered, Envelope::valid([&](JsonOut& out) {
                      out.beginArray();
                      for (const QString& n : names)
                          out.value(n);
                      out.endArray();
                  }));
        } else if (command == kJoin) {
            join(sid, token, params);
        } else if (command == kCreatePrivate) {
            createPrivate(sid, token, params);
        } else if (command == kJoinPrivate) {
            joinPrivate(sid, token, params);
        } else if (command == kGamePlay) {
            gamePlay(sid, token, params);
        } else if (command == kSplit || command == kRejoin) {
            Table* t = table(text(params, "table_id"));
            if (!t) {
                // Without the id of an existing table the player's running game is used. If there
                // are several, the last one in the order of table ids answers, as the loop goes on
                // after a match.
                for (auto& [id, candidate] : tables)
                    if (candidate->inRunningGame(token))
                        t = candidate.get();
            }
            const bool accept = params.value(QStringLiteral("is_accept")).toBool();
            const ActionResult r = !t ? ActionResult::refused(QStringLiteral("You are not seated at this table"))
                : command == kSplit  ? t->answerSplit(token, accept)
                                     : t->answerRejoin(token, accept);
            // A rejoin answer gets a reply in both cases, with a text that depends on whether the
            // player accepted. A split answer gets one only when it is refused.
            if (command == kRejoin)
                reply(sid, kRejoin, r.ok ? Envelope::valid([&](JsonOut& out) {
                          out.beginObject().field("time", 0).endObject();
                      }, accept ? QStringLiteral("You are back in the game") : QStringLiteral("Rejoin declined"))
                                         : Envelope::invalid(r.message));
            else if (!r.ok)
                refuse(sid, kSplit, r.message);
        } else {
            refuse(sid, command, QStringLiteral("This request is not known"));
        }
    }

    void advance(qint64 ms)
    {
        move([&] { advanceTables(ms); });
    }

    void advanceTables(qint64 ms)
    {
        // Both run before the early return below and on unscaled time, so a slow time scale does
        // not hold back pushes to the lobby.
        watchTournaments(ms);
        pushLivePlayers(ms);
        // Tables advance by whole milliseconds and the rest is carried over. At a scale of 0.25, a
        // tick of 10 ms gives 2.5: the tables get 2 and 0.5 stays, so the next tick gives 3.
        // Without the carry, slow scales would lose time at each tick.
        carry += double(ms) * config.timeScale;
        const qint64 step = qint64(carry);
        if (step <= 0)
            return;
        carry -= double(step);
        for (auto& [id, t] : tables)
            t->advance(step);
        // Done after all tables have advanced, as a table may close in this very step. A running
        // table stays even with no seat occupied, so its game can come to an end.
        // keepRunningTables() follows in the same move and drops the saved state of what is erased
        // here.
        for (auto it = tables.begin(); it != tables.end();) {
            if (it->second->closed() || (it->second->occupiedSeats() == 0 && it->second->phase() != Table::Phase::Running))
                it = tables.erase(it);
            else
                ++it;
        }
    }

    ZoneConfig config;
    ZoneStore zstore;
    Outbox outbox;
    GameCatalog catalog;
    // Ordered by id, which decides the table wherever the first or last match is taken. Declared
    // after the store, the outbox and the catalog, so the tables are destroyed before them.
    std::map<QString, std::unique_ptr<Table>> tables;
    QHash<int, QString> sessions;    // session id -> auth token
    // After a second login with the same token, sessions holds both entries while this map knows
    // the newest only. Packets for one player go by this map, pushes to everyone go through
    // sessions.
    QHash<QString, int> sessionOf;   // auth token -> its live session
    qint64 sinceTournamentCheck = 2000; // the starting list is taken at the first tick
    QByteArray tournamentDigest;
    quint64 tournamentRevision = 0;
    static constexpr qint64 kLivePlayersEveryMs = 1000;
    bool livePlayersDirty = false;
    qint64 sinceLivePlayers = 0;
    int botCount = 0;
    QHash<QString, int> savedChanges;  // running table -> its change count when last written
    Zone::KeepStats keepStats;
    QSet<QString> awaiting;  // resumed tables whose players are not all back
    int tablesMade = 0;
    // The part of a millisecond of table time left over from the last tick.
    double carry = 0;
};

Zone::Zone(ZoneConfig config, Store* store, Outbox outbox)
    : impl_(std::make_unique<Impl>(std::move(config), store, std::move(outbox)))
{
}

// Defined here, where Impl is a complete type, because the unique_ptr that holds it has to be able
// to delete it.
Zone::~Zone() = default;

LoginOutcome Zone::login(int sessionId, const QString& authToken)
{
    LoginOutcome outcome;
    const auto who = impl_->zstore.userForToken(authToken);
    if (!who) {
        outcome.errorMessage = QStringLiteral("Your session has expired, please sign in again");
        return outcome;
    }
    // Both maps are filled before the seats are claimed, so a packet that a table sends while
    // doing so finds the session. A newer login takes the token over from an older session.
    impl_->sessions.insert(sessionId, authToken);
    impl_->sessionOf.insert(authToken, sessionId);
    // A seat kept across a restart is this player's again.
    if (!impl_->awaiting.isEmpty())
        impl_->move([&] {
            const QString kept = Table::keptIdOf(authToken);
            for (auto it = impl_->awaiting.begin(); it != impl_->awaiting.end();) {
                // The set holds ids, not pointers, since a table may have been erased in the
                // meantime. An id is dropped when its table is gone or has all its players back,
                // and once the set is empty logins skip this step.
                const auto t = impl_->tables.find(*it);
                if (t != impl_->tables.end())
                    t->second->claimSeat(authToken, kept);
                if (t == impl_->tables.end() || !t->second->awaitsPlayers())
                    it = impl_->awaiting.erase(it);
                else
                    ++it;
            }
        });
    outcome.ok = true;
    outcome.userId = int(who->userId);
    outcome.uniqueName = who->record.unique_name;
    outcome.packet = Envelope::valid([&](JsonOut& out) { write(out, who->record); });
    impl_->livePlayersChanged(sessionId);
    return outcome;
}

// Empties the zone's memory of tables and sets its counters back, while sessions and settings
// stay. The store is not told: savedChanges is cleared without forgetTable(), so states kept there
// remain.
void Zone::dropTables()
{
    impl_->tables.clear();
    impl_->savedChanges.clear();
    impl_->awaiting.clear();
    impl_->sinceTournamentCheck = 0;
    impl_->sinceLivePlayers = 0;
    impl_->livePlayersDirty = false;
    // Null again, so the next look at the tournaments counts as the first one and records the list
    // without telling the lobbies.
    impl_->tournamentDigest = QByteArray();
    impl_->botCount = 0;
    impl_->tablesMade = 0;
    impl_->carry = 0;
}

void Zone::signOut(int sessionId)
{
    // Read before sessionEnded(), which takes the session out of the map and with it the only way
    // to the token.
    const QString token = impl_->sessions.value(sessionId);
    sessionEnded(sessionId);
    if (!token.isEmpty())
        impl_->zstore.endSignIn(token);
}

void Zone::sessionEnded(int sessionId)
{
    const QString token = impl_->sessions.take(sessionId);
    if (token.isEmpty())
        return;
    // A replaced session must not disconnect the player. If a token logged in on session 4 and
    // then on 7, the end of 4 finds 7 here and leaves the seats alone; only the end of 7 marks
    // them as disconnected.
    if (impl_->sessionOf.value(token) == sessionId) {
        impl_->sessionOf.remove(token);
        impl_->move([&] {
            for (auto& [id, t] : impl_->tables)
                if (t->has(token))
                    t->setConnected(token, false);
        });
    }
    // Also reached when a replaced session ends, because the count is taken from sessions, which
    // has just become one shorter.
    impl_->livePlayersChanged();
}

void Zone::request(int sessionId, const QString& command, const QVariantMap& params)
{
    impl_->request(sessionId, command, params);
}

void Zone::advance(qint64 ms) { impl_->advance(ms); }

Zone::KeepStats Zone::keepStats() const { return impl_->keepStats; }

QString Zone::authTokenOf(int sessionId) const { return impl_->sessions.value(sessionId); }

int Zone::tableCount() const { return int(impl_->tables.size()); }

std::optional<QList<int>> Zone::handOf(const QString& uniqueName) const
{
    // For a player in several running games, the first table in the order of ids answers.
    for (const auto& [id, t] : impl_->tables)
        if (auto hand = t->handOf(uniqueName))
            return hand;
    return std::nullopt;
}

std::optional<QJsonObject> Zone::standingsOf(const QString& uniqueName) const
{
    for (const auto& [id, t] : impl_->tables)
        if (auto standings = t->standingsOf(uniqueName))
            return standings;
    return std::nullopt;
}

bool Zone::setTotalOf(const QString& uniqueName, int total)
{
    // handOf() limits the search to tables whose running game includes the player. If such a table
    // does not accept the total, the search goes on to the next.
    for (const auto& [id, t] : impl_->tables)
        if (t->handOf(uniqueName) && t->setTotalOf(uniqueName, total))
            return true;
    return false;
}

}  // namespace house
