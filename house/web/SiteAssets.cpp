#include "house/web/SiteAssets.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace house {

SiteAssets::SiteAssets()
{
    // The avatars drawn once by avatars/make-avatars.mjs, packed into the resources.
    QFile list(QStringLiteral(":/house/avatars/avatars.json"));
    if (list.open(QIODevice::ReadOnly)) {
        for (const QJsonValue v : QJsonDocument::fromJson(list.readAll()).array()) {
            const QJsonObject o = v.toObject();
            const SiteAvatar a{o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("gender")).toString(),
                               o.value(QStringLiteral("path")).toString()};
            QFile png(QStringLiteral(":/house/") + a.path);
            if (a.id <= 0 || !png.open(QIODevice::ReadOnly)) continue;
            avatars_.append(a);
            pictures_.insert(a.path, png.readAll());
        }
    }
    // The lobby's banners, drawn once by ads/make-banners.py.
    for (int i = 1; i <= 3; ++i) {
        const QString path = QStringLiteral("ads/ad%1.png").arg(i);
        QFile png(QStringLiteral(":/house/") + path);
        if (png.open(QIODevice::ReadOnly)) {
            pictures_.insert(path, png.readAll());
            adPaths_.append(path);
        }
    }
}

QStringList SiteAssets::adPaths() const { return adPaths_; }

const SiteAvatar* SiteAssets::avatarByPath(const QString& path) const
{
    // The pointer leads into avatars_, which does not change after construction, so it holds as
    // long as this object does.
    for (const SiteAvatar& a : avatars_)
        if (a.path == path) return &a;
    return nullptr;
}

const SiteAvatar* SiteAssets::avatarById(int id) const
{
    for (const SiteAvatar& a : avatars_)
        if (a.id == id) return &a;
    // Unlike the lookup by path, an unknown id falls back to the first avatar, so a user with an
    // outdated id still gets a picture.
    return avatars_.isEmpty() ? nullptr : &avatars_.first();
}

int SiteAssets::avatarFor(const QString& uniqueName) const
{
    if (avatars_.isEmpty()) return 1;
    quint32 h = 2166136261u;  // FNV-1a: the same name gets the same avatar on every run
    for (const QChar c : uniqueName) h = (h ^ c.unicode()) * 16777619u;
    return avatars_.at(int(h % quint32(avatars_.size()))).id;
}

QByteArray SiteAssets::picture(const QString& path) const { return pictures_.value(path); }

QString SiteAssets::howToPlayPage() const
{
    // The rules page, written as the app looks (its palette, type and spacing).
    QFile page(QStringLiteral(":/house/pages/how-to-play.html"));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QByteArray SiteAssets::placeholderApk() const
{
    // The signature and 18 zero bytes make up the 22-byte end record, which is a zip file's
    // minimum.
    return QByteArrayLiteral("PK\x05\x06") + QByteArray(18, '\0');  // an empty zip archive
}

}  // namespace house
