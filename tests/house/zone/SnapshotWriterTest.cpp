/*
 * Builds one running two-player table, has it written as a table event for a chosen viewer, parses
 * the packet back and checks what that viewer may see. The tests change a field or two of the
 * table and compare the views of its two players: hands, picked cards, tokens and personal details
 * depend on who is looking and on the phase of the game. A TokenAliases object is passed into each
 * view and keeps the mapping from real tokens to aliases, so views that are to be compared must
 * share one. One test also compares the structure of a packet with a recorded one.
 */
#include "house/zone/SnapshotWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace house;

namespace {

// Both tokens have 32 characters and differ only in the second, so a mix-up of the two is easy to
// miss by eye in a failure message.
const QString kSelf = QStringLiteral("00a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
const QString kOther = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

WireCard card(int id, const char* suit, int rank, int group = 0)
{
    WireCard c;
    c.id = id;
    c.suit = QString::fromLatin1(suit);
    c.rank = rank;
    c.groupId = group;
    return c;
}

// Uses fifteen card ids in a row: firstCard for the seat cut, the next for the discard and
// thirteen for the hand. With firstCard 1 the hand has ids 3 to 15.
WirePlayer player(const QString& token, const QString& name, int firstCard)
{
    WirePlayer p;
    p.userModel.auth_token = token;
    p.userModel.unique_name = name;
    p.userModel.mobile_number = QStringLiteral("9876543200");
    p.userModel.email = name + QStringLiteral("@example.com");
    p.userModel.wallet.chips = 10000;
    p.userModel.wallet.cash = 250.5;
    p.cutForSeatCard = card(firstCard, "DIAMOND", 3);
    p.discardedCardList = {card(firstCard + 1, "CLUB", 11)};
    // Ranks run from 1 to 13, and i / 4 splits the hand into groups 0, 1 and 2 of four cards each
    // and group 3 with the last card.
    for (int i = 0; i < 13; ++i)
        p.inHandCardList.append(card(firstCard + 2 + i, "SPADE", 1 + i % 13, i / 4));
    p.displayChips = 10000;
    return p;
}

// A two-seat table in the middle of a turn: the other player just took a closed-deck card.
WireTable runningTable()
{
    WireTable t;
    t.id = QStringLiteral("T1029384756");
    t.tableEnum = QStringLiteral("GAME_RUNNING");
    t.round = 3;
    t.gameModel.id = QStringLiteral("g-pts-6-1");
    t.gameModel.game_type = QStringLiteral("Practice");
    t.gameModel.game_sub_type = QStringLiteral("Points");
    WireLiveGame g;
    g.gameDetail = t.gameModel;
    g.gameEnum = QStringLiteral("PLAYER_TURN");
    g.eventType = QStringLiteral("PLAYER_TURN_FINISH");
    g.cutJoker = card(35, "CLUB", 3);
    g.cutJoker->cutJoker = true;
    g.openDeckCardList = {card(36, "DIAMOND", 3)};
    g.closeDeck = card(48, "CLUB", 5);
    // The first true marks the card as taken from the closed deck, which is what hides it from the
    // other player; the open-deck test turns this flag off.
    g.picked = {kOther, card(49, "CLUB", 11), true, false};
    g.discarded = {kSelf, card(50, "DIAMOND", 1), false, false};
    g.playerModels = {player(kSelf, "player0", 1), player(kOther, "player1", 23)};
    // Set before the game is copied into the table and the players into the chairs, so that both
    // copies agree on whose turn it is. Later changes to the live players do not reach the chairs.
    g.playerModels[1].turn = true;
    t.liveGameModel = g;
    for (int i = 0; i < 2; ++i) {
        WireChair chair;
        chair.id = i;
        chair.chairState = QStringLiteral("OCCUPIED");
        chair.playerModel = g.playerModels[i];
        t.chairModels.append(chair);
    }
    return t;
}

// Goes through the real packet text, so a test that uses it also checks that the packet is valid
// JSON. The result is const so that ["data"] on it picks Qt's reading operator; the one for
// non-const objects can insert a missing key.
const QJsonObject viewOf(const WireTable& t, const QString& viewer, TokenAliases& aliases,
                   const QString& event = QStringLiteral("PLAYER_TURN_FINISH"))
{
    const QByteArray packet = SnapshotWriter::tableEvent(t, event, {}, viewer, aliases);
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(packet, &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << packet.left(200).constData();
    return doc.object();
}

// Index 0 is kSelf and 1 is kOther, the order in which runningTable() adds them.
const QJsonValue livePlayer(const QJsonObject& reply, int i)
{
    return reply["data"]["liveGameModel"]["playerModels"].toArray()[i];
}

// The shape of a JSON value: keys and value kinds, arrays by their first element.
QString shape(const QJsonValue& v)
{
    // For example {"id": 5, "suit": "CLUB"} becomes "{id:number,suit:text,}". QJsonObject iterates
    // in key order, so the order of fields in the packet does not matter. An empty array gives
    // "[]" and so differs from a filled one, which is why both sides of a comparison must have the
    // same lists filled.
    switch (v.type()) {
    case QJsonValue::Object: {
        QString s = QStringLiteral("{");
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            s += it.key() + QLatin1Char(':') + shape(it.value()) + QLatin1Char(',');
        return s + QLatin1Char('}');
    }
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        return a.isEmpty() ? QStringLiteral("[]") : QLatin1Char('[') + shape(a.first()) + QLatin1Char(']');
    }
    case QJsonValue::Bool: return QStringLiteral("bool");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("text");
    case QJsonValue::Null: return QStringLiteral("null");
    default: return QStringLiteral("?");
    }
}

}  // namespace

TEST(SnapshotWriter, OwnViewHasTheFieldsAndShapesOfTheRecordedSnapshot)
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-2p.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QJsonObject recorded = QJsonDocument::fromJson(f.readAll()).object();
    TokenAliases aliases;
    WireTable t = runningTable();
    t.liveGameModel->declared.cardModel.reset();
    // Reveal every hand so both sides carry full lists; the shapes must then agree.
    t.liveGameModel->gameEnum = QStringLiteral("GAME_RESULT");
    QJsonObject ours = viewOf(t, kSelf, aliases);
    // The recorded closeDeck is the turn player's view; the result phase shows none.
    recorded["data"] = [&] {
        // toObject() and toArray() return copies, so a change deep inside takes effect only when
        // each level is stored back into the one above, from the inside out.
        QJsonObject d = recorded["data"].toObject();
        QJsonObject live = d["liveGameModel"].toObject();
        QJsonObject cards = live["gamePlayCardModel"].toObject();
        cards["closeDeck"] = QJsonValue::Null;
        live["gamePlayCardModel"] = cards;
        d["liveGameModel"] = live;
        // The seats' copies carry no discards while a game runs: its own records do.
        QJsonObject chairs = d["chairListModel"].toObject();
        QJsonArray list = chairs["chairModels"].toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject chair = list[i].toObject();
            QJsonObject player = chair["playerModel"].toObject();
            player["discardedCardList"] = QJsonArray();
            chair["playerModel"] = player;
            list[i] = chair;
        }
        chairs["chairModels"] = list;
        d["chairListModel"] = chairs;
        return d;
    }();
    // Compared as std::string so that gtest prints both shapes as readable text when they differ.
    EXPECT_EQ(shape(ours).toStdString(), shape(recorded).toStdString());
}

TEST(SnapshotWriter, OwnHandIsShownAndOtherHandsAreNotDuringPlay)
{
    TokenAliases aliases;
    const QJsonObject reply = viewOf(runningTable(), kSelf, aliases);
    EXPECT_EQ(livePlayer(reply, 0)["inHandCardList"].toArray().size(), 13);
    EXPECT_TRUE(livePlayer(reply, 1)["inHandCardList"].toArray().isEmpty());
    // Each player is written twice, in the live game and in the chair, and a hand hidden in one
    // place would still leak through the other.
    const QJsonArray chairs = reply["data"]["chairListModel"]["chairModels"].toArray();
    EXPECT_TRUE(chairs[1]["playerModel"]["inHandCardList"].toArray().isEmpty());
    EXPECT_EQ(chairs[0]["playerModel"]["inHandCardList"].toArray().size(), 13);
}

TEST(SnapshotWriter, ClosedDeckPickOfAnotherPlayerHidesTheCard)
{
    TokenAliases aliases;
    const QJsonObject self = viewOf(runningTable(), kSelf, aliases);
    // isNull() is false for a key that is absent, so the field must be present and hold null, not
    // just be left out.
    EXPECT_TRUE(self["data"]["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"].isNull());
    const QJsonObject picker = viewOf(runningTable(), kOther, aliases);
    EXPECT_EQ(picker["data"]["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"]["id"].toInt(), 49);
}

TEST(SnapshotWriter, OpenDeckPickStaysVisibleToEveryone)
{
    TokenAliases aliases;
    WireTable t = runningTable();
    // Only the source of the pick changes, so card 49, null for this viewer in the closed-deck
    // test, must now appear.
    t.liveGameModel->picked.closeDeck = false;
    const QJsonObject self = viewOf(t, kSelf, aliases);
    EXPECT_EQ(self["data"]["liveGameModel"]["gamePlayCardModel"]["picked"]["cardModel"]["id"].toInt(), 49);
}

TEST(SnapshotWriter, TheNextClosedCardGoesToNobodyBeforeThePick)
{
    TokenAliases aliases;
    // The table does hold a next card, id 48, and the view of kOther, whose turn it is, must not
    // show it either.
    for (const QString& viewer : {kSelf, kOther}) {
        const QJsonObject view = viewOf(runningTable(), viewer, aliases);
        EXPECT_TRUE(view["data"]["liveGameModel"]["gamePlayCardModel"]["closeDeck"].isNull()) << viewer.toStdString();
    }
}

TEST(SnapshotWriter, OtherTokensAreStableUniqueAliasesAndOwnTokenIsReal)
{
    TokenAliases aliases;
    const QJsonObject first = viewOf(runningTable(), kSelf, aliases);
    // A second packet written with the same aliases must reuse the alias; otherwise a client would
    // take the same opponent for a new player in each packet.
    const QJsonObject second = viewOf(runningTable(), kSelf, aliases);
    const QString own = livePlayer(first, 0)["userModel"]["auth_token"].toString();
    const QString other = livePlayer(first, 1)["userModel"]["auth_token"].toString();
    EXPECT_EQ(own, kSelf);
    EXPECT_NE(other, kOther);
    EXPECT_EQ(other.size(), 32);
    EXPECT_EQ(other, livePlayer(second, 1)["userModel"]["auth_token"].toString());
    // The pick record must use the alias from the player list, or the viewer could not tell who
    // picked.
    EXPECT_EQ(other, first["data"]["liveGameModel"]["gamePlayCardModel"]["picked"]["auth_token"].toString());
    // resolve() is the way back from an alias that a client has seen to the real token.
    EXPECT_EQ(aliases.resolve(other), kOther);
    // The other player sees the first one under an alias too, and itself for real.
    const QJsonObject theirs = viewOf(runningTable(), kOther, aliases);
    EXPECT_NE(livePlayer(theirs, 0)["userModel"]["auth_token"].toString(), kSelf);
    EXPECT_EQ(livePlayer(theirs, 1)["userModel"]["auth_token"].toString(), kOther);
    // Searches the whole raw packet, so a real token left in any field fails here, even one that
    // no other check reads.
    EXPECT_FALSE(QString::fromUtf8(SnapshotWriter::tableEvent(runningTable(), "TOSS", {}, kSelf, aliases))
                     .contains(kOther));
}

TEST(SnapshotWriter, OtherPlayersPersonalDetailsStayPrivate)
{
    TokenAliases aliases;
    const QJsonObject reply = viewOf(runningTable(), kSelf, aliases);
    // player() fills in a number, an address and 250.5 cash for both players, so the blanks below
    // come from the writer and not from an empty table.
    const QJsonValue other = livePlayer(reply, 1)["userModel"];
    EXPECT_EQ(other["unique_name"].toString(), "player1");
    EXPECT_EQ(other["mobile_number"].toString(), "");
    EXPECT_EQ(other["email"].toString(), "");
    EXPECT_EQ(other["wallet"]["cash"].toDouble(), 0.0);
    EXPECT_EQ(livePlayer(reply, 0)["userModel"]["mobile_number"].toString(), "9876543200");
}

TEST(SnapshotWriter, HandsShowAtTheResultAndFinalHandsDuringTheDeclarePhase)
{
    // During a turn the other hand stays hidden even if its final cards are in. In the declare
    // phase it shows once meldCardReceived is set, and at the result it shows regardless of that
    // flag.
    struct Case {
        const char* gameEnum;
        bool otherMelded;
        int expectedOtherCards;
    } cases[] = {
        {"PLAYER_TURN", true, 0},
        {"GAME_DECLARE", false, 0},
        {"GAME_DECLARE", true, 13},
        {"GAME_RESULT", false, 13},
    };
    for (const Case& c : cases) {
        // New aliases and a new table per case, so no phase or flag carries over to the next row.
        TokenAliases aliases;
        WireTable t = runningTable();
        t.liveGameModel->gameEnum = QString::fromLatin1(c.gameEnum);
        t.liveGameModel->playerModels[1].meldCardReceived = c.otherMelded;
        const QJsonObject reply = viewOf(t, kSelf, aliases);
        EXPECT_EQ(livePlayer(reply, 1)["inHandCardList"].toArray().size(), c.expectedOtherCards)
            << c.gameEnum << " melded=" << c.otherMelded;
    }
}

TEST(SnapshotWriter, RejoinedTokenIsAliasedForOthers)
{
    TokenAliases aliases;
    WireTable t = runningTable();
    t.rejoinedUserAuthToken = kOther;
    EXPECT_EQ(viewOf(t, kOther, aliases)["data"]["rejoinedUserAuthToken"].toString(), kOther);
    // It does not matter which side of the comparison is evaluated first: whichever asks first
    // creates the alias and the other gets the same one.
    EXPECT_EQ(viewOf(t, kSelf, aliases)["data"]["rejoinedUserAuthToken"].toString(), aliases.aliasFor(kOther));
}

TEST(SnapshotWriter, WaitingTableHasNoLiveGame)
{
    TokenAliases aliases;
    // liveGameModel is left unset and the chair has no player. Both must be written as explicit
    // nulls, since a missing key would fail the isNull() checks below.
    WireTable t;
    t.id = QStringLiteral("T1");
    t.chairModels = {WireChair{0, QStringLiteral("EMPTY"), std::nullopt}};
    const QJsonObject reply = viewOf(t, kSelf, aliases, QStringLiteral("PLAYER_TAKE_SEAT"));
    EXPECT_EQ(reply["status"].toString(), "valid");
    EXPECT_EQ(reply["eventType"].toString(), "PLAYER_TAKE_SEAT");
    EXPECT_TRUE(reply["data"]["liveGameModel"].isNull());
    EXPECT_TRUE(reply["data"]["chairListModel"]["chairModels"][0]["playerModel"].isNull());
}

TEST(SnapshotWriter, TextIsEscaped)
{
    TokenAliases aliases;
    WireTable t = runningTable();
    // A quote, a backslash, a line break and a control character would each break the JSON or
    // change the name if copied unescaped. viewOf() checks that the packet parses, and the
    // comparison that the name survives unchanged.
    t.liveGameModel->playerModels[0].userModel.unique_name = QStringLiteral("a\"b\\c\n\x01");
    const QJsonObject reply = viewOf(t, kSelf, aliases);
    EXPECT_EQ(livePlayer(reply, 0)["userModel"]["unique_name"].toString(), QStringLiteral("a\"b\\c\n\x01"));
}
