// Codec behaviour beyond the golden vectors: strict decoding, limits, text types.
#include "platform/sfs2x/SfsCodec.h"

#include <gtest/gtest.h>

using namespace rummy::sfs2x;

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

QByteArray nestedObjects(int depth)
{
    // {"k":{"k":{...{}}}} with `depth` objects in total.
    QByteArray out;
    // Starts at 1 because the innermost empty object counts as a level: depth 3 gives two
    // wrappers, each with one entry under "k", and then the empty object.
    for (int i = 1; i < depth; ++i)
        out += hex("120001") + hex("00016b");
    out += hex("120000");
    return out;
}
}  // namespace

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct BadInput {
    const char* name;
    QByteArray bytes;
    SfsError error;
};

class DecodeErrors : public ::testing::TestWithParam<BadInput> {};

TEST_P(DecodeErrors, AreErrorValues)
{
    const auto& c = GetParam();
    auto r = SfsCodec::decodeObject(c.bytes);
    // Must stop here on success, because the error is read in the next check.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), c.error) << r.failure().describe().toStdString();
}

// An object is type 12, a signed 16-bit big-endian entry count, then per entry a 16-bit key
// length, the key, a type byte and the value. So 12000100016b opens an object with one entry named
// "k", and the rest of a row is the faulty value. For example, 0102 is a bool holding 2, and a
// count of ffff reads as -1. Rows that claim more data than follows must end in Truncated.
INSTANTIATE_TEST_SUITE_P(
    Codec, DecodeErrors,
    ::testing::Values(
        BadInput{"empty", {}, SfsError::Truncated},
        BadInput{"only_type", hex("12"), SfsError::Truncated},
        BadInput{"half_count", hex("1200"), SfsError::Truncated},
        BadInput{"count_past_end", hex("120005"), SfsError::Truncated},
        BadInput{"negative_count", hex("12ffff"), SfsError::NegativeLength},
        BadInput{"key_past_end", hex("1200010009616263"), SfsError::Truncated},
        BadInput{"key_256", hex("1200010100") + QByteArray(256, 'k') + hex("00"), SfsError::KeyTooLong},
        BadInput{"unknown_type", hex("12000100016b15"), SfsError::UnknownType},
        BadInput{"class_type", hex("12000100016b130000"), SfsError::UnknownType},
        BadInput{"bool_2", hex("12000100016b0102"), SfsError::BadBool},
        BadInput{"bool_array_2", hex("12000100016b0900020102"), SfsError::BadBool},
        BadInput{"truncated_int", hex("12000100016b04000000"), SfsError::Truncated},
        BadInput{"truncated_long", hex("12000100016b0500000000000000"), SfsError::Truncated},
        BadInput{"string_past_end", hex("12000100016b080005616263"), SfsError::Truncated},
        BadInput{"string_0x8000", hex("12000100016b088000"), SfsError::StringTooLong},
        BadInput{"text_negative", hex("12000100016b14ffffffff"), SfsError::NegativeLength},
        BadInput{"text_past_end", hex("12000100016b147fffffff41"), SfsError::Truncated},
        BadInput{"bytes_negative", hex("12000100016b0a80000000"), SfsError::NegativeLength},
        BadInput{"int_array_past_end", hex("12000100016b0c7fff00000001"), SfsError::Truncated},
        BadInput{"int_array_negative", hex("12000100016b0cffff"), SfsError::NegativeLength},
        BadInput{"string_array_past_end", hex("12000100016b1000030001610001"), SfsError::Truncated},
        BadInput{"nested_array_past_end", hex("12000100016b117fff00"), SfsError::Truncated},
        BadInput{"top_level_array", hex("110000"), SfsError::WrongTopLevel},
        BadInput{"too_deep", nestedObjects(65), SfsError::TooDeep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Codec, NestingUpToTheLimitDecodes)
{
    // 64 levels is the deepest accepted input; the table above has the refused case with 65.
    EXPECT_TRUE(SfsCodec::decodeObject(nestedObjects(64)).ok());
    // Arrays count toward the same limit.
    QByteArray arrays = hex("120001") + hex("00016b");
    // With the outer object this makes 71 levels. The input also ends without an innermost value,
    // so getting TooDeep and not Truncated shows that the depth is checked on the way down.
    for (int i = 0; i < 70; ++i)
        arrays += hex("110001");
    EXPECT_EQ(SfsCodec::decodeObject(arrays).error(), SfsError::TooDeep);
}

TEST(Codec, InputOverTheSizeLimitIsRefusedWhole)
{
    DecodeLimits limits;
    limits.maxBytes = 8;
    // This input is 11 bytes long, over the limit of 8, and is refused although it is a
    // well-formed object. The one below has 7 bytes and passes.
    EXPECT_EQ(SfsCodec::decodeObject(hex("12000100016b04000000ff"), limits).error(), SfsError::TooLarge);
    EXPECT_TRUE(SfsCodec::decodeObject(hex("12000100016b00"), limits).ok());
}

TEST(Codec, TrailingBytesAreFlaggedOnlyWhenAsked)
{
    // The empty object ends after three bytes, so ff is the single trailing byte.
    const QByteArray bytes = hex("120000ff");
    EXPECT_TRUE(SfsCodec::decodeObject(bytes).ok());
    DecodeLimits strict;
    strict.allowTrailing = false;
    EXPECT_FALSE(SfsCodec::decodeObject(bytes, strict).ok());
}

TEST(Codec, DuplicateKeyLastOneWinsAndOrderIsIrrelevant)
{
    // The count says 3, but "k" occurs twice, with 1 and then 2, around a string under "j". The
    // result has two entries and keeps the later value.
    auto r = SfsCodec::decodeObject(hex("12000300016b040000000100016a0800017a00016b0400000002"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->size(), 2);
    EXPECT_EQ(r->getInt("k"), 2);
    SfsObject a, b;
    a.putInt("x", 1);
    a.putBool("y", true);
    b.putBool("y", true);
    b.putInt("x", 1);
    // Equality compares keys and values, not the order in which they were put.
    EXPECT_TRUE(a == b);
}

TEST(Codec, LargeObjectsKeepLookupsAndLastWins)
{
    SfsObject o;
    for (int i = 0; i < 1000; ++i)
        o.putInt(QString::number(i), i);
    // Putting an existing key replaces its value, so the size stays at 1000.
    o.putInt("500", -1);
    EXPECT_EQ(o.size(), 1000);
    EXPECT_EQ(o.getInt("999"), 999);
    EXPECT_EQ(o.getInt("500"), -1);
    EXPECT_TRUE(o.remove("3"));
    EXPECT_FALSE(o.contains("3"));
    // Removing "3" must not shift or lose the lookup of the keys stored after it.
    EXPECT_EQ(o.getInt("4"), 4);
    // The round trip runs after the replacement and the removal, so the encoder has to write the
    // current state.
    auto back = SfsCodec::decodeObject(*SfsCodec::encode(o));
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(*back == o);
}

TEST(Codec, ShortStringLimitAndTheLongTextType)
{
    SfsObject o;
    const QString atLimit(kMaxUtfStringBytes, 'a');
    const QString overLimit(kMaxUtfStringBytes + 1, 'a');
    EXPECT_TRUE(o.putUtfString("ok", atLimit));
    // A refused put reports false and leaves the object without the key, rather than storing a
    // shortened string.
    EXPECT_FALSE(o.putUtfString("no", overLimit));
    EXPECT_FALSE(o.contains("no"));
    // Multi-byte characters count by bytes: 10,923 three-byte characters is 32,769 bytes.
    EXPECT_FALSE(o.putUtfString("wide", QString(10923, QChar(0x2660))));
    o.putString("short", QStringLiteral("x"));
    // putString() moves to the long text type when the short one cannot hold the value, where
    // putUtfString() refuses it.
    o.putString("long", overLimit);
    EXPECT_EQ(o.typeOf("short"), SfsType::UtfString);
    EXPECT_EQ(o.typeOf("long"), SfsType::Text);

    auto back = SfsCodec::decodeObject(*SfsCodec::encode(o));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->getText("ok"), atLimit);
    EXPECT_EQ(back->getText("long"), overLimit);  // text by key reads either type
    EXPECT_EQ(back->getUtf8("long").size(), overLimit.size());
    EXPECT_EQ(back->getText("missing", "fallback"), QStringLiteral("fallback"));

    // A value built by hand past the limit is refused by the encoder, not wrapped.
    SfsObject bad;
    // makeUtfString() does not apply the length check that putUtfString() does, so the encoder is
    // the last place to catch this.
    bad.put("s", SfsValue::makeUtfString(QByteArray(kMaxUtfStringBytes + 1, 'a')));
    EXPECT_EQ(SfsCodec::encode(bad).error(), SfsError::StringTooLong);
}

TEST(Codec, EncoderRefusesWhatPeersCannotRead)
{
    SfsObject longKey;
    longKey.putInt(QString(256, 'k'), 1);
    EXPECT_EQ(SfsCodec::encode(longKey).error(), SfsError::KeyTooLong);

    SfsObject manyItems;
    // One element more than the count field allows. Storing it is accepted; only encoding fails.
    manyItems.putIntArray("a", QList<qint32>(kMaxCount + 1, 0));
    EXPECT_EQ(SfsCodec::encode(manyItems).error(), SfsError::CountTooLarge);

    SfsObject deep;
    // Each round wraps the object so far in a new one, giving 71 levels. The encoder must apply a
    // depth limit too, or it would write data that the decoder refuses.
    for (int i = 0; i < 70; ++i) {
        SfsObject outer;
        outer.putObject("k", deep);
        deep = outer;
    }
    EXPECT_EQ(SfsCodec::encode(deep).error(), SfsError::TooDeep);
}

TEST(Codec, TypedReadsFallBackOnOtherTypes)
{
    SfsObject o;
    o.putByte("b", 200);
    o.putShort("s", -3);
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal
    // before the minus is applied.
    o.putLong("l", Q_INT64_C(-9223372036854775807) - 1);
    o.putUtfString("t", "7");
    o.putFloat("f", 0.1f);
    EXPECT_EQ(o.getInteger("b"), 200);  // unsigned on the wire
    EXPECT_EQ(o.getInt("s"), -3);
    EXPECT_EQ(o.getInteger("l"), std::numeric_limits<qint64>::min());
    // Text is not parsed as a number: "7" gives the fallback 42, not 7.
    EXPECT_EQ(o.getInt("t", 42), 42);
    EXPECT_FALSE(o.getBool("t"));
    // 0.1f widened to double differs from 0.1, so the value is narrowed again before comparing.
    EXPECT_FLOAT_EQ(float(o.getDouble("f")), 0.1f);
    // Object and array reads have no fallback argument here and return null on another type, so
    // callers must test the pointer.
    EXPECT_EQ(o.getObject("t"), nullptr);
    EXPECT_EQ(o.getArray("t"), nullptr);
}

TEST(Codec, NestedValuesAreCopiedOnPut)
{
    SfsObject inner;
    inner.putInt("n", 1);
    SfsObject outer;
    outer.putObject("in", inner);
    inner.putInt("n", 2);  // the stored copy does not change
    EXPECT_EQ(outer.getObject("in")->getInt("n"), 1);
    // A copy of an object that holds nested values must compare equal to its source.
    SfsObject copy = outer;
    EXPECT_TRUE(copy == outer);
}
