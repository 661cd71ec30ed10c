// The record reader's access to parsed JSON, over simdjson's DOM.
#include "foundation/Record.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace rummy::json::detail {
namespace {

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

// Table events repeat a few dozen short texts ("HEART", "NONE", "0") hundreds
// of times. Each is kept once as UTF-16 in a table that is never freed, and
// handed out as a QString over that raw data: no allocation and no reference
// counting per field. Longer texts (tokens among them) are never kept.
class ShortTexts
{
public:
    static constexpr std::size_t kMaxBytes = 24;

    QString get(std::string_view s)
    {
        const std::size_t n = s.size();
        const std::size_t h = n * 131 + std::uint8_t(s[0]) * 31 + std::uint8_t(s[n - 1]) + std::uint8_t(s[n / 2]) * 7;
        Entry& e = m_entries[h % kSlots];
        if (e.size == n && sameBytes(e.bytes, s))
            return e.shared; // copying a raw-data QString touches no counter
        QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
        if (e.size == 0 && text.size() <= qsizetype(kMaxBytes)) { // slots are written once
            std::memcpy(e.bytes, s.data(), n);
            std::memcpy(e.text, text.constData(), sizeof(QChar) * std::size_t(text.size()));
            e.shared = QString::fromRawData(reinterpret_cast<const QChar*>(e.text), text.size());
            e.size = std::uint8_t(n);
        }
        return text;
    }

    // One table per thread, taken from and returned to a process-wide pool, so
    // strings handed out stay valid after their thread has ended.
    static ShortTexts& forThisThread()
    {
        struct Lease
        {
            ShortTexts* table = acquire();
            ~Lease() { release(table); }
        };
        thread_local Lease lease;
        return *lease.table;
    }

private:
    struct Entry
    {
        std::uint8_t size = 0; // 0: free
        char bytes[kMaxBytes];
        char16_t text[kMaxBytes];
        QString shared; // over `text`
    };
    static constexpr std::size_t kSlots = 1024;

    static bool sameBytes(const char* a, std::string_view b)
    {
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static std::mutex& poolMutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<ShortTexts*>& pool()
    {
        static auto* p = new std::vector<ShortTexts*>; // never freed, like the tables
        return *p;
    }
    static ShortTexts* acquire()
    {
        std::lock_guard lock(poolMutex());
        if (pool().empty())
            return new ShortTexts;
        ShortTexts* t = pool().back();
        pool().pop_back();
        return t;
    }
    static void release(ShortTexts* t)
    {
        std::lock_guard lock(poolMutex());
        pool().push_back(t);
    }

    Entry m_entries[kSlots];
};

using simdjson::dom::element;
using simdjson::dom::element_type;

inline bool readString(const element& e, QString& out)
{
    std::string_view s;
    if (e.get_string().get(s) != simdjson::SUCCESS)
        return false;
    if (s.empty())
        out = QString();
    else if (s.size() <= ShortTexts::kMaxBytes)
        out = ShortTexts::forThisThread().get(s);
    else
        out = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return true;
}

inline bool readNumber(const element& e, double& out)
{
    switch (e.type()) {
    case element_type::DOUBLE:
        out = e.get_double().value_unsafe();
        return true;
    case element_type::INT64:
        out = double(e.get_int64().value_unsafe());
        return true;
    case element_type::UINT64:
        out = double(e.get_uint64().value_unsafe());
        return true;
    default:
        return false;
    }
}

inline bool readInteger(const element& e, qint64& out)
{
    if (e.type() == element_type::INT64) {
        out = e.get_int64().value_unsafe();
        return true;
    }
    if (e.type() == element_type::UINT64) {
        const uint64_t u = e.get_uint64().value_unsafe();
        if (u > uint64_t(INT64_MAX))
            return false;
        out = qint64(u);
        return true;
    }
    return false;
}

// Keys are short: compare them 8 bytes at a time. Key texts live in the
// parser's string buffer, which is padded, so reading 8 bytes is in bounds.
inline bool sameKey(const FieldInfo& field, std::string_view key)
{
    const std::size_t n = key.size();
    if (n != field.name.size())
        return false;
    std::uint64_t head;
    std::memcpy(&head, key.data(), 8);
    if (n < 8)
        head &= (std::uint64_t(1) << (8 * n)) - 1;
    if (head != field.prefix)
        return false;
    for (std::size_t i = 8; i < n; ++i) {
        if (key[i] != field.name[i])
            return false;
    }
    return true;
}

bool readComposite(const element& e, void* target, const TypeInfo* type);
bool readRecord(const element& e, char* base, const TypeInfo* type);

// Fills `target` (of the type `type` describes) from `e`; false and `target`
// untouched when `e` has another JSON type.
inline bool readValue(const element& e, void* target, const TypeInfo* type)
{
    switch (type->kind) {
    case Kind::String:
        return readString(e, *static_cast<QString*>(target));
    case Kind::Bool:
        return e.get_bool().get(*static_cast<bool*>(target)) == simdjson::SUCCESS;
    case Kind::Int: {
        qint64 wide = 0;
        if (!readInteger(e, wide) || wide < INT32_MIN || wide > INT32_MAX)
            return false;
        *static_cast<int*>(target) = int(wide);
        return true;
    }
    case Kind::Int64:
        return readInteger(e, *static_cast<qint64*>(target));
    case Kind::Double:
        return readNumber(e, *static_cast<double*>(target));
    case Kind::Float: {
        double d = 0;
        if (!readNumber(e, d))
            return false;
        *static_cast<float*>(target) = float(d);
        return true;
    }
    default:
        return readComposite(e, target, type);
    }
}

bool readRecord(const element& e, char* base, const TypeInfo* type)
{
    simdjson::dom::object object;
    if (e.get_object().get(object) != simdjson::SUCCESS)
        return false;
    const FieldInfo* fields = type->fields;
    const std::size_t n = type->fieldCount;
    std::size_t next = 0; // keys usually come in declaration order: try that one first
    for (simdjson::dom::key_value_pair kv : object) {
        std::size_t i = next;
        if (i >= n || !sameKey(fields[i], kv.key)) {
            i = 0;
            while (i < n && !sameKey(fields[i], kv.key))
                ++i;
            if (i == n)
                continue; // a key without a field
        }
        readValue(kv.value, base + fields[i].offset, fields[i].type);
        next = i + 1;
    }
    return true;
}

bool readComposite(const element& e, void* target, const TypeInfo* type)
{
    switch (type->kind) {
    case Kind::Record:
        return readRecord(e, static_cast<char*>(target), type);
    case Kind::Optional:
        if (e.is_null()) {
            type->reset(target);
            return false;
        }
        if (!readValue(e, type->emplace(target), type->element)) {
            type->reset(target);
            return false;
        }
        return true;
    case Kind::List: {
        simdjson::dom::array array;
        if (e.get_array().get(array) != simdjson::SUCCESS)
            return false;
        std::size_t n = array.size();
        if (n >= 0xFFFFFF) { // the parser's count saturates there
            n = 0;
            for ([[maybe_unused]] element item : array)
                ++n;
        }
        // A repeated key: the last one wins. A mistyped element stays default.
        char* data = static_cast<char*>(type->resize(target, qsizetype(n)));
        const std::size_t stride = type->elementSize;
        const TypeInfo* elementType = type->element;
        std::size_t index = 0;
        if (elementType->kind == Kind::Record) { // lists of records: the common case
            for (element item : array)
                readRecord(item, data + stride * index++, elementType);
        } else {
            for (element item : array)
                readValue(item, data + stride * index++, elementType);
        }
        return true;
    }
    case Kind::Raw: {
        const std::string text = simdjson::minify(e);
        static_cast<Raw*>(target)->text = QByteArray(text.data(), qsizetype(text.size()));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool parseInto(const char* data, std::size_t size, void* target, const TypeInfo* type, QString* error)
{
    element doc;
    const auto code = threadParser().parse(paddedCopy(data, size), size, false).get(doc);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return false;
    }
    if (!readValue(doc, target, type)) {
        if (error)
            *error = QStringLiteral("top-level JSON value has another type");
        return false;
    }
    return true;
}

} // namespace rummy::json::detail
