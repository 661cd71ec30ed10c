// The request reader: framing, caps judged before buffering, and the refusals.
#include "house/web/HttpParser.h"

#include <gtest/gtest.h>

using house::HttpParser;

namespace {

// Drives the request parser with raw bytes and reads back its error status, its finished requests
// and its position within a request. Each parser gets these small caps, 256 bytes of head and 1000
// of body, so that short inputs can reach the limits. Bytes go in through feed in pieces of any
// size, and complete requests come out through take in the order they arrived.
HttpParser::Caps smallCaps() { return {.maxHead = 256, .maxBody = 1000}; }

}  // namespace

TEST(HttpParserTest, RefusesMalformedAndOversizedRequestsWithTheRightStatus)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;  // 0: accepted
    };
    // Chunk sizes are hexadecimal, so 3e8 is 1000, exactly the body cap, and passes, while 3e9 is
    // 1001 and is refused from its size line alone. The length cases work likewise: 413 is due
    // although no body byte has been sent.
    const Case cases[] = {
        {"plain GET", "GET /a HTTP/1.1\r\nHost: x\r\n\r\n", 0},
        {"body by length", "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 0},
        {"chunked body", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 0},
        {"length over the cap", "POST /a HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", 413},
        {"huge length", "POST /a HTTP/1.1\r\nContent-Length: 314572800\r\n\r\n", 413},
        {"chunks passing the cap", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n", 0},
        {"one chunk over the cap", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3e9\r\n", 413},
        {"both framings", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"unknown encoding", "POST /a HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
        {"two different lengths", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", 400},
        {"signed length", "POST /a HTTP/1.1\r\nContent-Length: -3\r\n\r\n", 400},
        {"bad chunk size", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"unknown version", "GET /a HTTP/2.0\r\n\r\n", 505},
        {"not HTTP", "GET /a FTP\r\n\r\n", 400},
        {"header without colon", "GET /a HTTP/1.1\r\nbroken\r\n\r\n", 400},
        {"head over the cap", "GET /a HTTP/1.1\r\nX: " + QByteArray(300, 'a') + "\r\n\r\n", 431},
        {"endless head", "GET /a HTTP/1.1\r\nX: " + QByteArray(300, 'a'), 431},
    };
    for (const Case& c : cases) {
        HttpParser parser(smallCaps());
        parser.feed(c.bytes);
        EXPECT_EQ(parser.errorStatus(), c.status) << c.name;
        // Checked for refusals only, because an accepted input may still be incomplete: the 3e8
        // case stops before its chunk data.
        if (c.status != 0) EXPECT_FALSE(parser.hasReady()) << c.name;
    }
}

TEST(HttpParserTest, ReadsRequestsSplitAnywhereAndPipelinedInOrder)
{
    // The second request's body arrives as chunks of 2 and 1 bytes, "ab" and "c". The extension
    // x=y and the trailer T: 1 must not end up in it.
    const QByteArray two = "POST /one HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello"
                           "POST /two HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1;x=y\r\nc\r\n0\r\nT: 1\r\n\r\n";
    // Step 1 splits every line ending between two calls, while the last step hands over both
    // requests at once. Each must give the same result.
    for (int step : {1, 3, 7, int(two.size())}) {
        HttpParser parser(smallCaps());
        for (int i = 0; i < two.size(); i += step) parser.feed(two.mid(i, step));
        auto first = parser.take();
        auto second = parser.take();
        ASSERT_TRUE(first && second) << "step " << step;
        EXPECT_EQ(first->target, "/one");
        EXPECT_EQ(first->body, "hello");
        EXPECT_FALSE(first->keepAlive);
        EXPECT_EQ(second->target, "/two");
        EXPECT_EQ(second->body, "abc");
        // Nothing in the second request asks to close, and HTTP/1.1 keeps a connection open by
        // default; the first request's close must not carry over.
        EXPECT_TRUE(second->keepAlive);
        EXPECT_FALSE(parser.midRequest());
    }
}

TEST(HttpParserTest, ReportsWhereARequestStands)
{
    HttpParser parser(smallCaps());
    EXPECT_FALSE(parser.midRequest());
    // The blank line that ends the head is held back, so the parser is inside a request but not
    // yet in its body.
    parser.feed("POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n");
    EXPECT_TRUE(parser.midRequest());
    EXPECT_FALSE(parser.inBody());
    // Ends the head and delivers 2 of the 4 promised body bytes.
    parser.feed("\r\nab");
    EXPECT_TRUE(parser.inBody());
    EXPECT_TRUE(parser.expectsContinue());
    parser.feed("cd");
    // A request that is complete but not yet taken no longer counts as being in progress.
    EXPECT_FALSE(parser.midRequest());
    ASSERT_TRUE(parser.hasReady());
    EXPECT_EQ(parser.take()->body, "abcd");
}
