#pragma once
// Table events repeat a few dozen short texts ("HEART", "NONE", "0") hundreds of times.
// Each is kept once as UTF-16 in a table that is never freed, and handed out as a
// QString over that raw data: no allocation and no reference counting per field.
// Longer texts (tokens among them) are never kept.
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rummy::json::detail {

// Keeps the bytes of a `size`-byte text that fall in its 8-byte word starting at `from`.
constexpr std::uint64_t wordMask(std::size_t size, std::size_t from)
{
    if (size <= from)
        return 0;
    return size - from >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * (size - from))) - 1;
}

class ShortTexts
{
public:
    static constexpr std::size_t kMaxBytes = 24;

    // `s` is at most kMaxBytes long, and kMaxBytes may be read from its start.
    [[gnu::always_inline]] QString get(std::string_view s)
    {
        const std::size_t n = s.size();
        const Words w{word(s, 0), word(s, 1), word(s, 2)};
        const std::size_t slot = std::size_t(((w[0] ^ (w[1] * 31) ^ (w[2] * 131)) + n) * 0x9E3779B97F4A7C15u >> 54);
        const Key& key = m_keys[slot];
        if (key.size == n && ((key.words[0] ^ w[0]) | (key.words[1] ^ w[1]) | (key.words[2] ^ w[2])) == 0)
            return m_shared[slot]; // copying a raw-data QString touches no counter
        return add(slot, s, w);
    }

    // One table per thread, taken from and returned to a process-wide pool, so that
    // strings handed out stay valid after their thread has ended.
    static ShortTexts& forThisThread();

private:
    static constexpr std::size_t kSlots = 1024;
    static_assert(kSlots == 1 << 10); // the slot is the top 10 bits of the hash
    using Words = std::array<std::uint64_t, kMaxBytes / 8>;
    // A lookup reads only the key and the shared string of its slot; the UTF-16 text
    // the string points into sits apart.
    struct Key
    {
        Words words = {};     // the text's bytes, zero-padded
        std::size_t size = 0; // 0: free
    };

    // The text's bytes 8k to 8k+7, zero past its end.
    [[gnu::always_inline]] static std::uint64_t word(std::string_view s, std::size_t k)
    {
        std::uint64_t w;
        std::memcpy(&w, s.data() + 8 * k, sizeof(w));
        return w & wordMask(s.size(), 8 * k);
    }

    [[gnu::noinline]] QString add(std::size_t slot, std::string_view s, const Words& words);

    Key m_keys[kSlots];
    QString m_shared[kSlots]; // over m_texts
    char16_t m_texts[kSlots][kMaxBytes];
};

} // namespace rummy::json::detail
