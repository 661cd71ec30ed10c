// Routing of extension responses (OnExtensionResponseHandler): read "cmd", take
// "params" and its "packet", parse it as the command's reply type, hand it on.
#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "session/ServerManager.h"

#include <QHash>

namespace rummy {

namespace R = Constants::REQUEST;

namespace {

// The warning gives the command and the size but not the content, and the caller gets nullopt. A
// value returned here means valid JSON and no more: the reply's own status is left for the
// receiver to test.
template <class T>
std::optional<Response<T>> parse(const QByteArray& packet, const QString& cmd)
{
    auto reply = json::parse<Response<T>>(packet);
    if (!reply)
        qCWarning(lcSession) << "dropped" << cmd << "reply: packet is not valid JSON," << packet.size() << "bytes";
    return reply;
}

// False when the packet was dropped as not valid JSON.
template <class T>
bool deliver(const QByteArray& packet, const QString& cmd, const ReplyCallback<T>& callback)
{
    auto reply = parse<T>(packet, cmd);
    if (!reply)
        return false;
    if (callback)
        callback(*reply);
    else
        qCDebug(lcSession) << "no callback for" << cmd << "; reply dropped";
    // True also when no callback was set: the result tells whether the packet parsed, and the
    // handler decides by it whether to run a screen hook.
    return true;
}

// Hands the packet on unparsed, so bad JSON shows up at the receiver and not here.
void deliverRaw(const QByteArray& packet, const QString& cmd, const PacketCallback& callback)
{
    if (!callback) {
        qCDebug(lcSession) << "no callback for" << cmd << "; reply dropped";
        return;
    }
    callback(packet);
}

void run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

}  // namespace

// Picks a branch by the exact command text. Replies whose type is known here are parsed and
// delivered typed, the others go on as raw bytes. Where a branch depends on what is showing, that
// test comes before the hand-over, and a packet that fails it is dropped, not kept for later.
void ServerManager::OnExtensionResponseHandler(const sfs2x::SfsEvent& e)
{
    const QString cmd = e.params.getText(Constants::KEYS::cmd);
    const sfs2x::SfsObject* params = e.params.getObject(Constants::KEYS::parameter);
    if (!params) {
        qCWarning(lcSession) << "dropped" << cmd << "reply: params is not a key-value object";
        return;
    }
    const QByteArray packet = params->getUtf8(Constants::KEYS::packet);
    qCDebug(lcSession) << "reply" << cmd << packet.size() << "bytes";

    if (cmd == R::GAMES) {
        // A packet that does not parse leaves the hook uncalled, so the screen is not told of a
        // refresh that brought no list.
        if (deliver(packet, cmd, GameListCallback))
            run(hooks.gameListRefreshed);
    } else if (cmd == R::JOIN_TABLE) {
        deliver(packet, cmd, JoinTableCallback);
    } else if (cmd == R::CREATE_PRIVATE_TABLE) {
        deliver(packet, cmd, CreatePrivateTableCallback);
    } else if (cmd == R::JOIN_PRIVATE_TABLE) {
        deliver(packet, cmd, JoinPrivateTableCallback);
    } else if (cmd == R::COINS_VALUE) {
        deliver(packet, cmd, goldCoinValueCallback);
    } else if (cmd == R::GAME_PLAY_EVENT) {
        if (!showing(Screens::gameRoom)) {
            qCDebug(lcSession) << "table event dropped: the game room is hidden";
            return;
        }
        deliverRaw(packet, cmd, GameTableCallback);
    } else if (cmd == R::USER_INFORMATION) {
        // The reply type is written out because it cannot be deduced from a lambda. The lambda
        // stands where other branches pass a callback member, since profile callers wait in a
        // queue.
        deliver<UserModel>(packet, cmd, [this](const Response<UserModel>& r) { takeProfile(r); });
    } else if (cmd == R::UPDATE_CHIPS) {
        deliver(packet, cmd, RefreshChipsCallback);
    } else if (cmd == R::UPDATE_COINS) {
        deliver(packet, cmd, RefreshCoinsCallback);
    } else if (cmd == R::SPLIT) {
        // An unset predicate counts as hidden, so offers are dropped until the hook is set.
        if (!(hooks.isResultPanelShowing && hooks.isResultPanelShowing())) {
            qCDebug(lcSession) << "split offer dropped: the result panel is hidden";
            return;
        }
        deliverRaw(packet, cmd, splitCallback);
    } else if (cmd == R::REJOIN_GAME) {
        deliverRaw(packet, cmd, rejoinCallback);
    } else if (cmd == R::ON_GOING_GAME_LIST) {
        deliverRaw(packet, cmd, onGoingGameListCallback);
    } else if (cmd == R::LAST_ROUND_RESULT) {
        deliverRaw(packet, cmd, lastRoundResultCallback);
    } else if (cmd == R::SCORE_BOARD) {
        deliverRaw(packet, cmd, scoreboardCallback);
    } else if (cmd == R::LIVE_PLAYERS) {
        // Parsed just for the warning about bad JSON; the value is not passed on.
        parse<int>(packet, cmd);
    } else if (cmd == R::REGISTERED_PLAYERS) {
        parse<QStringList>(packet, cmd);
    } else if (cmd == R::TOURNAMENT_LIST) {
        if (deliver(packet, cmd, TournamentListCallback))
            run(hooks.tournamentsRefreshed);
    } else if (cmd == R::TOURNAMENT_JOINED_PLAYERS_COUNT) {
        // Uses the same callback as the TOURNAMENT_LIST reply, so one function receives both
        // kinds; the hook that follows is what differs.
        if (deliver(packet, cmd, TournamentListCallback))
            run(hooks.tournamentJoinedCountsUpdated);
    } else if (cmd == R::TOURNAMENT_DATA) {
        if (auto reply = parse<QList<TournamentListModel>>(packet, cmd); reply && hooks.tournamentData)
            hooks.tournamentData(reply->data);
    } else if (cmd == R::CONFIG) {
        // The status is not tested; only the exact text "YES" offers cash play.
        const auto reply = packet.isEmpty() ? std::optional<Response<QString>>(Response<QString>{})
                                            : parse<QString>(packet, cmd);
        // An empty packet has become a default reply and goes on to set the switch. A packet that
        // holds something other than JSON ends here and leaves is_paid as it was.
        if (!reply)
            return;
        // The comparison is case-sensitive and trims nothing: "YES" gives true, "yes" or "YES "
        // gives false.
        const bool paid = reply->data == QLatin1String("YES");
        // Stored before the hook runs, so code that reads the flag from within the hook sees the
        // new value.
        Constants::CONFIG::is_paid = paid;
        if (hooks.cashSwitch)
            hooks.cashSwitch(paid);
    } else {
        qCDebug(lcSession) << "ignored reply" << cmd;
    }
}

}  // namespace rummy
