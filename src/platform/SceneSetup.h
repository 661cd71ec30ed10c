#pragma once
// What a scene function (`rummy --scene NAME`) receives and returns. Declared
// here so each folder can write the scene function for its own screens; src/app
// registers them by name.
#include <QString>
#include <QUrl>
#include <QVariantMap>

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
    QVariantMap initialProperties; // set on the root before it completes (C++ objects it draws)
    QString error;                // non-empty: the scene cannot open (a bad fixture, say)
};

} // namespace rummy
