#pragma once
// A settings store kept in memory: the test double, and the stand-in before the
// app has set the real one. Counts saves so tests can check what was flushed.
#include "platform/settings/SettingsStore.h"

#include <QHash>
#include <QStringList>

namespace rummy {

class MemorySettingsStore : public SettingsStore
{
public:
    void setString(const QString& key, const QString& value) override;
    std::optional<QString> getString(const QString& key) const override;
    void setInt(const QString& key, int value) override;
    int getInt(const QString& key, int fallback = 0) const override;
    bool hasKey(const QString& key) const override;
    void deleteKey(const QString& key) override;
    void deleteAll() override;
    void save() override;

    int saveCount() const { return m_saves; }
    // Keys changed since the last save.
    bool hasUnsavedChanges() const { return m_dirty; }
    QStringList keys() const { return m_values.keys(); }

private:
    QHash<QString, QString> m_values; // text, like a file store
    int m_saves = 0;
    bool m_dirty = false;
};

} // namespace rummy
