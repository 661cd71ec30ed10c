// Loads every .qml file under qml/ and fails on any QML warning or error.
//
// Convention for every QML file in this tree: it loads on its own. C++ objects a
// file draws come in as properties that default to null (`property QtObject
// seat: null`) or are null-guarded where read (`seat ? seat.name : ""`); a file
// never depends on a context property being set. Files of a QML module load
// from its resources (so module imports and sibling types resolve as in the
// app); a file outside every module loads from disk.
#include "QmlModuleTable.h"
#include "platform/GraphicsSetup.h"
#include "platform/QmlImports.h"
#include "tests/support/WarningCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace rummy;
using rummy::test::WarningCapture;

namespace {

QString qmlRoot()
{
    return QDir(QStringLiteral(RUMMY_SOURCE_DIR "/qml")).absolutePath();
}

std::vector<std::string> findQmlFiles()
{
    std::vector<std::string> files;
    QDirIterator it(qmlRoot(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(QDir(qmlRoot()).relativeFilePath(it.next()).toStdString());
    std::sort(files.begin(), files.end());
    return files;
}

// The resource URL of a module file, or its file URL when no module holds it.
QUrl urlFor(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    const QmlModuleInfo* best = nullptr;
    for (const auto& m : builtQmlModules()) {
        const QString src = QDir(QString::fromUtf8(m.sourceDir)).absolutePath();
        if ((dir == src || dir.startsWith(src + QLatin1Char('/')))
            && (!best || qstrlen(m.sourceDir) > qstrlen(best->sourceDir)))
            best = &m;
    }
    if (best) {
        const QString rel = QDir(QString::fromUtf8(best->sourceDir)).relativeFilePath(path);
        const QUrl url(QString::fromUtf8(best->qrcBase) + QLatin1Char('/') + rel);
        if (QFile::exists(QLatin1Char(':') + url.path()))
            return url;
    }
    return QUrl::fromLocalFile(path);
}

// For a file with "pragma Singleton": a probe that imports its module and reads it.
QString singletonImport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains("pragma Singleton"))
        return {};
    const QString dir = QFileInfo(path).absolutePath();
    for (const auto& m : builtQmlModules())
        if (dir == QDir(QString::fromUtf8(m.sourceDir)).absolutePath())
            return QStringLiteral("import QtQuick\nimport %1\nItem { property var probe: %2 }\n")
                .arg(QString::fromUtf8(m.uri), QFileInfo(path).baseName());
    return {};
}

// Qt 6.4's web engine module says this of its own value types whenever it is
// imported; it is about the module, not about our files.
// The system web view module does the same on desktop, where its backend is the web
// engine and sets it up on import; phones have no such backend.
bool isWebEngineRegistrationNotice(const QString& text)
{
    return (text.startsWith(QLatin1String("QWebEngine"))
            && text.contains(QLatin1String("is neither a QObject, nor default- and copy-constructible")))
        || text.startsWith(QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication object already created"));
}

// Every warning, with its category, but the web engine's notice.
std::optional<QString> warningOfOurs(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || isWebEngineRegistrationNotice(text))
        return std::nullopt;
    return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context.category ? context.category : ""), text);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class QmlFileLoads : public ::testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(QmlFileLoads, WithoutWarnings)
{
    const QString path = qmlRoot() + QLatin1Char('/') + QString::fromStdString(GetParam());
    // The web pages load here without the screen that opens them: set up for them as it does.
    if (path.endsWith(QLatin1String("WebPage.qml")))
        GraphicsSetup::beforeFirstWebPage();
    WarningCapture capture(warningOfOurs);
    {
        QQmlEngine engine;
        addQmlImportPaths(engine);
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& warnings) {
            for (const auto& w : warnings)
                capture.messages() << w.toString();
        });

        const QUrl url = urlFor(path);
        QQmlComponent component(&engine);
        const QString singleton = singletonImport(path);
        if (singleton.isEmpty())
            component.loadUrl(url);
        else // a singleton is made by its module's import, not as a component
            component.setData(singleton.toUtf8(), QUrl(QStringLiteral("qrc:/smoke/Singleton.qml")));
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();

        // Put it on screen and render a frame, so bindings that only run once
        // laid out (anchors, images, sizes) get their chance to complain.
        QQuickWindow ownWindow;
        QQuickWindow* window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            window = &ownWindow;
            if (auto* item = qobject_cast<QQuickItem*>(object.get()))
                item->setParentItem(ownWindow.contentItem());
        }
        window->resize(1280, 720);
        window->show();
        const QImage frame = window->grabWindow();
        EXPECT_FALSE(frame.isNull()) << url.toString().toStdString();
        settle();
        object.reset();
        settle();
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllQml, QmlFileLoads, ::testing::ValuesIn(findQmlFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(QmlSmoke, FindsTheAppScenesInTheirModule)
{
    const auto files = findQmlFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), "app/PlaceholderScene.qml"), files.end());
    const QUrl url = urlFor(qmlRoot() + QStringLiteral("/app/PlaceholderScene.qml"));
    EXPECT_EQ(url.scheme(), QStringLiteral("qrc")) << url.toString().toStdString();
}
