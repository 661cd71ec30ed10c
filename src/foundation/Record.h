#pragma once
// Records: plain structs mapped to and from JSON by one field list each.
//
//   struct CardModel {
//       int id = 0;
//       QString suit;
//       RUMMY_RECORD(CardModel, id, suit)        // wire keys = member names, in this order
//   };
//   std::optional<CardModel> card = rummy::json::parse<CardModel>(bytes);   // nullopt: invalid JSON
//   QByteArray text = rummy::json::write(*card);                            // {"id":0,"suit":""}
//
// Field types: QString, bool, int, qint64, double (float too), QList<E> of any
// field type (QStringList, QList<int>, QList<Record>), a nested record,
// std::optional<E> (absent, null or wrong type -> nullopt; written as null),
// json::Raw (any JSON value kept as compact text) and json::NoPayload.
// Reading: the key must match the member name exactly; unknown keys are ignored;
// an absent key or a value of the wrong JSON type leaves the member at its
// default (int takes integers in 32-bit range, qint64 integers, double any
// number, bool only true/false). A list element of the wrong type is a default
// element; of a repeated key the last one counts. A record may not contain
// itself. Writing: every field in declaration order, compact, no blanks; huge
// whole numbers in exponent form; NaN and infinity as null.
// A key that cannot be a C++ name gets a hand-written list instead of the macro:
//   static constexpr auto rummyFields() { return std::make_tuple(
//       rummy::json::field("Requesting-Source", &Foo::source)); }
#include "foundation/RecordFields.h"
#include "foundation/RecordReader.h"

#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rummy::json {

namespace detail {
void writeString(std::string& out, QStringView s);
void writeDouble(std::string& out, double d);
void writeInt(std::string& out, qint64 i);
} // namespace detail

template <class T>
struct Writer;

// ---- writing ----

template <>
struct Writer<QString>
{
    static void write(std::string& out, const QString& s) { detail::writeString(out, s); }
};

template <>
struct Writer<bool>
{
    static void write(std::string& out, bool b) { out.append(b ? "true" : "false"); }
};

template <>
struct Writer<int>
{
    static void write(std::string& out, int i) { detail::writeInt(out, i); }
};

template <>
struct Writer<qint64>
{
    static void write(std::string& out, qint64 i) { detail::writeInt(out, i); }
};

template <>
struct Writer<double>
{
    static void write(std::string& out, double d) { detail::writeDouble(out, d); }
};

template <>
struct Writer<float>
{
    static void write(std::string& out, float f) { detail::writeDouble(out, double(f)); }
};

template <>
struct Writer<Raw>
{
    static void write(std::string& out, const Raw& r)
    {
        if (r.text.isEmpty())
            out.append("null");
        else
            out.append(r.text.constData(), std::size_t(r.text.size()));
    }
};

template <class E>
struct Writer<QList<E>>
{
    static void write(std::string& out, const QList<E>& list)
    {
        out.push_back('[');
        bool first = true;
        for (const E& e : list) {
            if (!first)
                out.push_back(',');
            first = false;
            Writer<E>::write(out, e);
        }
        out.push_back(']');
    }
};

template <class E>
struct Writer<std::optional<E>>
{
    static void write(std::string& out, const std::optional<E>& o)
    {
        if (o)
            Writer<E>::write(out, *o);
        else
            out.append("null");
    }
};

template <Record T>
struct Writer<T>
{
    static void write(std::string& out, const T& obj)
    {
        out.push_back('{');
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                ((out.append(first ? "\"" : ",\"", first ? 1 : 2), first = false, out.append(f.name),
                  out.append("\":", 2),
                  Writer<typename std::decay_t<decltype(f)>::Member>::write(out, obj.*(f.ptr))),
                 ...);
            },
            T::rummyFields());
        out.push_back('}');
    }
};

// ---- entry points ----

// Parses JSON text into a T. nullopt when the text is not valid JSON or its
// top-level value is of another type than T; `error` then says why.
template <class T>
std::optional<T> parse(std::string_view json, QString* error = nullptr)
{
    detail::Tape tape;
    if (!detail::parseTape(json.data(), json.size(), tape, error))
        return std::nullopt;
    std::optional<T> result(std::in_place);
    if (!detail::Reader<T>::read(tape, detail::Tape::kRoot, *result)) {
        detail::topLevelMismatch(error);
        return std::nullopt;
    }
    return result;
}

template <class T>
std::optional<T> parse(const QByteArray& json, QString* error = nullptr)
{
    return parse<T>(std::string_view(json.constData(), std::size_t(json.size())), error);
}

template <class T>
std::optional<T> parse(const QString& json, QString* error = nullptr)
{
    return parse<T>(json.toUtf8(), error);
}

template <class T>
std::optional<T> parse(const char* json, QString* error = nullptr)
{
    return parse<T>(std::string_view(json), error);
}

// Compact JSON of a value, fields in declaration order.
template <class T>
QByteArray write(const T& value)
{
    std::string out;
    out.reserve(256);
    Writer<T>::write(out, value);
    return QByteArray(out.data(), qsizetype(out.size()));
}

// Appends the compact JSON of `value` to `out`.
template <class T>
void writeTo(std::string& out, const T& value)
{
    Writer<T>::write(out, value);
}

} // namespace rummy::json

// ---- the field-list macro ----
#define RUMMY_JSON_PARENS ()
#define RUMMY_JSON_EXPAND(...) RUMMY_JSON_EXPAND3(RUMMY_JSON_EXPAND3(RUMMY_JSON_EXPAND3(RUMMY_JSON_EXPAND3(__VA_ARGS__))))
#define RUMMY_JSON_EXPAND3(...) RUMMY_JSON_EXPAND2(RUMMY_JSON_EXPAND2(RUMMY_JSON_EXPAND2(RUMMY_JSON_EXPAND2(__VA_ARGS__))))
#define RUMMY_JSON_EXPAND2(...) RUMMY_JSON_EXPAND1(RUMMY_JSON_EXPAND1(RUMMY_JSON_EXPAND1(RUMMY_JSON_EXPAND1(__VA_ARGS__))))
#define RUMMY_JSON_EXPAND1(...) __VA_ARGS__
#define RUMMY_JSON_FOR_EACH(macro, ...) __VA_OPT__(RUMMY_JSON_EXPAND(RUMMY_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define RUMMY_JSON_FOR_EACH_STEP(macro, a, ...) \
    macro(a) __VA_OPT__(, RUMMY_JSON_FOR_EACH_AGAIN RUMMY_JSON_PARENS(macro, __VA_ARGS__))
#define RUMMY_JSON_FOR_EACH_AGAIN() RUMMY_JSON_FOR_EACH_STEP
#define RUMMY_JSON_FIELD(member) ::rummy::json::field(#member, &RummyRecordSelf::member)

// Declares the record's fields (wire key = member name), in this order.
#define RUMMY_RECORD(Type, ...)                                                             \
    static constexpr auto rummyFields()                                                     \
    {                                                                                       \
        using RummyRecordSelf = Type;                                                       \
        return std::make_tuple(RUMMY_JSON_FOR_EACH(RUMMY_JSON_FIELD, __VA_ARGS__));         \
    }
