/*
 * Turns a path and a form into an HttpRequest and hands it to the process's HTTP client. post and
 * get share the address building and the source header, while send journals and logs the request
 * before fetching it. Problems with the form surface as nullopt before sending, and a missing
 * client surfaces as a failed reply, so callers check twice.
 */
#include "webapi/ApiRequest.h"

#include "foundation/Constants.h"
#include "foundation/RequestJournal.h"
#include "platform/Logging.h"

#include "platform/http/HttpClient.h"

#include <QBuffer>

namespace rummy {

QUrl ApiRequest::endpoint(const QString& path)
{
    return endpoint(Constants::SERVER_DETAILS::API(), path);
}

QUrl ApiRequest::endpoint(const QString& origin, const QString& path)
{
    // Only the first '?' splits the path; a later one is encoded as %3F. For example "a b?x=1&y=2"
    // becomes "a%20b?x=1&y=2". Paths must come in unencoded, since an existing "%20" would turn
    // into "%2520".
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    const QString route = q < 0 ? path : path.left(q);
    QByteArray encoded = QUrl::toPercentEncoding(route, "/");
    if (q >= 0)
        encoded += '?' + QUrl::toPercentEncoding(path.mid(q + 1), "=&");
    QByteArray base = origin.toUtf8();
    if (!base.endsWith('/'))
        base += '/';
    return QUrl::fromEncoded(base + encoded, QUrl::StrictMode);
}

std::optional<HttpRequest> ApiRequest::post(const QString& path, const WebForm& form)
{
    // This check must stay ahead of the loop below, which dereferences each value without testing
    // it.
    if (const QString absent = form.firstAbsent(); !absent.isEmpty()) {
        qCInfo(lcWebApi).noquote() << path.trimmed() << "not sent: no value for" << absent;
        return std::nullopt;
    }
    HttpRequest request = HttpRequest::post(endpoint(path));
    for (const auto& f : form.fields())
        request.addField(f.name, *f.value);
    for (const auto& p : form.pictures()) {
        const QByteArray jpeg = encodeJpeg(p.image);
        // One picture that fails drops the whole request, so the server never gets a partial form.
        if (jpeg.isEmpty()) {
            qCWarning(lcWebApi).noquote() << path.trimmed() << "not sent: picture" << p.name << "cannot be encoded";
            return std::nullopt;
        }
        request.addFile(p.name, p.fileName, PictureType, jpeg);
    }
    SendDeviceType(request);
    return request;
}

HttpRequest ApiRequest::get(const QString& path)
{
    HttpRequest request = HttpRequest::get(endpoint(path));
    SendDeviceType(request);
    return request;
}

Completion<HttpReply> ApiRequest::send(const HttpRequest& request)
{
    QStringList names;
    // Names only: the values include the auth token.
    for (const auto& part : request.form)
        names << part.name;
    qCDebug(lcWebApi).noquote() << (request.method == HttpRequest::Method::Get ? "GET" : "POST")
                                << request.url.path() << "fields:" << names.join(QLatin1String(", "));
    RequestJournal::record(RequestJournal::web, request.url.path());
    if (HttpClient* client = HttpClient::instance())
        return client->fetch(request);
    // The completion is already set when returned, so an awaiting caller gets a reply that is
    // judged as a transport failure.
    Completion<HttpReply> none;
    none.set(HttpReply::failure(QStringLiteral("No HTTP client")));
    return none;
}

void ApiRequest::SendDeviceType(HttpRequest& request)
{
    request.setHeader(SourceHeader, clientSourceTag());
}

QByteArray ApiRequest::clientSourceTag()
{
    return Constants::DEVICE_TYPE::Android().toUtf8();
}

QByteArray ApiRequest::encodeJpeg(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 75))
        return {};
    return bytes;
}

} // namespace rummy
