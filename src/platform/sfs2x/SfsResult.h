#pragma once
// Outcome of a decode or encode: a value, or an error with its cause and offset.
#include <QString>
#include <optional>
#include <utility>

namespace rummy::sfs2x {

enum class SfsError {
    None,
    Truncated,         // input ends inside a value
    UnknownType,       // type id 19 (CLASS) or 21 and above
    BadBool,           // a BOOL byte other than 0 or 1
    NegativeLength,    // a count or length below zero
    KeyTooLong,        // key over 255 bytes
    StringTooLong,     // short string over 32,767 bytes
    CountTooLarge,     // more than 32,767 entries or items
    TooDeep,           // nesting deeper than 64
    TooLarge,          // over the maximum message size
    WrongTopLevel,     // not the expected object/array type byte
    NotBinary,         // frame header without the binary bit
    BadLengthField,    // frame length below 1
    CompressionFailed, // not a valid zlib stream
    DecryptionFailed,  // bad ciphertext or padding
    NotEncrypted,      // nothing to decrypt with: no session key installed
    BadEnvelope,       // missing or mistyped "c", "a" or "p"
};

const char* errorName(SfsError error);

struct SfsFailure {
    SfsError code = SfsError::None;
    qsizetype offset = 0;  // byte offset of the fault, where it applies
    QString describe() const;
};

template <typename T>
class SfsResult {
public:
    SfsResult(T value) : value_(std::move(value)) {}
    SfsResult(SfsFailure failure) : failure_(failure) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T take() { return std::move(*value_); }
    const SfsFailure& failure() const { return failure_; }
    SfsError error() const { return failure_.code; }

private:
    std::optional<T> value_;
    SfsFailure failure_;
};

}  // namespace rummy::sfs2x
