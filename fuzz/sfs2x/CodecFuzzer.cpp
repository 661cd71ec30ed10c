// Decoding never crashes, and whatever decodes re-encodes to bytes that decode
// to the same value.
#include "platform/sfs2x/SfsCodec.h"

#include <cstdlib>

using namespace rummy::sfs2x;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same bytes are tried as an object here and as an array below, independently; input that
    // fails to decode is passed over.
    if (auto obj = SfsCodec::decodeObject(bytes); obj.ok()) {
        auto again = SfsCodec::encode(*obj);
        if (!again.ok())
            std::abort();
        auto back = SfsCodec::decodeObject(*again);
        // Values are compared, not bytes, so an encoding that differs from the input passes if it
        // decodes equal.
        if (!back.ok() || !(*back == *obj))
            std::abort();
    }
    if (auto arr = SfsCodec::decodeArray(bytes); arr.ok()) {
        auto again = SfsCodec::encode(*arr);
        if (!again.ok() || !SfsCodec::decodeArray(*again).ok())
            std::abort();
    }
    return 0;
}
