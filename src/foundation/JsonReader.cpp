// The record reader's access to parsed JSON, over simdjson's DOM.
#include "foundation/Record.h"

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <type_traits>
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

    // `s` lies in the parser's string buffer: kMaxBytes may be read from its start.
    [[gnu::always_inline]] QString get(std::string_view s)
    {
        const std::size_t n = s.size();
        const std::size_t h = n * 131 + std::uint8_t(s[0]) * 31 + std::uint8_t(s[n - 1]) + std::uint8_t(s[n / 2]) * 7;
        Entry& e = m_entries[h % kSlots];
        if (e.size == n && sameBytes(e.bytes, s))
            return e.shared; // copying a raw-data QString touches no counter
        return add(e, s);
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
        char bytes[kMaxBytes] = {};
        char16_t text[kMaxBytes];
        QString shared; // over `text`
    };

    [[gnu::noinline]] static QString add(Entry& e, std::string_view s)
    {
        const std::size_t n = s.size();
        QString text = QString::fromUtf8(s.data(), qsizetype(n));
        if (e.size == 0 && text.size() <= qsizetype(kMaxBytes)) { // slots are written once
            std::memcpy(e.bytes, s.data(), n);
            std::memcpy(e.text, text.constData(), sizeof(QChar) * std::size_t(text.size()));
            e.shared = QString::fromRawData(reinterpret_cast<const QChar*>(e.text), text.size());
            e.size = std::uint8_t(n);
        }
        return text;
    }
    static constexpr std::size_t kSlots = 1024;

    // `a` is zero-padded to kMaxBytes; `b` may be read that far (the parser's
    // string buffer is padded), so the compare is three masked words.
    static bool sameBytes(const char* a, std::string_view b)
    {
        std::uint64_t x[3];
        std::uint64_t y[3];
        static_assert(sizeof(x) == kMaxBytes);
        std::memcpy(x, a, sizeof(x));
        std::memcpy(y, b.data(), sizeof(y));
        std::uint64_t diff = 0;
        for (std::size_t k = 0; k < 3; ++k)
            diff |= (x[k] ^ y[k]) & nameMask(b.size(), 8 * k);
        return diff == 0;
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

// The walk reads the parser's tape directly (the layout simdjson documents for
// its DOM): one 64-bit word per value, its type in the top byte; numbers take
// a second word; '{' and '[' hold the index just past their closing word and
// their element count; a string holds the offset of its 32-bit length and
// bytes in the string buffer. Going through dom::element costs a pointer
// chase and a type switch per access, which was most of the reader's time.
using Word = std::uint64_t;
constexpr Word kPayloadMask = simdjson::internal::JSON_VALUE_MASK;
constexpr std::uint32_t kCountMask = simdjson::internal::JSON_COUNT_MASK;

struct Walk
{
    const Word* tape;
    const std::uint8_t* strings;
    const simdjson::dom::document* doc;
    ShortTexts* texts;

    char typeAt(std::size_t i) const { return char(tape[i] >> 56); }

    // The index just past the value at `i`.
    std::size_t after(std::size_t i) const
    {
        switch (typeAt(i)) {
        case '{':
        case '[':
            return std::uint32_t(tape[i]);
        case 'l':
        case 'u':
        case 'd':
            return i + 2;
        default:
            return i + 1;
        }
    }

    const char* stringAt(std::size_t i, std::uint32_t& length) const
    {
        const std::uint8_t* p = strings + (tape[i] & kPayloadMask);
        std::memcpy(&length, p, sizeof(length));
        return reinterpret_cast<const char*>(p + sizeof(length));
    }

    // Raw values go through simdjson's own writer, which needs an element.
    simdjson::dom::element elementAt(std::size_t i) const
    {
        static_assert(sizeof(simdjson::dom::element) == sizeof(simdjson::internal::tape_ref)
                      && std::is_trivially_copyable_v<simdjson::dom::element>
                      && std::is_trivially_copyable_v<simdjson::internal::tape_ref>);
        return std::bit_cast<simdjson::dom::element>(simdjson::internal::tape_ref(doc, i));
    }
};

[[gnu::always_inline]] inline bool readString(const Walk& w, std::size_t i, QString& out)
{
    if (w.typeAt(i) != '"')
        return false;
    std::uint32_t n = 0;
    const char* s = w.stringAt(i, n);
    if (n == 0)
        out = QString();
    else if (n <= ShortTexts::kMaxBytes)
        out = w.texts->get(std::string_view(s, n));
    else
        out = QString::fromUtf8(s, qsizetype(n));
    return true;
}

inline bool readNumber(const Walk& w, std::size_t i, double& out)
{
    const Word bits = w.tape[i + 1];
    switch (w.typeAt(i)) {
    case 'd':
        std::memcpy(&out, &bits, sizeof(out));
        return true;
    case 'l':
        out = double(std::int64_t(bits));
        return true;
    case 'u':
        out = double(bits);
        return true;
    default:
        return false;
    }
}

inline bool readInteger(const Walk& w, std::size_t i, qint64& out)
{
    const char t = w.typeAt(i);
    if (t == 'l') {
        out = qint64(w.tape[i + 1]);
        return true;
    }
    if (t == 'u') {
        const Word u = w.tape[i + 1];
        if (u > Word(INT64_MAX))
            return false;
        out = qint64(u);
        return true;
    }
    return false;
}

// Keys are short: the first 16 bytes in two masked compares. Key texts live
// in the parser's string buffer, which is padded, so reading 16 bytes is in bounds.
inline bool sameKey(const FieldInfo& field, const char* key, std::uint32_t n)
{
    if (n != field.name.size())
        return false;
    std::uint64_t w[2];
    std::memcpy(w, key, sizeof(w));
    if (((w[0] & field.masks[0]) ^ field.words[0]) | ((w[1] & field.masks[1]) ^ field.words[1]))
        return false;
    return n <= 16 || std::memcmp(key + 16, field.name.data() + 16, n - 16) == 0;
}

[[gnu::noinline]] bool readComposite(const Walk& w, std::size_t i, void* target, const TypeInfo* type);
[[gnu::noinline]] void readRecord(const Walk& w, std::size_t i, char* base, const TypeInfo* type);

// Fills `target` (of the type `type` describes) from the value at `i`; false
// and `target` untouched when that value has another JSON type. Inlined into
// the record loop so a scalar field costs no call.
[[gnu::always_inline]] inline bool readValue(const Walk& w, std::size_t i, void* target, const TypeInfo* type)
{
    switch (type->kind) {
    case Kind::String:
        return readString(w, i, *static_cast<QString*>(target));
    case Kind::Bool: {
        const char t = w.typeAt(i);
        if (t != 't' && t != 'f')
            return false;
        *static_cast<bool*>(target) = t == 't';
        return true;
    }
    case Kind::Int: {
        qint64 wide = 0;
        if (!readInteger(w, i, wide) || wide < INT32_MIN || wide > INT32_MAX)
            return false;
        *static_cast<int*>(target) = int(wide);
        return true;
    }
    case Kind::Int64:
        return readInteger(w, i, *static_cast<qint64*>(target));
    case Kind::Double:
        return readNumber(w, i, *static_cast<double*>(target));
    case Kind::Float: {
        double d = 0;
        if (!readNumber(w, i, d))
            return false;
        *static_cast<float*>(target) = float(d);
        return true;
    }
    case Kind::Record:
        if (w.typeAt(i) != '{')
            return false;
        readRecord(w, i, static_cast<char*>(target), type);
        return true;
    default:
        return readComposite(w, i, target, type);
    }
}

// `i` is an object's '{'.
void readRecord(const Walk& w, std::size_t i, char* base, const TypeInfo* type)
{
    const FieldInfo* fields = type->fields;
    const std::size_t n = type->fieldCount;
    const std::size_t end = std::uint32_t(w.tape[i]) - 1; // the closing '}'
    std::size_t next = 0; // keys usually come in declaration order: try that one first
    for (std::size_t k = i + 1; k < end;) {
        std::uint32_t length = 0;
        const char* key = w.stringAt(k, length);
        const std::size_t v = k + 1;
        k = w.after(v);
        std::size_t f = next;
        if (f >= n || !sameKey(fields[f], key, length)) {
            f = 0;
            while (f < n && !sameKey(fields[f], key, length))
                ++f;
            if (f == n)
                continue; // a key without a field
        }
        readValue(w, v, base + fields[f].offset, fields[f].type);
        next = f + 1;
    }
}

bool readComposite(const Walk& w, std::size_t i, void* target, const TypeInfo* type)
{
    switch (type->kind) {
    case Kind::Optional:
        if (w.typeAt(i) == 'n') {
            type->reset(target);
            return false;
        }
        if (!readValue(w, i, type->emplace(target), type->element)) {
            type->reset(target);
            return false;
        }
        return true;
    case Kind::List: {
        if (w.typeAt(i) != '[')
            return false;
        const std::size_t end = std::uint32_t(w.tape[i]) - 1; // the closing ']'
        std::size_t n = std::size_t(w.tape[i] >> 32) & kCountMask;
        if (n == kCountMask) { // the parser's count saturates there
            n = 0;
            for (std::size_t k = i + 1; k < end; k = w.after(k))
                ++n;
        }
        // A repeated key: the last one wins. A mistyped element stays default.
        char* data = static_cast<char*>(type->resize(target, qsizetype(n)));
        const std::size_t stride = type->elementSize;
        const TypeInfo* elementType = type->element;
        if (elementType->kind == Kind::Record) { // lists of records: the common case
            for (std::size_t k = i + 1; k < end; k = w.after(k), data += stride) {
                if (w.typeAt(k) == '{')
                    readRecord(w, k, data, elementType);
            }
        } else {
            for (std::size_t k = i + 1; k < end; k = w.after(k), data += stride)
                readValue(w, k, data, elementType);
        }
        return true;
    }
    case Kind::Raw: {
        const std::string text = simdjson::minify(w.elementAt(i));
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
    simdjson::dom::parser& parser = threadParser();
    simdjson::dom::element doc;
    const auto code = parser.parse(paddedCopy(data, size), size, false).get(doc);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return false;
    }
    const Walk walk{parser.doc.tape.get(), parser.doc.string_buf.get(), &parser.doc, &ShortTexts::forThisThread()};
    if (!readValue(walk, 1, target, type)) { // the root value sits just past the tape's first word
        if (error)
            *error = QStringLiteral("top-level JSON value has another type");
        return false;
    }
    return true;
}

} // namespace rummy::json::detail
