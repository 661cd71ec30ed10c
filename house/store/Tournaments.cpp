/*
 * Keeps tournaments, their registrations and hosted games in the database, and moves tournaments
 * through their life by the clock. dueStatus works out the state a start time calls for, and
 * advanceSchedule applies it to the stored rows. Registration checks the stored status, not the
 * clock, so it opens and closes only once advanceSchedule or another caller has written the new
 * state. revision_ ties these together: writes to tournaments and registrations raise it, which
 * makes the next advanceSchedule read the table again.
 */
#include "house/store/Tournaments.h"

#include "house/store/Database.h"
#include "house/store/Wallets.h"

#include <algorithm>
#include <limits>

namespace house {

namespace {

TournamentRow readTournament(const QSqlQuery& q)
{
    return TournamentRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toBool(),
                         q.value(4).toString(), q.value(5).toInt(),     q.value(6).toLongLong()};
}

// readTournament reads by position and save binds its values in this order, so a change here must
// be made in both.
const char* kTournamentColumns = "id, title, entry_fee_paise, cash, status, max_players, starts_at";

}  // namespace

bool Tournaments::save(const TournamentRow& t)
{
    // Raised before the write, so a failed write costs one needless read and a change is not
    // missed.
    ++revision_;
    // An update in place: replacing the row would cascade away its registrations.
    return bool(db_.exec(QStringLiteral("INSERT INTO tournaments (%1) VALUES (?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE SET "
                                        "title = excluded.title, entry_fee_paise = excluded.entry_fee_paise, "
                                        "cash = excluded.cash, status = excluded.status, "
                                        "max_players = excluded.max_players, starts_at = excluded.starts_at")
                             .arg(QLatin1String(kTournamentColumns)),
                         {t.id, t.title, t.entryFeePaise, t.cash, t.status, t.maxPlayers, t.startsAt}));
}

std::optional<TournamentRow> Tournaments::byId(const QString& id) const
{
    auto q = db_.exec(QStringLiteral("SELECT %1 FROM tournaments WHERE id = ?").arg(QLatin1String(kTournamentColumns)),
                      {id});
    if (!q || !q->next()) return std::nullopt;
    return readTournament(*q);
}

QList<TournamentRow> Tournaments::all() const
{
    QList<TournamentRow> rows;
    auto q = db_.exec(QStringLiteral("SELECT %1 FROM tournaments ORDER BY starts_at, id").arg(QLatin1String(kTournamentColumns)));
    while (q && q->next()) rows << readTournament(*q);
    return rows;
}

bool Tournaments::setStatus(const QString& id, const QString& status)
{
    ++revision_;
    auto q = db_.exec(QStringLiteral("UPDATE tournaments SET status = ? WHERE id = ?"), {status, id});
    // An unknown id matches no row and gives false.
    return q && q->numRowsAffected() == 1;
}

namespace {
// The order counts: advanceSchedule compares positions to tell forward from back, and dueStatus
// picks by index. "cancelled" is left out so that its position is -1.
const QStringList kLifecycle{QStringLiteral("created"), QStringLiteral("registering"), QStringLiteral("closed"),
                             QStringLiteral("running"), QStringLiteral("finished")};
}  // namespace

QString Tournaments::dueStatus(qint64 now, qint64 startsAt, double timeScale)
{
    const double scale = timeScale > 0 ? timeScale : 1.0;
    // Minutes before the start, negative for after it. With a start of 10000 and scale 1 the
    // limits are 6400, 9700, 10000 and 11800, so 6400 itself is already "registering". At scale 60
    // an hour shrinks to a minute and the first limit becomes 9940. A scale of zero or less counts
    // as 1.
    auto before = [&](double minutes) { return startsAt - qint64(minutes * 60 / scale); };
    if (now < before(60)) return kLifecycle[0];
    if (now < before(5)) return kLifecycle[1];
    if (now < startsAt) return kLifecycle[2];
    if (now < before(-30)) return kLifecycle[3];
    return kLifecycle[4];
}

int Tournaments::advanceSchedule(double timeScale)
{
    const qint64 now = clock_();
    // The first call always gets past this, as scheduledRevision_ starts at a value revision_ does
    // not have.
    if (revision_ == scheduledRevision_ && timeScale == scheduledScale_ && now < nextDueAt_)
        return 0;
    const double scale = timeScale > 0 ? timeScale : 1.0;
    int moved = 0;
    // Stays at the maximum when no row has a boundary ahead; then only a changed row or time scale
    // causes another look.
    qint64 nextDue = std::numeric_limits<qint64>::max();
    // all() has read the whole list before the loop starts, so the updates below do not disturb an
    // open query.
    for (const TournamentRow& t : all()) {
        const int at = kLifecycle.indexOf(t.status);
        if (t.startsAt <= 0 || at < 0) continue;  // unscheduled, or cancelled
        const QString due = dueStatus(now, t.startsAt, timeScale);
        // Only forward moves are written. The seeded freeroll is "registering" two hours ahead,
        // when "created" would be due, and keeps its state. After a long pause a row may jump
        // several states at once.
        if (kLifecycle.indexOf(due) > at && setStatus(t.id, due)) ++moved;
        // The next boundary of this row's life still ahead (the same minutes as dueStatus).
        for (const double minutes : {60.0, 5.0, 0.0, -30.0}) {
            const qint64 boundary = t.startsAt - qint64(minutes * 60 / scale);
            if (boundary > now) {
                nextDue = std::min(nextDue, boundary);
                break;
            }
        }
    }
    // Taken after the loop, because setStatus has raised revision_ for the moves made here; an
    // earlier value would force another full read on the next call.
    scheduledRevision_ = revision_;
    scheduledScale_ = timeScale;
    nextDueAt_ = nextDue;
    return moved;
}

void Tournaments::seedIfEmpty()
{
    // Any row at all, even a finished or cancelled one, stops the seeding.
    if (!all().isEmpty()) return;
    const qint64 now = clock_();
    // Practice entries are in chips, cash ones in paise.
    save(TournamentRow{QStringLiteral("daily-freeroll"), QStringLiteral("Daily Freeroll"), 0, false,
                       QStringLiteral("registering"), 100, now + 2 * 3600});
    save(TournamentRow{QStringLiteral("evening-cash-cup"), QStringLiteral("Evening Cash Cup"), 5000, true,
                       QStringLiteral("created"), 60, now + 6 * 3600});
    save(TournamentRow{QStringLiteral("weekend-chips-mega"), QStringLiteral("Weekend Chips Mega"), 500, false,
                       QStringLiteral("registering"), 500, now + 26 * 3600});
}

QString Tournaments::registerPlayer(const QString& tournamentId, qint64 userId)
{
    // The answer for failures that set no reason of their own, such as a failed insert.
    QString outcome = QStringLiteral("database");
    db_.transaction([&] {
        auto t = byId(tournamentId);
        if (!t) {
            outcome = QStringLiteral("unknown");
            return false;
        }
        // Asked before the status, so a player who is already in hears "already" even after
        // registration has closed.
        if (isRegistered(tournamentId, userId)) {
            outcome = QStringLiteral("already");
            return false;
        }
        if (t->status != QLatin1String("registering")) {
            outcome = QStringLiteral("closed");
            return false;
        }
        // With a limit of 100 the hundredth player finds 99 and gets in, the next finds 100 and is
        // refused. A limit of 0 admits any number.
        if (t->maxPlayers > 0 && players(tournamentId).size() >= t->maxPlayers) {
            outcome = QStringLiteral("full");
            return false;
        }
        if (t->entryFeePaise > 0) {
            WalletChange fee;
            fee.kind = QStringLiteral("tournament_entry");
            fee.note = tournamentId;
            // A cash fee comes out of the deposit balance alone, not winnings or bonus: 5000
            // becomes a depositPaise of -5000. Otherwise the same field is a number of chips.
            if (t->cash)
                fee.depositPaise = -t->entryFeePaise;
            else
                fee.chips = -t->entryFeePaise;
            QString why;
            // The wallet's own reason becomes the answer to the caller.
            if (!wallets_.apply(userId, fee, &why)) {
                outcome = why;
                return false;
            }
        }
        if (!db_.exec(QStringLiteral("INSERT INTO tournament_registrations (tournament_id, user_id, created_at) "
                                     "VALUES (?,?,?)"),
                      {tournamentId, userId, clock_()}))
            return false;
        outcome = QStringLiteral("registered");
        ++revision_;
        return true;
    });
    return outcome;
}

bool Tournaments::isRegistered(const QString& tournamentId, qint64 userId) const
{
    auto q = db_.exec(QStringLiteral("SELECT 1 FROM tournament_registrations WHERE tournament_id = ? AND user_id = ?"),
                      {tournamentId, userId});
    return q && q->next();
}

QList<qint64> Tournaments::players(const QString& tournamentId) const
{
    QList<qint64> ids;
    auto q = db_.exec(QStringLiteral("SELECT user_id FROM tournament_registrations WHERE tournament_id = ? "
                                     "ORDER BY created_at, user_id"),
                      {tournamentId});
    while (q && q->next()) ids << q->value(0).toLongLong();
    return ids;
}

qint64 Tournaments::addHostedGame(const HostedGameRow& row)
{
    auto q = db_.exec(QStringLiteral("INSERT INTO hosted_games (host_user_id, table_id, bet_amount, game_sub_type, "
                                     "created_at) VALUES (?,?,?,?,?)"),
                      {row.hostUserId, row.tableId, row.betAmount, row.gameSubType,
                       row.createdAt ? row.createdAt : clock_()});
    // Row ids start at 1, so 0 can stand for failure.
    return q ? q->lastInsertId().toLongLong() : 0;
}

QList<HostedGameRow> Tournaments::hostedBy(qint64 userId) const
{
    QList<HostedGameRow> rows;
    auto q = db_.exec(QStringLiteral("SELECT id, table_id, bet_amount, game_sub_type, created_at FROM hosted_games "
                                     "WHERE host_user_id = ? ORDER BY created_at DESC, id DESC"),
                      {userId});
    while (q && q->next())
        rows << HostedGameRow{q->value(0).toLongLong(), userId, q->value(1).toString(), q->value(2).toString(),
                              q->value(3).toString(), q->value(4).toLongLong()};
    return rows;
}

}  // namespace house
