/*
 * Lends each thread a table of short texts and fills a free slot when a lookup misses. A thread's
 * first request takes a table from the pool or creates one, and thread exit gives it back with its
 * texts intact. Only the pool is locked, since a leased table serves one thread.
 */
#include "foundation/ShortTexts.h"

#include <mutex>
#include <vector>

namespace rummy::json::detail {

namespace {

std::mutex& poolMutex()
{
    static std::mutex m;
    return m;
}

std::vector<ShortTexts*>& pool()
{
    static auto* p = new std::vector<ShortTexts*>; // never freed, like the tables
    return *p;
}

ShortTexts* acquire()
{
    std::lock_guard lock(poolMutex());
    if (pool().empty())
        return new ShortTexts;
    ShortTexts* t = pool().back();
    pool().pop_back();
    return t;
}

void release(ShortTexts* t)
{
    std::lock_guard lock(poolMutex());
    pool().push_back(t);
}

} // namespace

ShortTexts& ShortTexts::forThisThread()
{
    struct Lease
    {
        ShortTexts* table = acquire();
        ~Lease() { release(table); }
    };
    thread_local Lease lease;
    return *lease.table;
}

QString ShortTexts::add(std::size_t slot, std::string_view s, const Words& words)
{
    QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
    // A filled slot is not replaced, because strings already handed out point into its buffer;
    // another text that hashes there gets a fresh QString instead.
    if (m_keys[slot].size == 0 && text.size() <= qsizetype(kMaxBytes)) { // slots are written once
        m_keys[slot] = Key{words, s.size()};
        char16_t* utf16 = m_texts[slot];
        std::memcpy(utf16, text.constData(), sizeof(QChar) * std::size_t(text.size()));
        m_shared[slot] = QString::fromRawData(reinterpret_cast<const QChar*>(utf16), text.size());
    }
    return text;
}

} // namespace rummy::json::detail
