/*
 * Ties scene names to the functions that build them, and holds the placeholder's own builder.
 * Registering only stores the functions; a scene's objects are made when the registry's build()
 * calls one.
 */
#include "app/Scenes.h"

#include "app/PlaceholderScene.h"
#include "app/ShellPreview.h"
#include "app/ShellSession.h"
#include "app/SceneRegistry.h"
#include "hand/HandScene.h"
#include "table/TableScene.h"

namespace rummy {

namespace {

// The context's owner becomes the scene object's parent; QML gets a plain pointer to it.
SceneSetup placeholderScene(SceneContext& context)
{
    auto* scene = new PlaceholderScene(context.loop, context.owner);
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/PlaceholderScene.qml"));
    setup.initialProperties.insert(QStringLiteral("scene"), QVariant::fromValue<QObject*>(scene));
    return setup;
}

} // namespace

// A folder's scene function (SceneSetup f(SceneContext&), see platform/SceneSetup.h)
// is added here with one line; link its library in src/app/CMakeLists.txt.
void registerScenes(SceneRegistry& registry)
{
    // This name and "placeholder" must match the defaults in Scenes.h, or looking up a default
    // finds no scene.
    registry.add(QStringLiteral("shell"), ShellSession::scene);
    registry.add(QStringLiteral("splash"), ShellPreview::splash);
    registry.add(QStringLiteral("alert"), ShellPreview::alert);
    registry.add(QStringLiteral("loader"), ShellPreview::loader);
    registry.add(QStringLiteral("upgrade"), ShellPreview::upgrade);
    registry.add(QStringLiteral("placeholder"), placeholderScene);
    registry.add(QStringLiteral("table"), TableScene::scene);
    registry.add(QStringLiteral("hand"), HandScene::scene);
}

} // namespace rummy
