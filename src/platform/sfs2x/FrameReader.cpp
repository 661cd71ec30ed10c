/*
 * Cuts a byte stream into frames: feed() appends to a buffer, and next() parses from pos_, the
 * start of the first unread frame. pos_ moves only once a frame has been fully decoded, so a
 * NeedMore or NeedKey result leaves it in place for a later call. The first error is kept, and
 * later input is ignored until reset().
 */
#include "platform/sfs2x/FrameReader.h"

#include "platform/sfs2x/PacketHeader.h"
#include "platform/sfs2x/Zlib.h"

#include <QtEndian>

namespace rummy::sfs2x {

void FrameReader::feed(QByteArrayView data)
{
    if (!failed())
        buffer_.append(data);
}

// Limits and cipher stay as they are; only stream state is cleared.
void FrameReader::reset()
{
    buffer_.clear();
    pos_ = 0;
    failure_ = {};
    keyPending_ = false;
}

FrameReader::Status FrameReader::fail(SfsError code)
{
    // The offset counts from the start of the current buffer, not of the whole stream, and must be
    // saved before pos_ is zeroed.
    failure_ = {code, pos_};
    buffer_.clear();
    pos_ = 0;
    return Status::Failed;
}

void FrameReader::compact()
{
    if (pos_ == buffer_.size()) {
        buffer_.clear();
        // Moving the tail costs a copy, so it waits until over 64 KiB is consumed and that is more
        // than half. With 70,000 of 100,000 bytes read, the last 30,000 move to the front.
        pos_ = 0;
    } else if (pos_ > 64 * 1024 && pos_ * 2 > buffer_.size()) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
}

FrameReader::Status FrameReader::next(Frame& out)
{
    if (failed())
        return Status::Failed;
    const qsizetype avail = buffer_.size() - pos_;
    if (avail < 1)
        return Status::NeedMore;
    const auto* p = reinterpret_cast<const uchar*>(buffer_.constData()) + pos_;
    const quint8 header = p[0];
    if (!(header & PacketHeader::Binary))
        return fail(SfsError::NotBinary);
    const int lenBytes = (header & PacketHeader::BigSized) ? 4 : 2;
    if (avail < 1 + lenBytes)
        return Status::NeedMore;
    // The 4-byte form is read as signed, so a set top bit turns negative and is refused just
    // below.
    const qint64 length = lenBytes == 4 ? qint64(qFromBigEndian<qint32>(p + 1)) : qint64(qFromBigEndian<quint16>(p + 1));
    if (length < 1)
        return fail(SfsError::BadLengthField);
    if (length > limits_.maxBodySize)
        return fail(SfsError::TooLarge);
    if (avail < 1 + lenBytes + length)
        return Status::NeedMore;

    QByteArrayView body(buffer_.constData() + pos_ + 1 + lenBytes, qsizetype(length));
    QByteArray payload;
    const bool encrypted = header & PacketHeader::Encrypted;
    if (encrypted) {
        if (!cipher_)
            return keyPending_ ? Status::NeedKey : fail(SfsError::NotEncrypted);
        auto plain = cipher_->decrypt(body);
        if (!plain)
            return fail(SfsError::DecryptionFailed);
        payload = std::move(*plain);
    }
    if (header & PacketHeader::Compressed) {
        // Undoes the writer's steps in reverse: decrypt first, then inflate.
        auto inflated = Zlib::inflate(encrypted ? QByteArrayView(payload) : body, limits_.maxInflatedSize);
        if (!inflated)
            return fail(SfsError::CompressionFailed);
        payload = std::move(*inflated);
    } else if (!encrypted) {
        payload = body.toByteArray();
    }
    pos_ += 1 + lenBytes + qsizetype(length);
    compact();
    out.header = header;
    out.payload = std::move(payload);
    return Status::Frame;
}

}  // namespace rummy::sfs2x
