/*
 * Stores entries in a vector in insertion order and, from 16 entries on, adds a hash from key
 * bytes to vector position. Lookups, inserts, removals and comparisons all go through indexOf(),
 * which uses the hash when it is filled and a linear scan otherwise. The hash must therefore be
 * empty or match the vector exactly. The value getters build on find() and give the same fallback
 * for an absent key as for a value of the wrong type.
 */
#include "platform/sfs2x/SfsObject.h"

#include "platform/sfs2x/SfsArray.h"

namespace rummy::sfs2x {

namespace {
constexpr int kIndexFrom = 16;  // small objects are searched linearly
}

QByteArray utf8Key(QAnyStringView key)
{
    return key.visit([](auto view) -> QByteArray {
        using V = decltype(view);
        // UTF-8 input is copied as it is, without validation. Latin-1 goes through QString because
        // a byte above 0x7F becomes two in UTF-8: E9 turns into C3 A9.
        if constexpr (std::is_same_v<V, QUtf8StringView>)
            return QByteArray(view.data(), view.size());
        else if constexpr (std::is_same_v<V, QLatin1StringView>)
            return QString(view).toUtf8();
        else
            return view.toUtf8();
    });
}

QList<QString> SfsObject::keys() const
{
    QList<QString> out;
    out.reserve(size());
    for (const auto& [key, value] : entries_)
        out.append(QString::fromUtf8(key));
    return out;
}

int SfsObject::indexOf(const QByteArray& key) const
{
    // An empty hash means fewer than 16 entries, not that the key is absent, so the scan below
    // must still run.
    if (!index_.isEmpty())
        return index_.value(key, -1);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key)
            return int(i);
    return -1;
}

void SfsObject::rebuildIndex()
{
    index_.clear();
    if (entries_.size() < size_t(kIndexFrom))
        return;
    index_.reserve(qsizetype(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.insert(entries_[i].first, int(i));
}

void SfsObject::put(QAnyStringView key, SfsValue value) { putUtf8Key(utf8Key(key), std::move(value)); }

void SfsObject::putUtf8Key(QByteArray key, SfsValue value)
{
    const int at = indexOf(key);
    if (at >= 0) {
        // A replaced value keeps its old position, so neither the encoding order nor the hash
        // changes.
        entries_[size_t(at)].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    // The 16th entry builds the hash from scratch, and later ones add just their own position. The
    // key is read back from the vector because the parameter has been moved from.
    if (!index_.isEmpty())
        index_.insert(entries_.back().first, int(entries_.size() - 1));
    else if (entries_.size() == size_t(kIndexFrom))
        rebuildIndex();
}

bool SfsObject::remove(QAnyStringView key)
{
    const int at = indexOf(utf8Key(key));
    if (at < 0)
        return false;
    entries_.erase(entries_.begin() + at);
    // Erasing entry 2 of 20 moves entries 3 to 19 down by one, so the stored positions are stale
    // until rebuilt. Dropping to 15 entries leaves the hash empty and returns to the linear scan.
    rebuildIndex();
    return true;
}

bool SfsObject::putUtfString(QAnyStringView key, const QString& v)
{
    QByteArray utf8 = v.toUtf8();
    // The limit counts encoded bytes, not characters: 20,000 letters of two bytes each make 40,000
    // bytes and are refused.
    if (utf8.size() > kMaxUtfStringBytes)
        return false;
    put(key, SfsValue::makeUtfString(std::move(utf8)));
    return true;
}

void SfsObject::putText(QAnyStringView key, const QString& v) { put(key, SfsValue::makeText(v.toUtf8())); }

void SfsObject::putString(QAnyStringView key, const QString& v)
{
    QByteArray utf8 = v.toUtf8();
    // Exactly 32,767 bytes still goes out as UTF_STRING; one byte more switches the type to TEXT.
    if (utf8.size() > kMaxUtfStringBytes)
        put(key, SfsValue::makeText(std::move(utf8)));
    else
        put(key, SfsValue::makeUtfString(std::move(utf8)));
}

void SfsObject::putArray(QAnyStringView key, SfsArray v) { put(key, SfsValue::makeArray(std::move(v))); }

bool SfsObject::putUtfStringArray(QAnyStringView key, const QStringList& v)
{
    QList<QByteArray> items;
    items.reserve(v.size());
    for (const auto& s : v) {
        items.append(s.toUtf8());
        // One oversized item refuses the whole list, and an earlier value under the key stays,
        // since put() runs after the loop.
        if (items.back().size() > kMaxUtfStringBytes)
            return false;
    }
    put(key, SfsValue::makeUtfStringArray(std::move(items)));
    return true;
}

const SfsValue* SfsObject::find(QAnyStringView key) const
{
    const int at = indexOf(utf8Key(key));
    // The pointer leads into the vector, so a later put or remove on this object can invalidate
    // it.
    return at < 0 ? nullptr : &entries_[size_t(at)].second;
}

SfsType SfsObject::typeOf(QAnyStringView key) const
{
    auto* v = find(key);
    // A stored NULL and an absent key look alike here; contains() tells them apart.
    return v ? v->type() : SfsType::Null;
}

bool SfsObject::getBool(QAnyStringView key, bool fallback) const
{
    auto* v = find(key);
    return v ? v->toBool(fallback) : fallback;
}

qint64 SfsObject::getInteger(QAnyStringView key, qint64 fallback) const
{
    auto* v = find(key);
    return v ? v->toInteger(fallback) : fallback;
}

double SfsObject::getDouble(QAnyStringView key, double fallback) const
{
    auto* v = find(key);
    return v ? v->toDouble(fallback) : fallback;
}

QString SfsObject::getText(QAnyStringView key, const QString& fallback) const
{
    auto* v = find(key);
    // The type check is needed because toString() gives an empty string for other types, which
    // would hide the fallback. A stored empty text is returned as empty.
    return v && v->isText() ? v->toString() : fallback;
}

QByteArray SfsObject::getUtf8(QAnyStringView key) const
{
    auto* v = find(key);
    return v ? v->utf8() : QByteArray();
}

QStringList SfsObject::getStringList(QAnyStringView key) const
{
    auto* v = find(key);
    return v ? v->toStringList() : QStringList();
}

const SfsObject* SfsObject::getObject(QAnyStringView key) const
{
    auto* v = find(key);
    return v ? v->object() : nullptr;
}

const SfsArray* SfsObject::getArray(QAnyStringView key) const
{
    auto* v = find(key);
    return v ? v->array() : nullptr;
}

bool SfsObject::operator==(const SfsObject& other) const
{
    // Keys are unique, so with equal sizes it is enough to find each of this object's keys in the
    // other.
    if (size() != other.size())
        return false;
    for (const auto& [key, value] : entries_) {
        const int at = other.indexOf(key);
        if (at < 0 || !(other.entries_[size_t(at)].second == value))
            return false;
    }
    return true;
}

}  // namespace rummy::sfs2x
