/*
 * Keeps one settings entry naming the table the signed-in account sits at, and uses it once to get
 * back there. Table snapshots write the entry through remember(), and a closed table deletes it
 * through forget(). The first game list makes onGameList() send a join request for the stored id;
 * onJoinReply() then hands a good answer to the normal joining flow, or drops the entry and tells
 * the lobby.
 */
#include "app/RunningTableReturn.h"

#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"
#include "screens/lobby/LobbyView.h"
#include "session/BaseView.h"

#include <QCryptographicHash>

namespace rummy {

RunningTableReturn::RunningTableReturn(LiveClient& client, LobbyView& lobby, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_lobby(lobby)
{
    GameTableEventHandler& table = m_client.table();
    connect(&table, &GameTableEventHandler::snapshotChanged, this, &RunningTableReturn::remember);
    connect(&table, &GameTableEventHandler::tableClosed, this, &RunningTableReturn::forget);
    connect(&m_client, &LiveClient::gamesChanged, this, &RunningTableReturn::onGameList);
}

// A digest, not the token: the store is a plain file, and the digest only has to tell
// one account's table from another's.
QString RunningTableReturn::account()
{
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    if (token.isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString RunningTableReturn::stored()
{
    const QString value = SettingsStore::instance().getString(key).value_or(QString());
    const QString owner = account();
    // The value reads digest|id. A hex digest holds no bar, so the first one ends the owner part;
    // another account's entry, or one without a bar, counts as none.
    const qsizetype bar = value.indexOf(QLatin1Char('|'));
    if (owner.isEmpty() || bar < 0 || value.left(bar) != owner)
        return {};
    return value.mid(bar + 1);
}

// Written once per table, not per event.
void RunningTableReturn::remember()
{
    const QString id = CacheMemory::RunningTableId;
    if (id.isEmpty() || id == m_kept)
        return;
    const QString owner = account();
    if (owner.isEmpty())
        return;
    // Set once an owner is known: with no token yet, the next snapshot tries again.
    m_kept = id;
    SettingsStore& store = SettingsStore::instance();
    store.setString(key, owner + QLatin1Char('|') + id);
    store.save();
}

void RunningTableReturn::forget()
{
    // Cleared even when nothing is stored, so that the same id can be written again later.
    m_kept.clear();
    SettingsStore& store = SettingsStore::instance();
    if (!store.hasKey(key))
        return;
    store.deleteKey(key);
    store.save();
}

void RunningTableReturn::onGameList()
{
    if (m_tried)
        return;
    // Spent before the checks, so a list that finds nothing to return to also uses up the one
    // attempt.
    m_tried = true;
    const QString id = stored();
    // Already at a table (a reconnection re-joins it by itself) or nothing on record.
    if (id.isEmpty() || !CacheMemory::RunningTableId.isEmpty() || m_client.ui().isScreenShowing(Screens::gameRoom))
        return;
    qCInfo(lcApp) << "back to the running table after a restart";
    m_returning = id;
    m_client.server().JoinTableRequest({}, id, [this](const Response<QString>& reply) { onJoinReply(reply); });
}

void RunningTableReturn::onJoinReply(const Response<QString>& reply)
{
    const QString id = std::exchange(m_returning, {});
    if (reply.isValid() && !reply.data.isEmpty()) {
        m_client.table().buttonStats()->isGameSarted = true;
        BaseView::OnJoinTableReply(reply);
        return;
    }
    qCInfo(lcApp) << "the running table on record has ended:" << reply.message;
    m_client.ui().hideLoader();
    forget();
    m_lobby.setLastResult(endedText);
}

} // namespace rummy
