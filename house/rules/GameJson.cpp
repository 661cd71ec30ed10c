/*
 * Turns the engine's records into JSON and back through pairs of overloads that share a name: the
 * one taking a record writes, the one taking a QJsonValue reads and reports success. Small records
 * such as cards, split shares and ledger entries become arrays with a fixed order of elements,
 * larger ones become objects with named keys. The card pair is the base for hands, piles, actions
 * and player views. Writer and reader of a pair must change together, since array positions and
 * key names are all that ties them.
 */
#include "house/rules/GameJson.h"

namespace house::GameJson {

namespace {

// QJsonValue::toInteger() gives 0 for a number with a fraction, so 2.5 is compared with 0 and
// refused, while 7.0 equals 7 and passes. Strings, booleans and null already stop at isDouble().
bool isInt(const QJsonValue& v) { return v.isDouble() && v.toDouble() == double(v.toInteger()); }

// A missing key yields an undefined value, which isInt() refuses; *out then keeps what it held.
bool readInt(const QJsonObject& o, const char* key, int* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!isInt(v)) return false;
    *out = int(v.toInteger());
    return true;
}

// Same test as readInt(), but the result keeps the full qint64, as the rake needs.
bool readLong(const QJsonObject& o, const char* key, qint64* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!isInt(v)) return false;
    *out = v.toInteger();
    return true;
}

bool readBool(const QJsonObject& o, const char* key, bool* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool()) return false;
    *out = v.toBool();
    return true;
}

bool readText(const QJsonObject& o, const char* key, QString* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) return false;
    *out = v.toString();
    return true;
}

}  // namespace

// Element order is id, suit, rank, deck; the reader finds them by position.
QJsonValue card(const Card& c) { return QJsonArray{c.id, int(c.suit), c.rank, c.deck}; }

bool card(const QJsonValue& v, Card* out)
{
    // toArray() on anything but an array gives an empty one, so the size test refuses wrong types
    // as well.
    const QJsonArray a = v.toArray();
    if (a.size() != 4) return false;
    for (const QJsonValue& x : a)
        if (!isInt(x)) return false;
    const int suit = a[1].toInt();
    // The suit is tested before the cast so that Suit never holds a value outside the enum. Ranks
    // 0 to 13 pass; a rank of 14 fails the whole card.
    if (suit < int(Suit::Spade) || suit > int(Suit::Joker) || a[2].toInt() < 0 || a[2].toInt() > 13) return false;
    *out = Card{a[0].toInt(), Suit(suit), a[2].toInt(), a[3].toInt()};
    return true;
}

QJsonValue optionalCard(const std::optional<Card>& c) { return c ? card(*c) : QJsonValue(); }

bool optionalCard(const QJsonValue& v, std::optional<Card>* out)
{
    // Null and a missing key both mean no card and count as success. Anything else must be a
    // complete card, so a malformed one is an error and not an absent card.
    if (v.isNull() || v.isUndefined()) {
        out->reset();
        return true;
    }
    Card c;
    if (!card(v, &c)) return false;
    *out = c;
    return true;
}

QJsonArray cards(const CardList& list)
{
    QJsonArray a;
    for (const Card& c : list) a.append(card(c));
    return a;
}

bool cards(const QJsonValue& v, CardList* out)
{
    if (!v.isArray()) return false;
    // The list is emptied first and filled while reading, so after a failure it holds the cards
    // before the bad one. player() reads into a local record, where such a partial list is simply
    // dropped.
    out->clear();
    for (const QJsonValue& x : v.toArray()) {
        Card c;
        if (!card(x, &c)) return false;
        out->append(c);
    }
    return true;
}

QJsonObject action(const CardAction& a)
{
    return {{QStringLiteral("player"), a.player}, {QStringLiteral("card"), optionalCard(a.card)},
            {QStringLiteral("closeDeck"), a.closeDeck}, {QStringLiteral("declare"), a.declare}};
}

bool action(const QJsonValue& v, CardAction* out)
{
    const QJsonObject o = v.toObject();
    // The fields go straight into *out, and && stops at the first one that fails, so a false
    // result can leave *out partly changed.
    return readInt(o, "player", &out->player) && optionalCard(o.value(QStringLiteral("card")), &out->card) &&
           readBool(o, "closeDeck", &out->closeDeck) && readBool(o, "declare", &out->declare);
}

QJsonObject player(const PlayerView& p)
{
    QJsonArray hand;
    // Each hand card is written as [[id, suit, rank, deck], group], which keeps the player's
    // grouping.
    for (const HandCard& h : p.hand) hand.append(QJsonArray{card(h.card), h.groupId});
    return {{QStringLiteral("id"), p.id},
            {QStringLiteral("playerEnum"), p.playerEnum},
            {QStringLiteral("turnEnum"), p.turnEnum},
            {QStringLiteral("turn"), p.turn},
            {QStringLiteral("dealer"), p.dealer},
            {QStringLiteral("disconnected"), p.disconnected},
            {QStringLiteral("autoPlay"), p.autoPlay},
            {QStringLiteral("leave"), p.leave},
            {QStringLiteral("eliminated"), p.eliminated},
            {QStringLiteral("cutForSeatWinner"), p.cutForSeatWinner},
            {QStringLiteral("cutForSeatCard"), optionalCard(p.cutForSeatCard)},
            {QStringLiteral("turnCounter"), p.turnCounter},
            {QStringLiteral("meldCardReceived"), p.meldCardReceived},
            {QStringLiteral("gameWinner"), p.gameWinner},
            {QStringLiteral("prizeWinner"), p.prizeWinner},
            {QStringLiteral("rejoined"), p.rejoined},
            {QStringLiteral("points"), p.points},
            {QStringLiteral("totalPoints"), p.totalPoints},
            {QStringLiteral("hand"), hand},
            {QStringLiteral("discarded"), cards(p.discarded)}};
}

bool player(const QJsonValue& v, PlayerView* out)
{
    const QJsonObject o = v.toObject();
    // Everything is collected in a local record and *out is assigned after the last check, so a
    // failed read leaves the caller's view as it was.
    PlayerView p;
    if (!readText(o, "id", &p.id) || !readText(o, "playerEnum", &p.playerEnum) || !readText(o, "turnEnum", &p.turnEnum) ||
        !readBool(o, "turn", &p.turn) || !readBool(o, "dealer", &p.dealer) || !readBool(o, "disconnected", &p.disconnected) ||
        !readBool(o, "autoPlay", &p.autoPlay) || !readBool(o, "leave", &p.leave) || !readBool(o, "eliminated", &p.eliminated) ||
        !readBool(o, "cutForSeatWinner", &p.cutForSeatWinner) ||
        !optionalCard(o.value(QStringLiteral("cutForSeatCard")), &p.cutForSeatCard) ||
        !readInt(o, "turnCounter", &p.turnCounter) || !readBool(o, "meldCardReceived", &p.meldCardReceived) ||
        !readBool(o, "gameWinner", &p.gameWinner) || !readBool(o, "prizeWinner", &p.prizeWinner) ||
        !readBool(o, "rejoined", &p.rejoined) || !readInt(o, "points", &p.points) || !readInt(o, "totalPoints", &p.totalPoints) ||
        !cards(o.value(QStringLiteral("discarded")), &p.discarded) || !o.value(QStringLiteral("hand")).isArray())
        return false;
    for (const QJsonValue& x : o.value(QStringLiteral("hand")).toArray()) {
        const QJsonArray pair = x.toArray();
        HandCard h;
        // The size is tested first because the two elements are then taken by index.
        if (pair.size() != 2 || !card(pair[0], &h.card) || !isInt(pair[1])) return false;
        h.groupId = pair[1].toInt();
        p.hand.append(h);
    }
    *out = p;
    return true;
}

QJsonObject split(const SplitOffer& s)
{
    QJsonArray shares;
    for (const SplitShare& x : s.shares)
        shares.append(QJsonArray{x.player, x.score, x.amount, x.accepted});
    return {{QStringLiteral("time"), s.timeSeconds}, {QStringLiteral("shares"), shares}};
}

bool split(const QJsonValue& v, SplitOffer* out)
{
    const QJsonObject o = v.toObject();
    SplitOffer s;
    if (!readInt(o, "time", &s.timeSeconds) || !o.value(QStringLiteral("shares")).isArray()) return false;
    for (const QJsonValue& x : o.value(QStringLiteral("shares")).toArray()) {
        const QJsonArray a = x.toArray();
        // Player, score, amount, accepted, in the order split() writes them. The amount is taken
        // with toInteger() because it is a qint64; the first two are ints.
        if (a.size() != 4 || !isInt(a[0]) || !isInt(a[1]) || !isInt(a[2]) || !a[3].isBool()) return false;
        s.shares.append(SplitShare{a[0].toInt(), a[1].toInt(), a[2].toInteger(), a[3].toBool()});
    }
    *out = s;
    return true;
}

QJsonObject settlement(const Settlement& s)
{
    QJsonArray entries, net;
    for (const LedgerEntry& e : s.entries) entries.append(QJsonArray{e.player, e.amount, e.reason});
    for (qint64 n : s.net) net.append(n);
    return {{QStringLiteral("entries"), entries}, {QStringLiteral("rake"), s.rake}, {QStringLiteral("net"), net},
            {QStringLiteral("done"), s.done}};
}

bool settlement(const QJsonValue& v, Settlement* out)
{
    const QJsonObject o = v.toObject();
    Settlement s;
    if (!readLong(o, "rake", &s.rake) || !readBool(o, "done", &s.done) || !o.value(QStringLiteral("entries")).isArray() ||
        !o.value(QStringLiteral("net")).isArray())
        return false;
    for (const QJsonValue& x : o.value(QStringLiteral("entries")).toArray()) {
        const QJsonArray a = x.toArray();
        if (a.size() != 3 || !isInt(a[0]) || !isInt(a[1]) || !a[2].isString()) return false;
        s.entries.append(LedgerEntry{a[0].toInt(), a[1].toInteger(), a[2].toString()});
    }
    // One number per player. The right length is not known here; RummyGame::restoreState()
    // compares it with the seat count.
    for (const QJsonValue& x : o.value(QStringLiteral("net")).toArray()) {
        if (!isInt(x)) return false;
        s.net.append(x.toInteger());
    }
    *out = s;
    return true;
}

QJsonArray ints(const QList<int>& list)
{
    QJsonArray a;
    for (int i : list) a.append(i);
    return a;
}

bool ints(const QJsonValue& v, QList<int>* out)
{
    if (!v.isArray()) return false;
    out->clear();
    for (const QJsonValue& x : v.toArray()) {
        if (!isInt(x)) return false;
        out->append(x.toInt());
    }
    return true;
}

QJsonValue big(quint64 v) { return QString::number(v); }

bool big(const QJsonValue& v, quint64* out)
{
    // toString() gives an empty string for a JSON number, null or a missing key, and parsing that
    // fails, as does a value too large for 64 bits. *out is 0 after a failure.
    bool ok = false;
    *out = v.toString().toULongLong(&ok);
    return ok;
}

}  // namespace house::GameJson
