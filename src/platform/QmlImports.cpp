/*
 * Adds two resource roots to an engine's import search, which must happen before QML importing
 * modules from them is loaded.
 */
#include "platform/QmlImports.h"

#include <QQmlEngine>

namespace rummy {

void addQmlImportPaths(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace rummy
