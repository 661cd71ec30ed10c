/*
 * Builds, reads and compares one typed value, held as a type tag plus a variant. The tag is needed
 * because several wire types share an alternative: the four integer types sit in a qint64, and
 * UTF_STRING, TEXT and BYTE_ARRAY in a QByteArray. Apart from the default NULL, the make functions
 * are the only public way to pair a tag with its storage, so the readers rely on the two agreeing.
 * A reader asked for the wrong type returns a fallback, an empty container or a null pointer
 * instead of throwing.
 */
#include "platform/sfs2x/SfsValue.h"

#include "platform/sfs2x/SfsArray.h"
#include "platform/sfs2x/SfsObject.h"

#include <cstring>

namespace rummy::sfs2x {

namespace {
template <typename T>
const T& emptyOf()
{
    // One shared instance per type lets the getters return a reference that outlives the call; a
    // local would dangle.
    static const T empty;
    return empty;
}

template <typename T>
const T& storedOr(const auto& storage)
{
    // Looking at the alternative alone is enough for the lists, since each list type belongs to a
    // single tag. It would not do for QByteArray, which three tags share.
    if (auto* p = std::get_if<T>(&storage))
        return *p;
    return emptyOf<T>();
}

// Comparing bits makes a NaN equal to an identical NaN and keeps 0.0 and -0.0 apart, the reverse
// of the == operator in both cases.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <typename T>
bool sameBitsList(const QList<T>& a, const QList<T>& b)
{
    // The empty check keeps memcmp away from the null pointer an empty list may hold.
    return a.size() == b.size()
        && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), sizeof(T) * size_t(a.size())) == 0);
}
}  // namespace

SfsValue SfsValue::makeBool(bool v) { return {SfsType::Bool, v}; }
// Widened into the qint64 that all integer types share. The byte is unsigned, so 200 reads back as
// 200 and not as -56.
SfsValue SfsValue::makeByte(quint8 v) { return {SfsType::Byte, qint64(v)}; }
SfsValue SfsValue::makeShort(qint16 v) { return {SfsType::Short, qint64(v)}; }
SfsValue SfsValue::makeInt(qint32 v) { return {SfsType::Int, qint64(v)}; }
SfsValue SfsValue::makeLong(qint64 v) { return {SfsType::Long, v}; }
SfsValue SfsValue::makeFloat(float v) { return {SfsType::Float, v}; }
SfsValue SfsValue::makeDouble(double v) { return {SfsType::Double, v}; }
SfsValue SfsValue::makeUtfString(QByteArray utf8) { return {SfsType::UtfString, std::move(utf8)}; }
SfsValue SfsValue::makeText(QByteArray utf8) { return {SfsType::Text, std::move(utf8)}; }
SfsValue SfsValue::makeBoolArray(QList<bool> v) { return {SfsType::BoolArray, std::move(v)}; }
SfsValue SfsValue::makeByteArray(QByteArray v) { return {SfsType::ByteArray, std::move(v)}; }
SfsValue SfsValue::makeShortArray(QList<qint16> v) { return {SfsType::ShortArray, std::move(v)}; }
SfsValue SfsValue::makeIntArray(QList<qint32> v) { return {SfsType::IntArray, std::move(v)}; }
SfsValue SfsValue::makeLongArray(QList<qint64> v) { return {SfsType::LongArray, std::move(v)}; }
SfsValue SfsValue::makeFloatArray(QList<float> v) { return {SfsType::FloatArray, std::move(v)}; }
SfsValue SfsValue::makeDoubleArray(QList<double> v) { return {SfsType::DoubleArray, std::move(v)}; }
SfsValue SfsValue::makeUtfStringArray(QList<QByteArray> v) { return {SfsType::UtfStringArray, std::move(v)}; }

SfsValue SfsValue::makeObject(SfsObject v)
{
    // The nested object sits behind a shared pointer to const, so copies of the value share it
    // cheaply and none can change it for the others. To modify it, copy the object out and put it
    // back.
    return {SfsType::Object, std::shared_ptr<const SfsObject>(std::make_shared<SfsObject>(std::move(v)))};
}

SfsValue SfsValue::makeArray(SfsArray v)
{
    return {SfsType::Array, std::shared_ptr<const SfsArray>(std::make_shared<SfsArray>(std::move(v)))};
}

bool SfsValue::isInteger() const
{
    return type_ == SfsType::Byte || type_ == SfsType::Short || type_ == SfsType::Int
        || type_ == SfsType::Long;
}

bool SfsValue::toBool(bool fallback) const
{
    // There is no conversion from numbers: a BYTE of 1 gives the fallback, not true.
    auto* p = std::get_if<bool>(&storage_);
    return p ? *p : fallback;
}

qint64 SfsValue::toInteger(qint64 fallback) const
{
    auto* p = std::get_if<qint64>(&storage_);
    return p ? *p : fallback;
}

double SfsValue::toDouble(double fallback) const
{
    // A FLOAT widens to double without loss, but integers are not converted: an INT of 5 gives the
    // fallback.
    if (auto* d = std::get_if<double>(&storage_))
        return *d;
    if (auto* f = std::get_if<float>(&storage_))
        return *f;
    return fallback;
}

float SfsValue::toFloat(float fallback) const
{
    auto* p = std::get_if<float>(&storage_);
    return p ? *p : fallback;
}

const QByteArray& SfsValue::utf8() const
{
    // The tag decides, because a BYTE_ARRAY uses the same alternative and would otherwise pass as
    // text. Both text tags are stored with a QByteArray, so std::get cannot throw here.
    return isText() ? std::get<QByteArray>(storage_) : emptyOf<QByteArray>();
}

const QByteArray& SfsValue::byteArray() const
{
    return type_ == SfsType::ByteArray ? std::get<QByteArray>(storage_) : emptyOf<QByteArray>();
}

const QList<bool>& SfsValue::boolArray() const { return storedOr<QList<bool>>(storage_); }
const QList<qint16>& SfsValue::shortArray() const { return storedOr<QList<qint16>>(storage_); }
const QList<qint32>& SfsValue::intArray() const { return storedOr<QList<qint32>>(storage_); }
const QList<qint64>& SfsValue::longArray() const { return storedOr<QList<qint64>>(storage_); }
const QList<float>& SfsValue::floatArray() const { return storedOr<QList<float>>(storage_); }
const QList<double>& SfsValue::doubleArray() const { return storedOr<QList<double>>(storage_); }
const QList<QByteArray>& SfsValue::utfStringArray() const { return storedOr<QList<QByteArray>>(storage_); }

QStringList SfsValue::toStringList() const
{
    QStringList out;
    const auto& items = utfStringArray();
    out.reserve(items.size());
    for (const auto& item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

const SfsObject* SfsValue::object() const
{
    // The caller gets a borrowed pointer, valid only while this value or a copy sharing the object
    // still holds it.
    auto* p = std::get_if<std::shared_ptr<const SfsObject>>(&storage_);
    return p ? p->get() : nullptr;
}

const SfsArray* SfsValue::array() const
{
    auto* p = std::get_if<std::shared_ptr<const SfsArray>>(&storage_);
    return p ? p->get() : nullptr;
}

bool SfsValue::operator==(const SfsValue& other) const
{
    // An INT of 5 and a LONG of 5 have equal storage but differ here. Equal tags also mean that
    // both sides hold the same alternative, which the dereferences below depend on.
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case SfsType::Float: return sameBits(toFloat(), other.toFloat());
    case SfsType::Double: return sameBits(toDouble(), other.toDouble());
    case SfsType::FloatArray: return sameBitsList(floatArray(), other.floatArray());
    case SfsType::DoubleArray: return sameBitsList(doubleArray(), other.doubleArray());
    // Objects and arrays are compared by content; the default branch would compare the shared
    // pointers' addresses, and two equal objects built separately would differ.
    case SfsType::Object: return *object() == *other.object();
    case SfsType::Array: return *array() == *other.array();
    default: return storage_ == other.storage_;
    }
}

}  // namespace rummy::sfs2x
