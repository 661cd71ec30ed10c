// The game room QML drawing live table objects: the table scene of each
// screenshot fixture loads without a QML warning and reports its places.
#include "TableFixture.h"
#include "platform/QmlImports.h"
#include "table/TableScene.h"
#include "tests/support/WarningCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace rummy;
using namespace rummy::test;

namespace {

// The parameter is a fixture file name; gtest builds a new instance for each value, so no frame
// clock carries over from one fixture to the next.
class SceneTest : public ::testing::TestWithParam<const char*>
{
protected:
    ManualFrames frames;
};

} // namespace

TEST_P(SceneTest, GameRoomDrawsTheSnapshotWithoutWarnings)
{
    const QString file = QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/") + QString::fromLatin1(GetParam());
    // Opened outside the inner scope so that warnings raised while the room, engine and scene are
    // torn down count as well as those from loading.
    WarningCapture capture(WarningCapture::anyWarning, false);
    {
        TableScene scene(frames.loop, file);
        ASSERT_TRUE(scene.error().isEmpty()) << scene.error().toStdString();
        QQmlEngine engine;
        addQmlImportPaths(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Table/GameRoom.qml")));
        // Handed over as initial properties, which Qt sets before the component completes, so
        // bindings that read the table don't first run against null.
        const QVariantMap props{{QStringLiteral("table"), QVariant::fromValue(scene.table())},
                                {QStringLiteral("layout"), QVariant::fromValue(scene.layout())},
                                {QStringLiteral("handGroups"), scene.handGroups()},
                                {QStringLiteral("openDeckFace"), scene.openDeckFace()}};
        std::unique_ptr<QObject> room(component.createWithInitialProperties(props));
        ASSERT_TRUE(room) << component.errorString().toStdString();
        // Runs one second of frames by hand, so that warnings from frame-driven updates are caught
        // too.
        frames.advance(1.0);
        auto* layout = static_cast<TableLayout*>(scene.layout());
        EXPECT_EQ(layout->seat(0), QPointF(120, 585));
        EXPECT_EQ(layout->seat(3), QPointF(640, 150));
        EXPECT_TRUE(layout->hasPlace(TableLayout::Place::OpenDeck));
        EXPECT_TRUE(layout->hasPlace(TableLayout::Place::FinishSlot));
        // Destroys the QML tree while the engine and the scene objects it points at still exist.
        room.reset();
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
}

TEST(TableSceneTest, OwnTurnSceneShowsTheViewersFourteenCards)
{
    ManualFrames frames;
    TableScene scene(frames.loop, QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/own-turn-14.json"));
    int cards = 0;
    // Each group is a QVariant holding a string list, so the hand size is the sum over the groups,
    // not the number of groups.
    for (const QVariant& group : scene.handGroups())
        cards += int(group.toStringList().size());
    EXPECT_EQ(cards, 14);
    EXPECT_EQ(scene.openDeckFace(), QStringLiteral("SPADE_9"));
    auto* table = static_cast<GameTableEventHandler*>(scene.table());
    // Index 0 is a table slot, not a chair: the viewer holds chair 1 in the fixture and is rotated
    // to slot 0.
    EXPECT_EQ(table->playerHolder()->players[0]->playerName(), QStringLiteral("player1"));
    EXPECT_TRUE(table->playerHolder()->players[0]->isTimerStart);
}

TEST(TableSceneTest, MissingOrEmptyFileIsAnError)
{
    ManualFrames frames;
    EXPECT_FALSE(TableScene(frames.loop, QString()).error().isEmpty());
    EXPECT_FALSE(TableScene(frames.loop, QStringLiteral("/nonexistent.json")).error().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screenshots, SceneTest,
                         ::testing::Values("waiting-for-player.json", "own-turn-14.json", "declaration.json"));
