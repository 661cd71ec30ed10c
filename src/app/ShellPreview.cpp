/*
 * Builds shell scenes that hold one state for a picture: each public function passes preview() a
 * small lambda that puts the UI into that state. preview() does not call the session's start(), so
 * the lambda alone picks the screens.
 */
#include "app/ShellPreview.h"

#include "app/LiveClient.h"
#include "app/ShellSession.h"
#include "platform/device/QtLocationService.h"
#include "platform/device/QtSoundPlayer.h"
#include "platform/settings/MemorySettingsStore.h"

namespace rummy {

namespace {

SceneSetup preview(SceneContext& context, const std::function<void(UIManager&)>& arrange)
{
    // Store and sounds are required, since ShellSession dereferences both; device and location
    // stay null, which LiveClient accepts.
    ShellSession::Layers layers;
    layers.store = std::make_unique<MemorySettingsStore>();
    layers.sounds = std::make_unique<QtSoundPlayerFactory>();
    // Parented to the scene's owner, so it outlives this function together with the objects named
    // in the properties.
    auto* session = new ShellSession(context.loop, std::move(layers), context.owner);
    arrange(session->client().ui());
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml"));
    setup.initialProperties = session->sceneProperties();
    return setup;
}

} // namespace

SceneSetup ShellPreview::splash(SceneContext& context)
{
    return preview(context, [](UIManager& ui) { ui.showScreen(Screens::splashView); });
}

SceneSetup ShellPreview::alert(SceneContext& context)
{
    return preview(context, [](UIManager& ui) {
        ui.showScreen(Screens::lobbyView);
        // Empty answers: the buttons are there to be drawn and trigger nothing of their own.
        ui.showConfirmation(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure you want to leave the table?")), [] {}, [] {});
    });
}

SceneSetup ShellPreview::loader(SceneContext& context)
{
    return preview(context, [](UIManager& ui) {
        ui.showScreen(Screens::loginView);
        ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Connecting")));
    });
}

SceneSetup ShellPreview::upgrade(SceneContext& context)
{
    return preview(context, [](UIManager& ui) {
        ui.showScreen(Screens::lobbyView);
        ui.ShowUpgradePanel();
    });
}

} // namespace rummy
