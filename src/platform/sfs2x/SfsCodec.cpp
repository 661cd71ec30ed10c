/*
 * Translates between in-memory key-value trees and their big-endian wire form, where a value is a
 * type byte followed by its payload. Both directions recurse through a central value() that
 * switches on the type, and nested containers go back into object() or array() one depth level
 * deeper. The first fault is recorded with a byte offset, and a chain of false returns unwinds the
 * recursion. The public functions at the end start the walk at depth 1 and turn the outcome into a
 * result or a failure.
 */
#include "platform/sfs2x/SfsCodec.h"

#include "platform/sfs2x/SfsLog.h"

#include <QtEndian>
#include <cstring>
#include <limits>

namespace rummy::sfs2x {

namespace {

// ---- encoding -------------------------------------------------------------

class Encoder {
public:
    // Keeps a reference to the caller's buffer and appends to it, so the buffer has to outlive the
    // encoder.
    explicit Encoder(QByteArray& out) : out_(out) {}

    // Stays in its default state unless fail() runs; encodeInto() relies on that and returns it
    // without looking at the bool.
    SfsFailure failure;

    // Writes its own type byte, unlike Decoder::object(), which expects that byte to be consumed
    // already. An empty object is therefore three bytes: the type and a zero count.
    bool object(const SfsObject& obj, int depth)
    {
        if (depth > kMaxDepth)
            return fail(SfsError::TooDeep);
        // The count goes out as a signed 16-bit number and the decoder refuses negative ones, so
        // this limit must not exceed 32767.
        if (obj.size() > kMaxCount)
            return fail(SfsError::CountTooLarge);
        byte(quint8(SfsType::Object));
        be<qint16>(qint16(obj.size()));
        for (const auto& [key, value] : obj.entries()) {
            if (key.size() > kMaxKeyBytes)
                return fail(SfsError::KeyTooLong);
            be<quint16>(quint16(key.size()));
            out_.append(key);
            // The explicit this-> is needed because the loop variable named value hides the
            // method.
            if (!this->value(value, depth))
                return false;
        }
        return true;
    }

    bool array(const SfsArray& arr, int depth)
    {
        if (depth > kMaxDepth)
            return fail(SfsError::TooDeep);
        if (arr.size() > kMaxCount)
            return fail(SfsError::CountTooLarge);
        byte(quint8(SfsType::Array));
        be<qint16>(qint16(arr.size()));
        for (const auto& item : arr.items())
            if (!value(item, depth))
                return false;
        return true;
    }

private:
    // The offset is the length of the output so far, including whatever the buffer held before
    // encoding began. Bytes already written are not rolled back.
    bool fail(SfsError code)
    {
        failure = {code, out_.size()};
        return false;
    }

    void byte(quint8 b) { out_.append(char(b)); }

    template <typename T>
    void be(T v)
    {
        char buf[sizeof(T)];
        qToBigEndian(v, buf);
        out_.append(buf, sizeof(T));
    }

    // Writes a homogeneous list: one type byte and one count, then bare elements without a type
    // byte of their own. W is the integer written per element where it differs from T, as for
    // bool, which takes one byte. Three qint32 items thus need 1 + 2 + 12 = 15 bytes.
    template <typename T, typename W = T>
    bool list(SfsType type, const QList<T>& items)
    {
        if (items.size() > kMaxCount)
            return fail(SfsError::CountTooLarge);
        byte(quint8(type));
        be<qint16>(qint16(items.size()));
        for (const T& item : items) {
            // Floating-point items are sent as their raw bit pattern through an unsigned integer
            // of equal width, so 1.0f becomes 3F 80 00 00 and nothing is rounded.
            if constexpr (std::is_same_v<T, float>)
                be<quint32>(std::bit_cast<quint32>(item));
            else if constexpr (std::is_same_v<T, double>)
                be<quint64>(std::bit_cast<quint64>(item));
            else
                be<W>(W(item));
        }
        return true;
    }

    // Appends the type byte and payload of one value. The literal type bytes must equal the
    // SfsType values, because the decoder casts the byte it reads straight back to that enum.
    // Scalars leave depth unchanged; only the two container cases raise it.
    bool value(const SfsValue& v, int depth)
    {
        const SfsType type = v.type();
        switch (type) {
        case SfsType::Null: byte(0); return true;
        case SfsType::Bool: byte(1); byte(v.toBool() ? 1 : 0); return true;
        case SfsType::Byte: byte(2); byte(quint8(v.toInteger())); return true;
        case SfsType::Short: byte(3); be<qint16>(qint16(v.toInteger())); return true;
        case SfsType::Int: byte(4); be<qint32>(qint32(v.toInteger())); return true;
        case SfsType::Long: byte(5); be<qint64>(v.toInteger()); return true;
        case SfsType::Float: byte(6); be<quint32>(std::bit_cast<quint32>(v.toFloat())); return true;
        case SfsType::Double: byte(7); be<quint64>(std::bit_cast<quint64>(v.toDouble())); return true;
        case SfsType::UtfString:
            // Checked before the type byte is written, because the length has just 16 bits; Text
            // below has a 32-bit length for longer content.
            if (v.utf8().size() > kMaxUtfStringBytes)
                return fail(SfsError::StringTooLong);
            byte(8);
            be<quint16>(quint16(v.utf8().size()));
            out_.append(v.utf8());
            return true;
        case SfsType::Text:
        case SfsType::ByteArray: {
            const QByteArray& bytes = type == SfsType::Text ? v.utf8() : v.byteArray();
            if (bytes.size() > std::numeric_limits<qint32>::max())
                return fail(SfsError::TooLarge);
            byte(quint8(type));
            be<qint32>(qint32(bytes.size()));
            out_.append(bytes);
            return true;
        }
        case SfsType::BoolArray: return list<bool, quint8>(type, v.boolArray());
        case SfsType::ShortArray: return list<qint16>(type, v.shortArray());
        case SfsType::IntArray: return list<qint32>(type, v.intArray());
        case SfsType::LongArray: return list<qint64>(type, v.longArray());
        case SfsType::FloatArray: return list<float>(type, v.floatArray());
        case SfsType::DoubleArray: return list<double>(type, v.doubleArray());
        case SfsType::UtfStringArray: {
            const auto& items = v.utfStringArray();
            if (items.size() > kMaxCount)
                return fail(SfsError::CountTooLarge);
            byte(quint8(type));
            be<qint16>(qint16(items.size()));
            for (const auto& item : items) {
                // The check is made per item, so an overlong string in the middle fails after the
                // type, count and earlier strings are already in the buffer.
                if (item.size() > kMaxUtfStringBytes)
                    return fail(SfsError::StringTooLong);
                be<quint16>(quint16(item.size()));
                out_.append(item);
            }
            return true;
        }
        case SfsType::Array: return array(*v.array(), depth + 1);
        case SfsType::Object: return object(*v.object(), depth + 1);
        // Class values have no encoding here and end in the same UnknownType failure as an
        // unlisted type.
        case SfsType::Class: break;
        }
        return fail(SfsError::UnknownType);
    }

    QByteArray& out_;
};

// ---- decoding -------------------------------------------------------------

class Decoder {
public:
    // Works on raw pointers into the input, which must stay alive while decoding runs. Strings and
    // byte arrays are copied out, so the decoded tree does not depend on it afterwards.
    Decoder(QByteArrayView bytes, const DecodeLimits& limits)
        : begin_(reinterpret_cast<const uchar*>(bytes.data())), p_(begin_), end_(begin_ + bytes.size()),
          maxDepth_(limits.maxDepth)
    {
    }

    SfsFailure failure;
    // Serves both as the base for error offsets and, after success, as the test for trailing
    // bytes.
    qsizetype consumed() const { return p_ - begin_; }

    // Consumes the leading type byte, which object() and array() need to have behind them. A
    // mismatch is reported at offset 0: one byte consumed, stepped back by one.
    bool topLevel(SfsType expected)
    {
        quint8 t;
        if (!u8(t))
            return false;
        if (t != quint8(expected))
            return fail(SfsError::WrongTopLevel, -1);
        return true;
    }

    // Reads the count and then key/value pairs, starting just after the type byte. On failure out
    // may hold the entries read so far.
    bool object(SfsObject& out, int depth)
    {
        if (depth > maxDepth_)
            return fail(SfsError::TooDeep);
        qint16 count;
        if (!be(count))
            return false;
        if (count < 0)
            return fail(SfsError::NegativeLength, -2);
        // Must come before reserve(), so that a short input cannot claim a large count. With a
        // count of 1000 and 2000 bytes left, 3000 are needed at minimum and the object is refused
        // without allocating.
        if (remaining() < qsizetype(count) * 3)  // key length + type byte at least
            return fail(SfsError::Truncated);
        out.reserve(count);
        for (int i = 0; i < count; ++i) {
            quint16 keyLen;
            if (!be(keyLen))
                return false;
            if (keyLen > kMaxKeyBytes)
                return fail(SfsError::KeyTooLong, -2);
            if (remaining() < keyLen)
                return fail(SfsError::Truncated);
            QByteArray key(reinterpret_cast<const char*>(p_), keyLen);
            p_ += keyLen;
            SfsValue v;
            if (!value(v, depth))
                return false;
            out.putUtf8Key(std::move(key), std::move(v));
        }
        return true;
    }

    bool array(SfsArray& out, int depth)
    {
        if (depth > maxDepth_)
            return fail(SfsError::TooDeep);
        qint16 count;
        if (!be(count))
            return false;
        if (count < 0)
            return fail(SfsError::NegativeLength, -2);
        // An item takes at least one byte, since Null is a bare type byte, so the count can be
        // compared directly with what is left.
        if (remaining() < count)
            return fail(SfsError::Truncated);
        out.reserve(count);
        for (int i = 0; i < count; ++i) {
            SfsValue v;
            if (!value(v, depth))
                return false;
            out.add(std::move(v));
        }
        return true;
    }

private:
    qsizetype remaining() const { return end_ - p_; }

    // back is zero or negative and moves the offset to the start of a field that was read and then
    // found bad. A negative count at offset 1 leaves consumed() at 3, and -2 brings the report
    // back to 1.
    bool fail(SfsError code, int back = 0)
    {
        failure = {code, consumed() + back};
        return false;
    }

    bool u8(quint8& v)
    {
        if (p_ >= end_)
            return fail(SfsError::Truncated);
        v = *p_++;
        return true;
    }

    // Leaves p_ untouched when too few bytes remain, so a Truncated offset names the start of the
    // field. qFromBigEndian accepts unaligned addresses, which matters because fields follow each
    // other without padding.
    template <typename T>
    bool be(T& v)
    {
        if (remaining() < qsizetype(sizeof(T)))
            return fail(SfsError::Truncated);
        v = qFromBigEndian<T>(p_);
        p_ += sizeof(T);
        return true;
    }

    // Callers must pass a non-negative n: a negative one would pass the check, and QByteArray
    // would then search for a terminating zero.
    bool bytes(qsizetype n, QByteArray& out)
    {
        if (remaining() < n)
            return fail(SfsError::Truncated);
        out = QByteArray(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }

    // Reads an element count and proves that the whole minimum payload is present. For fixed-size
    // items that is exact: 3 items of 4 bytes need 12.
    bool count16(qint16& n, int itemSize)
    {
        if (!be(n))
            return false;
        if (n < 0)
            return fail(SfsError::NegativeLength, -2);
        if (remaining() < qsizetype(n) * itemSize)
            return fail(SfsError::Truncated);
        return true;
    }

    template <typename T, typename W = T>
    bool list(QList<T>& out)
    {
        qint16 n;
        if (!count16(n, sizeof(W)))
            return false;
        out.resize(n);
        for (int i = 0; i < n; ++i) {
            // No bounds check is needed per element, because count16() has already covered n *
            // sizeof(W) bytes. Its item size must therefore stay the width read here.
            W w = qFromBigEndian<W>(p_);
            p_ += sizeof(W);
            if constexpr (std::is_same_v<T, bool>) {
                // Only 0 and 1 are accepted; the offset steps back to the offending byte.
                if (w > 1)
                    return fail(SfsError::BadBool, -1);
                out[i] = w == 1;
            } else if constexpr (std::is_same_v<T, float>) {
                out[i] = std::bit_cast<float>(w);
            } else if constexpr (std::is_same_v<T, double>) {
                out[i] = std::bit_cast<double>(w);
            } else {
                out[i] = T(w);
            }
        }
        return true;
    }

    // Shared by Text and ByteArray. The sign check has to precede bytes(), which relies on a
    // non-negative length.
    bool longBytes(QByteArray& out)
    {
        qint32 n;
        if (!be(n))
            return false;
        if (n < 0)
            return fail(SfsError::NegativeLength, -4);
        return bytes(n, out);
    }

    // Reads a type byte and dispatches on it; out is assigned only once the payload has been
    // decoded completely.
    bool value(SfsValue& out, int depth)
    {
        quint8 t;
        if (!u8(t))
            return false;
        switch (SfsType(t)) {
        case SfsType::Null: out = SfsValue(); return true;
        case SfsType::Bool: {
            quint8 b;
            if (!u8(b))
                return false;
            if (b > 1)
                return fail(SfsError::BadBool, -1);
            out = SfsValue::makeBool(b == 1);
            return true;
        }
        case SfsType::Byte: {
            quint8 b;
            if (!u8(b))
                return false;
            out = SfsValue::makeByte(b);
            return true;
        }
        case SfsType::Short: return scalar<qint16>(out, &SfsValue::makeShort);
        case SfsType::Int: return scalar<qint32>(out, &SfsValue::makeInt);
        case SfsType::Long: return scalar<qint64>(out, &SfsValue::makeLong);
        case SfsType::Float: {
            quint32 w;
            if (!be(w))
                return false;
            out = SfsValue::makeFloat(std::bit_cast<float>(w));
            return true;
        }
        case SfsType::Double: {
            quint64 w;
            if (!be(w))
                return false;
            out = SfsValue::makeDouble(std::bit_cast<double>(w));
            return true;
        }
        case SfsType::UtfString: {
            QByteArray s;
            if (!shortString(s))
                return false;
            out = SfsValue::makeUtfString(std::move(s));
            return true;
        }
        case SfsType::Text:
        case SfsType::ByteArray: {
            QByteArray s;
            if (!longBytes(s))
                return false;
            out = t == quint8(SfsType::Text) ? SfsValue::makeText(std::move(s))
                                             : SfsValue::makeByteArray(std::move(s));
            return true;
        }
        case SfsType::BoolArray: return typed<bool, quint8>(out, &SfsValue::makeBoolArray);
        case SfsType::ShortArray: return typed<qint16>(out, &SfsValue::makeShortArray);
        case SfsType::IntArray: return typed<qint32>(out, &SfsValue::makeIntArray);
        case SfsType::LongArray: return typed<qint64>(out, &SfsValue::makeLongArray);
        case SfsType::FloatArray: return typed<float, quint32>(out, &SfsValue::makeFloatArray);
        case SfsType::DoubleArray: return typed<double, quint64>(out, &SfsValue::makeDoubleArray);
        case SfsType::UtfStringArray: {
            qint16 n;
            // Two bytes is the least a string can take, namely its length field when empty. This
            // only bounds the reserve, so shortString() still checks each item.
            if (!count16(n, 2))
                return false;
            QList<QByteArray> items;
            items.reserve(n);
            for (int i = 0; i < n; ++i) {
                QByteArray s;
                if (!shortString(s))
                    return false;
                items.append(std::move(s));
            }
            out = SfsValue::makeUtfStringArray(std::move(items));
            return true;
        }
        case SfsType::Array: {
            SfsArray a;
            if (!array(a, depth + 1))
                return false;
            out = SfsValue::makeArray(std::move(a));
            return true;
        }
        case SfsType::Object: {
            SfsObject o;
            if (!object(o, depth + 1))
                return false;
            out = SfsValue::makeObject(std::move(o));
            return true;
        }
        case SfsType::Class: break;
        }
        // Reached for Class and for bytes matching no case; the offset points at the type byte.
        return fail(SfsError::UnknownType, -1);
    }

    bool shortString(QByteArray& out)
    {
        quint16 n;
        if (!be(n))
            return false;
        if (n > kMaxUtfStringBytes)  // a peer reading it as signed fails here too
            return fail(SfsError::StringTooLong, -2);
        return bytes(n, out);
    }

    // T fixes the width read and make supplies the type tag, so 00 00 01 00 read as qint32 reaches
    // makeInt as 256.
    template <typename T>
    bool scalar(SfsValue& out, SfsValue (*make)(T))
    {
        T v;
        if (!be(v))
            return false;
        out = make(v);
        return true;
    }

    template <typename T, typename W = T>
    bool typed(SfsValue& out, SfsValue (*make)(QList<T>))
    {
        QList<T> items;
        if (!list<T, W>(items))
            return false;
        out = make(std::move(items));
        return true;
    }

    const uchar* begin_;
    const uchar* p_;
    const uchar* end_;
    int maxDepth_;
};

// Common path of both decoders: size limit first, then the type byte, then body for the content.
// body must return false only after the decoder has recorded a failure, since d.failure is what
// the caller gets.
template <typename T, typename Fn>
SfsResult<T> decodeTop(QByteArrayView bytes, const DecodeLimits& limits, SfsType type, Fn body)
{
    if (bytes.size() > limits.maxBytes)
        return SfsFailure{SfsError::TooLarge, 0};
    Decoder d(bytes, limits);
    T out;
    if (!d.topLevel(type) || !body(d, out))
        return d.failure;
    // Leftover bytes are an error only when allowTrailing is off; otherwise the value is returned
    // and the surplus is just logged.
    if (d.consumed() != bytes.size()) {
        if (!limits.allowTrailing)
            return SfsFailure{SfsError::TooLarge, d.consumed()};
        qCDebug(lcSfsWire) << bytes.size() - d.consumed() << "trailing bytes after the top-level value ignored";
    }
    return out;
}

}  // namespace

namespace SfsCodec {

SfsFailure encodeInto(const SfsObject& object, QByteArray& out)
{
    Encoder e(out);
    // The bool can be dropped because the same outcome is held in e.failure.
    e.object(object, 1);
    return e.failure;
}

SfsResult<QByteArray> encode(const SfsObject& object)
{
    QByteArray out;
    out.reserve(256);
    Encoder e(out);
    if (!e.object(object, 1))
        return e.failure;
    return out;
}

SfsResult<QByteArray> encode(const SfsArray& array)
{
    QByteArray out;
    out.reserve(256);
    Encoder e(out);
    if (!e.array(array, 1))
        return e.failure;
    return out;
}

SfsResult<SfsObject> decodeObject(QByteArrayView bytes, const DecodeLimits& limits)
{
    return decodeTop<SfsObject>(bytes, limits, SfsType::Object,
                                [](Decoder& d, SfsObject& o) { return d.object(o, 1); });
}

SfsResult<SfsArray> decodeArray(QByteArrayView bytes, const DecodeLimits& limits)
{
    return decodeTop<SfsArray>(bytes, limits, SfsType::Array,
                               [](Decoder& d, SfsArray& a) { return d.array(a, 1); });
}

}  // namespace SfsCodec

}  // namespace rummy::sfs2x
