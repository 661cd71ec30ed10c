/*
 * Runs one rummy table from the first player sitting down until the table closes. Time enters
 * through advance(), which drives the waiting phases, the start countdown, the game and the bots;
 * player actions enter through playerEvent() and the answer methods, which pass them to the game
 * by player index. The game reports back through onGameEvent(), which books new ledger entries and
 * then sends each connected human a snapshot filtered for that viewer. Seats, game, score history
 * and aliases are tied together by the auth token, so a changed token has to change in all of
 * them. A running game can be written out by saveState() and rebuilt by restore(), after which
 * players take back their seats through claimSeat().
 */
#include "Table.h"

#include "house/rules/GameJson.h"
#include "house/store/Sessions.h"
#include "house/zone/Envelope.h"
#include "house/zone/SnapshotWriter.h"
#include "house/zone/ZoneLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace house {

namespace {

// The names below travel inside the packet as the event type; three of them (take seat, leave,
// refresh) are also what playerEvent() compares incoming actions with. kGamePlayEvent is
// different: it is the outer event name handed to the host's deliver().
const QString kTakeSeat = QStringLiteral("PLAYER_TAKE_SEAT");
const QString kLeaveTable = QStringLiteral("PLAYER_LEAVE_TABLE");
const QString kDisconnected = QStringLiteral("PLAYER_DISCONNECTED");
const QString kRemoved = QStringLiteral("PLAYER_REMOVED");
const QString kWaitingForPlayer = QStringLiteral("WAITING_FOR_OTHER_PLAYER");
const QString kWaitingForGame = QStringLiteral("WAITING_FOR_GAME_START");
const QString kExistingPlayer = QStringLiteral("EXISTING_PLAYER_JOIN_TABLE");
const QString kRefresh = QStringLiteral("REFRESH_TABLE");
const QString kInfo = QStringLiteral("INFO_MESSAGE");
const QString kGamePlayEvent = QStringLiteral("GAME_PLAY_EVENT");

// Points is the fallback: rules that are neither Pool nor Deals are played as Points.
Variant variantOf(const GameRules& r)
{
    if (r.isPool())
        return Variant::Pool;
    if (r.isDeals())
        return Variant::Deals;
    return Variant::Points;
}

// The card groups a client sends: a JSON array of cards, each with its groupId.
std::optional<QList<QList<int>>> parseGroups(const QString& json)
{
    // One bad element refuses the whole list, while an empty array is accepted as no groups. A
    // card without a groupId falls into group 0, since toInt() then gives 0.
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QMap<int, QList<int>> byGroup;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isObject() || !v[QLatin1String("id")].isDouble())
            return std::nullopt;
        byGroup[v[QLatin1String("groupId")].toInt()].append(v[QLatin1String("id")].toInt());
    }
    // The map orders the groups by groupId and keeps the sent order inside a group, then the ids
    // themselves are dropped. Cards 5 (group 2), 9 (group 1) and 7 (group 2) come out as [[9], [5,
    // 7]].
    return QList<QList<int>>(byGroup.begin(), byGroup.end());
}

// A card of the groups named by a real id but stated with another suit or rank.
bool misstatesHand(const QString& json, const PlayerView& view)
{
    // Expects text that parseGroups() has already accepted, so the parse is not checked again. An
    // id that is not in the hand passes here; this only compares cards the player does hold.
    const QJsonArray cards = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& v : cards) {
        const int id = v[QLatin1String("id")].toInt();
        for (const HandCard& h : view.hand) {
            if (h.card.id != id)
                continue;
            const QJsonValue suit = v[QLatin1String("suit")];
            const QJsonValue rank = v[QLatin1String("rank")];
            // A suit that is absent or not a string is not compared, and neither is an absent or
            // null rank. A rank sent as text turns into -1 and is compared as that.
            if ((suit.isString() && suit.toString() != suitName(h.card.suit)) ||
                (!rank.isUndefined() && !rank.isNull() && rank.toInt(-1) != h.card.rank))
                return true;
        }
    }
    return false;
}

// Gives nullopt for text that is not a JSON object with a numeric id, which playerEvent() answers
// with a request to choose a card.
std::optional<int> parseCardId(const QString& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject() || !doc.object().value(QLatin1String("id")).isDouble())
        return std::nullopt;
    return doc.object().value(QLatin1String("id")).toInt();
}

// Cash units are paise, so 12345 reads as ₹123.45; at a practice table 500 reads as "500 chips".
QString amountText(qint64 units, bool cash)
{
    return cash ? QStringLiteral("₹") + QString::number(units / 100.0, 'f', 2)
                : QString::number(units) + QStringLiteral(" chips");
}

}  // namespace

// The seat list gets its full size here and keeps it: a seat is emptied, not removed. An index
// into seats_ is therefore also the chair id in every snapshot.
Table::Table(QString id, GameRules rules, TableHost& host, TableOptions options, bool isPrivate)
    : id_(std::move(id)), rules_(std::move(rules)), host_(host), options_(options), isPrivate_(isPrivate)
{
    seats_.resize(rules_.seats());
}

Table::~Table() = default;

// Gives -1 for an unknown token. A player who left during a game is still found, because that seat
// stays filled until the game ends.
int Table::seatOf(const QString& token) const
{
    for (int i = 0; i < seats_.size(); ++i)
        if (seats_[i] && seats_[i]->user.record.auth_token == token)
            return i;
    return -1;
}

// False for someone who has left, even though the seat and the place in gamePlayers_ are kept
// until the game is over. Callers may use game_ and its indexOf() once this is true.
bool Table::inRunningGame(const QString& token) const
{
    const int s = seatOf(token);
    return s >= 0 && game_ && !seats_[s]->left && gamePlayers_.contains(token);
}

// What this table may still take from the player: the full stake of an unfinished Points game, and
// 0 for Pool and Deals. The left flag is not looked at, so leaving early does not free the money
// before the game finishes.
qint64 Table::heldFrom(const QString& token) const
{
    const int s = seatOf(token);
    if (s < 0 || !game_ || game_->finished() || !gamePlayers_.contains(token) || !rules_.isPoints())
        return 0;
    return stake();
}

// The balance in this table's currency less what the host reports as held elsewhere. The table's
// own id goes along with the question, so its own hold can be told from the others.
qint64 Table::available(const ZoneUser& user) const
{
    return user.balance(rules_.isCash()) - host_.heldElsewhere(user.record.auth_token, id_, rules_.isCash());
}

// Points can start with two players and empty chairs; Pool and Deals need every chair, so a table
// for six waits for six.
int Table::minPlayers() const { return rules_.isPoints() ? 2 : rules_.seats(); }

// For Points this is the largest loss, full count times point value: 80 points at 50 paise each
// give 4000 paise. For Pool and Deals it is the entry fee.
qint64 Table::stake() const
{
    return rules_.isPoints() ? qint64(rules_.game.full_count) * rules_.pointValueUnits : rules_.entryFeeUnits;
}

// Counts occupied chairs, not seated players, so a chair taken by join() is gone for others before
// its owner sends the take-seat event.
bool Table::acceptsNewPlayers() const
{
    return (phase_ == Phase::WaitingForPlayer || phase_ == Phase::WaitingForGame) && occupiedSeats() < seats_.size();
}

// Humans still present, whether or not they have confirmed the seat. Someone who left is not
// counted here but still is in occupiedSeats(), as the chair stays filled until the game ends.
int Table::humanCount() const
{
    int n = 0;
    for (const auto& s : seats_)
        if (s && !s->user.bot && !s->left)
            ++n;
    return n;
}

int Table::occupiedSeats() const
{
    int n = 0;
    for (const auto& s : seats_)
        if (s)
            ++n;
    return n;
}

// Players ready to be dealt in: humans who confirmed through takeSeat(), and bots, which need no
// confirmation. updateWaiting() and startGame() compare this with minPlayers().
int Table::seatedCount() const
{
    int n = 0;
    for (const auto& s : seats_)
        if (s && (s->seated || s->user.bot))
            ++n;
    return n;
}

// Builds texts such as "Points Rummy - 6 Players - Point value 1 (Cash)". Pool adds its pool type
// after the word, and Pool and Deals show the entry fee in place of the point value.
QString Table::title() const
{
    QString t = rules_.game.game_sub_type;
    if (rules_.isPool())
        t += QLatin1Char(' ') + rules_.game.pool_game_type;
    t += QStringLiteral(" Rummy - %1 Players - ").arg(rules_.seats());
    t += rules_.isPoints() ? QStringLiteral("Point value %1").arg(rules_.game.point_value)
                           : QStringLiteral("Entry %1").arg(rules_.game.entry_fee);
    return t + QStringLiteral(" (%1)").arg(rules_.game.game_type);
}

ActionResult Table::join(const ZoneUser& user)
{
    // This test has to come first. A player already at the table may join again during a game,
    // when acceptsNewPlayers() would refuse, and must not be given a second chair.
    if (has(user.record.auth_token))
        return {};
    if (!acceptsNewPlayers())
        return ActionResult::refused(QStringLiteral("This table is full or its game has started"));
    if (!user.bot && available(user) < stake())
        return ActionResult::refused(QStringLiteral("Insufficient balance to join this table"));
    for (auto& s : seats_)
        if (!s) {
            s = Seat{user};
            // Restarts the wait for bots, so each arrival gives other humans the full
            // botJoinWaitMs again.
            sinceSeatChangeMs_ = 0;
            return {};
        }
    return ActionResult::refused(QStringLiteral("This table is full"));
}

// Serves two cases: a player returning to a running game, and one confirming the chair that join()
// reserved. In the second case the count of seated players may now be enough to begin the
// countdown.
void Table::takeSeat(const QString& token)
{
    const int s = seatOf(token);
    if (s < 0)
        return;
    Seat& seat = *seats_[s];
    seat.connected = true;
    if (inRunningGame(token)) {
        ++changes_;
        const int idx = game_->indexOf(token);
        game_->setConnected(idx, true);
        seat.seated = true;
        // Sent with its own loop instead of broadcast(), because the snapshot must also name the
        // player who came back. The connected flag was set above, so the returning player gets
        // this packet too and can rebuild the table from it.
        WireTable t = snapshot();
        t.rejoinedUserAuthToken = token;
        for (const auto& other : seats_)
            if (other && !other->user.bot && !other->left && other->connected)
                host_.deliver(other->user.record.auth_token, kGamePlayEvent,
                              SnapshotWriter::tableEvent(t, kExistingPlayer, {}, other->user.record.auth_token,
                                                         aliases_));
        return;
    }
    seat.seated = true;
    broadcast(kTakeSeat);
    updateWaiting();
}

void Table::leave(const QString& token)
{
    const int s = seatOf(token);
    if (s < 0)
        return;
    // In a running game the seat is only marked as left. Names, ledger users and player indexes
    // are still looked up through it until finishGame() empties it.
    if (inRunningGame(token)) {
        ++changes_;
        game_->leave(game_->indexOf(token));
        seats_[s]->left = true;
        broadcast(kLeaveTable);
        return;
    }
    // Freed before the broadcast, so the snapshot already shows an empty chair and the leaver is
    // not among those told.
    freeSeat(s);
    broadcast(kLeaveTable);
    updateWaiting();
}

void Table::switchAway(const QString& token)
{
    // A player in a running game cannot switch and stays where they are. Otherwise this works like
    // leave() under another event name.
    const int s = seatOf(token);
    if (s < 0 || inRunningGame(token))
        return;
    freeSeat(s);
    broadcast(QStringLiteral("PLAYER_SWITCH_TABLE"));
    updateWaiting();
}

void Table::refresh(const QString& token)
{
    if (has(token))
        sendTo(token, kRefresh);
}

void Table::setConnected(const QString& token, bool connected)
{
    // A repeated report of the same state changes nothing and sends nothing.
    const int s = seatOf(token);
    if (s < 0 || seats_[s]->connected == connected)
        return;
    // Outside a running game a lost connection gives up the chair at once, so a countdown does not
    // go on with someone who is away. In a game the seat is kept and the game is told instead.
    if (!connected && !inRunningGame(token)) {
        leave(token);
        return;
    }
    seats_[s]->connected = connected;
    ++changes_;
    if (game_ && gamePlayers_.contains(token))
        game_->setConnected(game_->indexOf(token), connected);
    // Only the loss is announced here. A return is announced by takeSeat(), which also carries who
    // came back.
    if (!connected)
        broadcast(kDisconnected);
}

// Empties the chair and restarts the wait for bots, but tells nobody and leaves the phase alone;
// that is up to the caller.
void Table::freeSeat(int seat)
{
    seats_[seat].reset();
    sinceSeatChangeMs_ = 0;
}

// The elapsed time has to restart with the phase: the countdown is measured by it, and snapshots
// send it as timerElapsed.
void Table::setPhase(Phase phase)
{
    phase_ = phase;
    phaseElapsedMs_ = 0;
}

// Moves between waiting for players and the start countdown as seats fill and empty.
void Table::updateWaiting()
{
    if (phase_ == Phase::Running || phase_ == Phase::Closed)
        return;
    // Four cases. Enough players while waiting starts the countdown; too few during the countdown
    // cancels it, and it later begins again from zero. Too few while already waiting just repeats
    // the waiting event. Enough during the countdown does nothing, so a third player at a Points
    // table does not delay the start.
    const bool enough = seatedCount() >= minPlayers();
    if (enough && phase_ == Phase::WaitingForPlayer) {
        setPhase(Phase::WaitingForGame);
        broadcast(kWaitingForGame);
    } else if (!enough && phase_ == Phase::WaitingForGame) {
        setPhase(Phase::WaitingForPlayer);
        broadcast(kWaitingForPlayer);
    } else if (!enough) {
        broadcast(kWaitingForPlayer);
    }
}

// A bot never sits down wearing the picture of someone already at the table.
void Table::giveUnusedAvatar(ZoneUser& bot) const
{
    // Tries the pictures in a circle, starting after the bot's own. With avatar5 taken it tries 6,
    // 7 and on to 16, then 1 and up. After 16 tries it gives up and accepts a duplicate instead of
    // looping on.
    constexpr int kAvatars = 16;
    QSet<QString> taken;
    for (const auto& seat : seats_)
        if (seat)
            taken.insert(seat->user.record.avatar_path);
    const QRegularExpression number(QStringLiteral("avatar(\\d+)\\.png$"));
    const QRegularExpressionMatch m = number.match(bot.record.avatar_path);
    // A path without a number counts as 1, so the first replacement tried is avatar2.
    const int first = m.hasMatch() ? m.captured(1).toInt() : 1;
    for (int i = 0; i < kAvatars && taken.contains(bot.record.avatar_path); ++i)
        bot.record.avatar_path = QStringLiteral("avatars/avatar%1.png").arg(1 + (first + i) % kAvatars);
}

// Fills every empty chair, also at a Points table where two players would do.
void Table::fillWithBots()
{
    bool added = false;
    for (auto& s : seats_)
        if (!s) {
            ZoneUser bot = host_.newBot();
            // Done before the bot is put in its chair, since its own picture would otherwise count
            // as taken.
            giveUnusedAvatar(bot);
            // The flags are connected, seated and left, in that order: a bot is ready to play as
            // soon as it sits down.
            s = Seat{bot, true, true, false};
            added = true;
        }
    if (added) {
        broadcast(kTakeSeat);
        updateWaiting();
    }
}

// The table's clock. Each call handles one phase, so a phase entered during this call first gets
// time on the next one.
void Table::advance(qint64 ms)
{
    phaseElapsedMs_ += ms;
    sinceSeatChangeMs_ += ms;
    switch (phase_) {
    case Phase::WaitingForPlayer:
        // Bots join public tables only, and only when a human is there to play with and no seat
        // has changed hands for botJoinWaitMs.
        if (options_.bots && !isPrivate_ && humanCount() > 0 && sinceSeatChangeMs_ >= options_.botJoinWaitMs)
            fillWithBots();
        break;
    case Phase::WaitingForGame:
        // The option is in seconds and the clock in milliseconds: 10 stands for 10000. It is
        // widened first, so a large setting does not overflow an int.
        if (phaseElapsedMs_ >= qint64(options_.gameWaitingTime) * 1000)
            startGame();
        break;
    case Phase::Running:
        if (game_) {
            game_->advance(ms);
            // The game may have ended in the advance just above; the bots are then left alone.
            if (bots_ && !gameOver_) {
                const int refused = bots_->advance(ms);
                if (refused)
                    qCWarning(lcHouseZone) << "table" << id_ << refused << "bot actions refused";
            }
        }
        // The game is taken down here and not in onGameEvent(), because that runs inside one of
        // the game's own calls and finishGame() destroys the game. A game ended by a player's
        // action waits for the next advance().
        if (gameOver_)
            finishGame();
        break;
    case Phase::Closed:
        break;
    }
}

GameConfig Table::gameConfig() const
{
    // Starts from the variant's defaults. A pool limit or deal count of 0 means the catalog does
    // not set it, so the default stays. restore() builds its game from the same method, which
    // keeps a restored game under the rules it began with.
    GameConfig config = GameConfig::forVariant(variantOf(rules_), rules_.seats());
    config.entryFee = rules_.entryFeeUnits;
    config.pointValue = rules_.pointValueUnits;
    config.poolLimit = rules_.poolLimit ? rules_.poolLimit : config.poolLimit;
    config.deals = rules_.deals ? rules_.deals : config.deals;
    config.rakePercent = rules_.rakePercent;
    config.dropPoints = rules_.game.drop;
    config.middleDropPoints = rules_.game.middle_drop;
    config.fullCount = rules_.game.full_count;
    return config;
}

// The first game uses the option's seed as it is, and later ones add a multiple that wraps around
// as unsigned arithmetic allows. The multiplier is odd, so different game counts give different
// seeds. restore() relies on getting the same value from the same gamesPlayed_.
quint64 Table::gameSeed() const { return options_.seed + quint64(gamesPlayed_) * 0x9E3779B97F4A7C15ull; }

void Table::startGame()
{
    // Whoever can no longer cover the stake is taken off before the deal.
    refreshWallets();
    for (int i = 0; i < seats_.size(); ++i) {
        if (!seats_[i] || seats_[i]->user.bot)
            continue;
        // The balance was checked on joining, but money may since have been spent or tied up at
        // another table, so it is checked again on fresh wallets.
        if (available(seats_[i]->user) < stake()) {
            const QString token = seats_[i]->user.record.auth_token;
            // Sent while the player still has the seat, so the snapshot that goes with the message
            // shows them at the table.
            sendTo(token, kRemoved, QStringLiteral("Insufficient balance to play this table"));
            freeSeat(i);
        }
    }
    // The removals may have left too few players, or bots alone. The table then goes back to
    // waiting instead of dealing.
    if (seatedCount() < minPlayers() || humanCount() == 0) {
        setPhase(Phase::WaitingForPlayer);
        broadcast(kWaitingForPlayer);
        return;
    }
    const GameConfig config = gameConfig();
    gamePlayers_.clear();
    QSet<int> botIndices;
    for (const auto& s : seats_)
        if (s && (s->seated || s->user.bot)) {
            // Bots are known by their place in gamePlayers_, not by chair. With chairs 0, 2 and 3
            // filled and a bot in chair 3, the bot's index is 2. It is taken before the append,
            // when the size equals the index about to be used.
            if (s->user.bot)
                botIndices.insert(int(gamePlayers_.size()));
            gamePlayers_.append(s->user.record.auth_token);
        }
    const quint64 seed = gameSeed();
    game_ = std::make_unique<RummyGame>(config, gamePlayers_, seed);
    // The bots get a seed of their own, derived from the game's. restore() derives it in the same
    // way, so the two expressions have to stay alike.
    bots_ = std::make_unique<BotController>(*game_, botIndices, options_.botDelayMs, options_.botJitterMs, seed ^ 0x5bd1e995);
    bookedEntries_ = 0;
    // A table may play many games, so its id alone would not tell their bookings apart. The key is
    // also saved, and a restored game goes on booking under it.
    gameKey_ = id_ + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    gameOver_ = false;
    for (auto& s : seats_)
        if (s && !s->connected && gamePlayers_.contains(s->user.record.auth_token))
            game_->setConnected(game_->indexOf(s->user.record.auth_token), false);
    // Phase, key, booking count and listener are all set before start(), because the first events
    // may arrive during that call and are booked and broadcast with them.
    setPhase(Phase::Running);
    game_->setListener([this](const GameEvent& e) { onGameEvent(e); });
    qCInfo(lcHouseZone) << "table" << (isPrivate_ ? QStringLiteral("(private)") : id_) << "starts game"
                        << gamesPlayed_ + 1 << "with" << gamePlayers_.size() << "players";
    game_->start();
}

void Table::onGameEvent(const GameEvent& event)
{
    ++changes_;
    // Booked before anything is sent, so the snapshot of this event already shows the wallets
    // after the new entries.
    bookNewEntries();
    if (event.name == GameEventName::SplitOffer || event.name == GameEventName::RejoinOffer) {
        sendOffer(event);
        return;
    }
    // Kept as a copy because the next deal replaces the hands, while lastRoundResult() may be
    // asked for later, even after the game is gone.
    if (event.name == GameEventName::Result)
        lastResult_ = liveGame();
    // Just a flag, as the game is still in the middle of the call that raised this event;
    // advance() does the clearing up.
    if (event.name == GameEventName::GameEnd)
        gameOver_ = true;
    broadcast(event.name, event.message);
}

void Table::sendOffer(const GameEvent& event)
{
    const bool cash = rules_.isCash();
    if (event.name == GameEventName::RejoinOffer) {
        if (event.player < 0 || event.player >= gamePlayers_.size())
            return;
        // A time of 0 goes out when the game no longer lists an offer for this player.
        const int time = game_->rejoinOffers().contains(event.player) ? game_->config().rejoinTime : 0;
        const QByteArray packet = Envelope::valid(
            [&](JsonOut& out) { out.beginObject().field("time", time).endObject(); }, event.message);
        host_.deliver(gamePlayers_[event.player], GameEventName::RejoinOffer, packet);
        return;
    }
    const auto offer = game_->splitOffer();
    if (!offer)
        return;
    for (const SplitShare& share : offer->shares) {
        // Each player gets a packet of their own, because the tokens in it are replaced by the
        // aliases meant for that viewer. A negative event.player addresses everyone in the offer,
        // otherwise just the one named.
        const QString viewer = gamePlayers_.value(share.player);
        if (event.player >= 0 && share.player != event.player)
            continue;
        const QByteArray packet = Envelope::valid(
            [&](JsonOut& out) {
                out.beginObject().field("time", offer->timeSeconds).key("splits").beginArray();
                for (const SplitShare& s : offer->shares) {
                    WireSplit row;
                    const QString token = gamePlayers_.value(s.player);
                    row.auth_token = aliases_.forViewer(token, viewer);
                    row.unique_name = nameOf(token);
                    row.score = QString::number(s.score);
                    // Paise become rupees for the client, so 12550 is sent as 125.5; chips go out
                    // unchanged.
                    row.amount = cash ? s.amount / 100.0 : double(s.amount);
                    row.accepted = s.accepted;
                    write(out, row);
                }
                out.endArray().endObject();
            },
            event.message);
        host_.deliver(viewer, GameEventName::SplitOffer, packet);
    }
}

void Table::bookNewEntries()
{
    if (!game_)
        return;
    const Settlement s = game_->settlement();
    if (s.entries.size() <= bookedEntries_)
        return;
    // bookedEntries_ says how many entries from the front have been handed over, so with 2 booked
    // out of 4 the last two go out now. This depends on the settlement adding entries at the end
    // and never reordering them.
    const QList<LedgerEntry> fresh = s.entries.mid(bookedEntries_);
    if (!host_.book(gameKey_, id_, rules_, gameUsers(), fresh))
        qCCritical(lcHouseZone) << "table" << id_ << "could not book" << fresh.size() << "ledger entries";
    bookedEntries_ = int(s.entries.size());
    // Booking may have changed balances at the host, and the seats hold copies of them.
    refreshWallets();
}

void Table::finishGame()
{
    bookNewEntries();
    const Settlement settlement = game_->settlement();
    QList<int> points;
    // A player with a running total is recorded with it; when that is 0 the points of the deal are
    // used.
    for (int i = 0; i < gamePlayers_.size(); ++i)
        points.append(game_->player(i).totalPoints ? game_->player(i).totalPoints : game_->player(i).points);
    host_.recordGame(gameKey_, id_, rules_, gameUsers(), settlement, points);
    lastScoreboard_ = game_->scoreboard();
    const bool cash = rules_.isCash();
    if (rules_.isPoints()) {
        for (int i = 0; i < gamePlayers_.size(); ++i) {
            const PlayerView& p = game_->player(i);
            // The state is tested before the winner flag, so a player who dropped is listed as
            // such. The second cell holds the points and the third the net result: -4000 paise
            // shows as "-40.00".
            const QString word = p.playerEnum == PlayerState::Drop ? QStringLiteral("Dropped")
                : p.playerEnum == PlayerState::MiddleDrop          ? QStringLiteral("Middle Drop")
                : p.playerEnum == PlayerState::WrongShow           ? QStringLiteral("Wrong Show")
                : p.gameWinner                                     ? QStringLiteral("Won")
                                                                   : QStringLiteral("Lost");
            const qint64 net = settlement.net.value(i);
            pointsHistory_[gamePlayers_[i]].append(
                {word, QString::number(p.points), cash ? QString::number(net / 100.0, 'f', 2) : QString::number(net)});
        }
    }
    // Lets the round number in snapshots run on over several Points games instead of starting
    // again at 1.
    dealsBefore_ += game_->round();
    ++gamesPlayed_;

    // The winner of a Pool or Deals game gets the prize message; everyone leaves the table.
    QString winnerName;
    qint64 prize = 0;
    for (int i = 0; i < gamePlayers_.size(); ++i)
        if (game_->player(i).prizeWinner) {
            winnerName = nameOf(gamePlayers_[i]);
            // The net result has the entry fee taken off, so it is added back to get the prize: a
            // net of 800 paise with a fee of 1000 is a prize of 1800, shown as ₹18.00.
            prize = qMax(prize, settlement.net.value(i) + rules_.entryFeeUnits);
        }
    // Sent while the finished game is still the table's, so its snapshot names the winner.
    if (!rules_.isPoints()) {
        for (int i = 0; i < gamePlayers_.size(); ++i) {
            const int s = seatOf(gamePlayers_[i]);
            if (s < 0 || seats_[s]->user.bot)
                continue;
            const bool won = game_->player(i).prizeWinner;
            const QString message = won ? QStringLiteral("Congratulations! You won %1").arg(amountText(prize, cash))
                                        : QStringLiteral("Game over. %1 won the game").arg(winnerName);
            if (!seats_[s]->left && seats_[s]->connected)
                sendTo(gamePlayers_[i], kRemoved, message);
        }
    }
    // The bots go first because their controller was built on a reference to the game.
    bots_.reset();
    game_.reset();
    gamePlayers_.clear();
    gameOver_ = false;

    // A Pool or Deals table serves a single game. The closed phase accepts nobody, and advance()
    // does nothing more with it.
    if (!rules_.isPoints()) {
        for (int s = 0; s < seats_.size(); ++s)
            seats_[s].reset();
        setPhase(Phase::Closed);
        return;
    }
    // Points: the table goes on with whoever stays and can still cover the stake.
    for (int s = 0; s < seats_.size(); ++s) {
        if (!seats_[s])
            continue;
        // Seats that were kept just for the game's bookkeeping are released now.
        if (seats_[s]->left || !seats_[s]->connected) {
            freeSeat(s);
            continue;
        }
        // Looks at the whole balance. What other tables hold is taken into account by startGame()
        // when the countdown ends.
        if (!seats_[s]->user.bot && seats_[s]->user.balance(cash) < stake()) {
            sendTo(seats_[s]->user.record.auth_token, kRemoved,
                   QStringLiteral("Insufficient balance to play the next game"));
            freeSeat(s);
        }
    }
    // Bots do not keep a table going by themselves.
    if (humanCount() == 0) {
        for (auto& s : seats_)
            s.reset();
        setPhase(Phase::Closed);
        return;
    }
    // The phase has to be back at waiting first, since updateWaiting() ignores a running table. If
    // enough players stayed, it then starts the next countdown at once.
    setPhase(Phase::WaitingForPlayer);
    updateWaiting();
}

QList<ZoneUser> Table::gameUsers() const
{
    QList<ZoneUser> users;
    for (const QString& token : gamePlayers_) {
        const int s = seatOf(token);
        // An empty user stands in for a seat that is gone, so the list keeps the length and order
        // of gamePlayers_, whose indexes the settlement uses.
        users.append(s >= 0 ? seats_[s]->user : ZoneUser{});
    }
    return users;
}

// Replaces the whole user record, not just the balance. If the host does not find the token, the
// old copy stays. Bots are skipped, as their balance lives in the seat.
void Table::refreshWallets()
{
    for (auto& s : seats_)
        if (s && !s->user.bot)
            if (auto fresh = host_.user(s->user.record.auth_token))
                s->user = *fresh;
}

ActionResult Table::playerEvent(const QString& token, const QString& type, const QVariantMap& params)
{
    // Taking a seat, leaving and refreshing are possible without a game, so they come before the
    // check below. All other actions need the player to be in the running game.
    if (type == kTakeSeat) {
        takeSeat(token);
        return {};
    }
    if (type == kLeaveTable) {
        leave(token);
        return {};
    }
    if (type == kRefresh) {
        refresh(token);
        return {};
    }
    if (!inRunningGame(token))
        return ActionResult::refused(QStringLiteral("There is no game running for you at this table"));
    const int idx = game_->indexOf(token);
    ActionResult result;
    if (type == GameEventName::CardPicked) {
        result = game_->pick(idx, params.value(QStringLiteral("is_close_deck")).toBool());
    } else if (type == GameEventName::TurnFinish) {
        // The same card field serves both ends of a turn: with is_declare set it is the finishing
        // card, otherwise the discard. Without a readable id neither is tried.
        const auto cardId = parseCardId(params.value(QStringLiteral("discarded_card")).toString());
        if (!cardId)
            result = ActionResult::refused(QStringLiteral("Please choose a card to discard"));
        else if (params.value(QStringLiteral("is_declare")).toBool())
            result = game_->declare(idx, *cardId);
        else
            result = game_->discard(idx, *cardId);
    } else if (type == GameEventName::Drop) {
        result = game_->drop(idx);
    } else if (type == QLatin1String("GROUP_HAND_CARDS") || type == GameEventName::RequestMeld) {
        const QString sent = params.value(QStringLiteral("card_group")).toString();
        // The groups are read first and then compared with the hand the game holds, so the game
        // gets ids alone and the client's suits and ranks go no further.
        const auto groups = parseGroups(sent);
        if (!groups)
            result = ActionResult::refused(QStringLiteral("The card groups could not be read"));
        else if (misstatesHand(sent, game_->player(idx)))
            result = ActionResult::refused(QStringLiteral("Those cards are not your hand"));
        else if (type == GameEventName::RequestMeld)
            result = game_->submitMelds(idx, *groups);
        else
            result = game_->regroup(idx, *groups);
    } else {
        result = ActionResult::refused(QStringLiteral("This table action is not known"));
    }
    // A refused action is answered with a message and a fresh snapshot for this player, besides
    // the result that goes back to the caller.
    if (!result.ok)
        sendTo(token, kInfo, result.message);
    return result;
}

ActionResult Table::answerSplit(const QString& token, bool accept)
{
    if (!inRunningGame(token))
        return ActionResult::refused(QStringLiteral("There is no split offer for you at this table"));
    const ActionResult r = game_->answerSplit(game_->indexOf(token), accept);
    // While the offer is still open after an answer, everyone in it is sent the new state; -1
    // stands for all of them. Once it has closed there is nothing to update.
    if (r.ok && game_ && game_->splitOffer())
        sendOffer(GameEvent{GameEventName::SplitOffer, QStringLiteral("Split offer updated"), -1});
    return r;
}

ActionResult Table::answerRejoin(const QString& token, bool accept)
{
    if (!game_ || !gamePlayers_.contains(token))
        return ActionResult::refused(QStringLiteral("There is no rejoin offer for you at this table"));
    const int idx = game_->indexOf(token);
    // Accepting needs another entry fee, checked against a fresh wallet because earlier entries
    // may have used up the money. Declining costs nothing and goes straight to the game.
    if (accept) {
        refreshWallets();
        const int s = seatOf(token);
        if (s >= 0 && available(seats_[s]->user) < rules_.entryFeeUnits)
            return ActionResult::refused(QStringLiteral("Insufficient balance to rejoin"));
    }
    return game_->answerRejoin(idx, accept);
}

// Stays available between games and during the next deal, until another result replaces it. The
// stored copy has every hand, so it is filtered for the viewer on each request.
std::optional<QByteArray> Table::lastRoundResult(const QString& viewer)
{
    if (!lastResult_)
        return std::nullopt;
    return Envelope::valid([&](JsonOut& out) { SnapshotWriter::writeLiveGame(out, *lastResult_, viewer, aliases_); });
}

QByteArray Table::scoreboard(const QString& viewer)
{
    WireScoreboard board;
    // At Points a viewer sees the rows of their own past games. Pool and Deals show all players,
    // from the running game or else from the last one finished.
    if (rules_.isPoints()) {
        board.isPointsRummy = true;
        board.scoreRows = pointsHistory_.value(viewer);
    } else {
        const std::optional<Scoreboard> s = game_ ? std::optional<Scoreboard>(game_->scoreboard()) : lastScoreboard_;
        if (s) {
            // The game's names are auth tokens, so they are turned into player names before
            // anything is sent.
            for (const QString& id : s->names)
                board.userNameList.append(nameOf(id));
            board.userTotalScoreList = s->totals;
            for (const ScoreRowView& row : s->rows)
                board.scoreRows.append(row.scores);
        }
    }
    return Envelope::valid([&](JsonOut& out) { write(out, board); });
}

// Nullopt means no game or nobody of that name in it; a player who holds no cards gives an empty
// list.
std::optional<QList<int>> Table::handOf(const QString& uniqueName) const
{
    if (!game_)
        return std::nullopt;
    for (int i = 0; i < gamePlayers_.size(); ++i) {
        if (nameOf(gamePlayers_[i]) != uniqueName)
            continue;
        QList<int> ids;
        for (const HandCard& c : game_->player(i).hand)
            ids << c.card.id;
        return ids;
    }
    return std::nullopt;
}

std::optional<QJsonObject> Table::standingsOf(const QString& uniqueName) const
{
    // handOf() serves here as the test that the named player is in the game; its cards are not
    // used.
    if (!game_ || !handOf(uniqueName))
        return std::nullopt;
    QJsonArray players;
    for (int i = 0; i < gamePlayers_.size(); ++i) {
        const PlayerView& p = game_->player(i);
        players.append(QJsonObject{{QStringLiteral("unique_name"), nameOf(gamePlayers_[i])},
                                   {QStringLiteral("points"), p.points},
                                   {QStringLiteral("total_points"), p.totalPoints},
                                   {QStringLiteral("eliminated"), p.eliminated}});
    }
    return QJsonObject{{QStringLiteral("round"), game_->round()},
                       {QStringLiteral("game_enum"), game_->gameEnum()},
                       {QStringLiteral("players"), players}};
}

bool Table::setTotalOf(const QString& uniqueName, int total)
{
    for (int i = 0; game_ && i < gamePlayers_.size(); ++i)
        if (nameOf(gamePlayers_[i]) == uniqueName) {
            game_->setTotalPoints(i, total);
            return true;
        }
    return false;
}

// Gives an empty text when the token no longer has a seat.
QString Table::nameOf(const QString& token) const
{
    const int s = seatOf(token);
    return s >= 0 ? seats_[s]->user.record.unique_name : QString();
}

// ---- snapshot ----

WireCard Table::wireCard(const Card& card, int groupId, bool openDeck) const
{
    WireCard c;
    c.id = card.id;
    c.suit = suitName(card.suit);
    c.rank = card.rank;
    c.groupId = groupId;
    // Marks every card of the wild rank, but never a printed joker, which is a joker in any case.
    // Without a game there is no wild rank and nothing is marked.
    c.cutJoker = game_ && !card.isPrintedJoker() && card.rank == game_->wildRank();
    c.openDeck = openDeck;
    return c;
}

// The turn player has picked and not yet discarded. The client keeps that card apart:
// it is in `picked`, not in the hand list, and joins the hand on the client's side.
bool Table::pickPending() const
{
    // A finish card means the pick was already used to declare, so it no longer counts as pending.
    return game_ && game_->hasPicked() && game_->gameEnum() == GameState::PlayerTurn && !game_->finishCard()
        && game_->picked().player >= 0 && game_->picked().player == game_->turnPlayer();
}

// The view is null for a seat that is not in the running game, which then shows just the user, the
// chips and the connection. With a view the whole hand is filled in for everybody, so the result
// must pass through SnapshotWriter before it reaches a player.
WirePlayer Table::wirePlayer(const Seat& seat, const PlayerView* view) const
{
    WirePlayer p;
    p.userModel = seat.user.record;
    const bool cash = rules_.isCash();
    p.displayChips = cash ? seat.user.cashPaise / 100.0 : double(seat.user.chips);
    p.stakeChips = cash ? stake() / 100.0 : double(stake());
    p.disconnected = !seat.connected;
    p.leave = seat.left;
    if (!view)
        return p;
    p.playerEnum = view->playerEnum;
    p.turnEnum = view->turnEnum;
    p.turn = view->turn;
    p.disconnected = view->disconnected || !seat.connected;
    p.dealer = view->dealer;
    p.gameFinish = view->eliminated;
    p.leave = view->leave || seat.left;
    p.cutForSeatWinner = view->cutForSeatWinner;
    if (view->cutForSeatCard)
        p.cutForSeatCard = wireCard(*view->cutForSeatCard);
    p.turnCounter = view->turnCounter;
    p.autoPlay = view->autoPlay;
    p.totalPoints = view->totalPoints;
    p.points = view->points;
    p.rejoin = view->rejoined;
    p.gameWinner = view->gameWinner;
    p.prizeWinner = view->prizeWinner;
    // The latest discards only: the seat's history row shows no more, and a deal nobody
    // ends must not grow every packet without bound.
    constexpr qsizetype kDiscardsSent = 24;
    // With 30 discards this starts at index 6 and sends the last 24; with 10 the difference is
    // negative, and the lower bound of 0 sends them all.
    for (qsizetype i = std::max<qsizetype>(0, view->discarded.size() - kDiscardsSent); i < view->discarded.size(); ++i)
        p.discardedCardList.append(wireCard(view->discarded[i]));
    // The pending card is left out of the hand because it is sent in `picked`; in both places the
    // client would count it twice. It is matched by card id, so an equal card from another deck
    // stays.
    const bool holdsPick = pickPending() && gamePlayers_.value(game_->picked().player) == view->id;
    for (const HandCard& h : view->hand)
        if (!(holdsPick && game_->picked().card && h.card.id == game_->picked().card->id))
            p.inHandCardList.append(wireCard(h.card, h.groupId));
    p.meldCardReceived = view->meldCardReceived;
    return p;
}

// A running Pool or Deals game shows the prize of what was paid in, rejoins included.
WireGame Table::advertisedGame() const
{
    WireGame g = rules_.game;
    if (!game_ || rules_.isPoints())
        return g;
    const qint64 pot = game_->prizePool();
    // The rake is rounded down to a whole unit: a pot of 2000 paise at 10 percent leaves 1800,
    // sent as 18.0, while 1005 paise leaves 905, sent as 9.05 with 9 as the whole number.
    const qint64 prize = pot - pot * rules_.rakePercent / 100;
    const bool cash = rules_.isCash();
    g.pool_deal_prize = cash ? prize / 100.0 : double(prize);
    g.prize_after_deduction = int(cash ? prize / 100 : prize);
    return g;
}

// Needs a game, so callers must have one. It holds every hand and the next closed card, and is
// meant for filtering rather than for sending as it is.
WireLiveGame Table::liveGame() const
{
    WireLiveGame g;
    const GameConfig& c = game_->config();
    g.gameDetail = advertisedGame();
    g.timerElapsed = game_->stateElapsedSeconds();
    g.stateElapsed = game_->stateElapsedSeconds();
    if (auto cut = game_->cutJoker()) {
        g.cutJoker = wireCard(*cut);
        // Set by hand, because wireCard() would leave it off when the card cut is itself a printed
        // joker.
        g.cutJoker->cutJoker = true;
    }
    for (const Card& card : game_->openDeck())
        g.openDeckCardList.append(wireCard(card, 0, true));
    // The next closed-deck card is known only to the turn player, and only until it picks.
    if (auto top = game_->closedDeckTop(); top && !game_->hasPicked())
        g.closeDeck = wireCard(*top);
    auto action = [&](const CardAction& a) {
        WireUserCard u;
        u.auth_token = gamePlayers_.value(a.player);
        if (a.card)
            u.cardModel = wireCard(*a.card);
        u.closeDeck = a.closeDeck;
        u.declare = a.declare;
        return u;
    };
    // Only the pick of the running turn is news; an older one would be added to a hand again.
    if (pickPending())
        g.picked = action(game_->picked());
    g.discarded = action(game_->discarded());
    // The finish card comes without a player, so the declarer is read from the last discard
    // action.
    if (auto finish = game_->finishCard()) {
        g.declared.cardModel = wireCard(*finish);
        g.declared.auth_token = gamePlayers_.value(game_->discarded().player);
        g.declared.declare = true;
    }
    // Goes in game order, not chair order, and skips a player whose seat is gone, so a position in
    // this list is not always the game's index.
    for (int i = 0; i < game_->playerCount(); ++i) {
        const PlayerView& view = game_->player(i);
        const int s = seatOf(view.id);
        if (s >= 0)
            g.playerModels.append(wirePlayer(*seats_[s], &view));
    }
    g.gameEnum = game_->gameEnum();
    g.playerInitialTurnTime = c.playerInitialTurnTime;
    g.playerExtraTurnTime = c.playerExtraTurnTime;
    g.playerAutoPlayTime = c.playerAutoPlayTime;
    g.gameDeclareTime = c.gameDeclareTime;
    g.gameResultTime = c.gameResultTime;
    g.eventType = game_->lastEvent();
    g.firstTurn = game_->firstTurn();
    return g;
}

// The full picture of the table, with all hands and tokens in it. Everything sent from it goes
// through SnapshotWriter, which cuts it down to what one viewer may see.
WireTable Table::snapshot() const
{
    WireTable t;
    t.id = id_;
    t.gameModel = advertisedGame();
    t.gameWaitingTime = options_.gameWaitingTime;
    t.timerElapsed = int(phaseElapsedMs_ / 1000);
    t.round = dealsBefore_ + (game_ ? game_->round() : 0);
    switch (phase_) {
    case Phase::WaitingForPlayer: t.tableEnum = QStringLiteral("WAITING_FOR_PLAYER"); break;
    case Phase::WaitingForGame: t.tableEnum = QStringLiteral("WAITING_FOR_GAME"); break;
    case Phase::Running: t.tableEnum = QStringLiteral("GAME_RUNNING"); break;
    case Phase::Closed: t.tableEnum = QStringLiteral("END_TABLE"); break;
    }
    if (game_)
        t.liveGameModel = liveGame();
    for (int i = 0; i < seats_.size(); ++i) {
        WireChair chair;
        chair.id = i;
        // A chair reserved by join() but not yet confirmed is listed without a player. Every chair
        // is listed, so the client gets as many as the table has.
        if (seats_[i] && (seats_[i]->seated || seats_[i]->user.bot)) {
            chair.chairState = QStringLiteral("OCCUPIED");
            const QString& token = seats_[i]->user.record.auth_token;
            const PlayerView* view = nullptr;
            if (game_ && gamePlayers_.contains(token))
                view = &game_->player(game_->indexOf(token));
            chair.playerModel = wirePlayer(*seats_[i], view);
        }
        t.chairModels.append(chair);
    }
    return t;
}

// ---- kept across a restart

namespace {

// Marks an id as kept. claimSeat(), awaitsPlayers() and keptId() all tell a player who has not
// returned yet by this prefix.
const QString kKeyPrefix = QStringLiteral("key:");

bool readInt(const QJsonObject& o, const char* key, qint64* out)
{
    // Refuses a missing value and a fraction such as 2.5, which does not equal its whole-number
    // reading. On failure the target keeps its old value.
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || v.toDouble() != double(v.toInteger()))
        return false;
    *out = v.toInteger();
    return true;
}

}  // namespace

// A human's token is kept as its store key (the database never holds a live token);
// a bot's internal id as it is.
QString Table::keptId(const QString& token) const
{
    // An id that is already kept is passed through, so saving again before a player has returned
    // does not hash the hash.
    const int s = seatOf(token);
    if (token.startsWith(kKeyPrefix) || (s >= 0 && seats_[s]->user.bot))
        return token;
    return kKeyPrefix + Sessions::keyOf(token);
}

QJsonObject Table::saveState() const
{
    // A table that is waiting or closed gives an empty object; just running games are kept.
    if (phase_ != Phase::Running || !game_)
        return {};
    QJsonArray seats;
    for (const auto& seat : seats_) {
        if (!seat) {
            // A null holds the place of an empty chair, so restore() puts everyone back in the
            // same one.
            seats.append(QJsonValue());
            continue;
        }
        const ZoneUser& u = seat->user;
        QJsonObject o{{QStringLiteral("bot"), u.bot},
                      {QStringLiteral("user"), u.userId},
                      {QStringLiteral("token"), keptId(u.record.auth_token)},
                      {QStringLiteral("connected"), seat->connected},
                      {QStringLiteral("seated"), seat->seated},
                      {QStringLiteral("left"), seat->left}};
        // A bot is written out in full because restore() rebuilds it from these fields alone. A
        // human needs just the user id and key, with which the host is asked for the rest.
        if (u.bot) {
            o.insert(QStringLiteral("name"), u.record.unique_name);
            o.insert(QStringLiteral("avatar"), u.record.avatar_path);
            o.insert(QStringLiteral("chips"), u.chips);
            o.insert(QStringLiteral("cash"), u.cashPaise);
        }
        seats.append(o);
    }
    QJsonArray players;
    for (const QString& t : gamePlayers_)
        players.append(keptId(t));
    // The game saves its players under their live tokens, so each view's id is replaced as well.
    // JSON values are copies, which is why every level has to be written back after the change.
    QJsonObject game = game_->saveState();
    QJsonArray views = game.value(QStringLiteral("seats")).toArray();
    for (qsizetype i = 0; i < views.size(); ++i) {
        QJsonObject seat = views[i].toObject();
        QJsonObject view = seat.value(QStringLiteral("view")).toObject();
        view.insert(QStringLiteral("id"), keptId(view.value(QStringLiteral("id")).toString()));
        seat.insert(QStringLiteral("view"), view);
        views[i] = seat;
    }
    game.insert(QStringLiteral("seats"), views);
    QJsonObject aliases;
    for (auto it = aliases_.all().cbegin(); it != aliases_.all().cend(); ++it)
        aliases.insert(keptId(it.key()), it.value());
    QJsonObject history;
    for (auto it = pointsHistory_.cbegin(); it != pointsHistory_.cend(); ++it) {
        QJsonArray rows;
        for (const QStringList& row : it.value())
            rows.append(QJsonArray::fromStringList(row));
        history.insert(keptId(it.key()), rows);
    }
    // restore() reads these keys by name and gives up on many that are absent, so a change here
    // needs the same change there.
    return {{QStringLiteral("id"), id_},
            {QStringLiteral("gameId"), rules_.game.id},
            {QStringLiteral("private"), isPrivate_},
            {QStringLiteral("options"), QJsonObject{{QStringLiteral("botJoinWaitMs"), options_.botJoinWaitMs},
                                                   {QStringLiteral("bots"), options_.bots},
                                                   {QStringLiteral("botDelayMs"), options_.botDelayMs},
                                                   {QStringLiteral("botJitterMs"), options_.botJitterMs},
                                                   {QStringLiteral("gameWaitingTime"), options_.gameWaitingTime},
                                                   {QStringLiteral("seed"), GameJson::big(options_.seed)}}},
            {QStringLiteral("seats"), seats},
            {QStringLiteral("players"), players},
            {QStringLiteral("game"), game},
            {QStringLiteral("bots"), bots_ ? QJsonValue(bots_->saveState()) : QJsonValue()},
            {QStringLiteral("booked"), bookedEntries_},
            {QStringLiteral("gameKey"), gameKey_},
            {QStringLiteral("gameOver"), gameOver_},
            {QStringLiteral("gamesPlayed"), gamesPlayed_},
            {QStringLiteral("dealsBefore"), dealsBefore_},
            {QStringLiteral("aliases"), aliases},
            {QStringLiteral("history"), history}};
}

// Gives nullptr as soon as a part is missing or does not fit. The order matters: seats before
// players, who are looked up in them; the game count before the seed; the game before the bots
// that refer to it; and the listener last, so that rebuilding neither books nor sends anything.
std::unique_ptr<Table> Table::restore(const QJsonObject& o, const GameCatalog& catalog, TableHost& host)
{
    const auto rules = catalog.find(o.value(QStringLiteral("gameId")).toString());
    const QString id = o.value(QStringLiteral("id")).toString();
    const QJsonObject opt = o.value(QStringLiteral("options")).toObject();
    TableOptions options;
    qint64 waiting = 0;
    if (!rules || id.isEmpty() || !readInt(opt, "botJoinWaitMs", &options.botJoinWaitMs) ||
        !readInt(opt, "botDelayMs", &options.botDelayMs) || !readInt(opt, "botJitterMs", &options.botJitterMs) ||
        !readInt(opt, "gameWaitingTime", &waiting) || !GameJson::big(opt.value(QStringLiteral("seed")), &options.seed))
        return nullptr;
    options.bots = opt.value(QStringLiteral("bots")).toBool();
    options.gameWaitingTime = int(waiting);
    auto t = std::make_unique<Table>(id, *rules, host, options, o.value(QStringLiteral("private")).toBool());

    const QJsonArray seats = o.value(QStringLiteral("seats")).toArray();
    if (seats.size() != t->seats_.size())
        return nullptr;
    QSet<int> botIndices;
    for (qsizetype i = 0; i < seats.size(); ++i) {
        if (seats[i].isNull())
            continue;
        const QJsonObject so = seats[i].toObject();
        const QString token = so.value(QStringLiteral("token")).toString();
        if (token.isEmpty())
            return nullptr;
        ZoneUser user;
        if (so.value(QStringLiteral("bot")).toBool()) {
            user.bot = true;
            user.record.unique_name = so.value(QStringLiteral("name")).toString();
            user.record.auth_token = token;
            user.record.avatar_path = so.value(QStringLiteral("avatar")).toString();
            user.record.player_status = QStringLiteral("Active");
            user.chips = so.value(QStringLiteral("chips")).toInteger();
            user.cashPaise = so.value(QStringLiteral("cash")).toInteger();
            user.record.wallet.chips = int(user.chips);
            user.record.wallet.cash = user.cashPaise / 100.0;
        } else {
            // The record that comes back has to carry this kept id as its auth token, or the
            // search for the players below finds no seat and the restore fails.
            auto kept = host.keptUser(so.value(QStringLiteral("user")).toInteger(), token);
            if (!kept)
                return nullptr;
            user = *kept;
        }
        t->seats_[i] = Seat{user, so.value(QStringLiteral("connected")).toBool(), so.value(QStringLiteral("seated")).toBool(),
                            so.value(QStringLiteral("left")).toBool()};
    }
    for (const QJsonValue& v : o.value(QStringLiteral("players")).toArray()) {
        const int s = t->seatOf(v.toString());
        if (s < 0)
            return nullptr;
        if (t->seats_[s]->user.bot)
            botIndices.insert(int(t->gamePlayers_.size()));
        t->gamePlayers_.append(v.toString());
    }
    qint64 booked = 0, gamesPlayed = 0, dealsBefore = 0;
    if (t->gamePlayers_.size() < 2 || !readInt(o, "booked", &booked) || !readInt(o, "gamesPlayed", &gamesPlayed) ||
        !readInt(o, "dealsBefore", &dealsBefore))
        return nullptr;
    t->gamesPlayed_ = int(gamesPlayed);
    t->dealsBefore_ = int(dealsBefore);
    t->gameKey_ = o.value(QStringLiteral("gameKey")).toString();
    t->gameOver_ = o.value(QStringLiteral("gameOver")).toBool();
    if (t->gameKey_.isEmpty())
        return nullptr;
    const quint64 seed = t->gameSeed();
    t->game_ = std::make_unique<RummyGame>(t->gameConfig(), t->gamePlayers_, seed);
    if (!t->game_->restoreState(o.value(QStringLiteral("game")).toObject()))
        return nullptr;
    // The table and the game talk in indexes, so both lists must name the same players in the same
    // order; otherwise actions and money would go to the wrong person.
    for (int i = 0; i < t->gamePlayers_.size(); ++i)
        if (t->game_->player(i).id != t->gamePlayers_[i])
            return nullptr;
    // Never more than the game really has, so later entries are not skipped. Entries the game has
    // beyond this count are booked with the next event.
    t->bookedEntries_ = int(std::min<qint64>(booked, t->game_->settlement().entries.size()));
    t->bots_ = std::make_unique<BotController>(*t->game_, botIndices, options.botDelayMs, options.botJitterMs,
                                               seed ^ 0x5bd1e995);
    // A saved null is accepted and leaves the new controller as built; a state that is there but
    // cannot be read refuses the table.
    if (!o.value(QStringLiteral("bots")).isNull() && !t->bots_->restoreState(o.value(QStringLiteral("bots")).toObject()))
        return nullptr;
    const QJsonObject aliases = o.value(QStringLiteral("aliases")).toObject();
    for (auto it = aliases.constBegin(); it != aliases.constEnd(); ++it)
        t->aliases_.insert(it.key(), it.value().toString());
    const QJsonObject history = o.value(QStringLiteral("history")).toObject();
    for (auto it = history.constBegin(); it != history.constEnd(); ++it)
        for (const QJsonValue& row : it.value().toArray()) {
            QStringList cells;
            for (const QJsonValue& c : row.toArray())
                cells.append(c.toString());
            t->pointsHistory_[it.key()].append(cells);
        }
    t->phase_ = Phase::Running;
    Table* self = t.get();
    // The plain pointer is enough, as the table owns the game that holds this listener and does
    // not move after this.
    t->game_->setListener([self](const GameEvent& e) { self->onGameEvent(e); });
    return t;
}

// Changes every place that knows a player by token, apart from the seat itself, which the caller
// must have changed. If one were missed, the seat and its player, alias or history would no longer
// find each other.
void Table::renameToken(const QString& from, const QString& to)
{
    for (QString& p : gamePlayers_)
        if (p == from)
            p = to;
    if (game_)
        if (const int idx = game_->indexOf(from); idx >= 0)
            game_->renamePlayer(idx, to);
    aliases_.rename(from, to);
    if (pointsHistory_.contains(from))
        pointsHistory_.insert(to, pointsHistory_.take(from));
}

// Gives, from a live token, the id under which saveState() kept a human, which is what claimSeat()
// looks for.
QString Table::keptIdOf(const QString& token) { return kKeyPrefix + Sessions::keyOf(token); }

// True from a restore until the last human has claimed a seat; bots keep their ids and do not
// count.
bool Table::awaitsPlayers() const
{
    for (const auto& seat : seats_)
        if (seat && seat->user.record.auth_token.startsWith(kKeyPrefix))
            return true;
    return false;
}

bool Table::claimSeat(const QString& token, const QString& kept)
{
    // A live token must not look like a kept id, or the seat would still count as waiting for its
    // player and be saved under an unhashed token.
    if (token.startsWith(kKeyPrefix))
        return false;
    const int s = seatOf(kept);
    if (s < 0)
        return false;
    // Set before the host is asked, so the seat has the live token even when no fresh record is
    // found. The connected flag may come from the save; takeSeat() sets it when the player sits
    // down again.
    seats_[s]->user.record.auth_token = token;
    if (auto fresh = host_.user(token))
        seats_[s]->user = *fresh;
    renameToken(kept, token);
    ++changes_;
    return true;
}

QByteArray Table::eventPacket(const QString& eventType, const QString& viewer, const QString& message)
{
    return SnapshotWriter::tableEvent(snapshot(), eventType, message, viewer, aliases_);
}

void Table::broadcast(const QString& eventType, const QString& message)
{
    std::optional<WireTable> t;  // made only when someone is there to be told
    for (const auto& s : seats_)
        if (s && !s->user.bot && !s->left && s->connected) {
            // One snapshot serves all viewers, since the filtering for each works on the way out.
            // Bots, players who left and those offline are passed over.
            if (!t)
                t = snapshot();
            host_.deliver(s->user.record.auth_token, kGamePlayEvent,
                          SnapshotWriter::tableEvent(*t, eventType, message, s->user.record.auth_token, aliases_));
        }
}

// Unlike broadcast() this does not look at the seat or the connection, so the caller decides
// whether the player should be told.
void Table::sendTo(const QString& token, const QString& eventType, const QString& message)
{
    host_.deliver(token, kGamePlayEvent, eventPacket(eventType, token, message));
}

}  // namespace house
