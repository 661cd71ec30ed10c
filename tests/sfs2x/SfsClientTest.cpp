// The realtime client against a scripted peer on a loopback port.
#include "KeyEndpoint.h"
#include "ScriptedPeer.h"

#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/SfsClient.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace rummy::sfs2x;
using test::ScriptedPeer;

namespace {

// Fixture with one peer, one client and a log of the events delivered so far. Both ends run in the
// test's thread, so each wait has to pump the event loop for either side to progress.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        client = std::make_unique<SfsClient>();
        // Only the types listed here reach the log. Waiting for another type would run into the
        // timeout even if the client raised it.
        for (auto type : {SfsEventType::Connection, SfsEventType::ConnectionLost, SfsEventType::ConnectionRetry,
                          SfsEventType::ConnectionResume, SfsEventType::Login, SfsEventType::LoginError,
                          SfsEventType::Logout, SfsEventType::ExtensionResponse, SfsEventType::CryptoInit,
                          SfsEventType::PingPong, SfsEventType::ModeratorMessage})
            client->addEventListener(type, [this](const SfsEvent& e) { events.push_back(e); });
    }

    SfsConfig config(quint16 port) const
    {
        SfsConfig c;
        c.host = QStringLiteral("127.0.0.1");
        c.port = port;
        return c;
    }

    // Pumps sockets and delivers queued events until one of `type` arrives.
    const SfsEvent* waitEvent(SfsEventType type, int skip = 0)
    {
        // Scans the whole log on each pass, so events delivered earlier count too: skip 0 is the
        // first of its type since the last clear, skip 1 the second. The result is null on
        // timeout. It points into events, so a later delivery that grows the vector can invalidate
        // it.
        const SfsEvent* found = nullptr;
        ScriptedPeer::waitFor([&] {
            client->processEvents();
            int seen = 0;
            for (const auto& e : events)
                if (e.type == type && seen++ == skip)
                    return (found = &e), true;
            return false;
        });
        return found;
    }

    // Counts delivered events only; those still queued in the client need processEvents() first.
    int count(SfsEventType type) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.type == type; }));
    }

    // Clears the log first, so a test can call this repeatedly and wait for each session's events
    // without a skip. The empty password matches the peer's default zonePassword. A failed ASSERT
    // here leaves this helper only, and the calling test goes on.
    void connectAndLogIn()
    {
        events.clear();
        client->connect(config(peer.port()));
        ASSERT_TRUE(waitEvent(SfsEventType::Connection));
        ASSERT_TRUE(client->login("tok123", ""));
        ASSERT_TRUE(waitEvent(SfsEventType::Login));
    }

    ScriptedPeer peer;
    std::unique_ptr<SfsClient> client;
    std::vector<SfsEvent> events;
};

// Lets the OS pick a free port and gives it back at once, so that a connection attempt there is
// refused.
quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();  // closed again when s goes
}

}  // namespace

TEST_F(ClientTest, HandshakeThenOneConnectionEventDeliveredOnlyByProcessEvents)
{
    client->connect(config(peer.port()));
    // Pumps through the peer's waitFor() and not waitEvent(), because the latter calls
    // processEvents() and would deliver the event whose queueing is being checked.
    ASSERT_TRUE(ScriptedPeer::waitFor([&] { return client->queuedEvents() > 0; }));
    EXPECT_TRUE(events.empty());  // queued, not delivered
    EXPECT_TRUE(client->isConnected());
    client->processEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SfsEventType::Connection);
    EXPECT_TRUE(events[0].params.getBool("success"));

    const auto& hs = peer.received.at(0).message;
    EXPECT_EQ(hs.action, Action::Handshake);
    EXPECT_FALSE(hs.params.getText("api").isEmpty());
    // A first handshake has no session to resume, so it must not carry a token.
    EXPECT_FALSE(hs.params.contains("rt"));
    EXPECT_EQ(client->sessionToken(), peer.token);
    EXPECT_EQ(client->compressionThreshold(), 1024);
    EXPECT_EQ(client->maxMessageSize(), 1 << 20);
}

TEST_F(ClientTest, RefusedPortAndRefusedHandshakeFailTheConnection)
{
    client->connect(config(closedPort()));
    const SfsEvent* e = waitEvent(SfsEventType::Connection);
    ASSERT_TRUE(e);
    // The default of true makes a missing "success" field fail the test instead of passing as a
    // refusal.
    EXPECT_FALSE(e->params.getBool("success", true));
    EXPECT_FALSE(client->isConnected());

    peer.refuseHandshake = true;
    client->connect(config(peer.port()));
    // The log still holds the failure from the closed port, so the refusal is the second
    // Connection event.
    e = waitEvent(SfsEventType::Connection, 1);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->params.getBool("success", true));
    // The peer sends only an error code and its arguments, so the client has to build this wording
    // itself.
    EXPECT_TRUE(e->params.getText("errorMessage").contains("obsolete"));
    EXPECT_EQ(count(SfsEventType::Connection), 2);
    EXPECT_FALSE(client->sendExtensionRequest("GAMES", {}));
}

TEST_F(ClientTest, LogInHashesThePasswordAndCarriesTheCustomData)
{
    peer.zonePassword = QStringLiteral("123456");
    peer.loginData = [](const QString& user) {
        SfsObject data;
        data.putText("packet", QStringLiteral("{\"status\":\"valid\",\"user\":\"%1\"}").arg(user));
        return std::optional<SfsObject>(data);
    };
    client->connect(config(peer.port()));
    ASSERT_TRUE(waitEvent(SfsEventType::Connection));
    // The first attempt uses a wrong password on purpose. The link must survive it, because the
    // second attempt below uses the same connection without a new handshake.
    ASSERT_TRUE(client->login("tok123", "wrong"));
    const SfsEvent* err = waitEvent(SfsEventType::LoginError);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->params.getInt("errorCode"), 3);
    // The text combines error code 3 with the user name that the peer returns in "ep".
    EXPECT_EQ(err->params.getText("errorMessage"), QStringLiteral("Wrong password for user tok123"));

    ASSERT_TRUE(client->login("tok123", "123456"));
    const SfsEvent* ok = waitEvent(SfsEventType::Login);
    ASSERT_TRUE(ok);
    // The log-in is the last message the peer has received at this point. Its "pw" must be the
    // hash made with the session token, not the password itself.
    EXPECT_EQ(peer.received.last().message.params.getText("pw"), securePassword(peer.token, "123456"));
    ASSERT_TRUE(ok->params.getObject("data"));
    EXPECT_EQ(ok->params.getObject("data")->getText("packet"), QStringLiteral("{\"status\":\"valid\",\"user\":\"tok123\"}"));

    ASSERT_TRUE(client->logout());
    EXPECT_TRUE(waitEvent(SfsEventType::Logout));
    EXPECT_TRUE(client->isConnected());  // logout keeps the link
}

TEST_F(ClientTest, ExtensionRoundTripWithLargeCompressedAndSplitReplies)
{
    // Too long for the short string type, so putString() sends it as long text, and well above the
    // peer's 1024-byte compression threshold.
    const QString bigPacket(70000, QChar('p'));
    peer.onExtension = [&](int c, const QString& cmd, const SfsObject& params) {
        SfsObject reply;
        reply.putString("packet", cmd == "BIG" ? bigPacket : params.getText("echo"));
        // Framed by hand with default options, because send() writes whole frames and this case
        // needs to choose where the bytes are cut.
        const QByteArray frame = *FrameWriter::frame(*SfsMessage::extensionResponse(cmd, reply).encode());
        if (cmd == "SPLIT") {  // one frame in pieces, then two frames in one write
            for (int i = 0; i < frame.size(); i += 3) {
                peer.sendRaw(c, frame.mid(i, 3));
                // The predicate never holds, so this pumps the loop for about 2 ms and gives each
                // three-byte piece a chance to arrive alone. The client has to keep partial
                // headers and payloads between reads.
                ScriptedPeer::waitFor([] { return false; }, 2);
            }
            peer.sendRaw(c, frame + frame);
        } else {
            peer.reply(c, cmd, reply);
        }
    };
    connectAndLogIn();
    SfsObject params;
    params.putUtfString("echo", QStringLiteral("héllo ♠"));
    ASSERT_TRUE(client->sendExtensionRequest("ECHO", params));
    ASSERT_TRUE(client->sendExtensionRequest("BIG", {}));
    ASSERT_TRUE(client->sendExtensionRequest("SPLIT", params));
    // Five replies are due: one for ECHO, one for BIG and three for SPLIT, so skip 4 waits for the
    // last of them.
    ASSERT_TRUE(waitEvent(SfsEventType::ExtensionResponse, 4));
    QStringList order;
    for (const auto& e : events)
        if (e.type == SfsEventType::ExtensionResponse)
            order << e.params.getText("cmd");
    // Replies must keep the order of the requests, although they differ greatly in size and in how
    // they were cut.
    EXPECT_EQ(order, (QStringList{"ECHO", "BIG", "SPLIT", "SPLIT", "SPLIT"}));
    const SfsEvent* big = waitEvent(SfsEventType::ExtensionResponse, 1);
    EXPECT_EQ(big->params.getObject("params")->getText("packet"), bigPacket);
    EXPECT_EQ(waitEvent(SfsEventType::ExtensionResponse, 4)->params.getObject("params")->getText("packet"),
              QStringLiteral("héllo ♠"));

    const auto requests = peer.extensionRequests("ECHO");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].message.params.getInt("r"), -1);  // zone level, no room
}

TEST_F(ClientTest, LossReasonsKickUnknownAndManual)
{
    connectAndLogIn();
    // Here the peer announces the reason before closing, and index 1 must come out as "kick".
    peer.kick(peer.latest(), 1);
    const SfsEvent* lost = waitEvent(SfsEventType::ConnectionLost);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->params.getText("reason"), QStringLiteral("kick"));
    EXPECT_FALSE(client->isConnected());

    connectAndLogIn();
    // A close without an announcement gives the client nothing to report but "unknown". With
    // reconnectSeconds at 0 it must report the loss and not retry.
    peer.close(peer.latest());
    lost = waitEvent(SfsEventType::ConnectionLost);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->params.getText("reason"), QStringLiteral("unknown"));

    connectAndLogIn();
    client->disconnect();
    // One call is enough without any waiting, since disconnect() must queue its event before it
    // returns.
    client->processEvents();
    ASSERT_EQ(count(SfsEventType::ConnectionLost), 1);
    EXPECT_EQ(events.back().params.getText("reason"), QStringLiteral("manual"));
    // The peer learns of the closed socket only through the event loop, so its count has to be
    // waited for.
    EXPECT_TRUE(ScriptedPeer::waitFor([&] { return peer.openConnections() == 0; }));
}

TEST_F(ClientTest, BadFrameFromTheServerDropsTheLink)
{
    connectAndLogIn();
    // The length of 3 matches the three bytes that follow, and 120000 is a valid empty object, so
    // only the header byte can be the cause of the drop.
    peer.sendRaw(peer.latest(), QByteArray::fromHex("000003120000"));  // no binary bit
    const SfsEvent* lost = waitEvent(SfsEventType::ConnectionLost);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->params.getText("reason"), QStringLiteral("unknown"));
}

TEST_F(ClientTest, ConnectReplacesTheEarlierConnectionAndItsQueuedEvents)
{
    client->connect(config(peer.port()));
    ASSERT_TRUE(ScriptedPeer::waitFor([&] { return client->queuedEvents() > 0; }));
    client->connect(config(peer.port()));  // the first Connection event is never delivered
    ASSERT_TRUE(waitEvent(SfsEventType::Connection));
    // One more delivery round, so that a leftover event from the first connection would show up in
    // the count.
    client->processEvents();
    EXPECT_EQ(count(SfsEventType::Connection), 1);
    // Both attempts reached the peer, and the replaced link must really be closed, not just
    // forgotten by the client.
    EXPECT_TRUE(ScriptedPeer::waitFor([&] { return peer.connections() == 2 && peer.openConnections() == 1; }));
}

TEST_F(ClientTest, HandlersMayRemoveListenersOrDestroyTheClient)
{
    int later = 0;
    // The fixture's own listener was registered earlier and runs before this one, so the event is
    // still logged and ends the wait below.
    client->addEventListener(SfsEventType::Connection, [&](const SfsEvent&) { client->removeAllListeners(); });
    client->addEventListener(SfsEventType::Connection, [&](const SfsEvent&) { ++later; });
    client->connect(config(peer.port()));
    ASSERT_TRUE(ScriptedPeer::waitFor([&] {
        client->processEvents();
        return !events.empty();
    }));
    EXPECT_EQ(later, 0);  // removed by the handler before it

    auto other = std::make_unique<SfsClient>();
    bool ran = false;
    // Destroys the client while it is delivering an event. Delivery must then stop without
    // touching the client or its remaining listeners.
    other->addEventListener(SfsEventType::Connection, [&](const SfsEvent&) { other.reset(); });
    other->addEventListener(SfsEventType::Connection, [&](const SfsEvent&) { ran = true; });
    other->connect(config(peer.port()));
    ASSERT_TRUE(ScriptedPeer::waitFor([&] {
        // The handler empties this pointer during a pump, so it is tested on each pass before use.
        if (other)
            other->processEvents();
        return !other;
    }));
    EXPECT_FALSE(ran);
}

TEST_F(ClientTest, ReconnectionResumesTheSessionAndHoldsRequests)
{
    // Must be set before the log-in, because the peer announces the period in its log-in reply. A
    // non-zero value makes the client retry after a drop instead of reporting a loss.
    peer.reconnectSeconds = 5;
    connectAndLogIn();
    peer.close(peer.latest());
    ASSERT_TRUE(waitEvent(SfsEventType::ConnectionRetry));
    client->sendExtensionRequest("HELD", {});  // waits for the resume
    ASSERT_TRUE(waitEvent(SfsEventType::ConnectionResume));
    EXPECT_EQ(count(SfsEventType::ConnectionLost), 0);
    // The held request may or may not have reached the peer by now. If it has, the last message is
    // HELD and the handshake is the one before it; otherwise the handshake is last.
    const auto& rehandshake = peer.received[peer.received.size() - 1].message.action == Action::Handshake
        ? peer.received.last()
        : peer.received[peer.received.size() - 2];
    EXPECT_EQ(rehandshake.message.params.getText("rt"), peer.token);
    EXPECT_TRUE(ScriptedPeer::waitFor([&] { return peer.extensionRequests("HELD").size() == 1; }));

    // A voluntary disconnect of a resumable session tells the server first.
    client->disconnect();
    // Only the arrival of the message is checked, anywhere in the record, as its position does not
    // matter.
    EXPECT_TRUE(ScriptedPeer::waitFor([&] {
        return std::any_of(peer.received.begin(), peer.received.end(),
                           [](const auto& r) { return r.message.action == Action::ManualDisconnection; });
    }));
}

// Adds the HTTPS key endpoint to the fixture. The peer looks up ciphers in the same object that
// issues them to the client, so both ends use one key per token.
class EncryptionTest : public ClientTest {
protected:
    test::KeyEndpoint keys;
    void SetUp() override
    {
        ClientTest::SetUp();
        // Stops with the endpoint's own error text if the certificates could not be made, instead
        // of letting a later wait time out without a cause.
        ASSERT_TRUE(keys.ready()) << keys.error().toStdString();
        peer.keys = &keys;
    }
    SfsConfig secure(const QString& caFile)
    {
        SfsConfig c = config(peer.port());
        c.httpsPort = keys.port();
        c.caFile = caFile;
        return c;
    }
};

TEST_F(EncryptionTest, KeyExchangeThenEveryFrameEncryptedBothWays)
{
    // The endpoint answers only for allowed tokens, so this has to come before initCrypto().
    keys.allow(peer.token);
    peer.onExtension = [&](int c, const QString& cmd, const SfsObject&) {
        SfsObject r;
        r.putString("packet", QString(3000, 'z'));  // compressed, then encrypted
        peer.reply(c, cmd, r);
    };
    client->connect(secure(keys.caFile()));
    ASSERT_TRUE(waitEvent(SfsEventType::Connection));
    // Called after the Connection event because the key is requested for the session token, which
    // arrives with the handshake reply.
    client->initCrypto();
    const SfsEvent* crypto = waitEvent(SfsEventType::CryptoInit);
    ASSERT_TRUE(crypto);
    ASSERT_TRUE(crypto->params.getBool("success")) << crypto->params.getText("errorMessage").toStdString();
    EXPECT_TRUE(client->isEncrypted());
    ASSERT_TRUE(client->login("tok123", ""));
    ASSERT_TRUE(waitEvent(SfsEventType::Login));
    ASSERT_TRUE(client->sendExtensionRequest("GAMES", {}));
    const SfsEvent* reply = waitEvent(SfsEventType::ExtensionResponse);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->params.getObject("params")->getText("packet").size(), 3000);
    // The handshake happens before there is a key and must be plain; each later message must have
    // the encrypted bit set.
    for (const auto& r : peer.received)
        EXPECT_EQ(r.encrypted, r.message.action != Action::Handshake) << r.message.action;
}

TEST_F(EncryptionTest, UntrustedCertificateUnknownTokenAndBadReplyFail)
{
    client->connect(secure(keys.caFile()));
    ASSERT_TRUE(waitEvent(SfsEventType::Connection));
    client->initCrypto();  // the token was never allowed: HTTP 403
    const SfsEvent* e = waitEvent(SfsEventType::CryptoInit);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->params.getBool("success", true));

    keys.allow(peer.token);
    keys.malformedReply = true;
    // Repeated on the same connection: a failed key exchange must leave the link usable for
    // another try. The skips 0, 1 and 2 select the three attempts in the shared log.
    client->initCrypto();
    e = waitEvent(SfsEventType::CryptoInit, 1);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->params.getBool("success", true));

    keys.malformedReply = false;
    // The token is allowed and the reply is well formed by now, so the wrong CA is the only
    // remaining reason to fail.
    client->connect(secure(keys.otherCaFile()));  // verification stays on: refused
    ASSERT_TRUE(waitEvent(SfsEventType::Connection, 1));
    client->initCrypto();
    e = waitEvent(SfsEventType::CryptoInit, 2);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->params.getBool("success", true));
    EXPECT_FALSE(client->isEncrypted());
}

TEST_F(ClientTest, UnknownMessagesAreIgnoredAndLaterFramesStillHandled)
{
    connectAndLogIn();
    SfsObject text;
    text.putByte("t", 2);
    text.putUtfString("m", QStringLiteral("You are being kicked"));
    peer.send(peer.latest(), SfsMessage::system(999));
    peer.send(peer.latest(), SfsMessage{5, 13, {}});
    peer.send(peer.latest(), SfsMessage::system(Action::GenericMessage, text));
    // Sent after the odd frames, so its answer comes back behind them. Receiving it shows that the
    // client skipped them without losing its place in the stream.
    ASSERT_TRUE(client->sendPing());
    const SfsEvent* note = waitEvent(SfsEventType::ModeratorMessage);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->params.getText("message"), QStringLiteral("You are being kicked"));
    ASSERT_TRUE(waitEvent(SfsEventType::PingPong));
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(count(SfsEventType::ConnectionLost), 0);
}
