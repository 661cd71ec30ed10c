/*
 * Builds quick practice play as a scene: a session owns the settings store, the live client on top
 * of it and the QuickPlay that drives the client, and hands their objects to QML as root
 * properties. scene() makes the session, starts play and returns the setup that names the QML
 * file.
 */
#include "app/QuickPlaySession.h"

#include "app/LiveClient.h"
#include "app/QuickPlay.h"
#include "foundation/DeploymentSettings.h"
#include "platform/Logging.h"
#include "platform/settings/IniSettingsStore.h"

namespace rummy {

// The client borrows *m_store, so the store must not be null. The members' declaration order
// (store, client, play) builds each one before the next needs it.
QuickPlaySession::QuickPlaySession(FrameLoop& loop, std::unique_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_client(std::make_unique<LiveClient>(loop, *m_store, DeploymentSettings::current().caFile))
    , m_quickPlay(std::make_unique<QuickPlay>(*m_client))
{
}

QuickPlaySession::~QuickPlaySession()
{
    // QuickPlay holds a reference to the client, so it goes first.
    m_quickPlay.reset();
    m_client.reset();
}

QVariantMap QuickPlaySession::sceneProperties()
{
    auto object = [](QObject* o) { return QVariant::fromValue<QObject*>(o); };
    return {
        {QStringLiteral("quickPlay"), object(m_quickPlay.get())},
        {QStringLiteral("ui"), object(&m_client->ui())},
        {QStringLiteral("table"), object(&m_client->table())},
        {QStringLiteral("layout"), object(&m_client->layout())},
        {QStringLiteral("hand"), object(&m_client->hand())},
        {QStringLiteral("animations"), object(&m_client->animations())},
    };
}

SceneSetup QuickPlaySession::scene(SceneContext& context)
{
    const DeploymentSettings& settings = DeploymentSettings::current();
    if (settings.zonePassword.isEmpty())
        qCWarning(lcApp) << "no zone password in the settings" << settings.loadedFrom
                         << "- start the client with --settings <house data>/client.ini";
    auto store = std::make_unique<IniSettingsStore>(IniSettingsStore::defaultPath(), makeKeychainVault());
    // The context's owner becomes the parent, which deletes the session.
    auto* session = new QuickPlaySession(context.loop, std::move(store), context.owner);
    session->quickPlay().start();
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/QuickPlayScene.qml"));
    setup.initialProperties = session->sceneProperties();
    return setup;
}

} // namespace rummy
