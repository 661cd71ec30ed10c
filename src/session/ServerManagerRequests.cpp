// The realtime requests of ServerManager: each replaces its reply callback and
// goes out as a zone extension request; while the connection is down it is dropped.
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/RequestJournal.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"
#include "session/ServerManager.h"

namespace rummy {

namespace K = Constants::KEYS;
namespace R = Constants::REQUEST;
using sfs2x::SfsObject;

// Sends one zone request and reports whether it went out. False means nothing was sent and neither
// the journal nor the requestSent hook heard of it, so a caller that keeps track of expected
// replies, as UserProfileRequest does, must test the result.
bool ServerManager::sendRequest(const QString& command, const SfsObject& params)
{
    if (!isConnected()) {
        qCInfo(lcSession) << "not connected: dropped" << command;
        return false;
    }
    // Between the connection and the zone log-in the server would drop it unanswered.
    if (!sfs_->isLoggedIn()) {
        qCInfo(lcSession) << "not logged in yet: dropped" << command;
        return false;
    }
    if (!sfs_->sendExtensionRequest(command, params))
        return false;
    // Table events share one command, so the event type is added to tell them apart:
    // GAME_PLAY_EVENT with event type X is recorded as GAME_PLAY_EVENT/X, and a request without
    // one under its command alone. The parameters stay out of the name because they can hold the
    // auth token.
    const QString event = params.getText(K::table_event_type);
    const QString name = event.isEmpty() ? command : command + QLatin1Char('/') + event;
    RequestJournal::record(RequestJournal::realtime, name);
    if (hooks.requestSent)
        hooks.requestSent(name);
    return true;
}

// With no stored token the object stays empty and the request still goes out without one.
SfsObject ServerManager::tokenParams() const
{
    SfsObject params;
    if (const auto token = StoredSettingsManager::GetAuthToken())
        params.putString(K::auth_token, *token);
    return params;
}

// The callback is stored before the send, so it takes the slot even when the request is then
// dropped. There is one slot per reply kind: with two requests under way, both replies reach the
// later callback, and the response handler leaves it set afterwards. The other requests that store
// a callback member work the same way.
void ServerManager::GameListRequest(ReplyCallback<QList<GameListModel>> callback)
{
    GameListCallback = std::move(callback);
    sendRequest(R::GAMES, tokenParams());
}

void ServerManager::GetConfig() { sendRequest(R::CONFIG, tokenParams()); }

void ServerManager::TournamentListRequest(ReplyCallback<QList<TournamentListModel>> callback)
{
    TournamentListCallback = std::move(callback);
    sendRequest(R::TOURNAMENT_LIST, tokenParams());
}

void ServerManager::JoinTableRequest(const QString& game_Id, const QString& table_Id, ReplyCallback<QString> callback)
{
    JoinTableCallback = std::move(callback);
    SfsObject params;
    // An empty id is left out of the parameters instead of being sent as empty text.
    if (!game_Id.isEmpty())
        params.putString(K::game_id, game_Id);
    if (!table_Id.isEmpty())
        params.putString(K::table_id, table_Id);
    params.putBool(K::is_turbo, isTurboPlay);
    params.putBool(K::is_private_table, false);
    sendRequest(R::JOIN_TABLE, params);
}

void ServerManager::CreatePrivateTableRequest(const QString& game_Id, ReplyCallback<PrivateTableModel> callback)
{
    CreatePrivateTableCallback = std::move(callback);
    SfsObject params;
    if (!game_Id.isEmpty())
        params.putString(K::game_id, game_Id);
    params.putBool(K::is_turbo, isTurboPlay);
    params.putBool(K::is_private_table, true);
    sendRequest(R::CREATE_PRIVATE_TABLE, params);
}

void ServerManager::JoinPrivateTableRequest(const QString& table_Id, ReplyCallback<QString> callback)
{
    JoinPrivateTableCallback = std::move(callback);
    SfsObject params;
    if (!table_Id.isEmpty())
        params.putString(K::table_id, table_Id);
    params.putBool(K::is_turbo, isTurboPlay);
    params.putBool(K::is_private_table, true);
    sendRequest(R::JOIN_PRIVATE_TABLE, params);
}

void ServerManager::GoldCoinValueRequestRequest(ReplyCallback<PrivateTableModel> callback)
{
    goldCoinValueCallback = std::move(callback);
    sendRequest(R::COINS_VALUE, {});
}

void ServerManager::SendGameTableRequest(const GameTableRequest& request)
{
    sendRequest(R::GAME_PLAY_EVENT, request.ToISfsObject());
}

void ServerManager::SendGameTableRequest(const SfsObject& request) { sendRequest(R::GAME_PLAY_EVENT, request); }

// An empty callback is queued as well, so that its reply is not given to the next caller in line.
void ServerManager::UserProfileRequest(ReplyCallback<UserModel> callback)
{
    // One reply comes for each request sent, in order: each caller gets the reply to
    // its own request, never one that predates what it wants to see.
    if (sendRequest(R::USER_INFORMATION, {}))
        profileWaiters_.append(std::move(callback));
}

// The wallet is updated before the waiting caller runs, so that caller already reads the new
// figures there. An invalid reply leaves the wallet alone but still uses up the first waiter,
// whose callback receives it and can see the failure.
void ServerManager::takeProfile(const Response<UserModel>& reply)
{
    if (reply.isValid()) {
        // A negative count becomes nullopt, while 0 is kept because it means due now: 90 gives 90,
        // 0 gives 0, -1 gives nullopt.
        const int spin = reply.data.next_free_spin_seconds;
        wallet_.take(reply.data.wallet, spin >= 0 ? std::optional<int>(spin) : std::nullopt);
    }
    if (profileWaiters_.isEmpty())
        return;
    // Taken off the list before the call, so a callback that asks for the profile again appends to
    // a list that no longer holds its own entry.
    const ReplyCallback<UserModel> callback = profileWaiters_.takeFirst();
    if (callback)
        callback(reply);
}

void ServerManager::RefreshFunChips(ReplyCallback<json::NoPayload> callback)
{
    RefreshChipsCallback = std::move(callback);
    sendRequest(R::UPDATE_CHIPS, {});
}

bool ServerManager::RefreshGoldCoins(const QString& coins, ReplyCallback<CoinCredit> callback)
{
    RefreshCoinsCallback = std::move(callback);
    bool ok = false;
    // Spaces around the number are accepted, other text is not: " 50 " gives 50, while "12.5" or
    // an empty text sets ok to false and the request goes out with 0.
    const int amount = coins.trimmed().toInt(&ok);
    if (!ok)
        qCWarning(lcSession) << "wheel prize is not an integer; sending 0 coins";
    SfsObject params;
    params.putInt(K::coins, ok ? amount : 0);
    return sendRequest(R::UPDATE_COINS, params);
}

void ServerManager::OnGoingGameListRequest(PacketCallback callback)
{
    onGoingGameListCallback = std::move(callback);
    sendRequest(R::ON_GOING_GAME_LIST, {});
}

void ServerManager::LAST_ROUND_RESULT(const QString& tableid, PacketCallback callback)
{
    lastRoundResultCallback = std::move(callback);
    SfsObject params;
    params.putString(K::table_id, tableid);
    sendRequest(R::LAST_ROUND_RESULT, params);
}

void ServerManager::SCORE_BOARD(const QString& tableid, PacketCallback callback)
{
    scoreboardCallback = std::move(callback);
    SfsObject params;
    params.putString(K::table_id, tableid);
    sendRequest(R::SCORE_BOARD, params);
}

namespace {
// Shared by the rejoin and split answers, which name the table by CacheMemory::RunningTableId as
// it is at the time of the call. When that is empty the id is left out and just the answer is
// sent.
SfsObject acceptance(bool isAccept)
{
    SfsObject params;
    if (!CacheMemory::RunningTableId.isEmpty())
        params.putString(K::table_id, CacheMemory::RunningTableId);
    params.putBool(K::is_accept, isAccept);
    return params;
}
}  // namespace

void ServerManager::SendRejoinAcceptance(bool isAccept) { sendRequest(R::REJOIN_GAME, acceptance(isAccept)); }

void ServerManager::SendSplitAcceptance(bool isAccept) { sendRequest(R::SPLIT, acceptance(isAccept)); }

}  // namespace rummy
