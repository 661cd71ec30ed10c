#include "app/App.h"

#include "app/SceneRegistry.h"
#include "app/Scenes.h"
#include "foundation/LanguageChoice.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "platform/QmlImports.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <cstdio>

namespace rummy {

App::App(AppOptions options)
    : m_options(std::move(options))
{
}

App::~App() = default;

// Logs the message, repeats it on stderr and returns 1, so a caller can hand the result straight
// on as the exit code.
int App::fail(const QString& message)
{
    qCCritical(lcApp).noquote() << message;
    std::fprintf(stderr, "rummy: %s\n", qPrintable(message));
    return 1;
}

void App::prepareWindow(QQuickView& view)
{
    view.setTitle(QStringLiteral("Rummy"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(width, height);
#ifdef Q_OS_ANDROID
    // A phone turns its content with the activity; a desktop window keeps its shape, and
    // telling it otherwise turns every pop-up layer (the picture dialog's) on its side.
    view.reportContentOrientationChange(Qt::LandscapeOrientation);
#endif
}

int App::run()
{
    // Screenshots run on a manual clock, one fixed step per frame, so frame N
    // always shows the same moment whatever the machine's speed.
    ManualClock manualClock;
    RealClock realClock;
    Clock& clock = m_options.screenshotMode() ? static_cast<Clock&>(manualClock) : realClock;
    FrameLoop loop(clock);
    QObject sceneOwner; // destroyed before the loop: scene objects drop their duties

    QQuickView view;
    addQmlImportPaths(*view.engine());
    prepareWindow(view);
    QObject::connect(view.engine(), &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    // The system's language until a scene brings the stored choice; a choice then
    // re-reads every qsTr text of the window.
    LanguageChoice& language = LanguageChoice::instance();
    language.apply(LanguageChoice::codeFor(QLocale::system()));
    language.retranslate = [&view] { view.engine()->retranslate(); };
    struct Unhook { ~Unhook() { LanguageChoice::instance().retranslate = nullptr; } } unhook;

    SceneRegistry registry;
    registerScenes(registry);
    SceneContext context{*view.engine(), loop, m_options.fixture, &sceneOwner};
    const char* fallbackScene = m_options.screenshotMode() ? defaultScreenshotSceneName : defaultSceneName;
    const QString sceneName = m_options.scene.isEmpty() ? QString::fromLatin1(fallbackScene) : m_options.scene;
    const SceneSetup setup = registry.build(sceneName, context);
    if (!setup.error.isEmpty())
        return fail(setup.error);
    if (!m_options.language.isEmpty())
        language.apply(m_options.language);

    view.setInitialProperties(setup.initialProperties);
    view.setSource(setup.source);
    if (view.status() != QQuickView::Ready) {
        QStringList errors;
        for (const auto& e : view.errors())
            errors << e.toString();
        return fail(QStringLiteral("Scene \"%1\" failed to load: %2").arg(sceneName, errors.join(QStringLiteral("; "))));
    }

    FrameDriver driver(loop);
    int exitCode = 0;
    if (m_options.screenshotMode()) {
        driver.setBeforeStep([&] { manualClock.advance(screenshotFrameTime); });
        QObject::connect(&driver, &FrameDriver::stepped, &view, [&](quint64 frame) {
            if (frame < quint64(m_options.frames))
                return;
            driver.stop();
            const QImage image = view.grabWindow();
            if (image.isNull() || !image.save(m_options.screenshot, "PNG"))
                exitCode = fail(QStringLiteral("Cannot write the screenshot to %1").arg(m_options.screenshot));
            else
                qCInfo(lcApp).noquote() << "screenshot written to" << m_options.screenshot << "after" << frame << "frames";
            QCoreApplication::exit(exitCode);
        });
        driver.start(60); // every frame counts towards the shot
    } else {
        if (FrameDriver::windowFramesPaced())
            driver.followWindow(&view);
        driver.startOnDemand(60); // frames only while something moves
    }
    view.show();
    const int code = QGuiApplication::exec();
    return exitCode ? exitCode : code;
}

} // namespace rummy
