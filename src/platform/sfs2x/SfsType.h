#pragma once
// Type ids of the realtime protocol's typed values, as they appear on the wire.
#include <QtGlobal>

namespace rummy::sfs2x {

enum class SfsType : quint8 {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Short = 3,
    Int = 4,
    Long = 5,
    Float = 6,
    Double = 7,
    UtfString = 8,
    BoolArray = 9,
    ByteArray = 10,
    ShortArray = 11,
    IntArray = 12,
    LongArray = 13,
    FloatArray = 14,
    DoubleArray = 15,
    UtfStringArray = 16,
    Array = 17,
    Object = 18,
    Class = 19,  // never supported: decoding it is an error
    Text = 20,
};

const char* typeName(SfsType type);

// Limits of the format that both peers enforce.
inline constexpr int kMaxKeyBytes = 255;
inline constexpr int kMaxUtfStringBytes = 32767;
inline constexpr int kMaxCount = 32767;
inline constexpr int kMaxDepth = 64;

}  // namespace rummy::sfs2x
