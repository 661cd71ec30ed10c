#pragma once
// The one receiver of a game room's table events. Keeps the latest snapshot,
// runs the handler of each event in the order the table expects, and owns the
// table's own actions: leave, reset, refresh on regaining focus.
#include "foundation/Response.h"
#include "platform/FrameLoop.h"
#include "platform/Task.h"
#include "table/ButtonStats.h"
#include "table/CutForSeat.h"
#include "table/GameTableResponse.h"
#include "table/MessageInfo.h"
#include "table/PlayerHolder.h"
#include "table/TableBaseView.h"
#include "table/TableHeader.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>

namespace rummy {

class GamePlayManagerInterface;
class GameRecorder;
class ServerManager;
class GameRoomAnimationInterface;
class ResultPanelsInterface;
class TableAudioInterface;
class TableRequests;

using GameTableReply = Response<std::optional<GameTableResponse>>;

class GameTableEventHandler : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(rummy::MessageInfo* messageInfo READ messageInfo CONSTANT)
    Q_PROPERTY(rummy::PlayerHolder* playerHolder READ playerHolder CONSTANT)
    Q_PROPERTY(rummy::CutForSeat* cutForSeat READ cutForSeat CONSTANT)
    Q_PROPERTY(rummy::TableHeader* tableHeader READ tableHeader CONSTANT)
    Q_PROPERTY(rummy::ButtonStats* buttonStats READ buttonStats CONSTANT)
    Q_PROPERTY(QString currentEvent READ currentEvent NOTIFY snapshotChanged)

public:
    explicit GameTableEventHandler(FrameLoop& loop, QObject* parent = nullptr);
    ~GameTableEventHandler() override;

    // Collaborators set up with the game room; any may stay null (its steps are skipped).
    void setGamePlayManager(GamePlayManagerInterface* hand) { m_hand = hand; }
    void setAnimationController(GameRoomAnimationInterface* animations) { AnimationController = animations; }
    void setAudio(TableAudioInterface* audio);
    void setResultPanels(ResultPanelsInterface* results) { m_results = results; }
    void setRequests(TableRequests* requests) { m_requests = requests; }
    // A recorded game of this table id is played back in the room: the server's
    // table events and offers are dropped, and no request of the table or the hand
    // goes out, until it is given back (an empty id).
    void setReplayTable(const QString& tableId);
    bool isReplaying() const { return !m_replayTable.isEmpty(); }
    // Keeps each game the player sits in, for watching it again (null: nothing kept).
    void setRecorder(GameRecorder* recorder);
    // Set-up with the session: table events, split and rejoin offers come here for
    // the life of the app, the session's table hooks act on the buttons, and the
    // table's requests go out through it (unless other requests were set).
    void AttachToSession(ServerManager& server);
    // Keeps the device screen awake (true) or gives the setting back (false).
    std::function<void(bool)> keepScreenOn;

    const GameTableResponse* snapshot() const { return gameTableResponse ? &*gameTableResponse : nullptr; }
    QString currentEvent() const { return CurrentEvent; }
    MessageInfo* messageInfo() const { return m_messageInfo; }
    PlayerHolder* playerHolder() const { return m_playerHolder; }
    CutForSeat* cutForSeat() const { return m_cutForSeat; }
    TableHeader* tableHeader() const { return m_tableHeader; }
    ButtonStats* buttonStats() const { return m_buttonStats; }
    GamePlayManagerInterface* hand() const { return m_hand; }
    TableAudioInterface* audio() const { return m_audio; }
    ResultPanelsInterface* results() const { return m_results; }
    TableRequests* requests() const { return m_requests; }
    FrameLoop& loop() const { return m_loop; }
    bool isResultShowing() const;

    // Reply routing: the "packet" text of a "GAME_PLAY_EVENT", "SPLIT" or "REJOIN_GAME" response.
    void onGamePlayEventPacket(const QByteArray& packet);
    void onSplitPacket(const QByteArray& packet);
    void onRejoinPacket(const QByteArray& packet);

    void GameTableResponseHandler(const GameTableReply& response);
    void LeaveTable();
    void ResetTable();
    // Empties the room (seats, hand, decks, result, message line, snapshot) and
    // stays on it: a replay rebuilds it from a recorded snapshot.
    void ClearRoom();
    void ResetAllBeforeFocus();
    void RefreshTable();
    void onApplicationFocus(bool hasFocus);
    void onApplicationQuit();

    // The seats' "Waiting" mark: the message line, and at a private table the
    // code panel and share button for the host alone.
    void showWaitingForPlayers();

    // Handlers of the dispatch table.
    void TAKE_SEAT();
    void LEAVE_TABLE();
    void SWITCH_TABLE();
    void PLAYER_REMOVED(const QString& message);
    void WAITING_FOR_PLAYER();
    void WAITING_FOR_GAME();
    void CUT_FOR_SEAT();
    void DEALING(bool animate);
    void DROP();
    void PLAYER_EXTRA_TIME();
    void CARD_PICKED();
    void FINISH_PLAYER_TURN();
    void GAME_RESULT();
    void GAME_END();
    void EXISTING_PLAYER_JOIN_TABLE(const GameTableReply& response);
    void REQUEST_MELD_CARD();
    void MELD_CARD_RECEIVED();
    void UPDATE_RESULT_TIMER(const GameTableReply& response);
    void REFRESH_TABLE();

    std::optional<GameTableResponse> gameTableResponse;
    QString CurrentEvent;
    bool isAnimRun = false;
    bool isDropOnTimeOut = false;
    // The lobby's private-table mode.
    bool isPrivateTable = false;
    ScopedTask messageInfoTask;
    GameRoomAnimationInterface* AnimationController = nullptr;
    QObject* fortuneWheel = nullptr;

signals:
    void snapshotChanged();
    // A table event of the running table (or the replay) has been handled.
    void eventHandled();
    // Every table event the server sends, refused or of another table too: the server answers.
    void eventArrived();
    // The player is no longer at the table (left, removed, the table closed).
    void tableClosed();
    // A deal's result or the game's end: the server has moved the money of the table.
    void moneySettled();

private:
    void dispatch(const GameTableReply& response);
    void startMessageTask(Task task);
    void stopMessageTask();
    void frame(double dt);
    const PlayerModel* ownInGame() const;
    void dealOwnHand();
    void setPrivateCodePanel(bool show);

    FrameLoop& m_loop;
    FrameLoop::DutyId m_duty = 0;
    MessageInfo* m_messageInfo;
    PlayerHolder* m_playerHolder;
    CutForSeat* m_cutForSeat;
    TableHeader* m_tableHeader;
    ButtonStats* m_buttonStats;
    GamePlayManagerInterface* m_hand = nullptr;
    TableAudioInterface* m_audio = nullptr;
    ResultPanelsInterface* m_results = nullptr;
    TableRequests* m_requests = nullptr;
    TableRequests* m_liveRequests = nullptr; // given back after a replay
    QString m_replayTable;
    GameRecorder* m_recorder = nullptr;
    QMetaObject::Connection m_recorderClose;
    std::unique_ptr<TableRequests> m_sessionRequests;
};

} // namespace rummy
