#pragma once
// Serves the picture cache to QML as "image://pictures/<address>".
#include <QQuickImageProvider>

namespace rummy {

class PictureCache;

class PictureProvider : public QQuickImageProvider
{
public:
    explicit PictureProvider(const PictureCache& cache);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const PictureCache& m_cache;
};

} // namespace rummy
