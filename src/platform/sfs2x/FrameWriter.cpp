/*
 * Turns one serialized payload into the bytes for the socket. Compression comes before encryption
 * because ciphertext hardly shrinks, and the length is written last, once the final body size is
 * known.
 */
#include "platform/sfs2x/FrameWriter.h"

#include "platform/sfs2x/PacketHeader.h"
#include "platform/sfs2x/Zlib.h"

#include <QtEndian>

namespace rummy::sfs2x::FrameWriter {

SfsResult<QByteArray> frame(QByteArrayView payload, const FrameOptions& options)
{
    quint8 header = PacketHeader::Binary;
    QByteArray body;
    if (payload.size() > options.compressionThreshold) {
        body = Zlib::compress(payload);
        header |= PacketHeader::Compressed;
    } else {
        body = payload.toByteArray();
    }
    if (options.cipher) {
        body = options.cipher->encrypt(body);
        header |= PacketHeader::Encrypted;
    }
    // The limit applies to the body as sent, so a payload over it can still pass once compressed.
    if (options.maxMessageSize > 0 && body.size() > options.maxMessageSize)
        return SfsFailure{SfsError::TooLarge, body.size()};
    if (body.size() > std::numeric_limits<qint32>::max())
        return SfsFailure{SfsError::TooLarge, body.size()};

    // A body of 65,535 bytes still fits the 2-byte length; 65,536 needs four bytes, 00 01 00 00.
    const bool big = options.forceBigSized || body.size() > 0xFFFF;
    if (big)
        header |= PacketHeader::BigSized;
    QByteArray out;
    out.reserve(body.size() + 5);
    out.append(char(header));
    char len[4];
    if (big) {
        qToBigEndian(quint32(body.size()), len);
        out.append(len, 4);
    } else {
        qToBigEndian(quint16(body.size()), len);
        out.append(len, 2);
    }
    out.append(body);
    return out;
}

}  // namespace rummy::sfs2x::FrameWriter
