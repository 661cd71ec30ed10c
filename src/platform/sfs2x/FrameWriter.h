#pragma once
// Frame write pipeline: compress when the payload is over the threshold, check
// the size limit, encrypt when a key is installed, then header + length + body.
#include "platform/sfs2x/PacketCipher.h"
#include "platform/sfs2x/SfsResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace rummy::sfs2x {

struct FrameOptions {
    // Payloads strictly longer than this are zlib-compressed. The default keeps
    // compression off until the peer's handshake reply gives its own value.
    qint64 compressionThreshold = 2000000;
    // Final body size above which the frame is refused (<= 0: no limit).
    qint64 maxMessageSize = 0;
    const PacketCipher* cipher = nullptr;
    // Force the 4-byte length even for small bodies (tests, peers that like it).
    bool forceBigSized = false;
};

namespace FrameWriter {

SfsResult<QByteArray> frame(QByteArrayView payload, const FrameOptions& options = {});

}  // namespace FrameWriter

}  // namespace rummy::sfs2x
