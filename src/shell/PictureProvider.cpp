/*
 * Answers QML image requests from the picture cache by undoing the encoding that
 * PictureCache::source applies.
 */
#include "shell/PictureProvider.h"

#include "shell/PictureCache.h"

#include <QUrl>

namespace rummy {

PictureProvider::PictureProvider(const PictureCache& cache)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_cache(cache)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString address = id;
    // The revision only makes the address new to QML; it is cut off before the lookup.
    if (const qsizetype hash = address.indexOf(QLatin1Char('?')); hash >= 0)
        address.truncate(hash);
    QImage picture = m_cache.picture(QUrl::fromPercentEncoding(address.toLatin1()));
    if (picture.isNull()) {
        // Not here yet: a clear square, replaced when the download arrives.
        picture = QImage(requestedSize.isValid() ? requestedSize : QSize(8, 8), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    } else if (requestedSize.isValid()) {
        // The aspect ratio is kept, so the result may be smaller than asked: 100x50 into 40x40
        // gives 40x20.
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace rummy
