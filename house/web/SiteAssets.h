#pragma once
// The pictures and files the house's web site serves: default avatars, ad banners,
// the how-to-play page and a placeholder app package. Made once, kept in memory.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace house {

struct SiteAvatar {
    int id = 0;
    QString gender;  // "Male" or "Female"
    QString path;    // "avatars/avatar1.png"
};


class SiteAssets {
public:
    SiteAssets();
    const QList<SiteAvatar>& avatars() const { return avatars_; }
    QStringList adPaths() const;  // "ads/ad1.png", ...
    const SiteAvatar* avatarByPath(const QString& path) const;
    const SiteAvatar* avatarById(int id) const;
    // The avatar a new account starts with: one of the set, spread by its name.
    int avatarFor(const QString& uniqueName) const;
    // The bytes of a served picture by its site path; empty when unknown.
    QByteArray picture(const QString& path) const;
    QString howToPlayPage() const;
    QByteArray placeholderApk() const;

private:
    QList<SiteAvatar> avatars_;
    QHash<QString, QByteArray> pictures_;
    QStringList adPaths_;
};

}  // namespace house
