/*
 * Answers the app's content requests: ad pictures, a player's notifications, fixed information
 * pages and two forms. install binds the paths to small handlers that turn a request into an
 * HttpReply. Handlers registered through ctx.account also receive the UserRow of the player, while
 * those registered through ctx.api work without one. Notifications and form messages go through
 * ctx.store, and the pages come from the constant table kPages. Both forms check their input first
 * and then store the chosen fields as one JSON text built by fieldsJson.
 */
#include "house/web/ContentApi.h"

#include "house/web/Validation.h"
#include "house/web/WebContext.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/crypto.h>

namespace house::ContentApi {

namespace {

// The message is passed twice, as the reply's own message and again beside the title in its data,
// so both places show the same text.
HttpReply subResponse(const QString& title, const QString& message)
{
    return HttpReply::valid(message, QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("message"), message}});
}

// Only a missing display_in is refused. An unknown place, or ads switched off in the settings,
// gives a valid reply with an empty list.
HttpReply ads(WebContext& ctx, const WebRequest& r)
{
    const QString where = r.value(QStringLiteral("display_in")).trimmed();
    if (where.isEmpty()) return WebContext::missing(QStringLiteral("where the ads are shown"));
    QJsonArray list;
    // Ids are positions in this one reply, counted from "1". They shift when the list of ad paths
    // changes, so they must not be stored as lasting keys.
    int id = 0;
    // The comparison is exact and case-sensitive after the trim: "mobile app" matches nothing and
    // gets the empty list.
    if (where == QLatin1String("Mobile App") && ctx.settings.ads)
        for (const QString& path : ctx.assets.adPaths())
            list.append(QJsonObject{{QStringLiteral("id"), QString::number(++id)},
                                    {QStringLiteral("image"), ctx.siteUrl(path)},
                                    {QStringLiteral("image_path"), path},
                                    {QStringLiteral("gender"), QString()},
                                    {QStringLiteral("link"), ctx.siteUrl(QStringLiteral("help/mobile"))}});
    return HttpReply::valid(QStringLiteral("Ads"), list);
}

HttpReply notifications(WebContext& ctx, const WebRequest&, const UserRow& user)
{
    QJsonArray list;
    // A row whose userId is 0 is sent with the asking player's id, so player 7 sees "7" there and
    // the field is never "0". Times are UTC and cut to the minute: 1700000000 becomes "2023-11-14
    // 22:13".
    for (const NotificationRow& n : ctx.store.notifications().forUser(user.id))
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(n.id)},
                                {QStringLiteral("registered_players_id"), QString::number(n.userId ? n.userId : user.id)},
                                {QStringLiteral("subject"), n.title},
                                {QStringLiteral("message"), n.message},
                                {QStringLiteral("notification_status"), n.read ? QStringLiteral("read") : QStringLiteral("unread")},
                                {QStringLiteral("created_at"), QDateTime::fromSecsSinceEpoch(n.createdAt, Qt::UTC)
                                                                   .toString(QStringLiteral("yyyy-MM-dd HH:mm"))}});
    // Having no notifications is not an error: the list is sent empty and only the message
    // differs.
    return HttpReply::valid(list.isEmpty() ? QStringLiteral("No notifications yet.") : QStringLiteral("Notifications"), list);
}

HttpReply markRead(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    bool ok = false;
    const qint64 id = r.value(QStringLiteral("id")).trimmed().toLongLong(&ok);
    // A text that is no number, such as "" or "12a", stops here before the store is asked. It gets
    // the same answer as an id the store turns down for this player.
    if (!ok || !ctx.store.notifications().markRead(user.id, id))
        return HttpReply::invalid(QStringLiteral("This notification does not exist."));
    return subResponse(QStringLiteral("Notification"), QStringLiteral("Marked as read."));
}

// Holds pointers to string literals, which last as long as the program, so a Page owns nothing and
// can be referred to from a route handler.
struct Page {
    const char* path;
    const char* title;
    const char* text;
};

// The texts are read with fromLatin1 and placed into HTML unescaped by cmsPage. Keep them to plain
// ASCII without "<" or "&": a rupee sign saved as UTF-8 is three bytes and would show as three
// wrong characters.
const Page kPages[] = {
    {"api/cms_pages/terms_and_conditions", "Terms and conditions",
     "1. Who may play. You must be 18 or older. Cash tables are offered only where the law allows games of skill "
     "for money; practice tables are free for everyone.\n\n"
     "2. Your account. One account per person. Keep your password and one-time codes to yourself. Accounts found "
     "sharing devices, colluding at a table or using software that plays for them are closed, and their winnings "
     "are withheld.\n\n"
     "3. Money. Deposits are credited when the payment page confirms the payment. Entry fees are taken when a game "
     "starts and refunded when the house stops a game. Only winnings can be withdrawn; a withdrawal needs a verified "
     "KYC and bank details, and TDS and the service charge are deducted as shown before you confirm.\n\n"
     "4. Fair play. Every deal is shuffled by the house; the closed deck is never shown to any player. A player who "
     "leaves a running game may be dropped with the drop points of the variant.\n\n"
     "5. Changes. When these terms change, the new text is shown here before it applies."},
    {"api/cms_pages/privacy_policy", "Privacy policies",
     "What we keep. Your mobile number, user name, e-mail address, date of birth, the games you played and your "
     "wallet's transactions; for cash play also your KYC documents and bank details.\n\n"
     "Why. To run your account, pay out your winnings, keep the tables fair and meet our legal duties. We do not sell "
     "your data and share it only where the law requires.\n\n"
     "How. Passwords are stored only as salted hashes; sign-in tokens can be ended from any device by changing the "
     "password. KYC pictures are kept on the house's own storage and shown only to you and to the people who verify "
     "them.\n\n"
     "Your choices. You can read and change your profile in the app, and ask support to close your account and "
     "delete what the law does not oblige us to keep."},
    {"api/cms_pages/about_us", "About us",
     "Rummy is a 13-card Indian rummy room: Points, Pool 101 and 201, and Deals, at two, four or six seats, with "
     "practice chips for learning and cash tables for players who want to play for money.\n\n"
     "This house is the local table of the app: it deals, keeps the scores and the wallets, and fills empty seats with "
     "bots so that a game starts at once. Private tables let you play with friends by sharing a code; tournaments "
     "gather many tables at once.\n\n"
     "Questions? Use Contact us in the app; our support team answers every message."},
};

// Sends the text in two forms: description wraps it in one paragraph tag, and plain_description
// keeps it as written, with "\n\n" between the sections.
HttpReply cmsPage(const Page& page)
{
    const QString title = QString::fromLatin1(page.title), text = QString::fromLatin1(page.text);
    return HttpReply::valid(title, QJsonObject{{QStringLiteral("title"), title},
                                               {QStringLiteral("message"), title},
                                               {QStringLiteral("html_content"),
                                                QJsonObject{{QStringLiteral("title"), title},
                                                            {QStringLiteral("description"), QStringLiteral("<p>%1</p>").arg(text)},
                                                            {QStringLiteral("plain_description"), text}}}});
}

// Packs the named fields into one compact JSON text. Each value is cut to its first 4000
// characters, which bounds the size of a stored message. QJsonObject keeps its keys sorted, so the
// order of names does not show in the result.
QString fieldsJson(const WebRequest& r, const QStringList& names)
{
    QJsonObject o;
    for (const QString& n : names) o.insert(n, r.value(n).left(4000));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

HttpReply reportProblem(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // Only the comment is required, and the trim serves this check alone: the text is stored as it
    // was sent, blanks included.
    if (r.value(QStringLiteral("message")).trimmed().isEmpty()) return WebContext::missing(QStringLiteral("a comment"));
    ctx.store.addSupportMessage(user.id, QStringLiteral("report"),
                                fieldsJson(r, {QStringLiteral("type_of_issue"), QStringLiteral("message"),
                                               QStringLiteral("version_code"), QStringLiteral("device_type")}));
    return subResponse(QStringLiteral("Report"), QStringLiteral("Thank you for reporting the problem. We will look into it."));
}

HttpReply reportReasons(WebContext&, const WebRequest&)
{
    QJsonArray reasons{QStringLiteral("Game stuck"), QStringLiteral("Wrong result"), QStringLiteral("Connection problem"),
                       QStringLiteral("Player misconduct"), QStringLiteral("Other")};
    return HttpReply::valid(QStringLiteral("Reasons"), reasons);
}

// Checks run in order and the first failure answers, so the captcha is settled before any field is
// looked at and nothing is stored until all of them pass.
HttpReply enquiry(WebContext& ctx, const WebRequest& r)
{
    const QByteArray expected = ctx.settings.captcha.toUtf8();
    const QByteArray given = r.value(QStringLiteral("captcha")).toUtf8();
    // The order of these tests matters. An empty captcha setting refuses every form, and the size
    // test must come before CRYPTO_memcmp, which reads expected.size() bytes from both buffers and
    // would run past a shorter one. Its running time does not depend on where the bytes differ.
    if (expected.isEmpty() || given.size() != expected.size() ||
        CRYPTO_memcmp(given.constData(), expected.constData(), expected.size()) != 0)
        return HttpReply::invalid(QStringLiteral("The form could not be verified. Please update the app and try again."));
    if (r.value(QStringLiteral("name")).trimmed().isEmpty()) return WebContext::missing(QStringLiteral("your name"));
    if (!r.value(QStringLiteral("email")).contains(QLatin1Char('@')))
        return HttpReply::invalid(QStringLiteral("Please enter a valid e-mail address."));
    // Counts characters, not digits, after trimming: "+91 9876543210" has 14 and passes,
    // "987654321" has 9 and is refused.
    if (r.value(QStringLiteral("mobile")).trimmed().size() < 10)
        return HttpReply::invalid(QStringLiteral("Please enter a valid phone number."));
    // The form is open to people without an account, so the message is stored under user id 0. The
    // kind "inquiry" tells it apart from the "report" messages of reportProblem.
    ctx.store.addSupportMessage(0, QStringLiteral("inquiry"),
                                fieldsJson(r, {QStringLiteral("name"), QStringLiteral("email"), QStringLiteral("mobile"),
                                               QStringLiteral("whats_app_number"), QStringLiteral("budget"),
                                               QStringLiteral("how_soon_required"), QStringLiteral("type_of_solutions"),
                                               QStringLiteral("message")}));
    return HttpReply::valid(QStringLiteral("Thank you! We will contact you soon."));
}

}  // namespace

// The handlers keep a reference to ctx, so it must outlive the router they are added to.
void install(Router& router, WebContext& ctx)
{
    ctx.api(router, "POST", QStringLiteral("api/ads"), [&ctx](const WebRequest& r) { return ads(ctx, r); });
    ctx.account(router, QStringLiteral("api/notifications"),
                [&ctx](const WebRequest& r, const UserRow& u) { return notifications(ctx, r, u); });
    ctx.account(router, QStringLiteral("api/notifications/mark_as_read"),
                [&ctx](const WebRequest& r, const UserRow& u) { return markRead(ctx, r, u); });
    // page is a reference to an element of kPages, so the captured reference stays valid after the
    // loop. Iterating by value would leave each handler with a dangling one.
    for (const Page& page : kPages)
        ctx.api(router, "GET", QString::fromLatin1(page.path), [&page](const WebRequest&) { return cmsPage(page); });
    ctx.account(router, QStringLiteral("api/report_a_problem "),
                [&ctx](const WebRequest& r, const UserRow& u) { return reportProblem(ctx, r, u); });
    ctx.api(router, "GET", QStringLiteral("api/report_a_problem/reasons"),
            [&ctx](const WebRequest& r) { return reportReasons(ctx, r); });
    ctx.api(router, "POST", QStringLiteral("api/submit_get_quote_request "),
            [&ctx](const WebRequest& r) { return enquiry(ctx, r); });
}

}  // namespace house::ContentApi
