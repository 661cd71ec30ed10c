/*
 * Talks to a realtime server in the same process, over TCP and WebSocket, and checks its replies
 * and when it ends a session. The fixture starts the server, adds one user and connects a client,
 * but leaves handshake and log-in to the test, so the steps before them can be tested too. Tests
 * read the reply fields, the frame header bits and the socket state. Waiting also runs the event
 * loop.
 */
#include "HouseFixture.h"
#include "RawClient.h"

#include "house/realtime/KeyRegistry.h"
#include "house/realtime/RealtimeSession.h"

#include <QJsonArray>
#include <QWebSocket>

using namespace housetest;
using rummy::sfs2x::SfsMessage;
using rummy::sfs2x::SfsObject;
namespace Action = rummy::sfs2x::Action;

namespace {

bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    // The condition is asked once more after the loop, so the result shows the state at the end
    // and not just that time ran out.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class RealtimeEndpoint : public HouseFixture {
protected:
    void SetUp() override
    {
        // Comes first: makeUser writes to the store that it opens, and the port is known only once
        // the server listens.
        startHouse();
        alice = makeUser(QStringLiteral("alice"), 5000);
        ASSERT_TRUE(client.connectTo(server->tcpPort()));
    }

    void loggedIn()
    {
        ASSERT_EQ(client.handshake().size(), 32);
        auto reply = client.login(alice.token, QStringLiteral("482913"));
        ASSERT_TRUE(reply);
        ASSERT_FALSE(reply->params.contains("ec"));
    }

    bool closedByServer()
    {
        // The test never accepts a message, so this only pumps until the socket closes or two
        // seconds pass. Messages already in the inbox stay there.
        client.waitFor([](const SfsMessage&) { return false; }, 2000);
        return client.socket.state() == QAbstractSocket::UnconnectedState;
    }

    TestUser alice;
    RawClient client;
};

TEST_F(RealtimeEndpoint, HandshakeGivesTokenThresholdAndLimit)
{
    SfsObject p;
    p.putUtfString("api", QStringLiteral("1.8.6"));
    client.send(SfsMessage::system(Action::Handshake, p));
    auto reply = client.system(Action::Handshake);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->params.getText("tk").size(), 32);
    // The threshold is the compressionThreshold set in HouseFixture, and the client has to use the
    // same value.
    EXPECT_EQ(reply->params.getInt("ct"), 1024);
    // Frames above 16384 bytes are refused; the oversize tests below build on this limit.
    EXPECT_EQ(reply->params.getInt("ms"), 16384);
    EXPECT_TRUE(server->keys().isOpen(reply->params.getText("tk")));
}

TEST_F(RealtimeEndpoint, LoginReplyCarriesRoomListAndUserRecordPacket)
{
    client.handshake();
    auto reply = client.login(alice.token, QStringLiteral("482913"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->params.getText("zn"), "GameZone");
    // The reply names the user by the token used to log in. The readable name is found inside the
    // packet.
    EXPECT_EQ(reply->params.getText("un"), alice.token);
    ASSERT_NE(reply->params.getArray("rl"), nullptr);
    const SfsObject* data = reply->params.getObject("p");
    ASSERT_NE(data, nullptr);
    const QJsonObject packet = QJsonDocument::fromJson(data->getText("packet").toUtf8()).object();
    EXPECT_EQ(packet["status"].toString(), "valid");
    EXPECT_EQ(packet["data"]["unique_name"].toString(), "alice");
    EXPECT_EQ(packet["data"]["auth_token"].toString(), alice.token);
    // The same 5000 chips that SetUp gave the user, so the packet is built from the stored wallet.
    EXPECT_EQ(packet["data"]["wallet"]["chips"].toInt(), 5000);
}

TEST_F(RealtimeEndpoint, LoginRefusals)
{
    // An empty user stands for alice's valid token, so each case has just one thing wrong and its
    // code points to that alone.
    struct Case {
        const char* what;
        QString zone, user, password;
        int code;
    } cases[] = {
        {"wrong password", QStringLiteral("GameZone"), QString(), QStringLiteral("111111"), 3},
        {"unknown zone", QStringLiteral("OtherZone"), QString(), QStringLiteral("482913"), 1},
        {"unknown token", QStringLiteral("GameZone"), QStringLiteral("feedface"), QStringLiteral("482913"), 28},
        {"case of the zone", QStringLiteral("gamezone"), QString(), QStringLiteral("482913"), 1},
    };
    for (const Case& c : cases) {
        // A new connection for each case keeps one refusal from affecting the next.
        RawClient fresh;
        ASSERT_TRUE(fresh.connectTo(server->tcpPort()));
        fresh.handshake();
        auto reply = fresh.login(c.user.isEmpty() ? alice.token : c.user, c.password, c.zone);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->params.getInt("ec"), c.code) << c.what;
        EXPECT_FALSE(reply->params.getStringList("ep").isEmpty()) << c.what;
    }
}

TEST_F(RealtimeEndpoint, SecondLoginOnOneSessionIsRefused)
{
    loggedIn();
    auto again = client.login(alice.token, QStringLiteral("482913"));
    // The same details worked a moment ago, so code 6 can only come from the session being logged
    // in already.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->params.getInt("ec"), 6);
}

TEST_F(RealtimeEndpoint, PingIsAnsweredAndLogoutKeepsTheConnectionAndEndsTheSignIn)
{
    loggedIn();
    client.send(SfsMessage::system(Action::PingPong));
    EXPECT_TRUE(client.system(Action::PingPong));
    client.send(SfsMessage::system(Action::Logout));
    auto bye = client.system(Action::Logout);
    ASSERT_TRUE(bye);
    EXPECT_EQ(bye->params.getText("zn"), "GameZone");
    // Logged out: extension requests go unanswered, the socket stays open.
    client.request(QStringLiteral("CONFIG"));
    // Silence can only be shown by waiting, here for half a second. The socket check after it
    // tells an ignored request from a closed connection.
    EXPECT_FALSE(client.extension(QStringLiteral("CONFIG"), 500));
    EXPECT_EQ(client.socket.state(), QAbstractSocket::ConnectedState);
    // Signing out ends the sign-in too: the token opens neither side again.
    EXPECT_FALSE(store->sessions().userForToken(alice.token));
}

TEST_F(RealtimeEndpoint, ExtensionRepliesAreResponseEnvelopes)
{
    loggedIn();
    client.request(QStringLiteral("CONFIG"));
    auto config = client.extension(QStringLiteral("CONFIG"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->packet["status"].toString(), "valid");
    // The data of an envelope may be a plain string, as here, or an array, as for GAMES.
    EXPECT_EQ(config->packet["data"].toString(), "YES");
    client.request(QStringLiteral("GAMES"));
    auto games = client.extension(QStringLiteral("GAMES"));
    ASSERT_TRUE(games);
    // So many games make the JSON larger than 1024 bytes. Bit 0x20 in a frame header marks
    // compression.
    EXPECT_GT(games->packet["data"].toArray().size(), 20);
    // The list is far above the threshold: that reply went out compressed.
    EXPECT_TRUE(std::any_of(client.headers.begin(), client.headers.end(), [](quint8 h) { return h & 0x20; }));
    client.request(QStringLiteral("NO_SUCH_COMMAND"));
    auto unknown = client.extension(QStringLiteral("NO_SUCH_COMMAND"));
    ASSERT_TRUE(unknown);
    // An unknown command gets an envelope with a message rather than silence or a closed session.
    EXPECT_EQ(unknown->packet["status"].toString(), "invalid");
    EXPECT_FALSE(unknown->packet["message"].toString().isEmpty());
}

TEST_F(RealtimeEndpoint, RequestBeforeHandshakeEndsTheSession)
{
    client.request(QStringLiteral("GAMES"));
    EXPECT_TRUE(closedByServer());
}

TEST_F(RealtimeEndpoint, BrokenFramesEndTheSession)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"header without the binary bit", QByteArray::fromHex("0000031200 00")},
        {"length above the limit", QByteArray::fromHex("88") + QByteArray::fromHex("00010000")},
        {"zero length", QByteArray::fromHex("800000")},
        {"body that is no object", QByteArray::fromHex("80000204ff")},
    };
    for (const Case& c : cases) {
        RawClient fresh;
        ASSERT_TRUE(fresh.connectTo(server->tcpPort()));
        // The handshake is done first, so the closing below is due to the bad frame and not to a
        // missing handshake.
        fresh.handshake();
        fresh.socket.write(c.bytes);
        fresh.socket.flush();
        // Pumps until the server closes, at most 1.5 seconds.
        fresh.waitFor([](const SfsMessage&) { return false; }, 1500);
        EXPECT_EQ(fresh.socket.state(), QAbstractSocket::UnconnectedState) << c.what;
    }
}

class RealtimeDeadlines : public RealtimeEndpoint {
protected:
    // startHouse calls this before it builds the server, so the short deadline of 300 ms holds
    // from the first connection.
    void tune(house::RealtimeConfig& config) override { config.partialFrameMs = 300; }
};

TEST_F(RealtimeDeadlines, AFrameStoppedHalfSentEndsTheSessionAndASlowOneIsServed)
{
    loggedIn();
    // The frame is built here because RawClient::send would write it in one go.
    auto payload = SfsMessage::extensionRequest(QStringLiteral("CONFIG"), {}).encode();
    auto frame = rummy::sfs2x::FrameWriter::frame(*payload, {});
    // The length matters for the pauses below: with nine bytes or more, a pause is at most 1000 /
    // 9 = 111 ms, well inside the 300 ms deadline.
    ASSERT_TRUE(frame && frame->size() > 8);
    // Slow but moving: a byte at a time over a second, three times the deadline.
    for (char byte : *frame) {
        client.socket.write(&byte, 1);
        client.socket.flush();
        // Spreads the frame over about a second, with at least 10 ms a byte: 40 bytes get 25 ms
        // each. A deadline counted from the first byte would cut this frame off, one renewed by
        // each byte does not.
        client.waitFor([](const SfsMessage&) { return false; }, std::max(10, 1000 / int(frame->size())));
    }
    // Waiting with a test that accepts nothing left any early reply in the inbox, so it is still
    // found here.
    EXPECT_TRUE(client.extension(QStringLiteral("CONFIG"), 2000));
    // Stopped halfway: closed.
    client.socket.write(frame->left(frame->size() / 2));
    client.socket.flush();
    // The two seconds of waiting leave ample room for the 300 ms deadline to pass.
    EXPECT_TRUE(closedByServer());
}

TEST_F(RealtimeEndpoint, SessionKeyEncryptsBothWays)
{
    const QString tk = client.handshake();
    // The key is taken straight from the server's registry, so this test needs no HTTPS endpoint.
    const QByteArray reply = server->keys().issueBase64(tk);
    ASSERT_FALSE(reply.isEmpty());
    auto cipher = rummy::sfs2x::PacketCipher::fromKeyReply(reply);
    ASSERT_TRUE(cipher);
    // From here on the client encrypts what it sends and decrypts what it receives; the handshake
    // before it was plain.
    client.cipher = *cipher;
    // Without this the first header would be that of the plain handshake reply.
    client.headers.clear();
    auto login = client.login(alice.token, QStringLiteral("482913"));
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->params.contains("ec"));
    ASSERT_FALSE(client.headers.isEmpty());
    EXPECT_TRUE(client.headers.first() & 0x40);
    // Keys are only handed out for live sessions.
    EXPECT_TRUE(server->keys().issueBase64(QStringLiteral("not-a-session")).isEmpty());
}

TEST_F(RealtimeEndpoint, KickSendsModeratorMessageThenReasonThenCloses)
{
    loggedIn();
    // The user is named by token, and the result is the number of sessions kicked, here the one.
    EXPECT_EQ(server->kick(alice.token, QStringLiteral("You have been signed out")), 1);
    auto note = client.system(Action::GenericMessage);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->params.getInteger("t"), 2);
    EXPECT_EQ(note->params.getText("m"), "You have been signed out");
    // The client can still read this when the server has closed already, since waitFor empties the
    // socket before it gives up.
    auto reason = client.system(Action::ClientDisconnection);
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->params.getInteger("dr"), 1);
    EXPECT_TRUE(closedByServer());
}

TEST_F(RealtimeEndpoint, NewerLoginOfTheSameUserReplacesTheOlderSession)
{
    loggedIn();
    RawClient second;
    ASSERT_TRUE(second.connectTo(server->tcpPort()));
    second.handshake();
    // The same token as the first client, which is what makes this log-in a replacement.
    auto reply = second.login(alice.token, QStringLiteral("482913"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->params.contains("ec"));
    // This looks at the first client; the request after it shows that the second one is still
    // served.
    EXPECT_TRUE(closedByServer());
    second.request(QStringLiteral("CONFIG"));
    EXPECT_TRUE(second.extension(QStringLiteral("CONFIG")));

    // Once the first has gone, a third log-in still finds and replaces the second.
    RawClient third;
    ASSERT_TRUE(third.connectTo(server->tcpPort()));
    third.handshake();
    ASSERT_TRUE(third.login(alice.token, QStringLiteral("482913")));
    // If the end of the first session had also removed the user's newer entry, the third log-in
    // would find nothing to replace and this socket would stay open.
    second.waitFor([](const SfsMessage&) { return false; }, 2000);
    EXPECT_EQ(second.socket.state(), QAbstractSocket::UnconnectedState);
    third.request(QStringLiteral("CONFIG"));
    EXPECT_TRUE(third.extension(QStringLiteral("CONFIG")));
}

TEST_F(RealtimeEndpoint, WebSocketCarriesTheSameFrames)
{
    QWebSocket ws;
    QList<QByteArray> messages;
    // Connected before open, so no message can come before the handler is there.
    QObject::connect(&ws, &QWebSocket::binaryMessageReceived, [&](const QByteArray& m) { messages.append(m); });
    ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/BlueBox/websocket").arg(server->wsPort())));
    ASSERT_TRUE(waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState; }));
    SfsObject p;
    p.putUtfString("api", QStringLiteral("1.8.6"));
    auto payload = SfsMessage::system(Action::Handshake, p).encode();
    // The frame has the same form as over TCP, sent whole in one binary message.
    ws.sendBinaryMessage(*rummy::sfs2x::FrameWriter::frame(*payload));
    waitUntil([&] { return !messages.isEmpty(); });
    ASSERT_EQ(messages.size(), 1);
    // A fresh reader without a cipher is enough, since the handshake reply is plain and comes as a
    // single message.
    rummy::sfs2x::FrameReader reader;
    reader.feed(messages.first());
    rummy::sfs2x::Frame frame;
    ASSERT_EQ(reader.next(frame), rummy::sfs2x::FrameReader::Status::Frame);
    auto reply = SfsMessage::decode(frame.payload);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->params.getText("tk").size(), 32);
}

TEST_F(RealtimeEndpoint, WebSocketMessageAboveTheLimitEndsTheSession)
{
    QWebSocket ws;
    bool closed = false;
    QObject::connect(&ws, &QWebSocket::disconnected, [&] { closed = true; });
    ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/BlueBox/websocket").arg(server->wsPort())));
    ASSERT_TRUE(waitUntil([&] { return ws.state() == QAbstractSocket::ConnectedState; }));
    // The body is 0x8000 = 32768 bytes, and the length field says the same, so the frame is well
    // formed but twice the limit of 16384.
    QByteArray big = QByteArray::fromHex("88") + QByteArray::fromHex("00008000") + QByteArray(0x8000, '\0');
    ws.sendBinaryMessage(big);
    EXPECT_TRUE(waitUntil([&] { return closed; }));
}

TEST_F(RealtimeEndpoint, WebSocketOnAnotherPathIsRefused)
{
    QWebSocket ws;
    bool closed = false;
    // Set before open, so that a refusal during the connection attempt is not missed.
    QObject::connect(&ws, &QWebSocket::disconnected, [&] { closed = true; });
    ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/other").arg(server->wsPort())));
    EXPECT_TRUE(waitUntil([&] { return closed; }));
}

}  // namespace

TEST(RealtimePacket, LongRepliesUseTheLongTextType)
{
    EXPECT_EQ(house::packetValue(QByteArray(100, 'x')).type(), rummy::sfs2x::SfsType::UtfString);
    // 32767 is the largest length that a signed 16-bit field can hold, so this is the last size
    // sent as UtfString; one byte more switches to Text.
    EXPECT_EQ(house::packetValue(QByteArray(32767, 'x')).type(), rummy::sfs2x::SfsType::UtfString);
    EXPECT_EQ(house::packetValue(QByteArray(32768, 'x')).type(), rummy::sfs2x::SfsType::Text);
    // The longer type must carry the whole reply, not a part cut at the old limit.
    EXPECT_EQ(house::packetValue(QByteArray(40000, 'x')).utf8().size(), 40000);
}
