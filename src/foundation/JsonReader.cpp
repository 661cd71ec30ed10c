// The record reader's access to parsed JSON, over simdjson's DOM.
#include "foundation/Record.h"

#include <simdjson.h>

namespace rummy::json::detail {
namespace {

const simdjson::dom::element& el(Value v)
{
    return *static_cast<const simdjson::dom::element*>(v.element);
}

simdjson::dom::parser& threadParser()
{
    // One parser per thread keeps its buffers between parses.
    thread_local simdjson::dom::parser parser;
    return parser;
}

} // namespace

bool readString(Value v, QString& out)
{
    std::string_view s;
    if (el(v).get_string().get(s) != simdjson::SUCCESS)
        return false;
    out = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return true;
}

bool readBool(Value v, bool& out)
{
    return el(v).get_bool().get(out) == simdjson::SUCCESS;
}

bool readInt64(Value v, qint64& out)
{
    const auto& e = el(v);
    if (e.type() == simdjson::dom::element_type::INT64) {
        out = e.get_int64().value_unsafe();
        return true;
    }
    if (e.type() == simdjson::dom::element_type::UINT64) {
        const uint64_t u = e.get_uint64().value_unsafe();
        if (u > uint64_t(INT64_MAX))
            return false;
        out = qint64(u);
        return true;
    }
    return false;
}

bool readDouble(Value v, double& out)
{
    const auto& e = el(v);
    switch (e.type()) {
    case simdjson::dom::element_type::DOUBLE:
        out = e.get_double().value_unsafe();
        return true;
    case simdjson::dom::element_type::INT64:
        out = double(e.get_int64().value_unsafe());
        return true;
    case simdjson::dom::element_type::UINT64:
        out = double(e.get_uint64().value_unsafe());
        return true;
    default:
        return false;
    }
}

bool readRaw(Value v, QByteArray& out)
{
    const std::string text = simdjson::minify(el(v));
    out = QByteArray(text.data(), qsizetype(text.size()));
    return true;
}

bool isNull(Value v)
{
    return el(v).is_null();
}

qsizetype arrayLength(Value v)
{
    simdjson::dom::array a;
    if (el(v).get_array().get(a) != simdjson::SUCCESS)
        return -1;
    return qsizetype(a.size());
}

bool forEachElement(Value v, void* ctx, ElementFn fn)
{
    simdjson::dom::array a;
    if (el(v).get_array().get(a) != simdjson::SUCCESS)
        return false;
    for (simdjson::dom::element e : a)
        fn(ctx, Value{&e});
    return true;
}

bool forEachMember(Value v, void* ctx, MemberFn fn)
{
    simdjson::dom::object o;
    if (el(v).get_object().get(o) != simdjson::SUCCESS)
        return false;
    for (simdjson::dom::key_value_pair kv : o)
        fn(ctx, kv.key, Value{&kv.value});
    return true;
}

bool parseDocument(const char* data, std::size_t size, void* ctx, bool (*root)(void* ctx, Value v),
                   QString* error)
{
    simdjson::dom::element doc;
    const auto code = threadParser().parse(data, size, true).get(doc);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return false;
    }
    // The parser is reused by nested parses only after this document is done.
    if (!root(ctx, Value{&doc})) {
        if (error)
            *error = QStringLiteral("top-level JSON value has another type");
        return false;
    }
    return true;
}

} // namespace rummy::json::detail
