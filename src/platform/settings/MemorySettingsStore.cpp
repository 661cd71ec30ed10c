/*
 * Keeps settings as text in one hash: integers go in as decimal text and are parsed again on the
 * way out. Each set, and a delete that finds its key, marks the store dirty until save() clears
 * the mark.
 */
#include "platform/settings/MemorySettingsStore.h"

namespace rummy {

void MemorySettingsStore::setString(const QString& key, const QString& value)
{
    m_values.insert(key, value);
    m_dirty = true;
}

std::optional<QString> MemorySettingsStore::getString(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void MemorySettingsStore::setInt(const QString& key, int value)
{
    setString(key, QString::number(value));
}

int MemorySettingsStore::getInt(const QString& key, int fallback) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return fallback;
    bool ok = false;
    // Spaces around the number are tolerated: " 42 " gives 42, while "4x" or empty text gives the
    // fallback.
    const int value = it->trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool MemorySettingsStore::hasKey(const QString& key) const
{
    return m_values.contains(key);
}

void MemorySettingsStore::deleteKey(const QString& key)
{
    if (m_values.remove(key))
        m_dirty = true;
}

void MemorySettingsStore::deleteAll()
{
    m_values.clear();
    // Set even when the store was already empty, unlike deleteKey().
    m_dirty = true;
}

void MemorySettingsStore::save()
{
    ++m_saves;
    m_dirty = false;
}

} // namespace rummy
