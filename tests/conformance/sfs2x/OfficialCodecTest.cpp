// Our codec against the official client API's own encoder and decoder (run in
// Node.js): our bytes decode there to equal values, its bytes decode here, and
// both encoders write the same bytes for the same ordered object.
#include "TypedJson.h"

#include "platform/sfs2x/SfsCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <iostream>

using namespace rummy::sfs2x;
using test::fromTypedJson;
using test::toTypedJson;

namespace {

struct Case {
    QString name;
    // encoded() dereferences array() whenever object() is null, so any other kind of value would
    // break it.
    SfsValue value;  // an object or an array
};

SfsObject extremes()
{
    SfsObject o;
    o.putByte("b0", 0);
    o.putByte("b255", 255);
    o.putShort("sMin", -32768);
    o.putShort("sMax", 32767);
    o.putInt("iMin", std::numeric_limits<qint32>::min());
    o.putInt("iMax", std::numeric_limits<qint32>::max());
    // Plus and minus 2^53 - 1, the range in which a JavaScript number holds every integer exactly.
    // The full 64-bit limits would lose digits on the Node side.
    o.putLong("lSafeMin", -9007199254740991LL);
    o.putLong("lSafeMax", 9007199254740991LL);
    o.putLong("lNeg", -1);
    o.putFloat("fTiny", 1.17549435e-38f);
    o.putFloat("fMax", std::numeric_limits<float>::max());
    o.putFloat("fNeg", -123.456f);
    // The smallest positive double, a subnormal: any rounding on the way would turn it into zero.
    o.putDouble("dMin", std::numeric_limits<double>::denorm_min());
    o.putDouble("dMax", std::numeric_limits<double>::max());
    // Compares equal to 0.0 as a number, so it takes the byte comparison to show a lost sign bit.
    o.putDouble("dNegZero", -0.0);
    o.put("sh", SfsValue::makeShortArray({-32768, -1, 0, 32767}));
    o.put("in", SfsValue::makeIntArray({std::numeric_limits<qint32>::min(), -1, 0, std::numeric_limits<qint32>::max()}));
    o.put("lo", SfsValue::makeLongArray({-9007199254740991LL, 0, 9007199254740991LL}));
    o.put("fl", SfsValue::makeFloatArray({-0.5f, 3.25f}));
    o.put("do", SfsValue::makeDoubleArray({-1e-300, 1e300}));
    o.put("by", SfsValue::makeByteArray(QByteArray::fromHex("00ff7f80")));
    return o;
}

SfsObject unicode()
{
    SfsObject o;
    o.putUtfString("latin", QStringLiteral("Grüße, ñandú"));
    o.putUtfString("suits", QStringLiteral("♠♥♦♣ ₹100"));
    // These lie outside the Basic Multilingual Plane: two UTF-16 units each in a QString but four
    // bytes in UTF-8, so a length counted in characters would be wrong.
    o.putUtfString("astral", QString::fromUtf8("🂡 🃏 😀"));
    o.putUtfString("devanagari", QStringLiteral("रम्मी"));
    // The explicit length of 3 keeps the NUL and the b; without it the string would end after the
    // a.
    o.putUtfString("nul", QString::fromUtf8("a\0b", 3));
    o.putText("text", QString::fromUtf8("ünïcödé ∞ 🂡"));
    o.putUtfStringArray("list", {QString(), QStringLiteral("Ω"), QString::fromUtf8("🃏")});
    return o;
}

SfsObject empties()
{
    // An empty array has no element to tell its type from, so only the type written with it can
    // keep these apart. The empty strings and the null must stay distinct as well.
    SfsObject o;
    o.put("ba", SfsValue::makeBoolArray({}));
    o.put("by", SfsValue::makeByteArray({}));
    o.put("sh", SfsValue::makeShortArray({}));
    o.put("in", SfsValue::makeIntArray({}));
    o.put("lo", SfsValue::makeLongArray({}));
    o.put("fl", SfsValue::makeFloatArray({}));
    o.put("do", SfsValue::makeDoubleArray({}));
    o.put("st", SfsValue::makeUtfStringArray({}));
    o.putArray("ar", {});
    o.putObject("ob", {});
    o.putUtfString("es", QString());
    o.putText("et", QString());
    o.putNull("nu");
    return o;
}

// Builds from the inside out: odd steps wrap the value in an array, with a null after it, inside
// an object, and even steps wrap it in an object alone. deep(3) gives {o: {a: [{leaf: 3}, null]}}.
// With 40 levels there are 20 odd and 19 even steps, so 1 + 20 * 2 + 19 = 60 containers lie inside
// one another.
SfsObject deep(int levels)
{
    SfsObject inner;
    inner.putInt("leaf", levels);
    for (int i = 1; i < levels; ++i) {
        SfsObject outer;
        if (i % 2) {
            SfsArray a;
            a.addObject(inner);
            a.addNull();
            outer.putArray("a", a);
        } else {
            outer.putObject("o", inner);
        }
        inner = outer;
    }
    return inner;
}

SfsObject large()
{
    SfsObject o;
    // Fills the limit exactly: m takes one byte in UTF-8, so the character count equals the byte
    // count.
    o.putUtfString("maxShort", QString(kMaxUtfStringBytes, 'm'));
    o.putText("packet", QString(100000, 'p'));
    // The values run from -1000000 at k0 to 1367781 at k299 and change sign between k126 (-2206)
    // and k127 (5713). The many keys also put the order of the fields to the test.
    for (int i = 0; i < 300; ++i)
        o.putInt(QStringLiteral("k%1").arg(i), i * 7919 - 1000000);
    o.putIntArray("many", QList<qint32>(5000, -7));
    return o;
}

QList<Case> cases()
{
    QList<Case> out;
    // The shared test vectors come first, then the cases built here. The order carries through to
    // the results, which are matched by position.
    for (const auto& v : test::loadVectors().value("serialization").toArray())
        out.append({v.toObject().value("name").toString(), fromTypedJson(v.toObject().value("value"))});
    out.append({"extremes", SfsValue::makeObject(extremes())});
    out.append({"unicode", SfsValue::makeObject(unicode())});
    out.append({"empties", SfsValue::makeObject(empties())});
    out.append({"deep_nesting", SfsValue::makeObject(deep(40))});
    out.append({"large", SfsValue::makeObject(large())});
    // An array at the top level goes through the other encode overload and through decodeArray.
    SfsArray mixed;
    mixed.addObject(extremes());
    mixed.addArray({});
    mixed.addUtfString(QStringLiteral("♣"));
    mixed.addBool(true);
    out.append({"top_level_array", SfsValue::makeArray(mixed)});
    return out;
}

// A failed encode gives empty bytes, which the test rejects by case name before Node is started.
QByteArray encoded(const SfsValue& v)
{
    auto r = v.object() ? SfsCodec::encode(*v.object()) : SfsCodec::encode(*v.array());
    return r.ok() ? *r : QByteArray();
}

// Objects and arrays have separate decode functions, so the caller has to say which one the bytes
// hold. A failed decode gives a default SfsValue.
SfsValue decodedHere(const QByteArray& bytes, bool array)
{
    if (array) {
        auto a = SfsCodec::decodeArray(bytes);
        return a.ok() ? SfsValue::makeArray(a.take()) : SfsValue();
    }
    auto o = SfsCodec::decodeObject(bytes);
    return o.ok() ? SfsValue::makeObject(o.take()) : SfsValue();
}

}  // namespace

// One Node run handles all the cases: they go out in a file, and the results come back on standard
// output in the same order.
TEST(OfficialCodec, BothDirectionsAndIdenticalBytes)
{
    const QString modules = QStringLiteral(RUMMY_BINARY_DIR "/npm/node_modules");
    ASSERT_TRUE(QFileInfo::exists(modules + "/sfs2x-api/package.json"))
        << "the official client API is not installed under " << modules.toStdString()
        << " (scripts/setup installs it)";

    const QList<Case> all = cases();
    QJsonArray input;
    for (const auto& c : all) {
        ASSERT_FALSE(encoded(c.value).isEmpty()) << c.name.toStdString();
        // The typed form names each value's type, since plain JSON cannot tell a byte from an int
        // or a float from a double. The hex form is what our encoder wrote.
        input.append(QJsonObject{{"name", c.name}, {"typed", toTypedJson(c.value)},
                                 {"hex", QString::fromLatin1(encoded(c.value).toHex())}});
    }
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    // The file stays open here while Node reads it by name, so the buffered data has to be written
    // out first. QTemporaryFile removes it when the test ends.
    file.flush();

    QProcess node;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", modules);
    node.setProcessEnvironment(env);
    node.start("node", {QStringLiteral(RUMMY_SOURCE_DIR "/tests/conformance/sfs2x/official_codec.js"), file.fileName()});
    ASSERT_TRUE(node.waitForStarted(10000)) << "node could not be started: " << node.errorString().toStdString();
    ASSERT_TRUE(node.waitForFinished(120000));
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    const QString version = out.value("version").toString();
    ASSERT_FALSE(version.isEmpty());
    std::cout << "official client API: sfs2x-api " << version.toStdString() << std::endl;
    RecordProperty("sfs2x_api_version", version.toStdString());

    const QJsonArray results = out.value("results").toArray();
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(results.size(), all.size());
    for (int i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        const QJsonObject r = results[i].toObject();
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_FALSE(r.contains("error")) << r.value("error").toString().toStdString();
        const QJsonObject expected = toTypedJson(c.value);
        // Our bytes, read by the official decoder, give the same typed values.
        EXPECT_EQ(r.value("decoded").toObject(), expected);
        // The official encoder writes exactly our bytes...
        const QByteArray official = QByteArray::fromHex(r.value("officialHex").toString().toLatin1());
        // Compares the first 400 hex digits, that is 200 bytes, so that a difference in a large
        // case prints in readable form. The full comparison on the next line covers the rest.
        EXPECT_EQ(official.toHex().left(400), encoded(c.value).toHex().left(400));
        EXPECT_EQ(official, encoded(c.value));
        // ...and its bytes decode here to the same values.
        EXPECT_TRUE(decodedHere(official, c.value.array() != nullptr) == c.value);
    }
}
