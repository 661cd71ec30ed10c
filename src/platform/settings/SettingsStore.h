#pragma once
// The persistent key-value store: text and integer values under text keys.
// The real one is IniSettingsStore; tests use MemorySettingsStore.
#include <QString>
#include <optional>

namespace rummy {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual void setString(const QString& key, const QString& value) = 0;
    // The stored text (an integer reads as its decimal text); nullopt when absent.
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual void setInt(const QString& key, int value) = 0;
    // `fallback` when the key is absent or its text is not an integer.
    virtual int getInt(const QString& key, int fallback = 0) const = 0;
    virtual bool hasKey(const QString& key) const = 0;
    virtual void deleteKey(const QString& key) = 0;
    // Removes every key, the secure token slot included.
    virtual void deleteAll() = 0;
    // Writes pending changes to storage now.
    virtual void save() = 0;

    // The store of this process. Until one is set, an in-memory store (and a warning).
    static SettingsStore& instance();
    static void setInstance(SettingsStore* store);
};

} // namespace rummy
