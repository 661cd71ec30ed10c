// Every golden vector: our encoder gives the recorded bytes, our decoder gives the
// recorded value back, and the officially rejected inputs are rejected here too.
#include "TypedJson.h"

#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/SfsCodec.h"
#include "platform/sfs2x/SfsMessage.h"
#include "platform/sfs2x/Zlib.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace rummy::sfs2x;
using test::fromTypedJson;

namespace {

QByteArray hex(const QJsonValue& v) { return QByteArray::fromHex(v.toString().toLatin1()); }

// The value must hold an object or an array, the two forms the codec takes at the top level.
// Failures use EXPECT because gtest's ASSERT macros need a void function; the empty result then
// fails the caller's comparison too.
QByteArray encodeTyped(const SfsValue& v)
{
    auto bytes = v.object() ? SfsCodec::encode(*v.object()) : SfsCodec::encode(*v.array());
    EXPECT_TRUE(bytes.ok()) << bytes.failure().describe().toStdString();
    return bytes.ok() ? bytes.value() : QByteArray();
}

SfsValue decodeTyped(const QByteArray& bytes)
{
    // The first byte is the type tag and picks the decoder. Empty input skips the index and goes
    // to decodeObject, which reports it.
    if (!bytes.isEmpty() && bytes[0] == char(SfsType::Array)) {
        auto a = SfsCodec::decodeArray(bytes);
        EXPECT_TRUE(a.ok()) << a.failure().describe().toStdString();
        return a.ok() ? SfsValue::makeArray(a.take()) : SfsValue();
    }
    auto o = SfsCodec::decodeObject(bytes);
    EXPECT_TRUE(o.ok()) << o.failure().describe().toStdString();
    return o.ok() ? SfsValue::makeObject(o.take()) : SfsValue();
}

// An unknown name gives an empty list, not an error, because Qt turns a missing JSON value into an
// empty array.
QList<QJsonObject> group(const char* name)
{
    QList<QJsonObject> out;
    for (const auto& v : test::loadVectors().value(name).toArray())
        out.append(v.toObject());
    return out;
}

// Expects exactly one frame: the buffered() check catches bytes left over behind it. A null cipher
// means the frame is read without a key.
Frame readOne(const QByteArray& bytes, const PacketCipher* cipher = nullptr)
{
    FrameReader reader;
    reader.setCipher(cipher);
    reader.feed(bytes);
    Frame f;
    EXPECT_EQ(reader.next(f), FrameReader::Status::Frame) << reader.failure().describe().toStdString();
    EXPECT_EQ(reader.buffered(), 0);
    return f;
}

}  // namespace

TEST(GoldenVectors, SerializationEncodesAndDecodesExactly)
{
    auto cases = group("serialization") + group("derived_serialization");
    // Loops over an empty group check nothing, so the count is asserted before the loop.
    ASSERT_GE(cases.size(), 18);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value("name").toString().toStdString());
        const SfsValue value = fromTypedJson(c.value("value"));
        const QByteArray expected = hex(c.value("hex"));
        // Compared as hex text so that a mismatch prints readably.
        EXPECT_EQ(encodeTyped(value).toHex(), expected.toHex());
        EXPECT_TRUE(decodeTyped(expected) == value);
    }
}

TEST(GoldenVectors, OfficiallyRejectedInputsAreRejected)
{
    for (const auto& c : group("rejected_by_official_decoder")) {
        const QString name = c.value("name").toString();
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes = c.contains("hex") ? hex(c.value("hex")) : hex(c.value("hex_prefix"));
        // The long text is built here instead of being stored. 0x8000 is 32,768, one more than the
        // largest signed 16-bit value, 32,767.
        if (name == "utf_string_length_0x8000")
            bytes.append(QByteArray(0x8000, 'x'));
        auto decoded = SfsCodec::decodeObject(bytes);
        if (name == "cesu8_surrogate_pair") {
            // Accepted, never read as a surrogate pair: only replacement characters
            // (the official decoder makes two of them, Qt one per byte).
            ASSERT_TRUE(decoded.ok());
            const QString text = decoded->getText("k");
            // Needed because an empty text would pass the next check with 0 == 0.
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text.count(QChar(0xFFFD)), text.size());
            continue;
        }
        EXPECT_FALSE(decoded.ok());
    }
}

TEST(GoldenVectors, FramesMatchByteForByte)
{
    for (const auto& c : group("frames")) {
        SCOPED_TRACE(c.value("name").toString().toStdString());
        if (!c.contains("hex"))
            continue;
        const QByteArray wire = hex(c.value("hex"));
        const Frame f = readOne(wire);
        // The header is recorded as hexadecimal text, hence base 16.
        EXPECT_EQ(f.header, quint8(c.value("header").toString().toUInt(nullptr, 16)));
        const SfsValue value = fromTypedJson(c.value("value"));
        EXPECT_TRUE(decodeTyped(f.payload) == value);
        if (c.contains("inflated_payload_hex")) {
            EXPECT_EQ(f.payload.toHex(), hex(c.value("inflated_payload_hex")).toHex());
            continue;  // compressed bytes depend on the zlib build
        }
        FrameOptions options;
        // Carries the recorded length form over: a small body would otherwise get a two-byte
        // length and never match a big-sized recording.
        options.forceBigSized = f.header & 0x08;
        auto framed = FrameWriter::frame(encodeTyped(value), options);
        ASSERT_TRUE(framed.ok());
        EXPECT_EQ(framed->toHex(), wire.toHex());
    }
}

TEST(GoldenVectors, CompressedFramesRoundTripThroughOurWriter)
{
    for (const auto& c : group("frames")) {
        if (!c.contains("inflated_payload_hex"))
            continue;
        const QByteArray payload = hex(c.value("inflated_payload_hex"));
        FrameOptions options;
        // One below the payload size is the highest threshold that still compresses, as the
        // comparison is strict.
        options.compressionThreshold = payload.size() - 1;
        auto framed = FrameWriter::frame(payload, options);
        ASSERT_TRUE(framed.ok());
        // 0xA0 is 0x80 (binary) + 0x20 (compressed). Without the 0x08 bit the length takes two
        // bytes, so the body starts at offset 3, where the next check looks.
        EXPECT_EQ(quint8((*framed)[0]), 0xA0);
        EXPECT_EQ(QByteArray(framed->mid(3, 2)).toHex(), "789c");  // zlib header, not raw deflate
        EXPECT_EQ(readOne(*framed).payload, payload);
    }
}

TEST(GoldenVectors, CryptoKeyReplyAndEncryptedFrames)
{
    const QJsonObject crypto = test::loadVectors().value("crypto").toObject();
    // The added line break checks that the key parser copes with a reply that ends in one.
    auto cipher = PacketCipher::fromKeyReply(crypto.value("http_response_body_base64").toString().toLatin1() + "\r\n");
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->key().toHex(), crypto.value("key_hex").toString().toLatin1());
    EXPECT_EQ(cipher->iv().toHex(), crypto.value("iv_hex").toString().toLatin1());

    const QJsonObject enc = crypto.value("encrypted_extension_request").toObject();
    const QByteArray plain = hex(enc.value("plaintext_payload_hex"));
    FrameOptions options;
    options.cipher = &*cipher;
    auto framed = FrameWriter::frame(plain, options);
    ASSERT_TRUE(framed.ok());
    // Byte equality is possible because key and IV both come from the key reply, with nothing
    // random added per frame.
    EXPECT_EQ(framed->toHex(), hex(enc.value("frame_hex")).toHex());
    EXPECT_EQ(readOne(*framed, &*cipher).payload, plain);

    // Compressed then encrypted: decrypt, then inflate, gives the same request.
    const QJsonObject both = crypto.value("compressed_then_encrypted").toObject();
    const QByteArray wire = hex(both.value("frame_hex"));
    // 0xE0 adds 0x40 (encrypted) to the compressed header 0xA0.
    EXPECT_EQ(quint8(wire[0]), 0xE0);
    // Skips the three header bytes. The result must equal the zlib data exactly, so the padding
    // has to be gone as well.
    EXPECT_EQ(cipher->decrypt(wire.mid(3))->toHex(), hex(both.value("zlib_hex")).toHex());
    EXPECT_EQ(readOne(wire, &*cipher).payload, *Zlib::inflate(hex(both.value("zlib_hex")), 1 << 20));
}

TEST(GoldenVectors, LoginPasswordHash)
{
    const auto cases = test::loadVectors().value("login_password_hash").toObject().value("cases").toArray();
    ASSERT_EQ(cases.size(), 3);
    for (const auto& v : cases) {
        const QJsonObject c = v.toObject();
        // Token first, then password: both are strings, so swapped arguments would still compile.
        EXPECT_EQ(securePassword(c.value("token").toString(), c.value("password").toString()),
                  c.value("pw").toString());
    }
}
