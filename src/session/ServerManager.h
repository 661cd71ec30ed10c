#pragma once
// The one realtime session of the client: connects, sets up encryption, logs in
// to the zone with the stored auth token, watches the network once a second,
// reconnects, keeps the link alive while the lobby or the game room shows, and
// signs the user out on a kick. It also sends every realtime request and routes
// each extension response to its reply callback.
//
// Seams towards later folders (see SessionHooks.h and PacketCallback.h):
// - table events ("GAME_PLAY_EVENT"), "SPLIT" and "REJOIN_GAME" reach the packet
//   callbacks GameTableCallback, splitCallback and rejoinCallback, which the
//   table's dispatcher sets once when it starts; their packet text comes as it
//   arrived and the dispatcher parses it into its own records;
// - replies whose records live in later folders (ongoing games, last round
//   result, scoreboard) take a PacketCallback: wrap a typed one with parsedAs<T>.
//
// Everything runs on the frame loop's thread: the pump delivers the client's
// queued events once per frame, a duty runs the watchdog and the keep-alive.
#include "foundation/CoinCredit.h"
#include "foundation/GameListModel.h"
#include "foundation/Response.h"
#include "foundation/TournamentListModel.h"
#include "foundation/UserModel.h"
#include "platform/FrameLoop.h"
#include "platform/Task.h"
#include "platform/sfs2x/SfsClient.h"
#include "session/GameTableRequest.h"
#include "session/PacketCallback.h"
#include "session/PrivateTableModel.h"
#include "session/SessionHooks.h"
#include "session/WalletModel.h"

#include <QObject>
#include <functional>
#include <memory>

namespace rummy {

class ServerManager : public QObject {
    Q_OBJECT
public:
    // The first one registers itself as instance(); a later one gives way at once:
    // it stays inert (no connection, no frame work) and isActive() is false.
    explicit ServerManager(FrameLoop& loop, QObject* parent = nullptr);
    ~ServerManager() override;

    static ServerManager* instance();
    bool isActive() const { return active_; }

    // ---- connection (the session) ----
    void Initialise();
    void LoginRequest(std::function<void(bool)> callback = {});
    // The zone logout; the server's confirmation starts the shell's logout road.
    void LogoutRequest();
    void CheckInternetReachability();
    void ClientPingingRequest();
    void DelayOnReconnect();

    // Event handlers, bound to the client at every connect.
    void OnConnection(const sfs2x::SfsEvent& e);
    void OnConnectionRetry(const sfs2x::SfsEvent& e);
    void OnConnectionResume(const sfs2x::SfsEvent& e);
    void OnConnectionLost(const sfs2x::SfsEvent& e);
    void OnSocketError(const sfs2x::SfsEvent& e);
    void OnSFSLogin(const sfs2x::SfsEvent& e);
    void OnSFSLogout(const sfs2x::SfsEvent& e);
    void OnSFSLoginError(const sfs2x::SfsEvent& e);
    void OnExtensionResponseHandler(const sfs2x::SfsEvent& e);
    void OnCryptoInit(const sfs2x::SfsEvent& e);

    sfs2x::SfsClient* sfs() const { return sfs_.get(); }
    bool isConnected() const { return sfs_ && sfs_->isConnected(); }
    bool isLoggedIn() const { return sfs_ && sfs_->isLoggedIn(); }

    // ---- requests (nothing is sent while the connection is down) ----
    void GameListRequest(ReplyCallback<QList<GameListModel>> callback);
    void GetConfig();
    void TournamentListRequest(ReplyCallback<QList<TournamentListModel>> callback);
    void JoinTableRequest(const QString& game_Id, const QString& table_Id, ReplyCallback<QString> callback);
    void CreatePrivateTableRequest(const QString& game_Id, ReplyCallback<PrivateTableModel> callback);
    void JoinPrivateTableRequest(const QString& table_Id, ReplyCallback<QString> callback);
    void GoldCoinValueRequestRequest(ReplyCallback<PrivateTableModel> callback);
    void SendGameTableRequest(const GameTableRequest& request);
    void SendGameTableRequest(const sfs2x::SfsObject& request);
    // The caller gets the reply to its own request (nothing when it could not be
    // sent); the wallet model takes the figures of every reply first.
    void UserProfileRequest(ReplyCallback<UserModel> callback);
    void RefreshFunChips(ReplyCallback<json::NoPayload> callback);
    // False when it could not be sent (the link is down): no reply will come.
    bool RefreshGoldCoins(const QString& coins, ReplyCallback<CoinCredit> callback);
    void OnGoingGameListRequest(PacketCallback callback);
    void LAST_ROUND_RESULT(const QString& tableid, PacketCallback callback);
    void SCORE_BOARD(const QString& tableid, PacketCallback callback);
    void SendRejoinAcceptance(bool isAccept);
    void SendSplitAcceptance(bool isAccept);

    // ---- fields ----
    bool isTurboPlay = false;
    std::function<void(bool)> OnSFSLoginCallback;

    ReplyCallback<QList<GameListModel>> GameListCallback;
    ReplyCallback<QList<TournamentListModel>> TournamentListCallback;
    ReplyCallback<QString> JoinTableCallback;
    ReplyCallback<PrivateTableModel> CreatePrivateTableCallback;
    ReplyCallback<PrivateTableModel> goldCoinValueCallback;
    ReplyCallback<QString> JoinPrivateTableCallback;
    PacketCallback GameTableCallback;  // the table dispatcher (Response<GameTableResponse>)
    ReplyCallback<json::NoPayload> RefreshChipsCallback;
    ReplyCallback<CoinCredit> RefreshCoinsCallback;
    PacketCallback onGoingGameListCallback;  // Response<QList<OnGoingGameListModel>>
    PacketCallback lastRoundResultCallback;  // Response<LiveGameModel>
    PacketCallback scoreboardCallback;       // Response<ScoreboardModel>
    PacketCallback splitCallback;            // Response<SplitModel>
    PacketCallback rejoinCallback;           // Response<RejoinModel>

    SessionHooks hooks;

    // The player's money as the house last stated it.
    WalletModel& wallet() { return wallet_; }

    // The watchdog's next check, in whole seconds since the frame loop started.
    int nextInternetCheck() const { return nextInternetCheck_; }
    // Whether encryption is set up after connecting (always, unless a test says otherwise).
    void setUseEncryption(bool on) { useEncryption_ = on; }
    // Connects made so far (each Initialise() that ran).
    int connectAttempts() const { return connectAttempts_; }

private:
    void frame();
    bool sendRequest(const QString& command, const sfs2x::SfsObject& params);
    sfs2x::SfsObject tokenParams() const;
    bool showing(const QString& screen) const;
    void signInScreen(const char* why);
    bool attemptUnderWay() const;

    void takeProfile(const Response<UserModel>& reply);

    FrameLoop& loop_;
    bool active_ = false;
    WalletModel wallet_;
    QList<ReplyCallback<UserModel>> profileWaiters_;
    std::unique_ptr<sfs2x::SfsClient> sfs_;
    bool useEncryption_ = true;
    bool cryptoPending_ = false; // connected, the session key not yet in place
    int nextInternetCheck_ = 2;
    double startedAt_ = 0;       // frame-loop time when this manager started
    double nextPingAt_ = 0;      // keep-alive: 10 s after start, then every second
    double attemptStartedAt_ = -1;
    bool immediateRetryUsed_ = false;
    // After a lost link the first retries come quickly, then once a second.
    int quickRetriesLeft_ = 0;
    ScopedTask quickRetry_;
    int connectAttempts_ = 0;
    FrameLoop::DutyId duty_ = 0;
};

}  // namespace rummy
