#pragma once
// Binary encoding of key-value objects and arrays (big-endian, length-prefixed).
// Decoding is strict and bounded: every fault is an SfsResult error, never a
// crash, and no allocation exceeds what the input itself can fill.
//
//   auto bytes = SfsCodec::encode(obj);            // SfsResult<QByteArray>
//   auto back  = SfsCodec::decodeObject(*bytes);   // SfsResult<SfsObject>
#include "platform/sfs2x/SfsArray.h"
#include "platform/sfs2x/SfsObject.h"
#include "platform/sfs2x/SfsResult.h"

#include <QByteArrayView>

namespace rummy::sfs2x {

struct DecodeLimits {
    qsizetype maxBytes = 64 * 1024 * 1024;  // input above this is refused whole
    int maxDepth = kMaxDepth;
    bool allowTrailing = true;  // bytes after the top-level value (peers ignore them)
};

namespace SfsCodec {

SfsResult<QByteArray> encode(const SfsObject& object);
SfsResult<QByteArray> encode(const SfsArray& array);
// Appends to out; on failure out is left with a partial write the caller drops.
SfsFailure encodeInto(const SfsObject& object, QByteArray& out);

SfsResult<SfsObject> decodeObject(QByteArrayView bytes, const DecodeLimits& limits = {});
SfsResult<SfsArray> decodeArray(QByteArrayView bytes, const DecodeLimits& limits = {});

}  // namespace SfsCodec

}  // namespace rummy::sfs2x
