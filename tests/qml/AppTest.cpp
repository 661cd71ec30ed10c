/*
 * Tests the application first in parts, then as a whole process. Option parsing, the scene
 * registry and the placeholder scene are called directly, with a manual clock where frames matter.
 * The ScreenshotTest cases start the built binary and judge it by its exit code, its standard
 * error and the PNG it writes.
 */
#include "app/AppOptions.h"
#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/Scenes.h"
#include "platform/FrameLoop.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

AppOptions parse(QStringList args)
{
    // args is a copy, so the caller's list stays without the program name and can be printed in
    // failure messages.
    args.prepend(QStringLiteral("rummy"));
    return AppOptions::parse(args);
}

} // namespace

TEST(AppOptions, CommandLines)
{
    struct Case
    {
        QStringList args;
        QString screenshot;
        int frames;
        QString scene;
        QString fixture;
        bool fails;
    };
    // A failing row is judged only by whether error is set; the loop skips its other columns, so
    // the 0 or 30 there means nothing.
    const Case cases[] = {
        {{}, "", 30, "", "", false},
        {{"--screenshot", "a.png"}, "a.png", 30, "", "", false},
        {{"--screenshot", "a.png", "--frames", "5", "--scene", "table", "--fixture", "x.json"},
         "a.png", 5, "table", "x.json", false},
        {{"--settings=s.ini"}, "", 30, "", "", false},
        {{"--frames", "0"}, "", 0, "", "", true},
        {{"--frames", "ten"}, "", 0, "", "", true},
        {{"--screenshot"}, "", 30, "", "", true},
        {{"--colour", "red"}, "", 30, "", "", true},
        {{"stray"}, "", 30, "", "", true},
    };
    for (const Case& c : cases) {
        const AppOptions o = parse(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(!o.error.isEmpty(), c.fails) << what << ": " << o.error.toStdString();
        if (c.fails)
            continue;
        EXPECT_EQ(o.screenshot, c.screenshot) << what;
        EXPECT_EQ(o.frames, c.frames) << what;
        EXPECT_EQ(o.scene, c.scene) << what;
        EXPECT_EQ(o.fixture, c.fixture) << what;
    }
    // The table has no settings column: its --settings=s.ini row shows only that the joined form
    // parses. The value is checked here, with the two-word form.
    EXPECT_EQ(parse({"--settings", "s.ini"}).settings, QStringLiteral("s.ini"));
}

TEST(SceneRegistry, BuildsRegisteredScenesAndNamesTheKnownOnesOtherwise)
{
    SceneRegistry registry;
    registerScenes(registry);
    ASSERT_TRUE(registry.contains(QString::fromLatin1(defaultSceneName)));

    ManualClock clock;
    FrameLoop loop(clock);
    QQmlEngine engine;
    QObject owner;
    SceneContext context{engine, loop, QString(), &owner};

    // An unknown name is reported in the returned setup: source stays empty and error lists what
    // could have been asked for.
    const SceneSetup missing = registry.build(QStringLiteral("nowhere"), context);
    EXPECT_TRUE(missing.source.isEmpty());
    EXPECT_TRUE(missing.error.contains(QStringLiteral("placeholder"))) << missing.error.toStdString();

    const SceneSetup setup = registry.build(QStringLiteral("placeholder"), context);
    EXPECT_TRUE(setup.error.isEmpty());
    // QFile finds resources by a path that begins with a colon, so the path of the qrc URL gets
    // one in front.
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + setup.source.path())) << setup.source.toString().toStdString();
    auto* scene = qvariant_cast<QObject*>(setup.initialProperties.value(QStringLiteral("scene")));
    EXPECT_TRUE(qobject_cast<PlaceholderScene*>(scene));
}

TEST(PlaceholderScene, CardsRiseInTurnOnTheFrameLoop)
{
    ManualClock clock;
    FrameLoop loop(clock);
    // The clock moves before the loop steps, so each step sees 1/60 s gone by.
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(1.0 / 60.0);
            loop.step();
        }
    };
    {
        // Declared in an inner scope so that it is destroyed while the loop lives on; the last
        // step(1) then runs the loop without the scene.
        PlaceholderScene scene(loop);
        int changes = 0;
        QObject::connect(&scene, &PlaceholderScene::changed, [&] { ++changes; });
        step(30); // 0.5 s: the first card is most of the way up
        // Offsets are negative upwards: below -30 is raised, above -10 is nearly back at rest.
        EXPECT_LT(scene.cardOffsets()[0].toDouble(), -30.0);
        EXPECT_DOUBLE_EQ(scene.cardOffsets()[1].toDouble(), 0.0);
        step(60); // 1.5 s: the second card is up, the first back down
        EXPECT_LT(scene.cardOffsets()[1].toDouble(), -30.0);
        EXPECT_GT(scene.cardOffsets()[0].toDouble(), -10.0);
        // One signal for each frame stepped so far, 30 + 60.
        EXPECT_EQ(changes, 90);
        EXPECT_TRUE(scene.status().startsWith(QStringLiteral("frame 90")));
    }
    step(1); // its duty left with it
}

namespace {

struct RunResult
{
    // -1 when the run timed out or did not exit normally. The tests expect 0, 1 or 2, so -1 fails
    // them all.
    int exitCode;
    QString errors;
};

RunResult runRummy(const QStringList& args, const QString& settingsDir)
{
    QProcess process;
    // Keeps the system environment and overrides two entries: the settings file, so that a run
    // uses the one in the test's folder, and the Qt platform, so that no display is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RUMMY_SETTINGS"), settingsDir + QStringLiteral("/rummy.ini"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RUMMY_BINARY_DIR "/bin/rummy"), args);
    if (!process.waitForFinished(30000)) {
        process.kill();
        // kill() does not wait, so this lets the process end before the QProcess is destroyed.
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Gives each test a temporary folder of its own with an empty rummy.ini in it, under the name
// runRummy() puts in RUMMY_SETTINGS.
struct ScreenshotTest : ::testing::Test
{
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile ini(dir.filePath(QStringLiteral("rummy.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
};

} // namespace

TEST_F(ScreenshotTest, WritesALandscapePngOfTheScene)
{
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    const RunResult r = runRummy({QStringLiteral("--screenshot"), shot, QStringLiteral("--frames"), QStringLiteral("3")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1280, 720));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(QStringLiteral("#0d5e3a"))); // the felt, not a blank frame
}

TEST_F(ScreenshotTest, SameFrameCountGivesTheSamePicture)
{
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    const QString c = dir.filePath(QStringLiteral("c.png"));
    ASSERT_EQ(runRummy({QStringLiteral("--screenshot"), a, QStringLiteral("--frames"), QStringLiteral("20")}, dir.path()).exitCode, 0);
    ASSERT_EQ(runRummy({QStringLiteral("--screenshot"), b, QStringLiteral("--frames"), QStringLiteral("20")}, dir.path()).exitCode, 0);
    // 50 frames are 5/6 s in, a different moment of the animation from frame 20.
    ASSERT_EQ(runRummy({QStringLiteral("--screenshot"), c, QStringLiteral("--frames"), QStringLiteral("50")}, dir.path()).exitCode, 0);
    EXPECT_EQ(QImage(a), QImage(b)); // a manual clock: frame 20 is always 1/3 s in
    EXPECT_NE(QImage(a), QImage(c)); // and the scene does move
}

TEST_F(ScreenshotTest, BadRequestsFailWithAReason)
{
    const QString shot = dir.filePath(QStringLiteral("x.png"));
    const RunResult unknown = runRummy({QStringLiteral("--screenshot"), shot, QStringLiteral("--scene"), QStringLiteral("nowhere")}, dir.path());
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains(QStringLiteral("Unknown scene"))) << unknown.errors.toStdString();

    const RunResult unwritable = runRummy({QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("no/such/dir/x.png")), QStringLiteral("--frames"), QStringLiteral("1")}, dir.path());
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.contains(QStringLiteral("Cannot write"))) << unwritable.errors.toStdString();

    const RunResult badFrames = runRummy({QStringLiteral("--frames"), QStringLiteral("-3")}, dir.path());
    // A command line that does not parse exits with 2; one that parses but cannot be carried out
    // exits with 1.
    EXPECT_EQ(badFrames.exitCode, 2);
    // shot was the target of the unknown-scene run, so a refused scene must leave no picture
    // behind.
    EXPECT_FALSE(QFile::exists(shot));
}
