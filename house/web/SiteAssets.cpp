#include "house/web/SiteAssets.h"

#include "house/web/PngWriter.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace house {

namespace {

QByteArray adPicture(quint32 from, quint32 to)
{
    // A banner: a left-to-right blend with soft diagonal light bands and a gold coin.
    constexpr int width = 640, height = 160;
    return PngWriter::encode(width, height, [=](int x, int y) {
        const double t = double(x) / (width - 1);
        const double band = 0.5 + 0.5 * std::sin((x + y) * 0.045);
        auto channel = [&](int shift) {
            const double base = ((from >> shift) & 0xff) * (1 - t) + ((to >> shift) & 0xff) * t;
            return base + (255 - base) * 0.12 * band;
        };
        const double dx = x - width * 0.82, dy = y - height / 2.0;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < 54) {
            const double rim = d > 46 ? 0.75 : 1.0;
            return (quint32(std::lround(246 * rim)) << 16) | (quint32(std::lround(195 * rim)) << 8) | quint32(std::lround(67 * rim));
        }
        return (quint32(std::lround(channel(16))) << 16) | (quint32(std::lround(channel(8))) << 8) | quint32(std::lround(channel(0)));
    });
}

}  // namespace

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
    const quint32 ads[][2] = {{0x0d47a1, 0x42a5f5}, {0xb71c1c, 0xffa726}, {0x1b5e20, 0x9ccc65}};
    for (int i = 0; i < 3; ++i) pictures_.insert(QStringLiteral("ads/ad%1.png").arg(i + 1), adPicture(ads[i][0], ads[i][1]));
}

QStringList SiteAssets::adPaths() const
{
    return {QStringLiteral("ads/ad1.png"), QStringLiteral("ads/ad2.png"), QStringLiteral("ads/ad3.png")};
}

const SiteAvatar* SiteAssets::avatarByPath(const QString& path) const
{
    for (const SiteAvatar& a : avatars_)
        if (a.path == path) return &a;
    return nullptr;
}

const SiteAvatar* SiteAssets::avatarById(int id) const
{
    for (const SiteAvatar& a : avatars_)
        if (a.id == id) return &a;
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
    return QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width, initial-scale=1\"><title>How to Play</title></head><body>"
        "<h1>How to play 13-card rummy</h1>"
        "<p>Each player gets 13 cards. Arrange all of them into valid sets and sequences, then declare.</p>"
        "<ul><li>You need at least two sequences, and one of them must be pure (no joker).</li>"
        "<li>A sequence is three or more cards of one suit in order; a set is three or four cards of one rank "
        "in different suits.</li>"
        "<li>On your turn pick a card from the closed or the open deck, then discard one.</li>"
        "<li>Jokers (printed and the cut joker) can stand for any card in sets and impure sequences.</li>"
        "<li>Points: unmatched cards count their face value (picture cards and aces 10), at most 80.</li></ul>"
        "<p>Pool games end a player at 101 or 201 points; Deals games are played over a fixed number of deals.</p>"
        "</body></html>");
}

QByteArray SiteAssets::placeholderApk() const
{
    return QByteArrayLiteral("PK\x05\x06") + QByteArray(18, '\0');  // an empty zip archive
}

}  // namespace house
