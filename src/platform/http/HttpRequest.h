#pragma once
// One web request as the client builds it: method, address, headers and a form.
// The form is either URL-encoded name/value pairs in their order, or multipart
// when it carries a file part.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace rummy {

struct HttpFormPart
{
    QString name;
    QByteArray value;       // text value, or the file's bytes
    QString fileName;       // set for a file part
    QByteArray contentType; // set for a file part

    bool isFile() const { return !fileName.isEmpty(); }
};

struct HttpRequest
{
    enum class Method { Get, Post };
    enum class Encoding { UrlEncoded, Multipart };

    Method method = Method::Get;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QList<HttpFormPart> form;
    Encoding encoding = Encoding::UrlEncoded;

    static HttpRequest get(const QUrl& url);
    static HttpRequest post(const QUrl& url);

    void setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& contentType, const QByteArray& bytes);

    // application/x-www-form-urlencoded body of the text fields, in order.
    QByteArray urlEncodedBody() const;
};

} // namespace rummy
