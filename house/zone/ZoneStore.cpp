/*
 * Carries the zone's money, chips, sign-ins and running tables between the game and the database.
 * At run time book moves stakes and winnings: a human's share goes through the wallet, a bot's or
 * the house's becomes a ledger row, and both leave an entry under the game key. Those entries are
 * the shared state that later steps read: recordGame frees what they hold in play when a game
 * ends, and refundUnfinishedGames reverses them for a game still marked running. A game therefore
 * goes from running to either finished or refunded. The remaining methods turn store rows into
 * wire records or handle chip refills, wheel coins and tournaments.
 */
#include "ZoneStore.h"

#include "house/store/Store.h"
#include "house/zone/ZoneLog.h"

#include <QDateTime>
#include <algorithm>
#include <climits>

namespace house {

// A null store is accepted; the public methods then return empty or failed results, or do nothing.
// A schema failure here is not final, because the writing methods call ensureSchema again.
ZoneStore::ZoneStore(Store* store) : store_(store)
{
    if (store_)
        ensureSchema();
}

// Creates the tables on first use and remembers success in schemaReady_, so later calls cost one
// test. After a failure the flag stays false and the next call tries again, which works because
// each statement tolerates what already exists. Needs a non-null store_; callers test that first.
bool ZoneStore::ensureSchema()
{
    if (schemaReady_)
        return true;
    auto& db = store_->database();
    // The && chain stops at the first failure. The column checks come last because CREATE TABLE IF
    // NOT EXISTS leaves an older zone_game_entries as it is, without in_play and in_play_chips.
    const bool ok =
        db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zone_ledger ("
                               " id INTEGER PRIMARY KEY AUTOINCREMENT, table_id TEXT NOT NULL, party TEXT NOT NULL,"
                               " cash INTEGER NOT NULL, amount INTEGER NOT NULL, reason TEXT NOT NULL,"
                               " created_at INTEGER NOT NULL)"))
            .has_value()
        && db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zone_wheel_credits ("
                                  " user_id INTEGER PRIMARY KEY, credited_at INTEGER NOT NULL)"))
               .has_value()
        && db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zone_games ("
                                  " game_key TEXT PRIMARY KEY, table_id TEXT NOT NULL, state TEXT NOT NULL,"
                                  " started_at INTEGER NOT NULL)"))
               .has_value()
        && db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zone_game_entries ("
                                  " id INTEGER PRIMARY KEY AUTOINCREMENT, game_key TEXT NOT NULL, user_id INTEGER,"
                                  " party TEXT NOT NULL, cash INTEGER NOT NULL, chips INTEGER NOT NULL,"
                                  " deposit INTEGER NOT NULL, winnings INTEGER NOT NULL, ledger INTEGER NOT NULL,"
                                  " in_play INTEGER NOT NULL DEFAULT 0, in_play_chips INTEGER NOT NULL DEFAULT 0)"))
               .has_value()
        && db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zone_running_tables ("
                                  " table_id TEXT PRIMARY KEY, game_key TEXT NOT NULL, state TEXT NOT NULL,"
                                  " saved_at INTEGER NOT NULL)"))
               .has_value()
        && addColumnIfMissing(QStringLiteral("zone_game_entries"), QStringLiteral("in_play"))
        && addColumnIfMissing(QStringLiteral("zone_game_entries"), QStringLiteral("in_play_chips"));
    schemaReady_ = ok;
    if (!ok)
        qCCritical(lcHouseZone) << "zone tables could not be created";
    return ok;
}

// Databases made before a column existed get it added, defaulting to 0.
bool ZoneStore::addColumnIfMissing(const QString& table, const QString& column)
{
    // Asks the database for the column first, since SQLite's ADD COLUMN fails when the column is
    // already there.
    auto q = store_->database().exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?"),
                                     {table, column});
    if (!q || !q->next())
        return false;
    if (q->value(0).toInt() > 0)
        return true;
    // Table and column names cannot be bound as parameters, so they are pasted into the SQL text.
    // Pass only names fixed in the code, as ensureSchema does.
    return store_->database()
        .exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER NOT NULL DEFAULT 0").arg(table, column))
        .has_value();
}

// Builds the client's view of a user from the account row and the wallet. Cash is held in paise
// and sent in whole currency units, so 12345 paise becomes 123.45. The token is copied into the
// record as given and is not checked here.
WireUser ZoneStore::record(const UserRow& row, const WalletRow& w, const QString& token)
{
    WireUser u;
    u.mobile_number = row.mobileNumber;
    u.unique_name = row.uniqueName;
    // The site serves avatar1..avatar16; an id out of range shows the first.
    u.avatar_path = QStringLiteral("avatars/avatar%1.png").arg(row.avatarId >= 1 && row.avatarId <= 16 ? row.avatarId : 1);
    u.auth_token = token;
    u.player_status = row.blocked ? QStringLiteral("Block") : QStringLiteral("Active");
    u.exisiting_user = 1;
    // The wire field is an int while the wallet counts in 64 bits. Clamping shows a larger balance
    // as INT_MAX instead of letting the cast wrap, and a negative one as 0. Only the display is
    // limited; ZoneUser keeps the full value.
    u.wallet.chips = int(std::clamp<qint64>(w.chips, 0, INT_MAX));
    u.wallet.in_play_chips = int(std::clamp<qint64>(w.inPlayChips, 0, INT_MAX));
    u.wallet.cash_deposit = w.depositPaise / 100.0;
    u.wallet.in_play_cash = w.inPlayPaise / 100.0;
    u.wallet.total_bonus = w.bonusPaise / 100.0;
    u.wallet.coins = int(std::clamp<qint64>(w.coins, 0, INT_MAX));
    u.wallet.cash_withdrawal = w.winningsPaise / 100.0;
    u.wallet.cash = w.cashPaise() / 100.0;
    u.gender = row.gender;
    u.email = row.email;
    u.first_name = row.firstName;
    u.last_name = row.lastName;
    u.is_username_updated_on_first_signup = row.usernameChosen ? QStringLiteral("1") : QStringLiteral("0");
    u.mobile_verified = row.mobileVerified ? QStringLiteral("1") : QStringLiteral("0");
    u.guest_player = row.guest ? QStringLiteral("1") : QStringLiteral("0");
    u.refer_code = row.referCode;
    u.date_of_birth = row.dateOfBirth;
    return u;
}

void ZoneStore::advanceTournaments(double timeScale)
{
    if (store_)
        store_->tournaments().advanceSchedule(timeScale);
}

quint64 ZoneStore::tournamentsRevision() const { return store_ ? store_->tournaments().revision() : 0; }

void ZoneStore::endSignIn(const QString& authToken)
{
    if (store_ && !authToken.isEmpty())
        store_->sessions().revoke(authToken);
}

// Resolves a sign-in token to a user with a fresh wallet reading. An empty or unknown token, or an
// account without a wallet, gives nullopt, so a caller never gets a user with missing balances.
std::optional<ZoneUser> ZoneStore::userForToken(const QString& authToken) const
{
    if (!store_ || authToken.isEmpty())
        return std::nullopt;
    const auto row = store_->sessions().userForToken(authToken);
    if (!row)
        return std::nullopt;
    const auto wallet = store_->wallets().of(row->id);
    if (!wallet)
        return std::nullopt;
    ZoneUser user;
    user.userId = row->id;
    user.record = record(*row, *wallet, authToken);
    // The exact 64-bit amounts travel beside the record, whose cash is a rounded double and whose
    // chips are clamped. Use these for arithmetic.
    user.cashPaise = wallet->cashPaise();
    user.chips = wallet->chips;
    user.coins = wallet->coins;
    return user;
}

// Same result as userForToken but found by id, for when no token is at hand. standIn fills the
// record's auth_token field instead.
std::optional<ZoneUser> ZoneStore::userById(qint64 userId, const QString& standIn) const
{
    if (!store_)
        return std::nullopt;
    const auto row = store_->users().byId(userId);
    const auto wallet = row ? store_->wallets().of(row->id) : std::nullopt;
    if (!row || !wallet)
        return std::nullopt;
    ZoneUser user;
    user.userId = row->id;
    user.record = record(*row, *wallet, standIn);
    user.cashPaise = wallet->cashPaise();
    user.chips = wallet->chips;
    user.coins = wallet->coins;
    return user;
}

// Groups several store calls into one transaction. Without a store the work still runs, just
// unprotected, so game logic behaves the same in both cases. The work returns nothing, so its body
// is reported as successful whatever the calls inside it returned.
void ZoneStore::inTransaction(const std::function<void()>& work)
{
    if (!store_) {
        work();
        return;
    }
    store_->database().transaction([&] {
        work();
        return true;
    });
}

// Saves a snapshot of a running table. table_id is the primary key, so each save replaces the
// previous one and a table has at most one row. The state is stored as text and must be valid
// UTF-8 to come back unchanged from keptTables.
bool ZoneStore::keepTable(const QString& tableId, const QString& gameKey, const QByteArray& state)
{
    if (!store_ || !ensureSchema())
        return false;
    return store_->database()
        .exec(QStringLiteral("INSERT OR REPLACE INTO zone_running_tables (table_id, game_key, state, saved_at)"
                             " VALUES (?, ?, ?, ?)"),
              {tableId, gameKey, QString::fromUtf8(state), store_->now()})
        .has_value();
}

void ZoneStore::forgetTable(const QString& tableId)
{
    if (store_ && ensureSchema())
        store_->database().exec(QStringLiteral("DELETE FROM zone_running_tables WHERE table_id = ?"), {tableId});
}

QList<KeptTable> ZoneStore::keptTables() const
{
    QList<KeptTable> out;
    // A const method cannot call ensureSchema, so it only looks at the flag and returns an empty
    // list if the tables were never set up.
    if (!store_ || !schemaReady_)
        return out;
    auto q = store_->database().exec(QStringLiteral("SELECT table_id, game_key, state FROM zone_running_tables"));
    while (q && q->next())
        out.append({q->value(0).toString(), q->value(1).toString(), q->value(2).toString().toUtf8()});
    return out;
}

// Adds one signed movement for a bot or the house: positive is a gain, negative a loss. The amount
// is in paise when cash is set, otherwise in chips. It does not test store_, so callers must have
// done so.
bool ZoneStore::addLedgerRow(const QString& tableId, const QString& party, bool cash, qint64 amount,
                             const QString& reason)
{
    return store_->database()
        .exec(QStringLiteral("INSERT INTO zone_ledger (table_id, party, cash, amount, reason, created_at)"
                             " VALUES (?, ?, ?, ?, ?, ?)"),
              {tableId, party, cash ? 1 : 0, amount, reason, store_->now()})
        .has_value();
}

// A human's share: cash wins go to the withdrawable balance, cash losses come from the
// deposit first. What a wallet can no longer cover is booked as the house's loss.
namespace {
// Entry fees of a multi-deal game stay in play until the game ends.
bool locksInPlay(const QString& reason)
{
    // Only these two exact reasons lock money. A loss booked under any other text leaves the
    // balance without being counted as in play.
    return reason == QLatin1String("entry") || reason == QLatin1String("rejoin");
}
}  // namespace

// Notes what a booking really changed, so that it can be undone later. User id 0 is stored as
// NULL, and refundUnfinishedGames relies on that: a row with a user is reversed through the
// wallet, a row without one through the ledger.
bool ZoneStore::keepEntry(const QString& gameKey, qint64 userId, const QString& party, bool cash,
                          const WalletChange& change, qint64 ledgerAmount)
{
    return store_->database()
        .exec(QStringLiteral("INSERT INTO zone_game_entries (game_key, user_id, party, cash, chips, deposit, winnings,"
                             " ledger, in_play, in_play_chips) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {gameKey, userId ? QVariant(userId) : QVariant(), party, cash ? 1 : 0, change.chips, change.depositPaise,
               change.winningsPaise, ledgerAmount, change.inPlayPaise, change.inPlayChips})
        .has_value();
}

// Turns one signed amount into a wallet change, applies it and keeps the matching entry. It runs
// inside book's transaction, where a false result makes the whole booking fail, so a wallet is not
// meant to change without its entry.
bool ZoneStore::applyToUser(const QString& gameKey, const QString& tableId, const GameRules& rules,
                            const ZoneUser& user, qint64 amount, const QString& reason)
{
    WalletChange change;
    change.kind = amount >= 0 ? QStringLiteral("game_win") : QStringLiteral("game_entry");
    change.note = QStringLiteral("%1 %2 %3").arg(tableId, rules.game.id, reason);
    const auto wallet = store_->wallets().of(user.userId);
    if (!wallet)
        return false;
    qint64 uncovered = 0;
    if (rules.isCash()) {
        if (amount >= 0) {
            change.winningsPaise = amount;
        } else {
            const qint64 due = -amount;
            // Takes the deposit first, then winnings, and neither goes below zero. With 500 due, a
            // deposit of 300 and winnings of 150, the change is -300 and -150, 50 stays uncovered,
            // and an entry fee puts 450 in play.
            const qint64 fromDeposit = qMin(due, wallet->depositPaise);
            const qint64 fromWinnings = qMin(due - fromDeposit, wallet->winningsPaise);
            change.depositPaise = -fromDeposit;
            change.winningsPaise = -fromWinnings;
            uncovered = due - fromDeposit - fromWinnings;
            if (locksInPlay(reason))
                change.inPlayPaise = fromDeposit + fromWinnings;
        }
    } else {
        // Practice chips are one balance, so a loss is simply capped at what is there. A loss of
        // 1000 with 800 chips takes 800 and leaves 200 uncovered.
        if (amount < 0 && -amount > wallet->chips) {
            uncovered = -amount - wallet->chips;
            change.chips = -wallet->chips;
        } else {
            change.chips = amount;
        }
        // Locks what was actually taken, not what was due, so the later release matches the
        // wallet: 800 in the example above.
        if (amount < 0 && locksInPlay(reason))
            change.inPlayChips = -change.chips;
    }
    QString why;
    if (!store_->wallets().apply(user.userId, change, &why)) {
        qCWarning(lcHouseZone) << "wallet change refused for user" << user.userId << why;
        return false;
    }
    // The ledger amount is 0 because the wallet columns already hold everything needed to reverse
    // this entry.
    if (!keepEntry(gameKey, user.userId, QStringLiteral("user"), rules.isCash(), change, 0))
        return false;
    // The winners are paid in full through their own entries, so the shortfall is written against
    // the house under both the ledger and the game key. The second row lets a refund cancel the
    // first.
    if (uncovered > 0) {
        qCWarning(lcHouseZone) << "user" << user.userId << "could not cover" << uncovered << "at table" << tableId;
        return addLedgerRow(tableId, QStringLiteral("house"), rules.isCash(), -uncovered,
                            QStringLiteral("uncovered ") + reason)
            && keepEntry(gameKey, 0, QStringLiteral("house"), rules.isCash(), WalletChange{}, -uncovered);
    }
    return true;
}

// Books a batch of amounts for one game in a single transaction: if one entry fails, the body
// returns false and none of the batch should stand. It may be called several times with the same
// game key, for example for entry fees and later for the result.
bool ZoneStore::book(const QString& gameKey, const QString& tableId, const GameRules& rules,
                     const QList<ZoneUser>& players, const QList<LedgerEntry>& entries)
{
    if (!store_ || !ensureSchema())
        return false;
    return store_->database().transaction([&] {
        // The first booking opens the game as running. OR IGNORE leaves an existing row alone, so
        // later bookings change neither its state nor its start time.
        if (!store_->database().exec(QStringLiteral("INSERT OR IGNORE INTO zone_games (game_key, table_id, state,"
                                                    " started_at) VALUES (?, ?, 'running', ?)"),
                                     {gameKey, tableId, store_->now()}))
            return false;
        for (const LedgerEntry& e : entries) {
            if (e.amount == 0)
                continue;
            bool ok = false;
            // A player index outside the list, such as -1, means the house. The range tests must
            // come before players[e.player] is read.
            if (e.player < 0 || e.player >= players.size() || players[e.player].bot) {
                const QString party = (e.player < 0 || e.player >= players.size())
                    ? QStringLiteral("house")
                    : QStringLiteral("bot ") + players[e.player].record.unique_name;
                ok = addLedgerRow(tableId, party, rules.isCash(), e.amount, e.reason)
                    && keepEntry(gameKey, 0, party, rules.isCash(), WalletChange{}, e.amount);
            } else {
                ok = applyToUser(gameKey, tableId, rules, players[e.player], e.amount, e.reason);
            }
            if (!ok)
                return false;
        }
        return true;
    });
}

// The game is over: what its entry fees held in play is no longer locked.
void ZoneStore::releaseInPlay(const QString& gameKey, const QString& tableId)
{
    // Adds up the locks of each human over the whole game, so an entry of 500 and a rejoin of 500
    // are released as one change of -1000. Rows of bots and the house have no user and are left
    // out. The entries stay as they are, so a second call for the same game would ask for the same
    // release again.
    auto q = store_->database().exec(
        QStringLiteral("SELECT user_id, SUM(in_play), SUM(in_play_chips) FROM zone_game_entries"
                       " WHERE game_key = ? AND user_id IS NOT NULL GROUP BY user_id"),
        {gameKey});
    if (!q)
        return;
    while (q->next()) {
        WalletChange release;
        release.kind = QStringLiteral("game_release");
        release.note = tableId;
        release.inPlayPaise = -q->value(1).toLongLong();
        release.inPlayChips = -q->value(2).toLongLong();
        if (!release.inPlayPaise && !release.inPlayChips)
            continue;
        QString why;
        // A refusal is logged and the loop goes on, so one player's failed release does not hold
        // up the others.
        if (!store_->wallets().apply(q->value(0).toLongLong(), release, &why))
            qCWarning(lcHouseZone) << "in-play release refused for user" << q->value(0).toLongLong() << why;
    }
}

// Closes a game: releases the locks, marks it finished and writes one history row per human. It
// pays nothing out; the settlement is read only for the history, and the money itself moves
// through book. Call it once per game.
void ZoneStore::recordGame(const QString& gameKey, const QString& tableId, const GameRules& rules,
                           const QList<ZoneUser>& players, const Settlement& settlement, const QList<int>& points)
{
    if (!store_)
        return;
    releaseInPlay(gameKey, tableId);
    // The finished state keeps refundUnfinishedGames away from this game. OR REPLACE also covers a
    // game that has no row yet, as when nothing was booked for it.
    store_->database().exec(QStringLiteral("INSERT OR REPLACE INTO zone_games (game_key, table_id, state, started_at)"
                                           " VALUES (?, ?, 'finished', ?)"),
                            {gameKey, tableId, store_->now()});
    for (int i = 0; i < players.size(); ++i) {
        if (players[i].bot)
            continue;
        GameHistoryRow row;
        row.userId = players[i].userId;
        row.tableId = tableId;
        row.gameType = rules.isPool() ? QStringLiteral("Pool ") + rules.game.pool_game_type : rules.game.game_sub_type;
        row.gameName = QStringLiteral("%1 %2 players").arg(row.gameType).arg(rules.seats());
        row.cashGame = rules.isCash();
        // A points game has no fixed fee, so the most a player can lose on a full count is
        // recorded: a full count of 80 at 50 units a point gives 4000. The cast makes the product
        // 64-bit.
        row.entryFeePaise = rules.isPoints() ? qint64(rules.game.full_count) * rules.pointValueUnits
                                             : rules.entryFeeUnits;
        // value(i) gives 0 where the settlement has no figure for a seat. The net is signed, so a
        // loss is stored as a negative wonPaise, and a net of exactly 0 counts as lost. In chip
        // games the same field holds chips.
        const qint64 net = settlement.net.value(i);
        row.wonPaise = net;
        row.points = points.value(i);
        row.result = net > 0 ? QStringLiteral("won") : QStringLiteral("lost");
        if (!store_->history().record(row))
            qCWarning(lcHouseZone) << "game history not recorded for user" << row.userId;
    }
}

// True as soon as one game played at this table was refunded, even if others there finished
// normally.
bool ZoneStore::wasRefunded(const QString& tableId) const
{
    if (!store_ || tableId.isEmpty())
        return false;
    auto q = store_->database().exec(
        QStringLiteral("SELECT 1 FROM zone_games WHERE table_id = ? AND state = 'refunded' LIMIT 1"), {tableId});
    return q && q->next();
}

// Pays back the games still marked running, except those whose keys are in resumedGames because
// their tables play on. Pass those keys, or a continuing game would lose its stakes. Returns how
// many games were refunded; one that fails keeps its running state and is picked up by the next
// call.
int ZoneStore::refundUnfinishedGames(const QSet<QString>& resumedGames)
{
    if (!store_ || !ensureSchema())
        return 0;
    auto games = store_->database().exec(
        QStringLiteral("SELECT game_key, table_id FROM zone_games WHERE state = 'running'"));
    if (!games)
        return 0;
    // The keys are collected before anything is changed, so zone_games is not updated while the
    // query over it is still being read.
    QList<QPair<QString, QString>> open;
    while (games->next())
        if (!resumedGames.contains(games->value(0).toString()))
            open.append({games->value(0).toString(), games->value(1).toString()});
    int refunded = 0;
    for (const auto& game : open) {
        // Named copies: clang before 16 cannot capture structured bindings in the lambda.
        const QString& key = game.first;
        const QString& tableId = game.second;
        // Each game has its own transaction, so one that cannot be refunded does not undo or block
        // the others.
        const bool ok = store_->database().transaction([&] {
            // Newest first, so the wallet steps back through the balances it had. If a player paid
            // an entry and later won, the win is taken back before the entry is returned.
            auto q = store_->database().exec(
                QStringLiteral("SELECT user_id, party, cash, chips, deposit, winnings, ledger, in_play, in_play_chips"
                               " FROM zone_game_entries WHERE game_key = ? ORDER BY id DESC"),
                {key});
            if (!q)
                return false;
            while (q->next()) {
                const bool cash = q->value(2).toInt() != 0;
                if (!q->value(0).isNull()) {
                    WalletChange back;
                    back.kind = QStringLiteral("game_refund");
                    back.note = QStringLiteral("%1 stopped before the end").arg(tableId);
                    // Every stored figure is negated. An entry kept as deposit -300, winnings -200
                    // and in play 500 comes back as +300, +200 and -500, which returns the stake
                    // and lifts its lock together.
                    back.chips = -q->value(3).toLongLong();
                    back.depositPaise = -q->value(4).toLongLong();
                    back.winningsPaise = -q->value(5).toLongLong();
                    back.inPlayPaise = -q->value(7).toLongLong();
                    back.inPlayChips = -q->value(8).toLongLong();
                    QString why;
                    if (!store_->wallets().apply(q->value(0).toLongLong(), back, &why)) {
                        qCWarning(lcHouseZone) << "refund refused for user" << q->value(0).toLongLong() << why;
                        return false;
                    }
                } else if (!addLedgerRow(tableId, q->value(1).toString(), cash, -q->value(6).toLongLong(),
                                         QStringLiteral("refund"))) {
                    return false;
                }
            }
            // Marked in the same transaction as the repayments, so a game is not paid back without
            // also leaving the running state, which would refund it again on the next call.
            return bool(store_->database().exec(
                QStringLiteral("UPDATE zone_games SET state = 'refunded' WHERE game_key = ?"), {key}));
        });
        if (ok)
            ++refunded;
        else
            qCCritical(lcHouseZone) << "game at table" << tableId << "could not be refunded";
    }
    if (refunded)
        qCInfo(lcHouseZone) << refunded << "games stopped by a restart were refunded";
    return refunded;
}

// Tops practice chips up to the level rather than adding a fixed amount: with a level of 10000 and
// 2500 chips left, 7500 are added. A balance at or above the level is refused. message must not be
// null; each outcome writes to it.
bool ZoneStore::refillChips(qint64 userId, qint64 level, QString* message)
{
    const auto wallet = store_ ? store_->wallets().of(userId) : std::nullopt;
    if (!wallet) {
        *message = QStringLiteral("Your wallet could not be found");
        return false;
    }
    if (wallet->chips >= level) {
        *message = QStringLiteral("You can refill practice chips once you have fewer than %1").arg(level);
        return false;
    }
    WalletChange change;
    change.kind = QStringLiteral("chips_refill");
    change.chips = level - wallet->chips;
    if (!store_->wallets().apply(userId, change)) {
        *message = QStringLiteral("Your chips could not be refilled, please try again");
        return false;
    }
    *message = QStringLiteral("Your practice chips have been refilled to %1").arg(level);
    return true;
}

// Pays out a wheel prize at most once per period. The due check, the credit and the new time stamp
// share one transaction, so coins are not given without starting the next wait. Pass an empty
// message: the general failure text is set only if it is still empty.
bool ZoneStore::creditWheelCoins(qint64 userId, int coins, qint64 periodSeconds, QString* message)
{
    if (!store_ || !ensureSchema()) {
        *message = QStringLiteral("Coins could not be credited, please try again");
        return false;
    }
    const qint64 now = store_->now();
    bool credited = false;
    store_->database().transaction([&] {
        auto q = store_->database().exec(
            QStringLiteral("SELECT credited_at FROM zone_wheel_credits WHERE user_id = ?"), {userId});
        if (!q)
            return false;
        // No row means the user never spun, so the prize is due. The comparison is strict: with a
        // period of 14400 seconds a spin after 14399 is refused and one after 14400 is accepted,
        // which agrees with secondsUntilFreeSpin reaching 0.
        if (q->next() && now - q->value(0).toLongLong() < periodSeconds) {
            *message = QStringLiteral("Your next free spin is not due yet");
            return false;
        }
        WalletChange change;
        change.kind = QStringLiteral("wheel_prize");
        change.coins = coins;
        if (!store_->wallets().apply(userId, change))
            return false;
        if (!store_->database().exec(
                QStringLiteral("INSERT OR REPLACE INTO zone_wheel_credits (user_id, credited_at) VALUES (?, ?)"),
                {userId, now}))
            return false;
        credited = true;
        return true;
    });
    if (credited)
        *message = QStringLiteral("%1 coins have been added to your wallet").arg(coins);
    else if (message->isEmpty())
        *message = QStringLiteral("Coins could not be credited, please try again");
    return credited;
}

qint64 ZoneStore::secondsUntilFreeSpin(qint64 userId, qint64 periodSeconds) const
{
    if (!store_)
        return 0;
    auto q = store_->database().exec(QStringLiteral("SELECT credited_at FROM zone_wheel_credits WHERE user_id = ?"),
                                     {userId});
    if (!q || !q->next())
        return 0;
    // Credited at 1000 with a period of 14400, the wait at time 5000 is 10400 seconds. Once the
    // period has passed the difference turns negative and is shown as 0.
    return std::max<qint64>(0, q->value(0).toLongLong() + periodSeconds - store_->now());
}

// Builds the list as it looks to someone not signed in; is_registered is left for tournamentsFor
// to fill in. It reads the players of each tournament, so its cost grows with their number.
QList<WireTournament> ZoneStore::tournaments() const
{
    QList<WireTournament> list;
    if (!store_)
        return list;
    for (const TournamentRow& row : store_->tournaments().all()) {
        WireTournament t;
        t.id = row.id;
        t.tournament_category_id = QStringLiteral("1");
        t.tournament_title = row.title;
        t.frequency = QStringLiteral("Once");
        t.tournament_format = QStringLiteral("Knockout");
        t.entry_type = row.cash ? QStringLiteral("Cash") : QStringLiteral("Chips");
        // entryFeePaise holds paise for a cash tournament but plain chips otherwise, so only the
        // cash fee is divided by 100.
        t.entry_value = row.cash ? row.entryFeePaise / 100.0 : double(row.entryFeePaise);
        t.max_players = row.maxPlayers;
        t.players_per_table = 6;
        // No start set yet: no date rather than the epoch's.
        if (row.startsAt > 0) {
            // The date and time are formatted in the server's local time zone, and the texts carry
            // no zone of their own.
            const QDateTime starts = QDateTime::fromSecsSinceEpoch(row.startsAt);
            t.tournament_start_date = starts.toString(QStringLiteral("yyyy-MM-dd"));
            t.tournament_start_time = starts.toString(QStringLiteral("HH:mm"));
        }
        t.active = QStringLiteral("1");
        t.status = QStringLiteral("1");
        // Maps the stored status to the client's words. A status not listed here is shown as
        // CREATED.
        t.tournament_status = row.status == QLatin1String("registering") ? QStringLiteral("REGISTRATION_START")
            : row.status == QLatin1String("closed")                      ? QStringLiteral("REGISTRATION_CLOSE")
            : row.status == QLatin1String("running")                     ? QStringLiteral("RUNNING")
            : row.status == QLatin1String("finished")                    ? QStringLiteral("COMPLETED")
            : row.status == QLatin1String("cancelled")                   ? QStringLiteral("CALL_OFF")
                                                                         : QStringLiteral("CREATED");
        t.tournament_commission_percentage = QStringLiteral("0");
        // Two players are needed to start, unless the tournament has room for fewer; the minimum
        // must not exceed max_players.
        t.min_players_to_start_tournament = qMin(2, row.maxPlayers);
        t.joined_players_count = int(store_->tournaments().players(row.id).size());
        list.append(t);
    }
    return list;
}

// Marks the user's registrations on a copy, so one list from tournaments can be reused for several
// users. With an unknown token the list comes back unchanged.
QList<WireTournament> ZoneStore::tournamentsFor(const QList<WireTournament>& list, const QString& authToken) const
{
    QList<WireTournament> own = list;
    const auto user = userForToken(authToken);
    if (!store_ || !user || user->bot)
        return own;
    for (WireTournament& t : own)
        t.is_registered = store_->tournaments().isRegistered(t.id, user->userId);
    return own;
}

QString ZoneStore::setting(const QString& key, const QString& fallback) const
{
    return store_ ? store_->setting(key, fallback) : fallback;
}

// Collects the names of everyone registered in any listed tournament. A player in several of them
// appears once, and an id without a user is skipped.
QStringList ZoneStore::registeredPlayers() const
{
    QStringList names;
    if (!store_)
        return names;
    for (const TournamentRow& row : store_->tournaments().all())
        for (qint64 id : store_->tournaments().players(row.id))
            if (auto user = store_->users().byId(id); user && !names.contains(user->uniqueName))
                names.append(user->uniqueName);
    return names;
}

void ZoneStore::recordHostedTable(qint64 hostUserId, const QString& tableId, const GameRules& rules)
{
    if (!store_)
        return;
    HostedGameRow row;
    row.hostUserId = hostUserId;
    row.tableId = tableId;
    row.betAmount = rules.game.entry_fee;
    row.gameSubType = rules.game.game_sub_type;
    if (!store_->tournaments().addHostedGame(row))
        qCWarning(lcHouseZone) << "hosted table not recorded for user" << hostUserId;
}

// Sums what bots and the house won or lost at a table. Humans' amounts go through their wallets
// and are not in this table, so the sum need not be 0. Cash and chips are asked for separately
// because their units differ.
qint64 ZoneStore::ledgerTotal(const QString& tableId, bool cash) const
{
    if (!store_)
        return 0;
    // SUM over no rows is NULL, so COALESCE turns a table without ledger rows into 0.
    auto q = store_->database().exec(
        QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM zone_ledger WHERE table_id = ? AND cash = ?"),
        {tableId, cash ? 1 : 0});
    return q && q->next() ? q->value(0).toLongLong() : 0;
}

}  // namespace house
