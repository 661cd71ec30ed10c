/*
 * Turns the command line into an AppOptions value and makes the help text. Both build their parser
 * through addOptions, so an option added there is parsed and listed in the help alike. Nothing
 * here prints or exits: an unusable command line comes back as a message in `error`, which the
 * caller has to check before it relies on the other fields.
 */
#include "app/AppOptions.h"

#include <QCommandLineParser>

namespace rummy {

namespace {

const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
    QStringLiteral("Render offscreen and write a PNG to FILE, then exit."), QStringLiteral("FILE"));
const QCommandLineOption framesOption(QStringLiteral("frames"),
    QStringLiteral("Frames to run before the screenshot (default 30)."), QStringLiteral("N"));
const QCommandLineOption sceneOption(QStringLiteral("scene"),
    QStringLiteral("Scene to show."), QStringLiteral("NAME"));
const QCommandLineOption fixtureOption(QStringLiteral("fixture"),
    QStringLiteral("Data file the scene starts from."), QStringLiteral("FILE"));
const QCommandLineOption settingsOption(QStringLiteral("settings"),
    QStringLiteral("Deployment settings file."), QStringLiteral("FILE"));
const QCommandLineOption languageOption(QStringLiteral("language"),
    QStringLiteral("Language to show (en or hi) instead of the stored choice, without storing it."), QStringLiteral("CODE"));

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Rummy client"));
    parser.addHelpOption();
    parser.addOptions({screenshotOption, framesOption, sceneOption, fixtureOption, settingsOption, languageOption});
}

} // namespace

AppOptions AppOptions::parse(const QStringList& arguments)
{
    AppOptions options;
    QCommandLineParser parser;
    addOptions(parser);
    // Failure comes back as a return value here, where process() would print the message and end
    // the program. An unknown option or a missing value stops at this point, with the other fields
    // still at their defaults.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return options;
    }
    options.help = parser.isSet(QStringLiteral("help"));
    options.screenshot = parser.value(screenshotOption);
    options.scene = parser.value(sceneOption);
    options.fixture = parser.value(fixtureOption);
    options.settings = parser.value(settingsOption);
    options.language = parser.value(languageOption);
    if (!options.language.isEmpty() && options.language != QStringLiteral("en") && options.language != QStringLiteral("hi"))
        options.error = QStringLiteral("--language is en or hi, not \"%1\"").arg(options.language);
    // Without --frames the default of 30 stays. `12x` fails the conversion and `0` fails the range
    // check, so both end in the error.
    if (parser.isSet(framesOption)) {
        bool ok = false;
        options.frames = parser.value(framesOption).toInt(&ok);
        if (!ok || options.frames < 1)
            options.error = QStringLiteral("--frames needs a whole number of at least 1, not \"%1\"")
                                .arg(parser.value(framesOption));
    }
    // `--screenshot=` counts as set but has an empty value, which screenshotMode() would read as a
    // normal windowed run. The value checks do not return early, so of several messages the last
    // one stays.
    if (parser.isSet(screenshotOption) && options.screenshot.isEmpty())
        options.error = QStringLiteral("--screenshot needs a file name");
    return options;
}

QString AppOptions::usage()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

} // namespace rummy
