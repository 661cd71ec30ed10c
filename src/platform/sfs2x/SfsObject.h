#pragma once
// The protocol's key-value object. Keys keep insertion order so encoding is
// deterministic; lookups never depend on order, and a repeated key replaces
// the earlier value (decoding follows the same "last one wins" rule).
//
//   SfsObject params;
//   params.putUtfString("auth_token", token);   // false when over 32,767 bytes
//   params.putBool("is_turbo", false);
//   params.putInt("coins", 50);
//   QString packet = reply.getText("packet");   // UTF_STRING or TEXT
#include "platform/sfs2x/SfsValue.h"

#include <QAnyStringView>
#include <QHash>
#include <utility>
#include <vector>

namespace rummy::sfs2x {

class SfsObject {
public:
    using Entry = std::pair<QByteArray, SfsValue>;  // UTF-8 key, value

    SfsObject() = default;

    int size() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool contains(QAnyStringView key) const { return find(key) != nullptr; }
    QList<QString> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    void reserve(int n) { entries_.reserve(size_t(n)); }

    void put(QAnyStringView key, SfsValue value);
    void putUtf8Key(QByteArray key, SfsValue value);  // decoder's entry point
    bool remove(QAnyStringView key);

    void putNull(QAnyStringView key) { put(key, SfsValue()); }
    void putBool(QAnyStringView key, bool v) { put(key, SfsValue::makeBool(v)); }
    void putByte(QAnyStringView key, quint8 v) { put(key, SfsValue::makeByte(v)); }
    void putShort(QAnyStringView key, qint16 v) { put(key, SfsValue::makeShort(v)); }
    void putInt(QAnyStringView key, qint32 v) { put(key, SfsValue::makeInt(v)); }
    void putLong(QAnyStringView key, qint64 v) { put(key, SfsValue::makeLong(v)); }
    void putFloat(QAnyStringView key, float v) { put(key, SfsValue::makeFloat(v)); }
    void putDouble(QAnyStringView key, double v) { put(key, SfsValue::makeDouble(v)); }
    // The short string type; refuses (false, nothing stored) over 32,767 UTF-8 bytes.
    bool putUtfString(QAnyStringView key, const QString& v);
    void putText(QAnyStringView key, const QString& v);
    // Short string when it fits, else the long text type.
    void putString(QAnyStringView key, const QString& v);
    void putObject(QAnyStringView key, SfsObject v) { put(key, SfsValue::makeObject(std::move(v))); }
    void putArray(QAnyStringView key, SfsArray v);
    void putIntArray(QAnyStringView key, QList<qint32> v) { put(key, SfsValue::makeIntArray(std::move(v))); }
    bool putUtfStringArray(QAnyStringView key, const QStringList& v);

    const SfsValue* find(QAnyStringView key) const;
    SfsType typeOf(QAnyStringView key) const;  // Null when absent
    bool getBool(QAnyStringView key, bool fallback = false) const;
    qint64 getInteger(QAnyStringView key, qint64 fallback = 0) const;  // any integer type
    qint32 getInt(QAnyStringView key, qint32 fallback = 0) const { return qint32(getInteger(key, fallback)); }
    double getDouble(QAnyStringView key, double fallback = 0) const;
    // Text by key: accepts the short string and the long text type alike.
    QString getText(QAnyStringView key, const QString& fallback = {}) const;
    QByteArray getUtf8(QAnyStringView key) const;
    QStringList getStringList(QAnyStringView key) const;
    const SfsObject* getObject(QAnyStringView key) const;
    const SfsArray* getArray(QAnyStringView key) const;

    bool operator==(const SfsObject& other) const;  // order-insensitive

private:
    int indexOf(const QByteArray& key) const;
    void rebuildIndex();

    std::vector<Entry> entries_;
    QHash<QByteArray, int> index_;  // built only for large objects
};

// Key bytes for a lookup key in any encoding.
QByteArray utf8Key(QAnyStringView key);

}  // namespace rummy::sfs2x
