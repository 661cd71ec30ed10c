/*
 * Turns request bodies into lists of fields and uploaded files. parse picks the format from the
 * content type; the multipart path finds the boundary, cuts the body at each delimiter and hands
 * every piece to parsePart, which appends to the form. The URL-encoded path accepts any bytes,
 * whereas one malformed multipart piece rejects the whole body.
 */
#include "house/web/FormParser.h"

namespace house::FormParser {

namespace {

// Plus signs must be replaced before percent decoding: "a%2Bb+c" gives "a+b c", while the other
// order would turn the encoded plus into a blank too.
QString decodeComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

// The value of key="..." (or key=token) inside a header line.
QByteArray headerParameter(const QByteArray& header, const QByteArray& key)
{
    const QList<QByteArray> parts = header.split(';');
    for (const QByteArray& raw : parts) {
        const QByteArray part = raw.trimmed();
        const int eq = part.indexOf('=');
        // The key must be passed in lower case, as only the header's side is lowered. Pieces
        // without a name and "=", such as the leading "form-data", are skipped.
        if (eq <= 0 || part.left(eq).trimmed().toLower() != key) continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

bool parsePart(const QByteArray& part, ParsedForm& form)
{
    const int split = part.indexOf("\r\n\r\n");
    if (split < 0) return false;
    const QList<QByteArray> lines = part.left(split).split('\n');
    // The content is taken byte for byte after the first blank line, so binary uploads stay
    // intact.
    const QByteArray data = part.mid(split + 4);
    QByteArray disposition, type;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (name == "content-disposition") disposition = line.mid(colon + 1).trimmed();
        if (name == "content-type") type = line.mid(colon + 1).trimmed();
    }
    if (!disposition.toLower().startsWith("form-data")) return false;
    const QString name = QString::fromUtf8(headerParameter(disposition, "name"));
    if (name.isEmpty()) return false;
    // The mere presence of filename= makes it a file, even if the name is empty.
    const bool isFile = disposition.contains("filename=");
    if (isFile)
        form.files.append({name, QString::fromUtf8(headerParameter(disposition, "filename")), type, data});
    else
        form.fields.append({name, QString::fromUtf8(data)});
    return true;
}

}  // namespace

ParsedForm parseUrlEncoded(const QByteArray& body)
{
    ParsedForm form;
    // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value. "a=1&&b"
    // gives a with "1" and b with an empty value; repeated names are all kept.
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty()) continue;
        const int eq = pair.indexOf('=');
        if (eq < 0)
            form.fields.append({decodeComponent(pair), QString()});
        else
            form.fields.append({decodeComponent(pair.left(eq)), decodeComponent(pair.mid(eq + 1))});
    }
    return form;
}

QByteArray boundaryOf(const QByteArray& contentType) { return headerParameter(contentType, "boundary"); }

std::optional<ParsedForm> parseMultipart(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty() || boundary.size() > 200) return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    ParsedForm form;
    // Anything ahead of the first delimiter is skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0) return std::nullopt;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--") return form;  // closing delimiter
        if (body.mid(pos, 2) != "\r\n") return std::nullopt;
        pos += 2;
        // The line break before a delimiter belongs to the delimiter, not to the content.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0) return std::nullopt;
        if (!parsePart(body.mid(pos, next - pos), form)) return std::nullopt;
        // Steps over that line break, so pos is again at the dashes, as the top of the loop
        // expects.
        pos = next + 2;
    }
}

std::optional<ParsedForm> parse(const QByteArray& body, const QByteArray& contentType)
{
    // The lowered copy serves only this test; the boundary is case-sensitive and is read from the
    // original. Multipart is tested first, so an empty multipart body gives nullopt.
    const QByteArray type = contentType.toLower();
    if (type.startsWith("multipart/form-data")) return parseMultipart(body, contentType);
    if (body.isEmpty()) return ParsedForm{};
    return parseUrlEncoded(body);
}

}  // namespace house::FormParser
