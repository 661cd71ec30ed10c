#pragma once
// Streaming frame reassembly: feed whatever the socket gives (a frame split at
// any byte, or many frames in one read) and take whole frames out in order.
// A malformed frame makes the reader fail for good: the stream cannot be
// resynchronised, so the connection must be dropped.
//
//   reader.feed(socket.readAll());
//   Frame f;
//   while (reader.next(f) == FrameReader::Status::Frame) handle(f.payload);
//   if (reader.failed()) drop(reader.failure());
#include "platform/sfs2x/PacketCipher.h"
#include "platform/sfs2x/SfsResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace rummy::sfs2x {

struct Frame {
    quint8 header = 0;   // as received
    QByteArray payload;  // decrypted and inflated: the serialized envelope
};

class FrameReader {
public:
    // NeedKey: an encrypted frame is next and no cipher is set yet; it stays
    // buffered and next() reads it once setCipher() gives one.
    enum class Status { NeedMore, Frame, Failed, NeedKey };

    struct Limits {
        qint64 maxBodySize = 16 * 1024 * 1024;      // length field above this: failure
        qint64 maxInflatedSize = 32 * 1024 * 1024;  // inflated payload above this: failure
    };

    FrameReader() = default;
    explicit FrameReader(Limits limits) : limits_(limits) {}

    void setLimits(Limits limits) { limits_ = limits; }
    // Frames with the encrypted bit need a cipher; nullptr removes it. Not owned.
    void setCipher(const PacketCipher* cipher) { cipher_ = cipher; }
    // With a key on its way, an encrypted frame waits (NeedKey) instead of failing.
    void setKeyPending(bool pending) { keyPending_ = pending; }

    void feed(QByteArrayView data);
    Status next(Frame& out);
    bool failed() const { return failure_.code != SfsError::None; }
    const SfsFailure& failure() const { return failure_; }
    qsizetype buffered() const { return buffer_.size() - pos_; }
    void reset();

private:
    Status fail(SfsError code);
    void compact();

    Limits limits_;
    const PacketCipher* cipher_ = nullptr;
    bool keyPending_ = false;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    SfsFailure failure_;
};

}  // namespace rummy::sfs2x
