#pragma once
// Import paths under which the app's static QML modules are found, whichever
// resource prefix a module uses ("/" by default in Qt 6.4, "/qt/qml" later).
class QQmlEngine;

namespace rummy {

void addQmlImportPaths(QQmlEngine& engine);

} // namespace rummy
