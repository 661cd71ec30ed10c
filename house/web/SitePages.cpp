/*
 * Serves the site's plain resources and the session key request. install puts fixed pages and the
 * key on exact paths and the pictures and uploads on prefixes. Built-in pictures come from memory
 * through ctx.assets, uploads from disk under ctx.dataDir, and keys from ctx.keys when a registry
 * is set.
 */
#include "house/web/SitePages.h"

#include "house/realtime/KeyRegistry.h"
#include "house/web/WebContext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace house::SitePages {

namespace {

HttpReply picture(WebContext& ctx, const WebRequest& r)
{
    // The whole request path is the lookup key, so the prefix must stay part of it.
    const QByteArray bytes = ctx.assets.picture(r.path);
    if (bytes.isEmpty()) return HttpReply::notFound();
    return HttpReply::bytes(bytes, QByteArrayLiteral("image/png"));
}

HttpReply upload(WebContext& ctx, const WebRequest& r)
{
    // Only names the house made: uploads/<folder>/<user>-<hex>.jpg
    static const QRegularExpression safe(QStringLiteral("^uploads/(kyc|bank)/\\d+-[0-9a-f]{32}\\.jpg$"));
    // This check has to come before the path is joined to dataDir: fixed folders, digits and hex
    // leave no room for "..", so the file opened stays under uploads.
    if (!safe.match(r.path).hasMatch()) return HttpReply::notFound();
    QFile f(QDir(ctx.dataDir).filePath(r.path));
    if (!f.open(QIODevice::ReadOnly)) return HttpReply::notFound();
    return HttpReply::bytes(f.readAll(), QByteArrayLiteral("image/jpeg"));
}

HttpReply cryptoKey(WebContext& ctx, const WebRequest& r)
{
    const QString token = r.value(QStringLiteral("SessToken")).trimmed();
    // A missing registry, an empty token and a token the registry gives no key for all end as an
    // empty key, and so as the same 403.
    const QByteArray key = ctx.keys && !token.isEmpty() ? ctx.keys->issueBase64(token) : QByteArray();
    if (key.isEmpty()) {
        // The refusal is built as plain text like the key itself, so the status is what tells them
        // apart.
        HttpReply refused = HttpReply::bytes(QByteArrayLiteral("Unknown session"), QByteArrayLiteral("text/plain"));
        refused.status = 403;
        return refused;
    }
    return HttpReply::bytes(key, QByteArrayLiteral("text/plain"));
}

}  // namespace

// The handlers hold ctx by reference, so it has to live as long as the router.
void install(Router& router, WebContext& ctx)
{
    router.add("GET", QStringLiteral("help/mobile"), [&ctx](const WebRequest&) { return HttpReply::html(ctx.assets.howToPlayPage()); });
    router.add("GET", QStringLiteral("apk/Rummy.apk"), [&ctx](const WebRequest&) {
        return HttpReply::bytes(ctx.assets.placeholderApk(), QByteArrayLiteral("application/vnd.android.package-archive"));
    });
    router.addPrefix("GET", QStringLiteral("avatars/"), [&ctx](const WebRequest& r) { return picture(ctx, r); });
    router.addPrefix("GET", QStringLiteral("ads/"), [&ctx](const WebRequest& r) { return picture(ctx, r); });
    router.addPrefix("GET", QStringLiteral("uploads/"), [&ctx](const WebRequest& r) { return upload(ctx, r); });
    router.add("POST", QStringLiteral("BlueBox/CryptoManager"), [&ctx](const WebRequest& r) { return cryptoKey(ctx, r); });
}

}  // namespace house::SitePages
