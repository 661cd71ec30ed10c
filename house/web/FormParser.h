#pragma once
// Request bodies of the web API: URL-encoded forms and multipart form data.
// Pure functions over bytes, so they can be fuzzed; nullopt when the body is malformed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace house {

struct FormField {
    QString name;
    QString value;
};

struct UploadedFile {
    QString field;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

struct ParsedForm {
    QList<FormField> fields;  // in the order sent
    QList<UploadedFile> files;
};

namespace FormParser {
// '+' is a blank, %XX a byte; keys without '=' have an empty value.
ParsedForm parseUrlEncoded(const QByteArray& body);
std::optional<ParsedForm> parseMultipart(const QByteArray& body, const QByteArray& contentType);
// Chooses by content type; an empty body is an empty form.
std::optional<ParsedForm> parse(const QByteArray& body, const QByteArray& contentType);
QByteArray boundaryOf(const QByteArray& contentType);
}  // namespace FormParser

}  // namespace house
