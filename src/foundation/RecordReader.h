#pragma once
// The record reader, made at compile time from each record's one field list: a record's
// reader walks its JSON object comparing each key with the field names as constants and
// fills each member through the reader of the member's own type. See Record.h for the
// rules it follows; the parsing itself is in JsonReader.cpp.
#include "foundation/RecordFields.h"
#include "foundation/ShortTexts.h"

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace rummy::json::detail {

// The parsed document as the parser's tape (the layout it documents for its DOM): one
// 64-bit word per value, its type in the top byte; numbers take a second word; '{' and
// '[' hold the index just past their closing word and their element count; a string
// holds the offset of its 32-bit length and bytes in the string buffer. That buffer is
// padded, so 16 bytes may be read from the start of any string in it.
struct Tape
{
    static constexpr std::size_t kRoot = 1; // the root value sits just past the first word
    static constexpr std::uint64_t kPayloadMask = 0x00FFFFFFFFFFFFFF;
    static constexpr std::uint32_t kCountMask = 0xFFFFFF;

    const std::uint64_t* words = nullptr;
    const std::uint8_t* strings = nullptr;
    const void* document = nullptr; // the parser's, for raw values
    ShortTexts* texts = nullptr;    // this thread's

    char typeAt(std::size_t i) const { return char(words[i] >> 56); }

    // The index just past the value at `i`.
    std::size_t after(std::size_t i) const
    {
        switch (typeAt(i)) {
        case '{':
        case '[':
            return std::uint32_t(words[i]);
        case 'l':
        case 'u':
        case 'd':
            return i + 2;
        default:
            return i + 1;
        }
    }

    // The closing word of the object or array at `i`.
    std::size_t closeOf(std::size_t i) const { return std::uint32_t(words[i]) - 1; }

    const char* stringAt(std::size_t i, std::uint32_t& length) const
    {
        const std::uint8_t* p = strings + (words[i] & kPayloadMask);
        std::memcpy(&length, p, sizeof(length));
        return reinterpret_cast<const char*>(p + sizeof(length));
    }

    // The items of the array at `i` (the tape's count saturates at kCountMask).
    std::size_t itemCount(std::size_t i) const
    {
        std::size_t n = std::size_t(words[i] >> 32) & kCountMask;
        if (n == kCountMask) {
            n = 0;
            for (std::size_t k = i + 1, end = closeOf(i); k < end; k = after(k))
                ++n;
        }
        return n;
    }
};

// In JsonReader.cpp. parseTape: false with the parser's reason when the text is not JSON.
bool parseTape(const char* data, std::size_t size, Tape& tape, QString* error);
void topLevelMismatch(QString* error);
void readLongText(const char* bytes, std::uint32_t size, QString& out);
void readRaw(const Tape& tape, std::size_t i, Raw& out);

// Reader<T>::read fills `out` from the value at `i`; false, with `out` untouched, when
// that value has another JSON type.
template <class T>
struct Reader
{
    static_assert(sizeof(T) == 0, "type not supported by the record reader");
};

template <>
struct Reader<QString>
{
    static bool read(const Tape& t, std::size_t i, QString& out)
    {
        if (t.typeAt(i) != '"')
            return false;
        std::uint32_t size = 0;
        const char* bytes = t.stringAt(i, size);
        if (size == 0)
            out = QString();
        else if (size <= ShortTexts::kMaxBytes) // the string buffer's padding allows the read
            out = t.texts->get(std::string_view(bytes, size));
        else
            readLongText(bytes, size, out);
        return true;
    }
};

template <>
struct Reader<bool>
{
    static bool read(const Tape& t, std::size_t i, bool& out)
    {
        const char type = t.typeAt(i);
        if (type != 't' && type != 'f')
            return false;
        out = type == 't';
        return true;
    }
};

template <>
struct Reader<qint64>
{
    static bool read(const Tape& t, std::size_t i, qint64& out)
    {
        const char type = t.typeAt(i);
        const std::uint64_t bits = t.words[i + 1];
        if (type != 'l' && (type != 'u' || bits > std::uint64_t(INT64_MAX)))
            return false;
        out = qint64(bits);
        return true;
    }
};

template <>
struct Reader<int>
{
    static bool read(const Tape& t, std::size_t i, int& out)
    {
        qint64 wide = 0;
        if (!Reader<qint64>::read(t, i, wide) || wide < INT32_MIN || wide > INT32_MAX)
            return false;
        out = int(wide);
        return true;
    }
};

template <>
struct Reader<double>
{
    static bool read(const Tape& t, std::size_t i, double& out)
    {
        const std::uint64_t bits = t.words[i + 1];
        switch (t.typeAt(i)) {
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
};

template <>
struct Reader<float>
{
    static bool read(const Tape& t, std::size_t i, float& out)
    {
        double d = 0;
        if (!Reader<double>::read(t, i, d))
            return false;
        out = float(d);
        return true;
    }
};

template <>
struct Reader<Raw>
{
    static bool read(const Tape& t, std::size_t i, Raw& out)
    {
        readRaw(t, i, out);
        return true;
    }
};

// An element of the wrong type stays a default element.
template <class E>
struct Reader<QList<E>>
{
    static bool read(const Tape& t, std::size_t i, QList<E>& out)
    {
        if (t.typeAt(i) != '[')
            return false;
        out.clear();
        out.resize(qsizetype(t.itemCount(i)));
        E* item = out.data();
        for (std::size_t k = i + 1, end = t.closeOf(i); k < end; k = t.after(k), ++item)
            Reader<E>::read(t, k, *item);
        return true;
    }
};

// Null and a value of the wrong type both leave it empty.
template <class E>
struct Reader<std::optional<E>>
{
    static bool read(const Tape& t, std::size_t i, std::optional<E>& out)
    {
        if (t.typeAt(i) == 'n' || !Reader<E>::read(t, i, out.emplace())) {
            out.reset();
            return false;
        }
        return true;
    }
};

// A field's wire key as constants: its size, bytes 0-7 and 8-15 zero-padded, and the
// masks that keep those of a key of the same size, so that a key of up to 16 bytes
// compares in two words.
struct KeyWords
{
    std::size_t size = 0;
    std::uint64_t words[2] = {};
    std::uint64_t masks[2] = {};
};

constexpr KeyWords keyWords(std::string_view name)
{
    KeyWords k;
    k.size = name.size();
    for (std::size_t w = 0; w < 2; ++w) {
        for (std::size_t i = 8 * w; i < name.size() && i < 8 * w + 8; ++i)
            k.words[w] |= std::uint64_t(std::uint8_t(name[i])) << (8 * (i - 8 * w));
        k.masks[w] = wordMask(name.size(), 8 * w);
    }
    return k;
}

template <Record T>
struct Reader<T>
{
    static bool read(const Tape& t, std::size_t i, T& out)
    {
        if (t.typeAt(i) != '{')
            return false;
        readMembers(t, i, out, std::make_index_sequence<std::tuple_size_v<FieldsOf<T>>>{});
        return true;
    }

private:
    static constexpr FieldsOf<T> kFields = T::rummyFields();

    template <std::size_t I>
    [[gnu::always_inline]] static bool keyIs(const char* key, std::uint32_t size)
    {
        static constexpr std::string_view name = std::get<I>(kFields).name;
        static constexpr KeyWords k = keyWords(name);
        if (size != k.size)
            return false;
        std::uint64_t w[2];
        std::memcpy(w, key, sizeof(w));
        if (((w[0] & k.masks[0]) ^ k.words[0]) | ((w[1] & k.masks[1]) ^ k.words[1]))
            return false;
        return size <= 16 || std::memcmp(key + 16, name.data() + 16, size - 16) == 0;
    }

    template <std::size_t I>
    [[gnu::always_inline]] static void readField(const Tape& t, std::size_t v, T& out)
    {
        constexpr auto f = std::get<I>(kFields);
        Reader<typename decltype(f)::Member>::read(t, v, out.*(f.ptr));
    }

    // Each field in turn takes the key at `k` when it is its own.
    template <std::size_t I>
    [[gnu::always_inline]] static void readInOrder(const Tape& t, std::size_t& k, std::size_t end, T& out)
    {
        std::uint32_t size = 0;
        if (k >= end || !keyIs<I>(t.stringAt(k, size), size))
            return;
        readField<I>(t, k + 1, out);
        k = t.after(k + 1);
    }

    template <std::size_t... I>
    static void readMembers(const Tape& t, std::size_t i, T& out, std::index_sequence<I...>)
    {
        const std::size_t end = t.closeOf(i);
        std::size_t k = i + 1;
        // Keys usually come in declaration order, each then costing one compare.
        (readInOrder<I>(t, k, end, out), ...);
        // The rest (out of order, unknown or repeated: the last one counts) key by key.
        while (k < end) {
            std::uint32_t size = 0;
            const char* key = t.stringAt(k, size);
            const std::size_t v = k + 1;
            k = t.after(v);
            (void)((keyIs<I>(key, size) && (readField<I>(t, v, out), true)) || ...);
        }
    }
};

} // namespace rummy::json::detail
