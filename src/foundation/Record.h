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
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace rummy::json {

// One field of a record: its wire key and the member it maps to.
template <class C, class M>
struct FieldDef
{
    using Class = C;
    using Member = M;
    const char* name;
    M C::*ptr;
};

template <class C, class M>
constexpr FieldDef<C, M> field(const char* name, M C::*ptr)
{
    return {name, ptr};
}

// Any JSON value kept as its compact text (empty when absent); written back as is.
struct Raw
{
    QByteArray text;
    bool operator==(const Raw&) const = default;
};

// The payload of a reply that carries nothing the client reads.
struct NoPayload
{
    static constexpr auto rummyFields() { return std::tuple<>{}; }
    bool operator==(const NoPayload&) const = default;
};

template <class T>
concept Record = requires { T::rummyFields(); };

namespace detail {

// How the reader fills one C++ type: built once per type from the field
// lists, then walked over the parsed JSON in JsonReader.cpp.
enum class Kind : std::uint8_t { String, Bool, Int, Int64, Double, Float, Raw, Record, Optional, List };

struct TypeInfo;

struct FieldInfo
{
    std::string_view name;
    std::size_t offset; // of the member within the record
    const TypeInfo* type;
    // The name's bytes 0-7 and 8-15, zero-padded, and the masks that keep
    // those of a key of the same length: keys up to 16 bytes compare in two words.
    std::uint64_t words[2];
    std::uint64_t masks[2];
};

constexpr std::uint64_t nameWord(std::string_view name, std::size_t from)
{
    std::uint64_t p = 0;
    for (std::size_t i = from; i < name.size() && i < from + 8; ++i)
        p |= std::uint64_t(std::uint8_t(name[i])) << (8 * (i - from));
    return p;
}

constexpr std::uint64_t nameMask(std::size_t size, std::size_t from)
{
    if (size <= from)
        return 0;
    if (size - from >= 8)
        return ~std::uint64_t(0);
    return (std::uint64_t(1) << (8 * (size - from))) - 1;
}

struct TypeInfo
{
    Kind kind;
    const FieldInfo* fields = nullptr; // Record
    std::size_t fieldCount = 0;
    const TypeInfo* element = nullptr;            // Optional, List
    void* (*emplace)(void* target) = nullptr; // Optional: engage; returns the value
    void (*reset)(void* target) = nullptr;    // Optional: disengage
    // List: replaces the contents by n default elements; returns the first.
    void* (*resize)(void* target, qsizetype n) = nullptr;
    std::size_t elementSize = 0; // List
};

template <class T>
const TypeInfo* typeInfo();

template <class T>
struct IsList : std::false_type
{
};
template <class E>
struct IsList<QList<E>> : std::true_type
{
    using Element = E;
};
template <class T>
struct IsOptional : std::false_type
{
};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type
{
    using Element = E;
};

template <class T>
using FieldsOf = decltype(T::rummyFields());

template <class T>
constexpr std::size_t fieldCount = std::tuple_size_v<FieldsOf<T>>;

template <class T, class F>
FieldInfo fieldInfo(const T& probe, const F& f)
{
    const auto offset = std::size_t(reinterpret_cast<const char*>(&(probe.*(f.ptr)))
                                    - reinterpret_cast<const char*>(&probe));
    const std::string_view name(f.name);
    return FieldInfo{name,
                     offset,
                     typeInfo<typename F::Member>(),
                     {nameWord(name, 0), nameWord(name, 8)},
                     {nameMask(name.size(), 0), nameMask(name.size(), 8)}};
}

template <class T>
auto makeFields()
{
    const T probe{};
    return std::apply(
        [&](const auto&... f) { return std::array<FieldInfo, sizeof...(f)>{fieldInfo(probe, f)...}; },
        T::rummyFields());
}

// A record may not contain itself, directly or through lists.
template <class T>
const TypeInfo* typeInfo()
{
    if constexpr (std::is_same_v<T, QString>) {
        static const TypeInfo info{Kind::String};
        return &info;
    } else if constexpr (std::is_same_v<T, bool>) {
        static const TypeInfo info{Kind::Bool};
        return &info;
    } else if constexpr (std::is_same_v<T, int>) {
        static const TypeInfo info{Kind::Int};
        return &info;
    } else if constexpr (std::is_same_v<T, qint64>) {
        static const TypeInfo info{Kind::Int64};
        return &info;
    } else if constexpr (std::is_same_v<T, double>) {
        static const TypeInfo info{Kind::Double};
        return &info;
    } else if constexpr (std::is_same_v<T, float>) {
        static const TypeInfo info{Kind::Float};
        return &info;
    } else if constexpr (std::is_same_v<T, Raw>) {
        static const TypeInfo info{Kind::Raw};
        return &info;
    } else if constexpr (IsList<T>::value) {
        using E = typename IsList<T>::Element;
        static const TypeInfo info{Kind::List,
                                   nullptr,
                                   0,
                                   typeInfo<E>(),
                                   nullptr,
                                   nullptr,
                                   [](void* t, qsizetype n) -> void* {
                                       auto& list = *static_cast<T*>(t);
                                       list.clear();
                                       list.resize(n);
                                       return list.data();
                                   },
                                   sizeof(E)};
        return &info;
    } else if constexpr (IsOptional<T>::value) {
        using E = typename IsOptional<T>::Element;
        static const TypeInfo info{Kind::Optional, nullptr, 0, typeInfo<E>(),
                                   [](void* t) -> void* { return &static_cast<T*>(t)->emplace(); },
                                   [](void* t) { static_cast<T*>(t)->reset(); }};
        return &info;
    } else if constexpr (Record<T>) {
        static const auto fields = makeFields<T>();
        static const TypeInfo info{Kind::Record, fields.data(), fields.size()};
        return &info;
    } else {
        static_assert(sizeof(T) == 0, "type not supported by the record reader");
    }
}

// Implemented over the JSON parser in JsonReader.cpp. False with a reason when
// the text is not JSON or its top-level value has another type than `type`.
bool parseInto(const char* data, std::size_t size, void* target, const TypeInfo* type, QString* error);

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
    std::optional<T> result(std::in_place);
    if (!detail::parseInto(json.data(), json.size(), &*result, detail::typeInfo<T>(), error))
        return std::nullopt;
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
