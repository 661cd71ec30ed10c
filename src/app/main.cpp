// rummy: the client. Knows every concrete class; everything else is in libraries.
#include "app/App.h"
#include "app/AppOptions.h"
#include "foundation/DeploymentSettings.h"
#include "platform/GraphicsSetup.h"

#include <QGuiApplication>
#include <cstdio>
#ifdef Q_OS_ANDROID
#include <QtWebView/QtWebView>
#endif

// Exits with 2 on bad arguments, 0 after help, otherwise with whatever App::run returns.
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
    // Qt reads these variables while starting up, so they are set before QGuiApplication exists. A
    // non-empty value from the environment wins: with QT_QPA_PLATFORM=xcb and no backend set, only
    // the backend is filled in.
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
#endif
    rummy::GraphicsSetup::beforeApplication();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rummy"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // The list copied at the top still holds every argument, whereas QGuiApplication removes the
    // Qt options it recognises from argv.
    rummy::DeploymentSettings::load(arguments);

    // The move leaves options unspecified, so nothing may read it afterwards.
    return rummy::App(std::move(options)).run();
}
