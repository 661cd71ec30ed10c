/*
 * Turns a byte stream into HTTP requests with a state machine that can stop at any byte and resume
 * on the next feed. feed appends to buffer_ and runs parse, which steps from the head to a counted
 * body or through the chunk states; finish queues the result for take. A step that lacks bytes
 * keeps its state and waits. Bytes past one request's end stay in buffer_ and start the next, so
 * one feed can complete several. The first failure is final.
 */
#include "house/web/HttpParser.h"

namespace house {

namespace {

constexpr qint64 kMaxChunkLine = 1024;

// Eighteen digits at most, so the later toLongLong cannot overflow a qint64; signs and spaces are
// refused.
bool isDigits(const QByteArray& s)
{
    if (s.isEmpty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Bytes of 128 and up fail whether char is signed (they are negative, so below the space) or not.
// Refusing the space also rejects folded header lines and a space before the colon.
bool validToken(const QByteArray& s)
{
    if (s.isEmpty()) return false;
    for (char c : s)
        if (c <= ' ' || c >= 127 || c == ':') return false;
    return true;
}

}  // namespace

QByteArray HttpMessage::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

void HttpParser::feed(const QByteArray& bytes)
{
    if (failed()) return;  // the connection is ending: keep nothing more
    buffer_.append(bytes);
    parse();
}

std::optional<HttpMessage> HttpParser::take()
{
    if (ready_.isEmpty()) return std::nullopt;
    return ready_.takeFirst();
}

// Requests already in ready_ survive, so those completed before the bad one can still be taken.
void HttpParser::fail(int status)
{
    errorStatus_ = status;
    buffer_.clear();
    current_ = {};
}

void HttpParser::finish()
{
    ready_.append(std::move(current_));
    current_ = {};
    continueAsked_ = false;
    state_ = State::Head;
}

void HttpParser::parse()
{
    while (!failed()) {
        if (state_ == State::Head) {
            if (!parseHead()) return;
        } else if (state_ == State::Body) {
            // With 10 bytes due and 14 buffered, 10 go to the body and 4 stay for the next
            // request; with 4 buffered, 6 remain due. A Content-Length of 0 finishes here at once.
            const qint64 n = qMin<qint64>(bodyLeft_, buffer_.size());
            current_.body.append(buffer_.constData(), n);
            buffer_.remove(0, n);
            bodyLeft_ -= n;
            if (bodyLeft_ > 0) return;
            finish();
        } else if (!parseChunks()) {
            return;
        }
    }
}

bool HttpParser::parseHead()
{
    // Blank lines before a request are allowed (RFC 9112 2.2).
    while (buffer_.startsWith("\r\n")) buffer_.remove(0, 2);
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer_.size() > caps_.maxHead) fail(431);
        return false;
    }
    // An oversized head may arrive together with its terminator, which the check above does not
    // see.
    if (end > caps_.maxHead) {
        fail(431);
        return false;
    }
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    buffer_.remove(0, end + 4);

    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !validToken(start[0]) || start[1].isEmpty()) return fail(400), false;
    if (start[2] == "HTTP/1.1") {
        current_.keepAlive = true;
    } else if (start[2] == "HTTP/1.0") {
        current_.keepAlive = false;
    } else {
        return fail(start[2].startsWith("HTTP/") ? 505 : 400), false;
    }
    current_.method = start[0];
    current_.target = start[1];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !validToken(line.left(colon))) return fail(400), false;
        current_.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }

    const QByteArray connection = current_.header("Connection").toLower();
    // close wins when both words are present; with neither, the version's default stands.
    if (connection.contains("close")) current_.keepAlive = false;
    else if (connection.contains("keep-alive")) current_.keepAlive = true;
    continueAsked_ = current_.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0;

    const QByteArray encoding = current_.header("Transfer-Encoding").toLower();
    QByteArray length;
    int lengths = 0;
    for (const auto& [key, value] : current_.headers) {
        if (key.compare("Content-Length", Qt::CaseInsensitive) != 0) continue;
        // Repeated lengths pass only when their text is identical: 5 and 5 is accepted, 5 and 05
        // is not.
        if (lengths++ > 0 && value != length) return fail(400), false;
        length = value;
    }
    if (!encoding.isEmpty()) {
        // Both framings at once is how requests get smuggled: refuse it.
        if (lengths > 0) return fail(400), false;
        if (encoding != "chunked") return fail(501), false;
        state_ = State::ChunkSize;
        return true;
    }
    if (lengths == 0) {
        finish();
        return true;
    }
    if (!isDigits(length)) return fail(400), false;
    bodyLeft_ = length.toLongLong();
    // Must come before reserve, or the declared number alone would decide the allocation.
    if (bodyLeft_ > caps_.maxBody) return fail(413), false;
    current_.body.reserve(bodyLeft_);
    state_ = State::Body;
    return true;
}

// Does one step per call: true asks parse to go on, false means more bytes are needed or the
// request failed.
bool HttpParser::parseChunks()
{
    switch (state_) {
    case State::ChunkSize: {
        const qsizetype eol = buffer_.indexOf("\r\n");
        if (eol < 0) {
            if (buffer_.size() > kMaxChunkLine) fail(400);
            return false;
        }
        QByteArray sizeText = buffer_.left(eol);
        buffer_.remove(0, eol + 2);
        if (const qsizetype semi = sizeText.indexOf(';'); semi >= 0) sizeText.truncate(semi);
        sizeText = sizeText.trimmed();
        bool ok = false;
        // Fifteen hex digits stay below 2^60, so adding the body size in the cap check cannot
        // overflow.
        const qint64 size = sizeText.size() <= 15 ? sizeText.toLongLong(&ok, 16) : 0;
        if (!ok || size < 0) return fail(400), false;
        // Counts the whole body so far: under a cap of 100, a chunk of 30 after 80 bytes is
        // refused before its data is kept.
        if (current_.body.size() + size > caps_.maxBody) return fail(413), false;
        bodyLeft_ = size;
        state_ = size == 0 ? State::Trailer : State::ChunkData;
        return true;
    }
    case State::ChunkData: {
        const qint64 n = qMin<qint64>(bodyLeft_, buffer_.size());
        current_.body.append(buffer_.constData(), n);
        buffer_.remove(0, n);
        bodyLeft_ -= n;
        if (bodyLeft_ > 0) return false;
        state_ = State::ChunkEnd;
        return true;
    }
    case State::ChunkEnd:
        if (buffer_.size() < 2) return false;
        if (!buffer_.startsWith("\r\n")) return fail(400), false;
        buffer_.remove(0, 2);
        state_ = State::ChunkSize;
        return true;
    case State::Trailer: {
        // Trailers are read and dropped; an empty line ends the request.
        const qsizetype eol = buffer_.indexOf("\r\n");
        if (eol < 0) {
            if (buffer_.size() > caps_.maxHead) fail(431);
            return false;
        }
        buffer_.remove(0, eol + 2);
        if (eol == 0) finish();
        return true;
    }
    default: return false;
    }
}

}  // namespace house
