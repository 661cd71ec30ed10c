/*
 * Downloads pictures by address and keeps them in memory, each address at most once at a time.
 * want registers a Slot and starts a task; the picture comes back through the Slot to arrived,
 * which stores it and raises the revision that source puts in the view's address.
 */
#include "shell/PictureCache.h"

#include "platform/FrameLoop.h"
#include "webapi/APIManager.h"

#include <QUrl>

namespace rummy {

// Where one download lands; it outlives the cache's interest only as long as the call.
class PictureCache::Slot : public ImageElement
{
public:
    Slot(PictureCache* cache, QString address) : m_cache(cache), m_address(std::move(address)) {}
    void setPicture(const QImage& picture) override
    {
        if (m_cache)
            m_cache->arrived(m_address, picture);
    }
    void forget() { m_cache = nullptr; }
    PictureCache* cache() const { return m_cache; }

private:
    PictureCache* m_cache;
    QString m_address;
};

PictureCache::PictureCache(FrameLoop& loop, APIManager& api, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_api(api)
{
}

PictureCache::~PictureCache()
{
    for (const auto& slot : std::as_const(m_pending))
        slot->forget();
}

void PictureCache::want(const QString& address)
{
    if (address.isEmpty() || m_pictures.contains(address) || m_pending.contains(address))
        return;
    auto slot = std::make_shared<Slot>(this, address);
    // Registered before the start, so a download that finishes at once still finds its entry to
    // remove.
    m_pending.insert(address, slot);
    // The lambda captures nothing because it is gone before the coroutine resumes; parameters live
    // on in the coroutine, and the shared slot with them.
    m_loop.start([](APIManager& api, std::shared_ptr<Slot> s, QString url) -> Task {
        co_await api.SetImages(s.get(), url);
        // A failed download may be tried again later (a cache gone meanwhile forgot it).
        if (PictureCache* cache = s->cache())
            cache->m_pending.remove(url);
    }(m_api, slot, address));
}

void PictureCache::arrived(const QString& address, const QImage& picture)
{
    m_pending.remove(address);
    m_pictures.insert(address, picture);
    ++m_revision;
    emit picturesChanged();
}

void PictureCache::put(const QString& key, const QImage& picture)
{
    m_pictures.insert(key, picture);
    ++m_revision;
    emit picturesChanged();
}

void PictureCache::remove(const QString& key)
{
    if (m_pictures.remove(key) == 0)
        return;
    ++m_revision;
    emit picturesChanged();
}

void PictureCache::clear()
{
    // A forgotten slot cannot remove the entry of a newer download for the same address.
    for (const auto& slot : std::as_const(m_pending))
        slot->forget();
    m_pending.clear();
    m_pictures.clear();
    ++m_revision;
    emit picturesChanged();
}

QString PictureCache::source(const QString& address) const
{
    if (address.isEmpty())
        return {};
    // Encoding turns a "?" inside the address into %3F, so the first plain one starts the query.
    return QStringLiteral("image://pictures/") + QString::fromLatin1(QUrl::toPercentEncoding(address)) +
           QStringLiteral("?r=") + QString::number(m_revision);
}

} // namespace rummy
