#include "app/Scenes.h"

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"

namespace rummy {

namespace {

SceneSetup placeholderScene(SceneContext& context)
{
    auto* scene = new PlaceholderScene(context.loop, context.owner);
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/PlaceholderScene.qml"));
    setup.initialProperties.insert(QStringLiteral("scene"), QVariant::fromValue<QObject*>(scene));
    return setup;
}

} // namespace

void registerScenes(SceneRegistry& registry)
{
    registry.add(QStringLiteral("placeholder"), placeholderScene);
}

} // namespace rummy
