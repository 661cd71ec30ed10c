// Snapshots with any one field missing, null or of the wrong type go through
// every handler without a crash, and the rings, fills and seats stay sane.
#include "TableFixture.h"

using namespace rummy;
using namespace rummy::test;

namespace {

const QStringList kEvents = {
    "PLAYER_TAKE_SEAT", "PLAYER_LEAVE_TABLE", "PLAYER_SWITCH_TABLE", "PLAYER_DISCONNECTED", "PLAYER_REMOVED",
    "WAITING_FOR_OTHER_PLAYER", "WAITING_FOR_GAME_START", "TOSS", "RE_ARRANGE", "CARD_DEALING", "PLAYER_DROP",
    "PLAYER_EXTRA_TIME", "PLAYER_AUTO_PLAY", "CARD_PICKED", "PLAYER_TURN_FINISH", "INFO_MESSAGE", "GAME_PLAY_RESULT",
    "GAME_END", "EXISTING_PLAYER_JOIN_TABLE", "REQUEST_MELD_CARD", "RECEIVED_MELD_CARD", "UPDATE_RESULT_TIMER",
    "UPDATE_DECK_CARDS", "REFRESH_TABLE"};

// Every path below "data" that leads to an object member.
void collect(const QJsonValue& node, const QString& path, QStringList& out)
{
    if (node.isObject()) {
        const QJsonObject o = node.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString p = path + QLatin1Char('/') + it.key();
            out << p;
            collect(it.value(), p, out);
        }
    } else if (node.isArray()) {
        const QJsonArray a = node.toArray();
        // The first two elements stand for the rest.
        for (int i = 0; i < std::min<qsizetype>(2, a.size()); ++i)
            collect(a[i], path + QLatin1Char('/') + QString::number(i), out);
    }
}

class BadInputTest : public TableTest, public ::testing::WithParamInterface<const char*>
{
};

} // namespace

TEST_P(BadInputTest, AnyMissingOrMistypedFieldIsSurvived)
{
    const QJsonObject base = loadFixture(QString::fromLatin1(GetParam()));
    QStringList paths;
    collect(base.value(QStringLiteral("data")), QStringLiteral("data"), paths);
    ASSERT_GT(paths.size(), 100);
    const QJsonValue replacements[] = {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null),
                                       QJsonValue(QStringLiteral("x")), QJsonValue(-1)};
    int n = 0;
    for (const QString& path : paths) {
        for (const QJsonValue& value : replacements) {
            QJsonObject e = base;
            setAt(e, path, value);
            e[QStringLiteral("eventType")] = kEvents[n++ % kEvents.size()];
            feed(e);
            if (animations.distributionEnd)
                animations.distributionEnd();
            frames.step();
            for (const Player* p : table->playerHolder()->players) {
                ASSERT_GE(p->ringFill(), 0.0) << path.toStdString();
                ASSERT_LE(p->ringFill(), 1.0) << path.toStdString();
                ASSERT_TRUE(!p->isTimerStart || p->time > 0) << path.toStdString();
            }
            ui.alert.reset();
        }
    }
    // Every countdown started on the way runs out; the table still handles a sound snapshot.
    frames.advance(15);
    EXPECT_FALSE(table->messageInfoTask.running());
    feedAs(QStringLiteral("own-turn-14.json"), QStringLiteral("PLAYER_TAKE_SEAT"));
    EXPECT_EQ(table->playerHolder()->selfPlayer.size(), 6);
    EXPECT_TRUE(seat(0)->isTimerStart);
}

INSTANTIATE_TEST_SUITE_P(Phases, BadInputTest,
                         ::testing::Values("waiting-for-game.json", "toss.json", "own-turn-14.json", "declaration.json",
                                           "result.json", "existing-player-join.json"));
