#pragma once
// One typed value of a key-value object or array. Strings are kept as their
// UTF-8 bytes so a long "packet" goes from the wire to the JSON reader without
// a round trip through UTF-16; toString() converts on demand.
#include "platform/sfs2x/SfsType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

namespace rummy::sfs2x {

class SfsObject;
class SfsArray;

class SfsValue {
public:
    SfsValue() = default;  // NULL

    static SfsValue makeBool(bool v);
    static SfsValue makeByte(quint8 v);
    static SfsValue makeShort(qint16 v);
    static SfsValue makeInt(qint32 v);
    static SfsValue makeLong(qint64 v);
    static SfsValue makeFloat(float v);
    static SfsValue makeDouble(double v);
    static SfsValue makeUtfString(QByteArray utf8);  // caller keeps it <= kMaxUtfStringBytes
    static SfsValue makeText(QByteArray utf8);
    static SfsValue makeBoolArray(QList<bool> v);
    static SfsValue makeByteArray(QByteArray v);
    static SfsValue makeShortArray(QList<qint16> v);
    static SfsValue makeIntArray(QList<qint32> v);
    static SfsValue makeLongArray(QList<qint64> v);
    static SfsValue makeFloatArray(QList<float> v);
    static SfsValue makeDoubleArray(QList<double> v);
    static SfsValue makeUtfStringArray(QList<QByteArray> utf8Items);
    static SfsValue makeObject(SfsObject v);
    static SfsValue makeArray(SfsArray v);

    SfsType type() const { return type_; }
    bool isNull() const { return type_ == SfsType::Null; }
    bool isText() const { return type_ == SfsType::UtfString || type_ == SfsType::Text; }
    // True for BYTE, SHORT, INT and LONG.
    bool isInteger() const;

    // Typed reads; a value of another type gives the fallback.
    bool toBool(bool fallback = false) const;
    qint64 toInteger(qint64 fallback = 0) const;  // BYTE (unsigned), SHORT, INT, LONG
    double toDouble(double fallback = 0) const;   // FLOAT or DOUBLE
    float toFloat(float fallback = 0) const;      // FLOAT only, bit exact
    const QByteArray& utf8() const;               // UTF_STRING or TEXT; else empty
    QString toString() const { return QString::fromUtf8(utf8()); }
    const QByteArray& byteArray() const;
    const QList<bool>& boolArray() const;
    const QList<qint16>& shortArray() const;
    const QList<qint32>& intArray() const;
    const QList<qint64>& longArray() const;
    const QList<float>& floatArray() const;
    const QList<double>& doubleArray() const;
    const QList<QByteArray>& utfStringArray() const;
    QStringList toStringList() const;
    const SfsObject* object() const;  // nullptr unless SFS_OBJECT
    const SfsArray* array() const;    // nullptr unless SFS_ARRAY

    // Deep, type-exact comparison (FLOAT/DOUBLE compared bit for bit).
    bool operator==(const SfsValue& other) const;

private:
    using Storage = std::variant<std::monostate, bool, qint64, float, double, QByteArray,
                                 QList<bool>, QList<qint16>, QList<qint32>, QList<qint64>,
                                 QList<float>, QList<double>, QList<QByteArray>,
                                 std::shared_ptr<const SfsObject>, std::shared_ptr<const SfsArray>>;
    SfsValue(SfsType type, Storage storage) : type_(type), storage_(std::move(storage)) {}

    SfsType type_ = SfsType::Null;
    Storage storage_;
};

}  // namespace rummy::sfs2x
