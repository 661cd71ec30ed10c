// Frame reassembly, compression and encryption, and every frame-level fault.
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/PacketHeader.h"
#include "platform/sfs2x/SfsMessage.h"
#include "platform/sfs2x/Zlib.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace rummy::sfs2x;

namespace {
// The text is ASCII, so textBytes is also its encoded length; the payload is longer by the
// envelope around it. Even payloadOf(0) is therefore a non-empty body that can be framed.
QByteArray payloadOf(int textBytes)
{
    SfsObject params;
    params.putString("packet", QString(textBytes, 'x'));
    return *SfsMessage::extensionResponse("GAME_PLAY_EVENT", params).encode();
}

// Stops at the first status other than Frame, so "needs more bytes" and "failed" look the same
// here. Callers check the number of frames to tell a good stream from a broken one.
QList<Frame> drain(FrameReader& reader)
{
    QList<Frame> out;
    Frame f;
    while (reader.next(f) == FrameReader::Status::Frame)
        out.append(f);
    return out;
}

// Writer and reader take the cipher by pointer, so it lives at namespace scope. The fixed bytes
// also make the bad_padding case below give the same result on every run.
const PacketCipher kCipher(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"),
                           QByteArray::fromHex("101112131415161718191a1b1c1d1e1f"));
}  // namespace

TEST(Frames, SplitAtEveryByteAndCoalesced)
{
    // The 70000 entry cannot fit a 16-bit length (65,535 at most) and so brings in the four-byte
    // form between two short frames.
    const QList<QByteArray> payloads{payloadOf(10), payloadOf(70000), payloadOf(0)};
    QByteArray stream;
    for (const auto& p : payloads)
        stream += *FrameWriter::frame(p);
    // Compared for equality, not masked: a small frame with default options must carry no other
    // flag.
    EXPECT_EQ(quint8(stream[0]), PacketHeader::Binary);

    // One byte at a time: the length field itself is split too.
    FrameReader slow;
    QList<Frame> got;
    for (char c : stream) {
        // The view points at the loop variable, which changes on the next pass, so feed() has to
        // take the byte in before it returns.
        slow.feed(QByteArrayView(&c, 1));
        got += drain(slow);
    }
    // Fatal on purpose: the checks below index got[0] to got[2].
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[i].payload, payloads[i]);
    EXPECT_TRUE(got[1].header & PacketHeader::BigSized);  // body over 65,535 bytes

    // Everything in one read.
    FrameReader fast;
    fast.feed(stream);
    EXPECT_EQ(drain(fast).size(), 3);
    EXPECT_EQ(fast.buffered(), 0);
}

TEST(Frames, CompressionOnlyStrictlyAboveTheThreshold)
{
    const QByteArray p = payloadOf(500);
    FrameOptions options;
    // Exactly at the threshold the payload stays plain; one byte lower, below, the same payload is
    // compressed.
    options.compressionThreshold = p.size();
    EXPECT_FALSE(quint8((*FrameWriter::frame(p, options))[0]) & PacketHeader::Compressed);
    options.compressionThreshold = p.size() - 1;
    const QByteArray framed = *FrameWriter::frame(p, options);
    EXPECT_TRUE(quint8(framed[0]) & PacketHeader::Compressed);
    EXPECT_LT(framed.size(), p.size());
    FrameReader reader;
    reader.feed(framed);
    auto frames = drain(reader);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].payload, p);
}

TEST(Frames, EncryptionWithAndWithoutCompression)
{
    // 2000000 is far above the payload, so it is encrypted only; 10 is below it, so it is
    // compressed first and then encrypted.
    for (qint64 threshold : {qint64(2000000), qint64(10)}) {
        SCOPED_TRACE(threshold);
        const QByteArray p = payloadOf(300);
        FrameOptions options;
        options.compressionThreshold = threshold;
        options.cipher = &kCipher;
        const QByteArray framed = *FrameWriter::frame(p, options);
        EXPECT_TRUE(quint8(framed[0]) & PacketHeader::Encrypted);
        // The 3 is one header byte plus a two-byte length; what remains is cipher text, which
        // padding brings to whole 16-byte blocks.
        EXPECT_EQ((framed.size() - 3) % 16, 0);
        FrameReader reader;
        reader.setCipher(&kCipher);
        reader.feed(framed);
        auto frames = drain(reader);
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].payload, p);
    }
}

TEST(Frames, SizeLimitIsCheckedOnTheFinalBody)
{
    const QByteArray p = payloadOf(5000);
    FrameOptions options;
    options.maxMessageSize = 1000;
    // The limit of 1000 stays set for both calls. Uncompressed, the 5000 characters exceed it;
    // once compressed, the same payload passes, so the limit cannot be applied to the input size.
    EXPECT_EQ(FrameWriter::frame(p, options).error(), SfsError::TooLarge);
    options.compressionThreshold = 100;  // compresses well below the limit
    EXPECT_TRUE(FrameWriter::frame(p, options).ok());
}

// One broken stream and the error it must give. The name becomes part of the test's name, so it
// must be unique and use only letters, digits and underscores.
struct BadFrame {
    const char* name;
    QByteArray bytes;
    SfsError error;
    bool withCipher = false;
};

class FrameErrors : public ::testing::TestWithParam<BadFrame> {};

TEST_P(FrameErrors, FailTheStreamForGood)
{
    const auto& c = GetParam();
    FrameReader::Limits limits;
    // 1 << 20 is 1,048,576 bytes: enough to let the bomb's compressed body in, so that it is the
    // inflated limit that stops it.
    limits.maxBodySize = 1 << 20;
    limits.maxInflatedSize = 1 << 20;
    FrameReader reader(limits);
    if (c.withCipher)
        reader.setCipher(&kCipher);
    reader.feed(c.bytes);
    Frame f;
    EXPECT_EQ(reader.next(f), FrameReader::Status::Failed);
    EXPECT_EQ(reader.failure().code, c.error);
    // Nothing after a fault is read: the stream cannot be trusted any more.
    reader.feed(*FrameWriter::frame(payloadOf(1)));
    EXPECT_EQ(reader.next(f), FrameReader::Status::Failed);
    // Only reset() clears the failure. It must also drop the bytes fed since, or the next frame
    // would not start at a header.
    reader.reset();
    reader.feed(*FrameWriter::frame(payloadOf(1)));
    EXPECT_EQ(reader.next(f), FrameReader::Status::Frame);
}

namespace {
QByteArray bomb()
{
    // 64 MB of zeros squeezed into about 64 KB; the reader must stop at its limit.
    const QByteArray z = Zlib::compress(QByteArray(64 << 20, '\0'));
    // 0xA8 is 0x80 (binary) + 0x20 (compressed) + 0x08 (big-sized), so a four-byte big-endian
    // length must follow.
    QByteArray out(1, char(0xA8));
    char len[4];
    qToBigEndian(quint32(z.size()), len);
    return out + QByteArray(len, 4) + z;
}
}  // namespace

// Each row is a header byte, a length and a body. 00 lacks the 0x80 bit; 88ffffffff reads as -1
// when signed; 887fffffff claims 2,147,483,647 bytes and must fail on the length alone, as no body
// follows. The last two rows need the cipher: 5 bytes are not a whole 16-byte block, while 16
// bytes are, and fail only after decryption.
INSTANTIATE_TEST_SUITE_P(
    Framing, FrameErrors,
    ::testing::Values(
        BadFrame{"no_binary_bit", QByteArray::fromHex("000003120000"), SfsError::NotBinary},
        BadFrame{"zero_length", QByteArray::fromHex("800000"), SfsError::BadLengthField},
        BadFrame{"negative_big_length", QByteArray::fromHex("88ffffffff"), SfsError::BadLengthField},
        BadFrame{"over_body_limit", QByteArray::fromHex("887fffffff"), SfsError::TooLarge},
        BadFrame{"raw_deflate", QByteArray::fromHex("a00005") + QByteArray::fromHex("0300000000"),
                 SfsError::CompressionFailed},
        BadFrame{"truncated_zlib", QByteArray::fromHex("a00003789c63"), SfsError::CompressionFailed},
        BadFrame{"zip_bomb", bomb(), SfsError::CompressionFailed},
        BadFrame{"encrypted_without_key", QByteArray::fromHex("c00010") + QByteArray(16, 'x'),
                 SfsError::NotEncrypted},
        BadFrame{"cipher_not_block_sized", QByteArray::fromHex("c00005") + QByteArray(5, 'x'),
                 SfsError::DecryptionFailed, true},
        BadFrame{"bad_padding", QByteArray::fromHex("c00010") + QByteArray(16, 'x'), SfsError::DecryptionFailed,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frames, ZlibInflateStopsAtItsLimit)
{
    const QByteArray data(100000, 'a');
    const QByteArray z = Zlib::compress(data);
    // The limit is inclusive: 100,000 bytes pass at 100,000 and fail at 99,999.
    EXPECT_EQ(Zlib::inflate(z, data.size()).value_or(QByteArray()), data);
    EXPECT_FALSE(Zlib::inflate(z, data.size() - 1).has_value());
    EXPECT_FALSE(Zlib::inflate(z.left(z.size() - 1), 1 << 20).has_value());  // Adler-32 cut off
}

TEST(Frames, EnvelopeChecksItsKeys)
{
    // Has "c" and "p" with usable types, so the absent "a" is what gets it refused.
    SfsObject noAction;
    noAction.putByte("c", 0);
    noAction.putObject("p", {});
    EXPECT_EQ(SfsMessage::decode(*SfsCodec::encode(noAction)).error(), SfsError::BadEnvelope);
    SfsObject wrongType;
    wrongType.putInt("c", 0);
    wrongType.putShort("a", 0);
    EXPECT_EQ(SfsMessage::decode(*SfsCodec::encode(wrongType)).error(), SfsError::BadEnvelope);
    auto ok = SfsMessage::decode(*SfsMessage::system(Action::PingPong).encode());
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->action, Action::PingPong);
    EXPECT_EQ(disconnectionReason(1), QStringLiteral("kick"));
    // A code without a reason of its own falls back to "unknown" instead of failing.
    EXPECT_EQ(disconnectionReason(9), QStringLiteral("unknown"));
}
