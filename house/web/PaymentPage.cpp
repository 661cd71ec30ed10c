#include "house/web/PaymentPage.h"

#include "house/web/Money.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QUrl>

namespace house::PaymentPage {

namespace {

// The title is escaped but the body goes in as HTML, so callers escape any text they put there.
// Both are passed to one arg call, so a %2 inside the title is not replaced by the body.
QString page(const QString& title, const QString& body)
{
    return QStringLiteral(
               "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
               "content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
               "body{font-family:sans-serif;background:#f4f6f8;margin:0;padding:24px;text-align:center}"
               ".card{background:#fff;border-radius:12px;padding:24px;max-width:360px;margin:40px auto;"
               "box-shadow:0 2px 8px rgba(0,0,0,.15)}button{font-family:inherit;font-size:18px;font-weight:bold;min-width:180px;padding:12px 28px;margin:8px;"
               "border:0;border-radius:8px}#pay{background:#2e7d32;color:#fff}#cancel{background:#ccc}"
               "</style></head><body><div class=\"card\">%2</div></body></html>")
        .arg(title.toHtmlEscaped(), body);
}

// Gives plain text, such as "Add ₹50.5 to your wallet" for 5050 paise; show escapes it.
QString what(const PaymentRow& p)
{
    const QString amount = QString::fromUtf8("\u20B9") + Money::rupeesText(p.amountPaise);
    return p.kind == QLatin1String("coins") ? QStringLiteral("%1 coins for %2").arg(p.coins).arg(amount)
                                            : QStringLiteral("Add %1 to your wallet").arg(amount);
}

HttpReply show(WebContext& ctx, const WebRequest& r)
{
    const QString id = r.query.queryItemValue(QStringLiteral("payment_id"));
    ctx.store.wallets().expirePayments(Wallets::kPaymentLifetime);
    const auto p = ctx.store.wallets().payment(id);
    if (!p) return HttpReply::html(page(QStringLiteral("Payment"), QStringLiteral("<h2>Payment not found</h2>")), 404);
    if (p->status != QLatin1String("pending"))
        return HttpReply::html(page(QStringLiteral("Payment"), QStringLiteral("<h2>This payment is already finished.</h2>")));
    const QString form = QStringLiteral(
        "<form method=\"post\" action=\"%1\"><input type=\"hidden\" name=\"payment_id\" value=\"%2\">"
        "<button id=\"%3\" type=\"submit\">%4</button></form>");
    const QString escaped = id.toHtmlEscaped();
    return HttpReply::html(page(QStringLiteral("Payment"),
                                QStringLiteral("<h2>House Pay</h2><p>%1</p>").arg(what(*p).toHtmlEscaped()) +
                                    form.arg(ctx.siteUrl(QStringLiteral("payment/pay")), escaped, QStringLiteral("pay"), QStringLiteral("Pay")) +
                                    form.arg(ctx.siteUrl(QStringLiteral("payment/cancel")), escaped, QStringLiteral("cancel"),
                                             QStringLiteral("Cancel"))));
}

HttpReply finish(WebContext& ctx, const WebRequest& r, bool paid)
{
    const QString id = r.value(QStringLiteral("payment_id"));
    ctx.store.wallets().expirePayments(Wallets::kPaymentLifetime);
    const auto p = ctx.store.wallets().payment(id);
    if (!p) return HttpReply::html(page(QStringLiteral("Payment"), QStringLiteral("<h2>Payment not found</h2>")), 404);
    const bool changed = paid ? ctx.store.wallets().markPaid(id) : ctx.store.wallets().failPayment(id);
    if (!changed && p->status != (paid ? QLatin1String("paid") : QLatin1String("failed")))
        return HttpReply::html(page(QStringLiteral("Payment"), QStringLiteral("<h2>This payment is already finished.</h2>")), 409);
    qCInfo(lcHouseWeb) << "payment page" << (paid ? "paid" : "cancelled");
    const QString target = paid ? ctx.settings.paymentSuccessPath : ctx.settings.paymentFailurePath;
    return HttpReply::redirect(ctx.siteUrl(target) + QStringLiteral("?payment_id=") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

HttpReply landing(const QString& heading)
{
    // The app closes its web view on this address; the link and the script are for views
    // that watch for the close message instead.
    const QString body = QStringLiteral(
        "<h2>%1</h2><p>You can go back to the game now.</p><p><a id=\"close\" href=\"rummy-app://close\">Close</a></p>"
        "<script>setTimeout(function(){try{window.location.href='rummy-app://close';}catch(e){}},1500);</script>")
                             .arg(heading.toHtmlEscaped());
    // page escapes the heading for the title itself, so it is passed raw here.
    return HttpReply::html(page(heading, body));
}

}  // namespace

void install(Router& router, WebContext& ctx)
{
    router.add("GET", QStringLiteral("payment/page"), [&ctx](const WebRequest& r) { return show(ctx, r); });
    // Settling takes a POST, so merely opening or preloading a link does not pay or cancel.
    router.add("POST", QStringLiteral("payment/pay"), [&ctx](const WebRequest& r) { return finish(ctx, r, true); });
    router.add("POST", QStringLiteral("payment/cancel"), [&ctx](const WebRequest& r) { return finish(ctx, r, false); });
    // GET, because the 303 from finish makes the browser follow its POST with one.
    router.add("GET", ctx.settings.paymentSuccessPath,
               [](const WebRequest&) { return landing(QStringLiteral("Payment successful")); });
    router.add("GET", ctx.settings.paymentFailurePath,
               [](const WebRequest&) { return landing(QStringLiteral("Payment failed")); });
}

}  // namespace house::PaymentPage
