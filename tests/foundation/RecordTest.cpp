// The JSON mapping rules: reading by exact key, defaults for absent and
// mistyped values, failures for text that is not JSON, and the compact writer.
#include "foundation/CardModel.h"
#include "foundation/GameListModel.h"
#include "foundation/JsonHelper.h"
#include "foundation/PlayerModel.h"
#include "foundation/Response.h"
#include "foundation/SubResponse.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Every field type the mechanism supports, for the mapping tables below.
struct Inner
{
    int n = 0;
    // The names listed here serve as the JSON keys, so renaming a field changes the format.
    RUMMY_RECORD(Inner, n)
    bool operator==(const Inner&) const = default;
};

// Several defaults are deliberately not zero, such as 7 and 1.5, so a field left alone can be told
// from one that was overwritten with 0.
struct AllTypes
{
    QString text = "dflt";
    bool flag = false;
    int count = 7;
    qint64 ticks = 0;
    double amount = 1.5;
    QStringList names;
    QList<int> numbers;
    Inner inner;
    // Empty when the key is absent, null or not an object, whereas the plain inner record always
    // exists with its defaults.
    std::optional<Inner> maybe;
    QList<Inner> inners;
    RUMMY_RECORD(AllTypes, text, flag, count, ticks, amount, names, numbers, inner, maybe, inners)
    bool operator==(const AllTypes&) const = default;
};

// A failed parse is recorded as a test failure first and then gives a default record. Without that
// check, tests that expect defaults would pass on text that did not parse at all.
AllTypes read(const char* json)
{
    QString error;
    auto r = json::parse<AllTypes>(json, &error);
    EXPECT_TRUE(r) << json << " : " << error.toStdString();
    return r.value_or(AllTypes{});
}

} // namespace

TEST(RecordRead, AbsentKeysKeepDefaults)
{
    EXPECT_EQ(read("{}"), AllTypes{});
    // The value of an unknown key is skipped whole, however deeply it is nested.
    EXPECT_EQ(read(R"({"unknown":1,"other":{"deep":[1,2]}})"), AllTypes{});
}

struct MistypedCase
{
    const char* json;
};

class RecordMistyped : public ::testing::TestWithParam<MistypedCase>
{
};

// A value of the wrong JSON type reads like an absent key and never fails the parse.
TEST_P(RecordMistyped, LeavesDefault)
{
    // Two things are checked at once: read fails the test if the parse fails, and the comparison
    // fails if any field has changed.
    EXPECT_EQ(read(GetParam().json), AllTypes{}) << GetParam().json;
}

// Integer fields take only integers in range: 3.0 is refused although it is whole, 2147483648 is
// one above the limit, and the ticks row is beyond a signed 64-bit number. The last row has keys
// in the wrong case, which count as unknown.
INSTANTIATE_TEST_SUITE_P(
    Fields, RecordMistyped,
    ::testing::Values(MistypedCase{R"({"text":5})"}, MistypedCase{R"({"text":null})"},
                      MistypedCase{R"({"text":["a"]})"}, MistypedCase{R"({"flag":1})"},
                      MistypedCase{R"({"flag":"true"})"}, MistypedCase{R"({"count":"3"})"},
                      MistypedCase{R"({"count":3.5})"}, MistypedCase{R"({"count":3.0})"},
                      MistypedCase{R"({"count":2147483648})"}, MistypedCase{R"({"count":-2147483649})"},
                      MistypedCase{R"({"count":true})"}, MistypedCase{R"({"ticks":18446744073709551615})"},
                      MistypedCase{R"({"ticks":1.0})"}, MistypedCase{R"({"amount":"250.5"})"},
                      MistypedCase{R"({"amount":null})"}, MistypedCase{R"({"names":"a"})"},
                      MistypedCase{R"({"names":{}})"}, MistypedCase{R"({"numbers":5})"},
                      MistypedCase{R"({"inner":[]})"}, MistypedCase{R"({"inner":"x"})"},
                      MistypedCase{R"({"maybe":null})"}, MistypedCase{R"({"maybe":7})"},
                      MistypedCase{R"({"inners":{"n":1}})"}, MistypedCase{R"({"Text":"x","COUNT":1})"}));

TEST(RecordRead, ValuesOfTheRightType)
{
    const AllTypes r = read(R"({"text":"h\u00e9 \"q\" \u20b9","flag":true,"count":-2147483648,
        "ticks":638400000000000000,"amount":250,"names":["a","b"],"numbers":[1,-2],
        "inner":{"n":3},"maybe":{"n":4},"inners":[{"n":5},{"n":6}]})");
    EXPECT_EQ(r.text, QString::fromUtf8("hé \"q\" ₹"));
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.count, INT32_MIN);
    EXPECT_EQ(r.ticks, 638400000000000000LL);
    EXPECT_DOUBLE_EQ(r.amount, 250.0); // float fields take integers too
    EXPECT_EQ(r.names, QStringList({"a", "b"}));
    EXPECT_EQ(r.numbers, QList<int>({1, -2}));
    EXPECT_EQ(r.inner.n, 3);
    // Stops the test here if the record is missing, since the next line reads through it. The list
    // size is asserted before indexing for the same reason.
    ASSERT_TRUE(r.maybe);
    EXPECT_EQ(r.maybe->n, 4);
    ASSERT_EQ(r.inners.size(), 2);
    EXPECT_EQ(r.inners[1].n, 6);
}

// A bad element keeps its place, so the ones after it keep their index: the text x becomes 0, null
// becomes a default Inner and the number 2 becomes an empty string. A list field that is not an
// array at all keeps its default instead.
TEST(RecordRead, ListElementOfWrongTypeIsDefaultElementInPlace)
{
    const AllTypes r = read(R"({"numbers":[1,"x",3],"inners":[{"n":1},null,{"n":3}],"names":["a",2]})");
    EXPECT_EQ(r.numbers, QList<int>({1, 0, 3}));
    ASSERT_EQ(r.inners.size(), 3);
    EXPECT_EQ(r.inners[1].n, 0);
    EXPECT_EQ(r.inners[2].n, 3);
    EXPECT_EQ(r.names, QStringList({"a", ""}));
}

TEST(RecordRead, KeysInAnyOrderAndTheLastDuplicateWins)
{
    const AllTypes r = read(R"({"inner":{"n":1},"count":1,"text":"a","count":2,"flag":true})");
    // count comes twice with text between; the value 1 is replaced by the later 2.
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.text, "a");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.inner.n, 1);
}

// Keys whose sizes sit at the edges of the reader's two-word compare, and names that
// share a prefix.
struct KeySizes
{
    int a = 0;
    int abcdefgh = 0;                  // 8 bytes
    int abcdefghi = 0;                 // 9
    int abcdefghijklmnop = 0;          // 16
    int abcdefghijklmnopq = 0;         // 17
    int abcdefghijklmnopqrstuvwxyz = 0; // 26
    RUMMY_RECORD(KeySizes, a, abcdefgh, abcdefghi, abcdefghijklmnop, abcdefghijklmnopq, abcdefghijklmnopqrstuvwxyz)
    bool operator==(const KeySizes&) const = default;
};

TEST(RecordRead, KeysOutOfTheirOrderAreStillFound)
{
    struct Case
    {
        const char* json;
        AllTypes expected;
    };
    // The expected result for two of the rows, because the same keys must give the same record in
    // any order. The count of 9 inside the unknown key's value must not reach the outer count.
    AllTypes inOrderWithUnknown;
    inOrderWithUnknown.text = "a";
    inOrderWithUnknown.flag = true;
    inOrderWithUnknown.count = 3;
    inOrderWithUnknown.inner.n = 4;
    AllTypes repeatedAfterOrder = inOrderWithUnknown;
    repeatedAfterOrder.text = "b";
    // Text and flag are absent in this row, so the reader has to move past them to find count
    // without changing them.
    AllTypes skipped;
    skipped.count = 3;
    skipped.maybe = Inner{5};
    const Case cases[] = {
        // An unknown key stops the in-order walk; the keys after it are still read.
        {R"({"text":"a","flag":true,"extra":[1,{"count":9}],"count":3,"inner":{"n":4}})", inOrderWithUnknown},
        // A key read in order and repeated later: the later one counts.
        {R"({"text":"a","flag":true,"count":3,"inner":{"n":4},"text":"b"})", repeatedAfterOrder},
        // Fields absent between keys in order.
        {R"({"count":3,"maybe":{"n":5}})", skipped},
        // Reversed.
        {R"({"inner":{"n":4},"count":3,"flag":true,"text":"a"})", inOrderWithUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.json), c.expected) << c.json;
}

// Each key with the value 9 is a near miss, differing from a field name only in its last letter or
// its length, or is empty. They come after the real keys, and a later duplicate wins, so a wrong
// match would replace the right number with 9.
TEST(RecordRead, KeysAreComparedWhole)
{
    const auto r = json::parse<KeySizes>(
        R"({"abcdefghijklmnopqrstuvwxyz":6,"abcdefghijklmnopq":5,"abcdefghijklmnop":4,"abcdefghi":3,)"
        R"("abcdefgh":2,"a":1,"ab":9,"abcdefgi":9,"abcdefghijklmnoq":9,"abcdefghijklmnopqrstuvwxyZ":9,"":9})");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (KeySizes{1, 2, 3, 4, 5, 6}));
}

TEST(RecordRead, TextThatIsNotJsonFails)
{
    // Covers empty and blank text, cut-off input, a missing value, text after the end, single
    // quotes, a byte that is not valid UTF-8 and a trailing comma. Each must also leave a message
    // in error.
    for (const char* bad : {"", "   ", "{", "{\"text\":}", "{\"text\":\"a\"} x", "{'text':'a'}", "nul",
                            "{\"text\":\"\xff\"}", "[1,]"}) {
        QString error;
        EXPECT_FALSE(json::parse<AllTypes>(bad, &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

// The outermost value is stricter than a field: a wrong type there fails the parse instead of
// giving defaults. An empty array is a good list, so the returned optional has a value even though
// the list has no elements.
TEST(RecordRead, TopLevelOfAnotherTypeFails)
{
    EXPECT_FALSE(json::parse<AllTypes>("[1]"));
    EXPECT_FALSE(json::parse<AllTypes>("\"text\""));
    EXPECT_FALSE(json::parse<QList<CardModel>>("{}"));
    EXPECT_TRUE(json::parse<QList<CardModel>>("[]"));
}

TEST(ResponseRead, OnlyExactValidSucceeds)
{
    const struct
    {
        const char* json;
        bool valid;
    } cases[] = {
        {R"({"status":"valid"})", true},    {R"({"status":"Valid"})", false}, {R"({"status":"VALID"})", false},
        {R"({"status":"invalid"})", false}, {R"({"status":" valid"})", false}, {R"({})", false},
        {R"({"status":1})", false},         {R"({"Status":"valid"})", false},
    };
    for (const auto& c : cases) {
        // A refused status is not a parse failure. The parse succeeds in every row, and only
        // isValid tells the outcomes apart.
        auto r = json::parse<Response<NoPayload>>(c.json);
        ASSERT_TRUE(r) << c.json;
        EXPECT_EQ(r->isValid(), c.valid) << c.json;
    }
}

// The template argument decides how data is read, while status and message are handled the same
// way for each type.
TEST(ResponseRead, PayloadsOfEveryShape)
{
    auto text = json::parse<Response<QString>>(R"({"status":"valid","data":"T42"})");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->data, "T42");

    auto number = json::parse<Response<int>>(R"({"status":"valid","data":12})");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->data, 12);

    auto names = json::parse<Response<QStringList>>(R"({"status":"valid","data":["a","b"]})");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->data.size(), 2);

    // Without a payload type, data may have any shape and is passed over.
    auto untyped = json::parse<Response<NoPayload>>(R"({"status":"invalid","message":"No","data":{"x":[1]}})");
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->message, "No");

    auto raw = json::parse<Response<json::Raw>>(R"({"data": { "a" : [1, 2] } })");
    ASSERT_TRUE(raw);
    // Raw keeps the payload as text for later parsing, but rewritten compactly: the spaces of the
    // input are gone.
    EXPECT_EQ(raw->data.text, R"({"a":[1,2]})");

    auto sub = json::parse<Response<SubResponse>>(R"({"status":"valid","data":{"title":"t","message":"sent"}})");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->data.message, "sent");
}

// isValid looks at the status alone. A caller that sees true may still hold an empty payload,
// because a mistyped data value reads like an absent one.
TEST(ResponseRead, ValidWithoutPayloadGivesDefaultPayload)
{
    auto r = json::parse<Response<UserModel>>(R"({"status":"valid","data":"oops"})");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isValid());
    EXPECT_EQ(r->data, UserModel{});
}

TEST(PlayerModelRead, OwnPlayerNeedsAUserRecordWithTheToken)
{
    auto players = json::parse<QList<PlayerModel>>(
        R"([{"playerEnum":"DROP"},{"userModel":null},{"userModel":{"auth_token":"tk"}},{"userModel":{}}])");
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 4);
    EXPECT_FALSE((*players)[0].userModel);
    // The question may be asked of a player without a user record; the answer is then no.
    EXPECT_FALSE((*players)[0].hasAuthToken("tk"));
    EXPECT_FALSE((*players)[1].userModel);
    EXPECT_TRUE((*players)[2].hasAuthToken("tk"));
    EXPECT_FALSE((*players)[2].hasAuthToken("TK"));
    EXPECT_FALSE((*players)[3].hasAuthToken("")); // an empty token is nobody's
}

namespace {
// The folder comes in as a macro at build time and is joined to the literal. If the file cannot be
// opened, the failure is recorded and the empty result then fails to parse in the caller.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Maps only the keys this test needs; the other keys of the event are ignored as unknown.
struct FixtureLive
{
    QList<PlayerModel> playerModels;
    QString gameEnum;
    RUMMY_RECORD(FixtureLive, playerModels, gameEnum)
};

struct FixtureTable
{
    QString id;
    GameListModel gameModel;
    // Optional, so the test can tell an event without a live game from one whose live game is
    // empty.
    std::optional<FixtureLive> liveGameModel;
    RUMMY_RECORD(FixtureTable, id, gameModel, liveGameModel)
};
} // namespace

TEST(ResponseRead, FullTableEventsFromTheServer)
{
    // Pairs each file with the number of players expected in it.
    for (const auto& [name, players] : {std::pair{"table-event-6p.json", 6}, std::pair{"table-event-2p.json", 2}}) {
        auto r = json::parse<Response<FixtureTable>>(fixture(name));
        ASSERT_TRUE(r) << name;
        EXPECT_TRUE(r->isValid());
        EXPECT_FALSE(r->eventType.isEmpty());
        // Must hold before the next line takes a reference into the live record.
        ASSERT_TRUE(r->data.liveGameModel) << name;
        const auto& list = r->data.liveGameModel->playerModels;
        ASSERT_EQ(list.size(), players) << name;
        for (const PlayerModel& p : list) {
            ASSERT_TRUE(p.userModel);
            EXPECT_FALSE(p.userModel->auth_token.isEmpty());
            EXPECT_FALSE(p.inHandCardList.isEmpty());
        }
        EXPECT_FALSE(r->data.gameModel.game_type.isEmpty());
    }
}

// ---- writing ----

TEST(RecordWrite, CardIsOneCompactObjectInDeclarationOrder)
{
    // The values are given by position, in the order the fields are declared, and the output has
    // to follow that same order.
    CardModel c{12, "SPADE", 13, 2, true, false, "b"};
    EXPECT_EQ(json::write(c),
              R"({"id":12,"suit":"SPADE","rank":13,"groupId":2,"cutJoker":true,"openDeck":false,"suitReArrange":"b"})");
    // Defaults are written too; no field is dropped for being empty or zero.
    EXPECT_EQ(json::write(CardModel{}),
              R"({"id":0,"suit":"","rank":0,"groupId":0,"cutJoker":false,"openDeck":false,"suitReArrange":""})");
}

TEST(RecordWrite, ToJsonOfZeroOneAndThreeCards)
{
    const CardModel a{1, "HEART", 2, 0, false, false, ""};
    const CardModel b{2, "CLUB", 3, 1, false, true, ""};
    const CardModel c{3, "JOKER", 0, 1, true, false, ""};
    // The single cards are written by json::write, so the comparisons below test only the list
    // around them: the brackets, and commas between cards but none after the last.
    const QString ta = QString::fromUtf8(json::write(a));
    const QString tb = QString::fromUtf8(json::write(b));
    const QString tc = QString::fromUtf8(json::write(c));
    EXPECT_EQ(Utils::JsonHelper::ToJson(QList<CardModel>{}), "[]");
    EXPECT_EQ(Utils::JsonHelper::ToJson(QList<CardModel>{a}), "[" + ta + "]");
    EXPECT_EQ(Utils::JsonHelper::ToJson(QList<CardModel>{a, b, c}), "[" + ta + "," + tb + "," + tc + "]");
}

TEST(RecordWrite, EscapesTextAndWritesNumbersExactly)
{
    AllTypes v;
    v.text = QString::fromUtf8("a\"b\\c\nd\x01₹");
    v.amount = 123456789.01;
    v.ticks = -5;
    v.maybe.reset();
    const QByteArray out = json::write(v);
    // The three symbol bytes stand in an ordinary literal between two raw ones, because escapes
    // are not interpreted inside a raw string.
    EXPECT_TRUE(out.startsWith(R"({"text":"a\"b\\c\nd\u0001)" "\xe2\x82\xb9" R"(","flag":false,"count":7,"ticks":-5,"amount":123456789.01,)"))
        << out.toStdString();
    // An empty optional is written as null, not left out, and an empty list as a pair of brackets.
    EXPECT_TRUE(out.contains(R"("maybe":null,"inners":[]})")) << out.toStdString();
    // Works as a check for compact output only because the text above contains no space of its
    // own.
    EXPECT_FALSE(out.contains(' '));
}

TEST(RecordWrite, HugeWholeNumbersReadBackAsNumbers)
{
    // The first value is whole but too large for a 64-bit integer, so it has to be written in a
    // form that the reader still takes as a number. The others cover a large negative exponent
    // form, long whole numbers, a small one and a fraction.
    for (double d : {866666666666666666665.0, -1e300, 1e15, 123456789012345.0, 5.0, -0.5}) {
        AllTypes v;
        v.amount = d;
        const auto back = json::parse<AllTypes>(json::write(v));
        ASSERT_TRUE(back) << json::write(v).toStdString();
        // Compared exactly, so the written digits must be enough to restore the very same double.
        EXPECT_EQ(back->amount, d) << json::write(v).toStdString();
    }
}

// JSON has no way to write NaN. Read back, the null counts as mistyped and leaves the field's
// default, so such a value does not survive a round trip.
TEST(RecordWrite, NonFiniteNumbersBecomeNull)
{
    AllTypes v;
    v.amount = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(json::write(v).contains(R"("amount":null)"));
}

TEST(RecordWrite, WhatIsWrittenReadsBackTheSame)
{
    PlayerModel p;
    // The user record is created before its fields are set, because a new player has none.
    p.userModel = UserModel{};
    p.userModel->auth_token = "tok";
    p.userModel->wallet.cash = 99999.99;
    p.playerEnum = "WINNER";
    p.totalPoints = 80.5;
    p.cutForSeatCard = CardModel{1, "HEART", 1, 0, false, false, ""};
    p.inHandCardList = {CardModel{5, "CLUB", 9, 3, false, false, "x"}};
    auto back = json::parse<PlayerModel>(json::write(p));
    ASSERT_TRUE(back);
    // Compares the whole player, including the nested wallet, the optional card and the card list,
    // so a field lost on either side shows up.
    EXPECT_EQ(*back, p);
}

namespace {
// Wire keys that are not C++ names take a hand-written field list.
struct Header
{
    QString source;
    int count = 0;
    // Pairs each wire key with the member it fills. The reader and the writer use this list in
    // place of the one RUMMY_RECORD makes, and its order is the order of the output.
    static constexpr auto rummyFields()
    {
        return std::make_tuple(json::field("Requesting-Source", &Header::source), json::field("count", &Header::count));
    }
};
} // namespace

TEST(Record, HandWrittenFieldListForKeysThatAreNotNames)
{
    auto h = json::parse<Header>(R"({"Requesting-Source":"android","count":2})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->source, "android");
    // The hyphenated key must come out as it went in, so the hand-written list is tested in both
    // directions.
    EXPECT_EQ(json::write(*h), R"({"Requesting-Source":"android","count":2})");
}
