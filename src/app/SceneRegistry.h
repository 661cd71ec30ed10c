#pragma once
// Named scenes the app can open (`rummy --scene NAME [--fixture FILE]`). A scene
// function prepares its C++ objects and says which QML file shows them; add one
// with a single line in Scenes.cpp.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <map>

class QObject;
class QQmlEngine;

namespace rummy {

class FrameLoop;

struct SceneContext
{
    QQmlEngine& engine;
    FrameLoop& loop;
    QString fixture;  // --fixture FILE, empty when not given
    QObject* owner;   // parent for objects that live as long as the scene
};

struct SceneSetup
{
    QUrl source;                  // root QML file of the scene
    QVariantMap initialProperties;
    QString error;                // non-empty: the scene cannot open (a bad fixture, say)
};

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
