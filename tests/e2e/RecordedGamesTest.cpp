// Whole games recorded as the player's client received them over a plain relay,
// then played back in the client's own room: the file holds no other player's
// cards before that player lays them open at a show or a result (checked against
// the house's record of their hands),
// and the replay walks the whole game forward and back to the same rooms.
#include "foundation/StoredSettingsManager.h"
#include "table/GameRecording.h"
#include "table/GameReplay.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/TcpRelay.h"

#include <QTemporaryDir>

using namespace rummy;
using rummy::test::GameCase;

namespace {

class RecordedGame : public test::GamePlayer<test::ClientRun>, public ::testing::WithParamInterface<GameCase>
{
protected:
    std::unique_ptr<test::TcpRelay> relay;
    QTemporaryDir folder;
    // Card ids the house held for each other player, asked at every own turn.
    QHash<QString, QSet<int>> othersHeld;

    void SetUp() override
    {
        adjustSettings = [this](DeploymentSettings& s) {
            relay = std::make_unique<test::TcpRelay>(quint16(s.port));
            s.port = relay->port();
        };
        GamePlayer::SetUp();
        client().recorder().setFolder(folder.path());
    }
    void TearDown() override
    {
        GamePlayer::TearDown();
        relay.reset();
    }

    QList<int> houseHandOf(const QString& name)
    {
        const QJsonObject reply = QJsonDocument::fromJson(
                                      control(QStringLiteral("hand"), {QStringLiteral("unique_name=") + name}).toUtf8())
                                      .object();
        QList<int> ids;
        if (reply.value(QStringLiteral("status")).toString() == QLatin1String("valid"))
            for (const QString& id :
                 reply.value(QStringLiteral("message")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                ids << id.toInt();
        return ids;
    }

    void noteOthersHands()
    {
        const GameTableResponse* t = client().table().snapshot();
        if (!t || !t->liveGameModel)
            return;
        for (const PlayerModel& p : t->liveGameModel->playerModels)
            if (p.userModel && p.userModel->unique_name != m_name)
                for (int id : houseHandOf(p.userModel->unique_name))
                    othersHeld[p.userModel->unique_name].insert(id);
    }
};

TEST_P(RecordedGame, HoldsNoOtherHandAndPlaysBackForwardAndBack)
{
    const GameCase game = GetParam();
    signInAndSit(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    noteOthersHands();
    playGame(game, [this](int) { noteOthersHands(); });
    ASSERT_TRUE(backInLobby()) << why();
    ASSERT_EQ(othersHeld.size(), game.seats - 1) << "the house's hands of the others";

    const QStringList stored = client().recorder().storedGames();
    ASSERT_FALSE(stored.isEmpty()) << "no game stored in " << folder.path().toStdString();
    QString why;
    const auto recording = GameRecording::load(stored.last(), &why); // the first game of the run
    ASSERT_TRUE(recording) << why.toStdString();
    const QByteArray ownToken = StoredSettingsManager::GetAuthToken().value_or(QString()).toUtf8();
    ASSERT_FALSE(ownToken.isEmpty());

    int events = 0, results = 0;
    bool inResult = false;
    for (const GameRecording::Entry& e : recording->entries) {
        EXPECT_FALSE(e.payload.contains(ownToken)) << "the sign-in token is in the file";
        if (e.kind == GameRecording::Kind::Request) {
            EXPECT_FALSE(e.payload.contains('{')) << "a request keeps its name only";
            continue;
        }
        if (e.kind != GameRecording::Kind::TableEvent)
            continue;
        QByteArray packet = e.payload;
        const auto reply = json::parse<GameTableReply>(packet.replace(GameRecording::ownTokenMark, ownToken));
        ASSERT_TRUE(reply && reply->data) << "event " << events;
        ++events;
        const QString type = reply->eventType;
        if (type == QLatin1String("GAME_PLAY_RESULT")) {
            inResult = true;
            ++results;
        } else if (type == QLatin1String("CARD_DEALING")) {
            inResult = false;
        }
        if (inResult || !reply->data->liveGameModel)
            continue; // the result shows every hand, as the table does; before a game there are none
        for (const PlayerModel& p : reply->data->liveGameModel->playerModels) {
            // A player who showed or has melded lays the hand open at the table.
            if (!p.userModel || p.userModel->unique_name == m_name || p.meldCardReceived || p.gameFinish)
                continue;
            EXPECT_TRUE(p.inHandCardList.isEmpty())
                << type.toStdString() << " at event " << events << " shows the hand of "
                << p.userModel->unique_name.toStdString() << " (" << p.playerEnum.toStdString() << ")";
            for (const CardModel& c : p.inHandCardList)
                EXPECT_FALSE(othersHeld.value(p.userModel->unique_name).contains(c.id));
        }
    }
    EXPECT_GE(results, 1);
    EXPECT_GE(events, 20);

    // Back in the lobby, the stored game plays in the client's own room.
    GameReplay replay(client().loop(), client().table());
    replay.settle = [this] { frames.advance(0.5); };
    ASSERT_TRUE(replay.openFile(stored.last()));
    EXPECT_EQ(replay.eventCount(), events);
    QList<QString> forward;
    const auto room = [this] {
        QString out = client().table().currentEvent() + QLatin1Char('|') + client().table().messageInfo()->messageText();
        for (Player* p : client().table().playerHolder()->players)
            out += QLatin1Char('|') + QString::number(p->isVisible()) + p->playerName() + p->statusText();
        for (Card* c : client().hand().inHandCards())
            out += QLatin1Char(',') + QString::number(c->cardId());
        return out;
    };
    forward << room();
    while (replay.position() + 1 < replay.eventCount()) {
        frames.advance(0.5);
        replay.stepForward();
        forward << room();
    }
    const int lastDeal = replay.dealStarts().isEmpty() ? 0 : replay.dealStarts().last();
    for (int i = replay.eventCount() - 2; i >= lastDeal; --i) {
        replay.stepBack();
        ASSERT_EQ(replay.position(), i);
        EXPECT_EQ(room(), forward[i]) << "back to event " << i << " " << replay.eventType(i).toStdString();
    }
    replay.close();
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGame,
                         ::testing::Values(GameCase{"Points2", "points", 2, 3}, GameCase{"Points6", "points", 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
