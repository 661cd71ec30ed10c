#pragma once
// An incremental HTTP/1.1 request reader. Bytes go in as they arrive; a request comes out
// when its head and body are complete. Sizes are judged before anything is kept: a head
// over the head cap, a Content-Length over the body cap or a chunked body that passes it
// fails at once, so no more than the caps is ever buffered.
//
//   HttpParser parser({.maxBody = 12 << 20});
//   parser.feed(socket->readAll());
//   while (auto request = parser.take()) handle(*request);
//   if (parser.failed()) answer(parser.errorStatus());
#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>

namespace house {

struct HttpMessage {
    QByteArray method;
    QByteArray target;  // "/api/login?x=1" as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool keepAlive = true;

    QByteArray header(const QByteArray& name) const;  // the first of that name, case-blind
};

class HttpParser {
public:
    struct Caps {
        qint64 maxHead = 16 * 1024;
        qint64 maxBody = 12 * 1024 * 1024;
    };

    explicit HttpParser(Caps caps) : caps_(caps) {}

    void feed(const QByteArray& bytes);
    // The next complete request, in order.
    std::optional<HttpMessage> take();
    bool hasReady() const { return !ready_.isEmpty(); }

    bool failed() const { return errorStatus_ != 0; }
    int errorStatus() const { return errorStatus_; }  // 400, 413, 431, 501, 505
    // A head is complete and its body is still to come; the caller may answer 100 Continue.
    bool expectsContinue() const { return state_ == State::Body && continueAsked_; }
    // Part of a request has arrived (a head or body is under way).
    bool midRequest() const { return state_ != State::Head || !buffer_.isEmpty(); }
    // The head is complete and the body is still arriving.
    bool inBody() const { return state_ != State::Head; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    void parse();
    bool parseHead();
    bool parseChunks();
    void finish();
    void fail(int status);

    Caps caps_;
    State state_ = State::Head;
    QByteArray buffer_;
    HttpMessage current_;
    qint64 bodyLeft_ = 0;
    bool continueAsked_ = false;
    int errorStatus_ = 0;
    QList<HttpMessage> ready_;
};

}  // namespace house
