#pragma once
// Named scenes the app can open (`rummy --scene NAME [--fixture FILE]`). A scene
// function prepares its C++ objects and says which QML file shows them; add one
// with a single line in Scenes.cpp.
#include "platform/SceneSetup.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace rummy {

using SceneFunction = std::function<SceneSetup(SceneContext&)>;

class SceneRegistry
{
public:
    void add(const QString& name, SceneFunction function);
    bool contains(const QString& name) const;
    QStringList names() const;
    // The scene's setup, or an error naming the known scenes.
    SceneSetup build(const QString& name, SceneContext& context) const;

private:
    std::map<QString, SceneFunction> m_scenes;
};

} // namespace rummy
