#pragma once
// The parts of a record both its reader and its writer use: the field list's entries,
// raw values and the Record concept. See Record.h for how records are declared.
#include <QByteArray>
#include <tuple>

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

template <class T>
using FieldsOf = decltype(T::rummyFields());

} // namespace rummy::json
