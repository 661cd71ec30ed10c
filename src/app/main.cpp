// rummy: the client. Knows every concrete class; everything else is in libraries.
#include "app/App.h"
#include "app/AppOptions.h"
#include "foundation/DeploymentSettings.h"

#include <QGuiApplication>
#include <cstdio>
#ifdef Q_OS_ANDROID
#include <QtWebView/QtWebView>
#endif

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    rummy::AppOptions options = rummy::AppOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "rummy: %s\n\n%s", qPrintable(options.error), qPrintable(rummy::AppOptions::usage()));
        return 2;
    }
    if (options.help) {
        std::printf("%s", qPrintable(rummy::AppOptions::usage()));
        return 0;
    }
    if (options.screenshotMode()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

#ifdef Q_OS_ANDROID
    QtWebView::initialize(); // the system's web view, set up before the application
#else
    // The desktop web page's engine loads with its first page, not at start (it is
    // the largest library the app uses), but it needs shared GL contexts set up
    // before the application: without them it crashes when the page opens. They
    // load the GL driver at start: with Mesa about 58 MB and 45 ms under the
    // software renderer, 3 MB and 5 ms under GL (which loads it anyway). The
    // phone's system web view needs none.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rummy"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    rummy::DeploymentSettings::load(arguments);

    return rummy::App(std::move(options)).run();
}
