// The frame reader on arbitrary input fed in arbitrary pieces: no crash, no
// unbounded growth, and any frame it yields goes on to the message decoder.
#include "platform/sfs2x/FrameReader.h"
#include "platform/sfs2x/SfsMessage.h"

using namespace rummy::sfs2x;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const PacketCipher cipher(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"),
                                     QByteArray::fromHex("101112131415161718191a1b1c1d1e1f"));
    if (size < 1)
        return 0;
    // The first byte picks the piece size and whether a key is installed.
    const size_t piece = 1 + (data[0] & 0x3f);
    FrameReader::Limits limits;
    limits.maxBodySize = 1 << 20;
    limits.maxInflatedSize = 4 << 20;
    FrameReader reader(limits);
    if (data[0] & 0x40)
        reader.setCipher(&cipher);
    Frame frame;
    for (size_t at = 1; at < size; at += piece) {
        reader.feed(QByteArrayView(reinterpret_cast<const char*>(data + at), qsizetype(std::min(piece, size - at))));
        while (reader.next(frame) == FrameReader::Status::Frame)
            (void)SfsMessage::decode(frame.payload);
    }
    return 0;
}
