/*
 * Converts SfsValue trees to and from the typed JSON of the golden vectors. Both directions switch
 * on the SfsType, recurse for SFS arrays and objects, and spell type names through typeName, so
 * the two sides agree on them. JSON numbers are doubles here, so 64-bit integers and negative zero
 * travel as strings, and small helpers turn them back. loadVectors supplies the parsed file;
 * nothing is cached or shared between calls.
 */
#include "TypedJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <stdexcept>

namespace rummy::sfs2x::test {

namespace {
// Inverts typeName by trying each value from 0 up to Text, so a type numbered above Text would not
// be found. An unknown name throws instead of passing for Null.
SfsType typeFromName(const QString& name)
{
    for (int i = 0; i <= int(SfsType::Text); ++i)
        if (name == QLatin1String(typeName(SfsType(i))))
            return SfsType(i);
    throw std::runtime_error("unknown type name " + name.toStdString());
}

double number(const QJsonValue& v)
{
    if (v.isString()) {
        const QString s = v.toString();
        if (s == QLatin1String("-0"))
            return -0.0;
        return s.toDouble();
    }
    return v.toDouble();
}

// A double is exact for whole numbers only up to 2^53: 9007199254740993 would come back as
// 9007199254740992. Hence the string path through toLongLong; a plain JSON number is still
// accepted.
qint64 longValue(const QJsonValue& v) { return v.isString() ? v.toString().toLongLong() : qint64(v.toDouble()); }

// T appears only in the return type, so callers must name it, while F is deduced. A value that is
// not a JSON array gives an empty list.
template <typename T, typename F>
QList<T> listOf(const QJsonValue& v, F convert)
{
    QList<T> out;
    for (const auto& item : v.toArray())
        out.append(convert(item));
    return out;
}

QJsonValue doubleJson(double d)
{
    // Both zeros compare equal to 0, so only the sign bit tells -0.0 apart.
    if (d == 0 && std::signbit(d))
        return QStringLiteral("-0");
    return d;
}
}  // namespace

SfsValue fromTypedJson(const QJsonValue& typed)
{
    const QJsonObject o = typed.toObject();
    const QJsonValue v = o.value("value");
    switch (typeFromName(o.value("type").toString())) {
    case SfsType::Null: return SfsValue();
    case SfsType::Bool: return SfsValue::makeBool(v.toBool());
    // The cast keeps the low eight bits: 200 stays 200 and -1 becomes 255.
    case SfsType::Byte: return SfsValue::makeByte(quint8(v.toInt()));
    case SfsType::Short: return SfsValue::makeShort(qint16(v.toInt()));
    case SfsType::Int: return SfsValue::makeInt(qint32(v.toDouble()));
    case SfsType::Long: return SfsValue::makeLong(longValue(v));
    case SfsType::Float: return SfsValue::makeFloat(float(number(v)));
    case SfsType::Double: return SfsValue::makeDouble(number(v));
    case SfsType::UtfString: return SfsValue::makeUtfString(v.toString().toUtf8());
    case SfsType::Text: return SfsValue::makeText(v.toString().toUtf8());
    case SfsType::BoolArray: return SfsValue::makeBoolArray(listOf<bool>(v, [](auto x) { return x.toBool(); }));
    case SfsType::ByteArray: return SfsValue::makeByteArray(QByteArray::fromHex(v.toString().toLatin1()));
    case SfsType::ShortArray:
        return SfsValue::makeShortArray(listOf<qint16>(v, [](auto x) { return qint16(x.toInt()); }));
    case SfsType::IntArray:
        return SfsValue::makeIntArray(listOf<qint32>(v, [](auto x) { return qint32(x.toDouble()); }));
    case SfsType::LongArray: return SfsValue::makeLongArray(listOf<qint64>(v, longValue));
    case SfsType::FloatArray:
        return SfsValue::makeFloatArray(listOf<float>(v, [](auto x) { return float(number(x)); }));
    case SfsType::DoubleArray: return SfsValue::makeDoubleArray(listOf<double>(v, number));
    case SfsType::UtfStringArray:
        return SfsValue::makeUtfStringArray(listOf<QByteArray>(v, [](auto x) { return x.toString().toUtf8(); }));
    case SfsType::Array: {
        SfsArray a;
        for (const auto& item : v.toArray())
            a.add(fromTypedJson(item));
        return SfsValue::makeArray(std::move(a));
    }
    case SfsType::Object: {
        SfsObject obj;
        // Entries come as [key, typed] pairs because a QJsonObject sorts its keys; the pairs are
        // put in file order.
        for (const auto& pair : v.toArray()) {
            const QJsonArray kv = pair.toArray();
            obj.put(kv.at(0).toString(), fromTypedJson(kv.at(1)));
        }
        return SfsValue::makeObject(std::move(obj));
    }
    case SfsType::Class: break;
    }
    throw std::runtime_error("CLASS values are not supported");
}

QJsonObject toTypedJson(const SfsValue& value)
{
    // Starts as JSON null, which is already the right value for the Null case.
    QJsonValue v;
    switch (value.type()) {
    case SfsType::Null: break;
    case SfsType::Bool: v = value.toBool(); break;
    case SfsType::Byte:
    case SfsType::Short:
    case SfsType::Int: v = double(value.toInteger()); break;
    case SfsType::Long: v = QString::number(value.toInteger()); break;
    case SfsType::Float:
    case SfsType::Double: v = doubleJson(value.toDouble()); break;
    case SfsType::UtfString:
    case SfsType::Text: v = value.toString(); break;
    case SfsType::ByteArray: v = QString::fromLatin1(value.byteArray().toHex()); break;
    case SfsType::BoolArray: {
        QJsonArray a;
        for (bool b : value.boolArray()) a.append(b);
        v = a;
        break;
    }
    case SfsType::ShortArray: {
        QJsonArray a;
        for (auto x : value.shortArray()) a.append(int(x));
        v = a;
        break;
    }
    case SfsType::IntArray: {
        QJsonArray a;
        for (auto x : value.intArray()) a.append(double(x));
        v = a;
        break;
    }
    case SfsType::LongArray: {
        QJsonArray a;
        for (auto x : value.longArray()) a.append(QString::number(x));
        v = a;
        break;
    }
    case SfsType::FloatArray: {
        QJsonArray a;
        // The float widens to double exactly, sign of zero included, so narrowing it again in
        // fromTypedJson gives the same float.
        for (auto x : value.floatArray()) a.append(doubleJson(x));
        v = a;
        break;
    }
    case SfsType::DoubleArray: {
        QJsonArray a;
        for (auto x : value.doubleArray()) a.append(doubleJson(x));
        v = a;
        break;
    }
    case SfsType::UtfStringArray: {
        QJsonArray a;
        for (const auto& s : value.utfStringArray()) a.append(QString::fromUtf8(s));
        v = a;
        break;
    }
    case SfsType::Array: {
        QJsonArray a;
        for (const auto& item : value.array()->items()) a.append(toTypedJson(item));
        v = a;
        break;
    }
    case SfsType::Object: {
        QJsonArray a;
        for (const auto& [key, item] : value.object()->entries())
            a.append(QJsonArray{QString::fromUtf8(key), toTypedJson(item)});
        v = a;
        break;
    }
    case SfsType::Class: break;
    }
    return QJsonObject{{"type", QLatin1String(typeName(value.type()))}, {"value", v}};
}

// The path is joined at compile time, so RUMMY_SHARED_DIR must be a string literal. A file that
// cannot be opened throws; text that does not parse gives an empty object.
QJsonObject loadVectors()
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/sfs2x-vectors.json"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open the golden vectors");
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace rummy::sfs2x::test
