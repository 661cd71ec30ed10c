/*
 * Builds a web request in steps: a factory fixes method and address, then headers and form parts
 * are added. Header names match without regard to case, form parts keep the order they were added
 * in, and adding a file switches the whole request to multipart.
 */
#include "platform/http/HttpRequest.h"

namespace rummy {

HttpRequest HttpRequest::get(const QUrl& url)
{
    HttpRequest r;
    r.method = Method::Get;
    r.url = url;
    return r;
}

HttpRequest HttpRequest::post(const QUrl& url)
{
    HttpRequest r;
    r.method = Method::Post;
    r.url = url;
    return r;
}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    for (auto& h : headers) {
        // A match is replaced in place: setting "accept" after "Accept" changes the value but
        // keeps the first spelling and position.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            h.second = value;
            return;
        }
    }
    headers.append({name, value});
}

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    // An absent header and one set to an empty value look the same here; hasHeader() tells them
    // apart.
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void HttpRequest::addField(const QString& name, const QString& value)
{
    form.append({name, value.toUtf8(), {}, {}});
}

void HttpRequest::addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                          const QByteArray& bytes)
{
    form.append({name, bytes, fileName, contentType});
    encoding = Encoding::Multipart;
}

QByteArray HttpRequest::urlEncodedBody() const
{
    // Blanks go out as %20 and '+' as %2B, so every form parser reads them back alike.
    QByteArray body;
    for (const auto& part : form) {
        if (!body.isEmpty())
            body.append('&');
        // A field a&b with the value c d gives a%26b=c%20d, so the separators stay unambiguous.
        body.append(QUrl::toPercentEncoding(part.name));
        body.append('=');
        body.append(QUrl::toPercentEncoding(QString::fromUtf8(part.value)));
    }
    return body;
}

} // namespace rummy
