#pragma once
// Pictures downloaded once per run and kept in memory, by address: avatars and the
// like. A view draws one as "image://pictures/<address>" with `revision` in the query,
// so it redraws when the picture arrives. A failed download leaves what was shown.
#include "webapi/ApiScreens.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <memory>

namespace rummy {

class APIManager;
class FrameLoop;

class PictureCache : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY picturesChanged)

public:
    PictureCache(FrameLoop& loop, APIManager& api, QObject* parent = nullptr);
    ~PictureCache() override;

    // Starts the download unless the picture is here or on its way.
    Q_INVOKABLE void want(const QString& address);
    QImage picture(const QString& address) const { return m_pictures.value(address); }
    bool has(const QString& address) const { return m_pictures.contains(address); }
    int revision() const { return m_revision; }
    // A picture made here (one the player picked), kept under `key`.
    void put(const QString& key, const QImage& picture);
    void remove(const QString& key);
    // Forgets every picture (logout, kick); downloads under way land nowhere.
    void clear();
    // "image://pictures/..." for a view; empty for an empty address.
    Q_INVOKABLE QString source(const QString& address) const;

signals:
    void picturesChanged();

private:
    class Slot;
    void arrived(const QString& address, const QImage& picture);

    FrameLoop& m_loop;
    APIManager& m_api;
    QHash<QString, QImage> m_pictures;
    QHash<QString, std::shared_ptr<Slot>> m_pending;
    int m_revision = 0;
};

} // namespace rummy
