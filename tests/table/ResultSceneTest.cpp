// The end-of-deal panels drawn over the game room from the result snapshot: the
// deal result, the scoreboard, a split offer, a rejoin offer and the winner
// pop-up, each drawn in the window over the table (its pixels are not the table's)
// and without a QML warning. Pictures land in <build>/screenshots/.
#include "TableFixture.h"
#include "platform/QmlImports.h"
#include "table/TableScene.h"
#include "tests/support/WarningCapture.h"
#include "tests/support/WindowDriver.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>

using namespace rummy;
using namespace rummy::test;

namespace {

// Loads the game room QML in a real 1280x720 window over a scene built from the result fixture,
// with time moved by hand through ManualFrames. A test opens a panel through ResultPanels or an
// offer packet, advances the frames, grabs the window and compares the panel's rectangle with
// m_table, the picture of the room without results. That picture has to be taken before the first
// drawnOverTable call.
class ResultSceneTest : public ::testing::Test
{
protected:
    // Declared first because the scene runs on frames.loop, so the loop must outlive it.
    ManualFrames frames;
    std::unique_ptr<WarningCapture> capture;
    std::unique_ptr<TableScene> scene;
    std::unique_ptr<QQuickView> view;

    void SetUp() override
    {
        // The capture starts before the scene and the view exist, so warnings raised while the QML
        // loads are caught too.
        capture = std::make_unique<WarningCapture>(WarningCapture::anyWarning, false);
        scene = std::make_unique<TableScene>(frames.loop,
                                             QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/result.json"));
        // A fatal failure here skips the test body but TearDown still runs, where resetting an
        // empty pointer does nothing.
        ASSERT_TRUE(scene->error().isEmpty()) << scene->error().toStdString();
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1280, 720);
        // Initial properties take effect while the root object is created, so they must be set
        // before setSource. The room's bindings then find table, layout and results on their first
        // evaluation.
        view->setInitialProperties({{QStringLiteral("table"), QVariant::fromValue(scene->table())},
                                    {QStringLiteral("layout"), QVariant::fromValue(scene->layout())},
                                    {QStringLiteral("results"), QVariant::fromValue<QObject*>(scene->results())}});
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Table/GameRoom.qml")));
        // A qrc URL loads synchronously, so the status is final at this point without waiting.
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        frames.advance(0.5);
    }
    void TearDown() override
    {
        // The view goes first because its QML binds to objects the scene hands out. The capture
        // goes last, after both.
        view.reset();
        scene.reset();
        capture.reset();
    }

    // An unchecked downcast: it holds as long as the scene's table is a GameTableEventHandler.
    GameTableEventHandler& table() { return *static_cast<GameTableEventHandler*>(scene->table()); }
    QImage shoot(const QString& name)
    {
        // The checks in here are non-fatal, so the picture is still returned for comparison when
        // it could not be saved.
        const QImage image = view->grabWindow();
        EXPECT_FALSE(image.isNull());
        const QString dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + "/" + name, "PNG"));
        return image;
    }

    // The table as drawn with no panel over it: the room without its results.
    QImage bareTable()
    {
        // Removes the results from the room, grabs the window and puts the same object back. Both
        // changes need frames afterwards: the first advance lets the panels leave before the grab,
        // the second lets them return before the next picture.
        view->rootObject()->setProperty("results", QVariant::fromValue<QObject*>(nullptr));
        frames.advance(0.1);
        const QImage image = view->grabWindow();
        view->rootObject()->setProperty("results", QVariant::fromValue<QObject*>(scene->results()));
        frames.advance(0.1);
        return image;
    }

    // The panel's item `objectName` is drawn in `picture`: shown, of a real size, inside
    // the window, and most of its pixels are not the bare table's.
    ::testing::AssertionResult drawnOverTable(const QImage& picture, const QString& objectName)
    {
        QQuickItem* item = findItem(view.get(), objectName);
        if (!item)
            return ::testing::AssertionFailure() << objectName.toStdString() << " is not shown";
        // The aligned rectangle is the smallest whole-pixel one around the item, so a fractional
        // edge brings in a partly covered pixel row or column.
        const QRect rect = item->mapRectToScene(item->boundingRect()).toAlignedRect();
        // Besides catching a collapsed item, the containment test keeps the pixel reads below
        // inside the picture.
        if (rect.width() < 20 || rect.height() < 10 || !picture.rect().contains(rect))
            return ::testing::AssertionFailure() << objectName.toStdString() << " is drawn at " << rect.x() << ","
                                                 << rect.y() << " " << rect.width() << "x" << rect.height()
                                                 << ", not inside the window";
        int differ = 0;
        // QRect's bottom and right are the last pixel inside, hence the inclusive loops.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                differ += picture.pixel(x, y) != m_table.pixel(x, y);
        // A 200x40 row has 8000 pixels and needs at least 4000 changed ones; exactly half passes.
        const double share = double(differ) / (double(rect.width()) * rect.height());
        if (share < 0.5)
            return ::testing::AssertionFailure() << objectName.toStdString() << ": only " << int(share * 100)
                                                 << "% of its pixels differ from the table under it";
        return ::testing::AssertionSuccess();
    }
    QImage m_table;
    // Wraps the data in the envelope an offer arrives in, with the message beside the data and not
    // in it, and hands the bytes to the table's packet handler. The offers are thus tested from
    // JSON parsing through to the drawn panel.
    void offer(bool split, const QJsonObject& data, const QString& message)
    {
        const QByteArray packet = QJsonDocument(QJsonObject{{"status", "valid"}, {"message", message}, {"data", data}})
                                      .toJson(QJsonDocument::Compact);
        split ? table().onSplitPacket(packet) : table().onRejoinPacket(packet);
    }
};

TEST_F(ResultSceneTest, EveryPanelDrawsOverTheTable)
{
    ResultPanels& panels = *scene->results();
    ASSERT_TRUE(panels.result().showing());
    // One bare picture serves all the comparisons of this test.
    m_table = bareTable();
    // Item coordinates are used directly as pixel coordinates, which needs a device pixel ratio of
    // 1. At a ratio of 2 the grab would be 2560x1440 and this stops the test.
    ASSERT_EQ(m_table.size(), view->size());
    EXPECT_TRUE(drawnOverTable(shoot(QStringLiteral("result-pool.png")), QStringLiteral("resultRow0")));

    ScoreboardModel board;
    board.userNameList = {"player0", "player1"};
    // The totals match the deal rows below, one column per player: 0 + 12 = 12 for player0 and 27
    // + 34 = 61 for player1.
    board.userTotalScoreList = {"12", "61"};
    board.scoreRows = {ScoreRow{{"0", "27"}}, ScoreRow{{"12", "34"}}};
    panels.SetSwitchGroupVisible(true);
    panels.result().scoreboardSwitch();
    panels.ShowScoreboard(board);
    frames.advance(0.1);
    EXPECT_TRUE(drawnOverTable(shoot(QStringLiteral("result-scoreboard.png")), QStringLiteral("scoreboardGrid")));
    // Undo the switch to the scoreboard, so the offers below do not start from it.
    panels.result().lastDealSwitch();
    panels.SetSwitchGroupVisible(false);

    QJsonArray rows;
    // One accepted and one open answer, so both kinds of row are drawn.
    rows << QJsonObject{{"unique_name", "player0"}, {"score", "12"}, {"amount", 95.0}, {"accepted", true}}
         << QJsonObject{{"unique_name", "player1"}, {"score", "61"}, {"amount", 65.0}, {"accepted", false}};
    offer(true, QJsonObject{{"time", 15}, {"splits", rows}}, "Player0 wants to split the prize. Do you agree?");
    // Enough time for the panel to appear, and well inside the offer's 15 seconds.
    frames.advance(1.2);
    EXPECT_TRUE(panels.split().showing());
    EXPECT_TRUE(drawnOverTable(shoot(QStringLiteral("result-split.png")), QStringLiteral("splitRow0")));
    panels.ResetSplitRows();

    offer(false, QJsonObject{{"time", 20}}, "You are out of the game. Rejoin with 101 points for 50 chips?");
    frames.advance(1.2);
    EXPECT_TRUE(panels.rejoin().showing());
    EXPECT_TRUE(drawnOverTable(shoot(QStringLiteral("result-rejoin.png")), QStringLiteral("rejoinMessage")));
    panels.rejoin().rejectBtn();

    // With the result hidden, a difference found at the winner text comes from the pop-up and not
    // from the deal result.
    panels.HideResult();
    panels.ShowWinnerPopup("Congratulations! You won 190 chips", "Pool 101 · 2 players", "100", [] {});
    frames.advance(0.6);
    EXPECT_TRUE(drawnOverTable(shoot(QStringLiteral("result-winner.png")), QStringLiteral("winnerMessageText")));
    // Nothing in this test clears the capture, so this covers loading and all the panels above.
    EXPECT_TRUE(capture->messages().isEmpty()) << capture->messages().join(QLatin1Char('\n')).toStdString();
}

// The room lets go of its results (their owner goes first when the table closes) with
// the panels made: nothing the panels bind to may be read through the missing object.
TEST_F(ResultSceneTest, PanelsMadeOnceLetGoOfTheirResultsQuietly)
{
    ResultPanels& panels = *scene->results();
    ASSERT_TRUE(panels.result().showing());
    // An empty list of splits opens the panel with no rows.
    offer(true, QJsonObject{{"time", 15}, {"splits", QJsonArray{}}}, "Split?");
    offer(false, QJsonObject{{"time", 20}}, "Rejoin?");
    panels.ShowWinnerPopup("You won", "Pool 101", "100", [] {});
    frames.advance(1.2);
    // All the panels have been opened by now, so their bindings exist when the property turns
    // null. The results object itself stays alive in the scene.
    view->rootObject()->setProperty("results", QVariant::fromValue<QObject*>(nullptr));
    frames.advance(0.2);
    EXPECT_TRUE(capture->messages().isEmpty()) << capture->messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The visible item of that name under `root`, or null.
static QQuickItem* visibleItem(QQuickItem* root, const QString& name)
{
    // Searches depth first and leaves out a hidden item with everything below it. Null therefore
    // means missing or not shown, which is what the checks for a vanished button need. The root
    // itself is not compared.
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

// At the frame steps a window really takes (16 ms, 17.1 ms, 21 ms) the drawn split panel
// counts 5 to 0, loses Accept at 0 and closes on its countdown.
TEST_F(ResultSceneTest, ASplitOfferDrawnAtRealFrameStepsClosesOnItsCountdown)
{
    // A result that stays up longer than the three offers.
    QJsonObject e = loadFixture(QStringLiteral("result.json"));
    // One pass below takes about 6.05 seconds, so three take a little over 18, far less than 120.
    setAt(e, QStringLiteral("data/liveGameModel/gameResultTime"), 120);
    // The scene has already loaded this fixture; feeding it again brings in the longer result
    // time.
    table().onGamePlayEventPacket(QJsonDocument(e).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(scene->results()->result().showing());
    for (const double step : {0.016, 0.0171, 0.021}) {
        SCOPED_TRACE(step);
        QJsonArray rows{QJsonObject{{"unique_name", "player0"}, {"score", "40"}, {"amount", 90}, {"accepted", false}}};
        offer(true, QJsonObject{{"time", 5}, {"splits", rows}}, QStringLiteral("Split the prize?"));
        // With 4.5 of 5 seconds left the text still reads 5, so a started second counts as whole.
        frames.advance(0.5, step);
        ASSERT_TRUE(visibleItem(view->contentItem(), QStringLiteral("splitConfirmBtn"))) << "Accept while the offer runs";
        EXPECT_EQ(visibleItem(view->contentItem(), QStringLiteral("splitTimeText"))->property("text").toString(),
                  QStringLiteral("5"));
        // Now 5.5 seconds in: the count has reached 0 but the panel has not closed yet.
        frames.advance(5.0, step);
        QQuickItem* time = visibleItem(view->contentItem(), QStringLiteral("splitTimeText"));
        ASSERT_TRUE(time) << "still open on its last second";
        EXPECT_EQ(time->property("text").toString(), QStringLiteral("0"));
        EXPECT_FALSE(visibleItem(view->contentItem(), QStringLiteral("splitConfirmBtn"))) << "no Accept once the offer ran out";
        // This passes the sixth second. The three extra steps, 0.063 s at the longest step, absorb
        // the rounding of uneven frames.
        frames.advance(0.5 + 3 * step, step);
        EXPECT_FALSE(visibleItem(view->contentItem(), QStringLiteral("splitTimeText"))) << "the panel closed";
        EXPECT_TRUE(capture->messages().isEmpty()) << capture->messages().join('\n').toStdString();
    }
}
