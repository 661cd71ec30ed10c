#pragma once
// The QML modules built into this test, from rummy_link_qml_modules(... TABLE).
#include <vector>

namespace rummy {

struct QmlModuleInfo
{
    const char* uri;
    const char* sourceDir; // folder holding the module's CMakeLists.txt
    const char* qrcBase;   // where its files sit in the resources, e.g. "qrc:/qt/qml/Rummy/App"
};

const std::vector<QmlModuleInfo>& builtQmlModules();

} // namespace rummy
