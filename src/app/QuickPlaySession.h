#pragma once
// The default scene of a normal run: the real settings store (INI file plus
// keychain), the live client and quick practice play, started at once.
#include "platform/SceneSetup.h"

#include <QObject>
#include <memory>

namespace rummy {

class FrameLoop;
class LiveClient;
class QuickPlay;
class SettingsStore;

class QuickPlaySession : public QObject
{
    Q_OBJECT

public:
    QuickPlaySession(FrameLoop& loop, std::unique_ptr<SettingsStore> store, QObject* parent = nullptr);
    ~QuickPlaySession() override;

    // The "quickplay" scene: `rummy [--settings FILE]`.
    static SceneSetup scene(SceneContext& context);

    LiveClient& client() { return *m_client; }
    QuickPlay& quickPlay() { return *m_quickPlay; }
    // The root properties QuickPlayScene.qml draws.
    QVariantMap sceneProperties();

private:
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<LiveClient> m_client;
    std::unique_ptr<QuickPlay> m_quickPlay;
};

} // namespace rummy
