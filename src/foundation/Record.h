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
// element. Writing: every field in declaration order, compact, no blanks.
// A key that cannot be a C++ name gets a hand-written list instead of the macro:
//   static constexpr auto rummyFields() { return std::make_tuple(
//       rummy::json::field("Requesting-Source", &Foo::source)); }
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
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

// A parsed JSON value, valid only while the parse that produced it runs.
struct Value
{
    const void* element;
};

namespace detail {
// Implemented over the JSON parser in JsonReader.cpp; each returns false when
// the value is not of the asked JSON type and then leaves `out` unchanged.
bool readString(Value v, QString& out);
bool readBool(Value v, bool& out);
bool readInt64(Value v, qint64& out);
bool readDouble(Value v, double& out);
bool readRaw(Value v, QByteArray& out);
bool isNull(Value v);
// -1 when not an array.
qsizetype arrayLength(Value v);
using ElementFn = void (*)(void* ctx, Value element);
using MemberFn = void (*)(void* ctx, std::string_view key, Value value);
bool forEachElement(Value v, void* ctx, ElementFn fn);
bool forEachMember(Value v, void* ctx, MemberFn fn);
// Parses a whole document; false with a reason when the text is not JSON or
// `root` refused the top-level value's type.
bool parseDocument(const char* data, std::size_t size, void* ctx, bool (*root)(void* ctx, Value v),
                   QString* error);

void writeString(QByteArray& out, QStringView s);
void writeDouble(QByteArray& out, double d);
void writeInt(QByteArray& out, qint64 i);
} // namespace detail

template <class T>
struct Reader;

template <class T>
struct Writer;

// Reads `v` into `out`; false (and `out` untouched) when `v` has another JSON type.
template <class T>
bool read(Value v, T& out)
{
    return Reader<T>::read(v, out);
}

template <>
struct Reader<QString>
{
    static bool read(Value v, QString& out) { return detail::readString(v, out); }
};

template <>
struct Reader<bool>
{
    static bool read(Value v, bool& out) { return detail::readBool(v, out); }
};

template <>
struct Reader<int>
{
    static bool read(Value v, int& out)
    {
        qint64 wide = 0;
        if (!detail::readInt64(v, wide) || wide < INT32_MIN || wide > INT32_MAX)
            return false;
        out = int(wide);
        return true;
    }
};

template <>
struct Reader<qint64>
{
    static bool read(Value v, qint64& out) { return detail::readInt64(v, out); }
};

template <>
struct Reader<double>
{
    static bool read(Value v, double& out) { return detail::readDouble(v, out); }
};

template <>
struct Reader<float>
{
    static bool read(Value v, float& out)
    {
        double d = 0;
        if (!detail::readDouble(v, d))
            return false;
        out = float(d);
        return true;
    }
};

template <>
struct Reader<Raw>
{
    static bool read(Value v, Raw& out) { return detail::readRaw(v, out.text); }
};

template <class E>
struct Reader<QList<E>>
{
    static bool read(Value v, QList<E>& out)
    {
        const qsizetype n = detail::arrayLength(v);
        if (n < 0)
            return false;
        QList<E> list;
        list.reserve(n);
        detail::forEachElement(v, &list, [](void* ctx, Value element) {
            auto& l = *static_cast<QList<E>*>(ctx);
            l.emplace_back();
            Reader<E>::read(element, l.back());
        });
        out = std::move(list);
        return true;
    }
};

template <class E>
struct Reader<std::optional<E>>
{
    static bool read(Value v, std::optional<E>& out)
    {
        E value{};
        if (detail::isNull(v) || !Reader<E>::read(v, value)) {
            out.reset();
            return false;
        }
        out = std::move(value);
        return true;
    }
};

namespace detail {
template <class T>
using FieldsOf = decltype(T::rummyFields());

template <class T>
constexpr std::size_t fieldCount = std::tuple_size_v<FieldsOf<T>>;

template <class T, std::size_t I>
void readField(T& obj, Value v)
{
    constexpr auto f = std::get<I>(T::rummyFields());
    using M = typename decltype(f)::Member;
    Reader<M>::read(v, obj.*(f.ptr));
}

template <class T, std::size_t... I>
constexpr auto fieldNames(std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I)>{std::string_view(std::get<I>(T::rummyFields()).name)...};
}

template <class T, std::size_t... I>
constexpr auto fieldReaders(std::index_sequence<I...>)
{
    return std::array<void (*)(T&, Value), sizeof...(I)>{&readField<T, I>...};
}

template <class T>
struct RecordTable
{
    static constexpr auto names = fieldNames<T>(std::make_index_sequence<fieldCount<T>>{});
    static constexpr auto readers = fieldReaders<T>(std::make_index_sequence<fieldCount<T>>{});
};

template <class T>
struct RecordContext
{
    T* obj;
    std::size_t next; // keys usually come in declaration order: try this one first
};

// Keys are short; an inline compare beats a call to memcmp per key.
inline bool sameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

template <class T>
void readMember(void* ctx, std::string_view key, Value value)
{
    auto& c = *static_cast<RecordContext<T>*>(ctx);
    constexpr std::size_t n = fieldCount<T>;
    if constexpr (n > 0) {
        const auto& names = RecordTable<T>::names;
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = c.next + k;
            if (i >= n)
                i -= n;
            if (sameKey(names[i], key)) {
                RecordTable<T>::readers[i](*c.obj, value);
                c.next = i + 1 < n ? i + 1 : 0;
                return;
            }
        }
    }
}
} // namespace detail

template <Record T>
struct Reader<T>
{
    static bool read(Value v, T& out)
    {
        detail::RecordContext<T> ctx{&out, 0};
        return detail::forEachMember(v, &ctx, &detail::readMember<T>);
    }
};

// ---- writing ----

template <>
struct Writer<QString>
{
    static void write(QByteArray& out, const QString& s) { detail::writeString(out, s); }
};

template <>
struct Writer<bool>
{
    static void write(QByteArray& out, bool b) { out.append(b ? "true" : "false"); }
};

template <>
struct Writer<int>
{
    static void write(QByteArray& out, int i) { detail::writeInt(out, i); }
};

template <>
struct Writer<qint64>
{
    static void write(QByteArray& out, qint64 i) { detail::writeInt(out, i); }
};

template <>
struct Writer<double>
{
    static void write(QByteArray& out, double d) { detail::writeDouble(out, d); }
};

template <>
struct Writer<float>
{
    static void write(QByteArray& out, float f) { detail::writeDouble(out, double(f)); }
};

template <>
struct Writer<Raw>
{
    static void write(QByteArray& out, const Raw& r) { out.append(r.text.isEmpty() ? QByteArray("null") : r.text); }
};

template <class E>
struct Writer<QList<E>>
{
    static void write(QByteArray& out, const QList<E>& list)
    {
        out.append('[');
        bool first = true;
        for (const E& e : list) {
            if (!first)
                out.append(',');
            first = false;
            Writer<E>::write(out, e);
        }
        out.append(']');
    }
};

template <class E>
struct Writer<std::optional<E>>
{
    static void write(QByteArray& out, const std::optional<E>& o)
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
    static void write(QByteArray& out, const T& obj)
    {
        out.append('{');
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                ((out.append(first ? "\"" : ",\""), first = false, out.append(f.name), out.append("\":"),
                  Writer<typename std::decay_t<decltype(f)>::Member>::write(out, obj.*(f.ptr))),
                 ...);
            },
            T::rummyFields());
        out.append('}');
    }
};

// ---- entry points ----

// Parses JSON text into a T. nullopt when the text is not valid JSON or its
// top-level value is of another type than T; `error` then says why.
template <class T>
std::optional<T> parse(std::string_view json, QString* error = nullptr)
{
    std::optional<T> result(std::in_place);
    auto root = [](void* ctx, Value v) { return Reader<T>::read(v, **static_cast<std::optional<T>*>(ctx)); };
    if (!detail::parseDocument(json.data(), json.size(), &result, root, error))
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
    QByteArray out;
    Writer<T>::write(out, value);
    return out;
}

template <class T>
void writeTo(QByteArray& out, const T& value)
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
