// The record reader's access to parsed JSON, over simdjson's DOM.
#include "foundation/Record.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <vector>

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

// The text copied into a reused buffer with the padding the parser reads past the end.
const char* paddedCopy(const char* data, std::size_t size)
{
    thread_local std::vector<char> buffer;
    if (buffer.size() < size + simdjson::SIMDJSON_PADDING)
        buffer.resize(size + simdjson::SIMDJSON_PADDING);
    std::memcpy(buffer.data(), data, size);
    std::memset(buffer.data() + size, 0, simdjson::SIMDJSON_PADDING);
    return buffer.data();
}

// Table events repeat a few dozen short texts ("HEART", "NONE", "0") hundreds of
// times; sharing one QString per text saves an allocation each. Longer texts
// (tokens among them) are never kept.
class ShortTextCache
{
public:
    const QString& get(std::string_view s)
    {
        // Length and the two end bytes spread the few texts of an event well enough.
        const std::size_t n = s.size();
        const std::size_t h = n * 131 + std::uint8_t(s[0]) * 31 + std::uint8_t(s[n - 1]) + std::uint8_t(s[n / 2]) * 7;
        Entry& e = m_entries[h % kSize];
        if (e.size != n || !sameBytes(e.bytes, s)) {
            e.text = QString::fromUtf8(s.data(), qsizetype(s.size()));
            e.size = s.size();
            std::memcpy(e.bytes, s.data(), s.size());
        }
        return e.text;
    }
    static constexpr std::size_t kMaxSize = 24;

private:
    static bool sameBytes(const char* a, std::string_view b)
    {
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    struct Entry
    {
        std::size_t size = SIZE_MAX;
        char bytes[kMaxSize];
        QString text;
    };
    static constexpr std::size_t kSize = 256;
    Entry m_entries[kSize];
};

ShortTextCache& shortTexts()
{
    thread_local ShortTextCache cache;
    return cache;
}

} // namespace

bool readString(Value v, QString& out)
{
    std::string_view s;
    if (el(v).get_string().get(s) != simdjson::SUCCESS)
        return false;
    if (s.empty()) {
        out = QString();
    } else if (s.size() <= ShortTextCache::kMaxSize) {
        out = shortTexts().get(s);
    } else {
        out = QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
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
    const auto code = threadParser().parse(paddedCopy(data, size), size, false).get(doc);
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
