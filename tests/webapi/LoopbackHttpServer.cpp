/*
 * Plays the web service for the tests: it listens on a free loopback port, plain or TLS, records
 * each complete request and answers with a canned reply. Incoming bytes are gathered per socket
 * until the head and the announced body are there; then the request is stored, the reply looked up
 * by path and the connection closed. The recorded request can afterwards be read as form fields or
 * multipart parts. Routes should be set before the request arrives, since the reply is chosen at
 * that moment. Everything runs on signals, so an event loop must be running.
 */
#include "LoopbackHttpServer.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

namespace rummy::test {

namespace {

QString decodeFormPart(const QByteArray& part)
{
    // Plus signs are turned into blanks before percent decoding. "1%2B1" thus gives "1+1"; in the
    // reverse order the decoded plus would become a blank too.
    QByteArray p = part;
    p.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(p));
}

QByteArray headerParam(const QByteArray& header, const QByteArray& key)
{
    // The first match counts. Since filename=" itself contains name=", looking up "name" relies on
    // the name parameter standing before the file name in the header.
    const QByteArray marker = key + "=\"";
    const qsizetype at = header.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    const qsizetype end = header.indexOf('"', start);
    return header.mid(start, end - start);
}

} // namespace

QList<std::pair<QString, QString>> RecordedRequest::formFields() const
{
    QList<std::pair<QString, QString>> fields;
    // Splitting an empty body would yield one empty piece and so a field without a name.
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        fields.append({decodeFormPart(pair.left(eq)), eq < 0 ? QString() : decodeFormPart(pair.mid(eq + 1))});
    }
    return fields;
}

QStringList RecordedRequest::formNames() const
{
    QStringList names;
    if (isMultipart()) {
        for (const auto& p : parts())
            names << QString::fromUtf8(p.name);
    } else {
        for (const auto& [name, value] : formFields())
            names << name;
    }
    return names;
}

// Returns the first match. An unknown name gives a null string, which compares equal to an empty
// value, so use formNames to tell the two apart.
QString RecordedRequest::formValue(const QString& name) const
{
    if (isMultipart()) {
        for (const auto& p : parts()) {
            if (p.name == name.toUtf8())
                return QString::fromUtf8(p.body);
        }
        return {};
    }
    for (const auto& [n, value] : formFields()) {
        if (n == name)
            return value;
    }
    return {};
}

bool RecordedRequest::isMultipart() const
{
    return header("content-type").startsWith("multipart/form-data");
}

QList<RecordedPart> RecordedRequest::parts() const
{
    QList<RecordedPart> parts;
    const QByteArray type = header("content-type");
    const qsizetype b = type.indexOf("boundary=");
    if (b < 0)
        return parts;
    QByteArray boundary = type.mid(b + 9);
    // The boundary may be quoted in the header, but the delimiters in the body never contain the
    // quotes.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype start = pos + delimiter.size();
        // Two dashes right after a delimiter mark the end of the whole body.
        if (body.mid(start, 2) == "--")
            break;
        start += 2; // CRLF
        // The CRLF before a delimiter belongs to the delimiter, not to the content. Searching for
        // both together keeps it out of the part, so binary bodies compare byte for byte.
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(start, next - start);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        RecordedPart part;
        for (const QByteArray& line : chunk.left(split).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                part.name = headerParam(l, "name");
                part.fileName = headerParam(l, "filename");
            } else if (l.toLower().startsWith("content-type:")) {
                part.contentType = l.mid(13).trimmed();
            }
        }
        part.body = chunk.mid(split + 4);
        parts.append(part);
        // Skips the CRLF so that pos is again at the dashes: if next is 100, the following
        // delimiter starts at 102.
        pos = next + 2;
    }
    return parts;
}

LoopbackHttpServer::LoopbackHttpServer()
    : m_server(std::make_unique<QTcpServer>())
{
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::onConnection);
    m_server->listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::LoopbackHttpServer(const QSslCertificate& certificate, const QSslKey& key)
    : m_tls(true)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    // These signals exist only on QSslServer, so they are connected before the pointer is moved
    // into the QTcpServer member.
    connect(server.get(), &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError) { ++m_tlsErrors; });
    connect(server.get(), &QSslServer::handshakeInterruptedOnError, this, [this](QSslSocket*, const QSslError&) { ++m_tlsErrors; });
    m_server = std::move(server);
    // QSslServer offers a connection only once its handshake is complete. Failed handshakes never
    // get to onConnection, and the data read there is already decrypted.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::onConnection);
    m_server->listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

quint16 LoopbackHttpServer::port() const
{
    return m_server->serverPort();
}

QString LoopbackHttpServer::origin() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

// The key is the path without its leading slash and still percent-encoded, as in
// "api/report_a_problem%20". Routing a path again replaces its reply.
void LoopbackHttpServer::route(const QByteArray& target, CannedReply reply)
{
    m_routes.insert(target, std::move(reply));
}

// Compares with the recorded target, which keeps its leading slash, unlike the keys given to
// route.
QList<RecordedRequest> LoopbackHttpServer::requestsTo(const QByteArray& target) const
{
    QList<RecordedRequest> found;
    for (const auto& r : m_requests) {
        if (r.target == target)
            found << r;
    }
    return found;
}

void LoopbackHttpServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes before the socket does. A later socket could be allocated at the
            // same address and would otherwise inherit old bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onData(QTcpSocket* socket)
{
    const QByteArray chunk = socket->readAll();
    // Recorded before any check, so that bytes which never form a request can still be searched by
    // the tests.
    m_raw += chunk;
    QByteArray& buffer = m_buffers[socket];
    buffer += chunk;
    // HTTP methods start with a capital letter, whereas a TLS handshake record starts with byte
    // 22. After abort the disconnect handler has removed this buffer, so the reference must not be
    // used again.
    if (!buffer.isEmpty() && (buffer.at(0) < 'A' || buffer.at(0) > 'Z')) {
        socket->abort(); // not HTTP (a TLS greeting on a plain port): hang up
        return;
    }
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing Content-Length converts to 0, so a GET is complete as soon as its head is.
    const qsizetype length = request.header("content-length").toLongLong();
    // Waits for more data while the body is incomplete. With the head ending at 100 and a length
    // of 20, 124 bytes are needed, 4 of them for the blank line.
    if (buffer.size() < headEnd + 4 + length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    buffer.clear();
    m_requests.append(request);

    QByteArray path = request.target;
    if (path.startsWith('/'))
        path = path.mid(1);
    // Paths without a route get the fallback reply.
    const CannedReply reply = m_routes.value(path, m_fallback);
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: " + reply.contentType +
                          "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                          "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" + reply.body;
    socket->write(response);
    // Closes only after the pending response has been written, so each connection serves one
    // request.
    socket->disconnectFromHost();
}

} // namespace rummy::test
