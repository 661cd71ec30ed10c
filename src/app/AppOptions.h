#pragma once
// Command line of the rummy executable.
#include <QString>
#include <QStringList>

namespace rummy {

struct AppOptions
{
    static constexpr int defaultFrames = 30;

    QString screenshot;   // --screenshot FILE: render offscreen, write a PNG, exit
    int frames = defaultFrames;
    QString scene;        // --scene NAME, empty for the default scene
    QString fixture;      // --fixture FILE, handed to the scene
    QString settings;     // --settings FILE, the deployment settings
    QString language;     // --language CODE: shown without being stored
    bool help = false;
    QString error;        // set when the command line is not usable

    bool screenshotMode() const { return !screenshot.isEmpty(); }

    // `arguments` includes the program name first, as QCoreApplication::arguments().
    static AppOptions parse(const QStringList& arguments);
    static QString usage();
};

} // namespace rummy
