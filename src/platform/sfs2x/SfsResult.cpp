/*
 * Turns error codes into short English texts, with describe() adding the byte offset: Truncated at
 * offset 12 reads "truncated input at byte 12".
 */
#include "platform/sfs2x/SfsResult.h"

namespace rummy::sfs2x {

const char* errorName(SfsError error)
{
    // Without a default label, compilers can warn when a new enumerator has no text; the return
    // after the switch covers values outside the enum.
    switch (error) {
    case SfsError::None: return "none";
    case SfsError::Truncated: return "truncated input";
    case SfsError::UnknownType: return "unknown type id";
    case SfsError::BadBool: return "bool value other than 0 or 1";
    case SfsError::NegativeLength: return "negative count or length";
    case SfsError::KeyTooLong: return "key over 255 bytes";
    case SfsError::StringTooLong: return "string over 32767 bytes";
    case SfsError::CountTooLarge: return "more than 32767 entries";
    case SfsError::TooDeep: return "nesting deeper than 64";
    case SfsError::TooLarge: return "over the maximum message size";
    case SfsError::WrongTopLevel: return "unexpected top-level type";
    case SfsError::NotBinary: return "frame header without the binary bit";
    case SfsError::BadLengthField: return "frame length below 1";
    case SfsError::CompressionFailed: return "bad zlib stream";
    case SfsError::DecryptionFailed: return "bad ciphertext";
    case SfsError::NotEncrypted: return "encrypted frame without a session key";
    case SfsError::BadEnvelope: return "bad message envelope";
    }
    return "unknown error";
}

QString SfsFailure::describe() const
{
    // The offset is printed even where it has no meaning, so a BadEnvelope reads "at byte 0". The
    // error texts must stay free of percent markers, or the second arg() could replace the wrong
    // one.
    return QStringLiteral("%1 at byte %2").arg(QLatin1String(errorName(code))).arg(offset);
}

}  // namespace rummy::sfs2x
