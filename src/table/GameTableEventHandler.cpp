/*
 * Takes the server's table packets, turns each accepted one into the current snapshot, and drives
 * the seats, hand, result panels, audio and message line from it. A packet is parsed, possibly
 * recorded, checked against the running table's id, stored in gameTableResponse, and only then
 * passed by event type to a handler, so handlers read the stored snapshot rather than the reply.
 * During a replay the packet entrances are shut and requests are parked, while
 * GameTableResponseHandler accepts the replayed table's id instead. Collaborators set from outside
 * are raw pointers that may be null, so they are checked before use. Leaving runs through
 * LeaveTable and ResetTable, which clears the running id so that later events no longer match.
 */
#include "table/GameTableEventHandler.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/ScreenTimes.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"
#include "table/GamePlayManagerInterface.h"
#include "table/GameRecorder.h"
#include "table/GameRoomAnimationInterface.h"
#include "table/ResultPanelsInterface.h"
#include "session/ServerManager.h"
#include "table/SessionTableRequests.h"
#include "table/TableAudioInterface.h"
#include "table/TableRequests.h"
#include "table/TableText.h"

#include <QHash>
#include <QCoreApplication>
#include <utility>

namespace rummy {

namespace C = Constants;
namespace E = Constants::GAME_TABLE_EVENT;

namespace {
// A middle drop and a wrong show count as dropped too, so DEALING, DROP and MELD_CARD_RECEIVED
// treat all three states alike where they ask this.
bool isDropped(const QString& playerEnum)
{
    return playerEnum == C::PLAYER_ENUM::DROP || playerEnum == C::PLAYER_ENUM::MIDDLE_DROP
        || playerEnum == C::PLAYER_ENUM::WRONG_SHOW;
}

// Dereferences the instance at once, so UiServices must exist before any handler that touches the
// screens runs.
UiServices& ui()
{
    return *UiServices::instance();
}

// The room's exit when no animation side is set up: slide out, hide 0.6 s later.
Task hideRoomLater()
{
    // The coroutine uses no member of the handler, only the UiServices instance it looks up after
    // the wait, so it does not depend on the handler still being there.
    co_await seconds(ScreenTimes::hideAfterExit);
    UiServices::instance()->hideScreen(Screens::gameRoom);
}

void deleteSelectionCounter()
{
    SettingsStore::instance().deleteKey(C::KEYS::Selection_Counter);
}
} // namespace

GameTableEventHandler::GameTableEventHandler(FrameLoop& loop, QObject* parent)
    : TableBaseView(parent),
      m_loop(loop),
      m_messageInfo(new MessageInfo(this)),
      m_playerHolder(new PlayerHolder(this)),
      m_cutForSeat(new CutForSeat(this)),
      m_tableHeader(new TableHeader(this)),
      m_buttonStats(new ButtonStats(this))
{
    // The same back pointer goes to this object, its four views and every seat, so all of them
    // share one snapshot. The seats must already exist in the holder at this point, as the loop
    // below visits only those present now.
    gameTableEventHandler = this;
    for (TableBaseView* view : std::initializer_list<TableBaseView*>{m_playerHolder, m_cutForSeat, m_tableHeader,
                                                                     m_buttonStats})
        view->gameTableEventHandler = this;
    for (Player* seat : m_playerHolder->players)
        seat->gameTableEventHandler = this;
    m_cutForSeat->playerHolder = m_playerHolder;
    m_cutForSeat->loop = &m_loop;
    // Registered last because frame() uses the player holder and button stats, which must be
    // created and wired by then.
    m_duty = m_loop.addDuty([this](double dt) { frame(dt); });
}

GameTableEventHandler::~GameTableEventHandler()
{
    // The duty's lambda holds this object's pointer, so it must be gone before the object is. The
    // frame loop therefore has to outlive the handler.
    m_loop.removeDuty(m_duty);
}

void GameTableEventHandler::AttachToSession(ServerManager& server)
{
    // The callbacks and hooks below capture this object, so it must stay alive for as long as the
    // server can call them. Each looks up m_recorder or m_hand when it is called, so those may be
    // set or changed after attaching.
    server.GameTableCallback = [this](const QByteArray& packet) { onGamePlayEventPacket(packet); };
    server.splitCallback = [this](const QByteArray& packet) { onSplitPacket(packet); };
    server.rejoinCallback = [this](const QByteArray& packet) { onRejoinPacket(packet); };
    server.hooks.clearGameStarted = [this] { m_buttonStats->isGameSarted = false; };
    server.hooks.onPlayGame = [this] {
        m_buttonStats->isGameSarted = false;
        m_buttonStats->SwitchOffAutoDrop();
    };
    server.hooks.isResultPanelShowing = [this] { return isResultShowing(); };
    server.hooks.requestSent = [this](const QString& name) {
        if (m_recorder)
            m_recorder->recordRequest(name);
    };
    server.hooks.resetCardSlots = [this] {
        if (m_hand)
            m_hand->ResetSlots();
    };
    // Requests set earlier through setRequests win. Otherwise m_sessionRequests owns the object
    // and m_requests merely points at it.
    if (!m_requests) {
        m_sessionRequests = std::make_unique<SessionTableRequests>(server);
        m_requests = m_sessionRequests.get();
    }
}

void GameTableEventHandler::setRecorder(GameRecorder* recorder)
{
    // The old connection goes first. Without this, replacing a recorder would leave two
    // connections, and closing the table would call finish() twice on the new one. With a null
    // recorder no connection is made, so the lambda never meets a null pointer.
    disconnect(m_recorderClose);
    m_recorder = recorder;
    if (recorder)
        m_recorderClose = connect(this, &GameTableEventHandler::tableClosed, this, [this] { m_recorder->finish(); });
}

void GameTableEventHandler::setReplayTable(const QString& tableId)
{
    // Setting the same id again must change nothing: an empty id with no replay running would
    // otherwise enter the first branch and park the live requests.
    if (tableId == m_replayTable)
        return;
    // Requests are parked only on entering a replay and restored only on leaving it. Going from
    // none to "A", then "B", then empty, parks them at "A", leaves them parked at "B" and gives
    // them back at the end. While parked, m_requests is null and the senders here skip their work.
    if (m_replayTable.isEmpty())
        m_liveRequests = std::exchange(m_requests, nullptr);
    else if (tableId.isEmpty())
        m_requests = std::exchange(m_liveRequests, nullptr);
    m_replayTable = tableId;
}

void GameTableEventHandler::setAudio(TableAudioInterface* audio)
{
    // The header's menu keeps its own copy of the pointer, so audio must be changed through this
    // setter for both to agree.
    m_audio = audio;
    m_tableHeader->menu()->audio = audio;
}

bool GameTableEventHandler::isResultShowing() const
{
    return m_results && m_results->isResultShowing();
}

void GameTableEventHandler::frame(double dt)
{
    // Seat timers run on every frame, but the buttons are evaluated only when there is a hand to
    // judge them by.
    m_playerHolder->PlayTimers();
    if (m_hand)
        m_buttonStats->EvaluateFrame(*m_hand);
}

const PlayerModel* GameTableEventHandler::ownInGame() const
{
    // Points into the stored snapshot, so the result is good only until the next event replaces it
    // or ClearRoom resets it. Null means there is no snapshot or the own player is not in it.
    return gameTableResponse ? gameTableResponse->GetPlayer(ownToken()) : nullptr;
}

void GameTableEventHandler::startMessageTask(Task task)
{
    // A new countdown replaces the old one outright; two would fight over the line.
    messageInfoTask = ScopedTask(m_loop.start(std::move(task)));
}

void GameTableEventHandler::stopMessageTask()
{
    messageInfoTask.stop();
}

// ---- receiving ----

void GameTableEventHandler::onGamePlayEventPacket(const QByteArray& packet)
{
    // Live events must not mix with a recording. A playback has to call GameTableResponseHandler
    // directly, since this entrance stays closed until the replay ends.
    if (isReplaying()) {
        qCInfo(lcTable) << "table event dropped: a recorded game is being played back";
        return;
    }
    QString error;
    const auto reply = json::parse<GameTableReply>(packet, &error);
    if (!reply) {
        qCWarning(lcTable) << "table event dropped: packet is not JSON:" << error;
        return;
    }
    // Only valid events of the running table are kept. Recording comes before handling because
    // handling can lead to ResetTable, which clears RunningTableId and, through tableClosed,
    // finishes the recording.
    if (m_recorder && reply->isValid() && reply->data && reply->data->id == CacheMemory::RunningTableId)
        m_recorder->recordTableEvent(packet, reply->data->id, reply->eventType, ownToken());
    GameTableResponseHandler(*reply);
}

void GameTableEventHandler::onSplitPacket(const QByteArray& packet)
{
    if (isReplaying())
        return;
    // A split offer is recorded as soon as it parses, even if there are no result panels to show
    // it. A rejoin offer is recorded only after all its checks have passed.
    const auto reply = json::parse<Response<SplitModel>>(packet);
    if (m_recorder && reply)
        m_recorder->recordOffer(GameRecording::Kind::Split, packet, ownToken());
    if (!reply || !m_results) {
        qCWarning(lcTable) << "split offer dropped";
        return;
    }
    // The details are stored either way, but the button appears only while the result panel is up.
    m_results->SetSplitButtonVisible(m_results->isResultShowing());
    m_results->SetSplitDetails(*reply);
}

void GameTableEventHandler::onRejoinPacket(const QByteArray& packet)
{
    if (isReplaying())
        return;
    const auto reply = json::parse<Response<RejoinModel>>(packet);
    if (!reply || !reply->isValid() || !m_results)
        return;
    // An offer is the table's the player sits at; one arriving away from any table is late.
    if (CacheMemory::RunningTableId.isEmpty() || !ui().isScreenShowing(Screens::gameRoom)) {
        qCInfo(lcTable) << "rejoin offer away from its table dropped";
        return;
    }
    if (m_recorder)
        m_recorder->recordOffer(GameRecording::Kind::Rejoin, packet, ownToken());
    m_results->SetRejoinDetails(*reply);
}

void GameTableEventHandler::GameTableResponseHandler(const GameTableReply& response)
{
    // Sent before any check, so a refused event or one of another table still counts as a sign
    // that the server answers. The screen is kept awake and the loader hidden on the same terms.
    emit eventArrived();
    if (keepScreenOn)
        keepScreenOn(true);
    ui().hideLoader();
    if (!response.isValid()) {
        qCInfo(lcTable) << "table event" << response.eventType << "refused by the server";
        // The hand is told true for a refusal and for INFO_MESSAGE, and false for every other
        // accepted event.
        if (m_hand)
            m_hand->SettleOwnMove(true);
        // The table is left only from the alert's callback; until then the old snapshot and the
        // room stay as they are.
        ui().showAlert(response.message, [this] { LeaveTable(); }, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ok")));
        return;
    }
    if (!response.data) {
        qCWarning(lcTable) << "table event" << response.eventType << "without a snapshot dropped";
        return;
    }
    // The id test stands before the snapshot is stored. With table "A" running, an event of "B"
    // returns here and the snapshot of "A" stays untouched. An empty accepted id, as after
    // ResetTable, matches nothing.
    const QString& accepted = isReplaying() ? m_replayTable : CacheMemory::RunningTableId;
    if (accepted.isEmpty() || accepted != response.data->id)
        return;
    // Moved to another table (a switch, a join from the running list): the last one's
    // result and offers do not follow the player.
    if (gameTableResponse && gameTableResponse->id != response.data->id && m_results) {
        m_results->HideResult();
        m_results->EndTableOffers();
    }
    // The table comparison above needs the old snapshot, so the overwrite comes after it. From
    // here on handlers may dereference gameTableResponse without checking it, which is why they
    // must not be called before a first event has been accepted.
    gameTableResponse = response.data;
    CurrentEvent = response.eventType;
    qCDebug(lcTable) << "table event" << CurrentEvent;
    m_buttonStats->RefreshDropCost();
    emit snapshotChanged();
    if (m_hand)
        m_hand->SettleOwnMove(CurrentEvent == E::INFO_MESSAGE);
    // Player states are brought up to date before the event's own handler runs, so the handler
    // starts from the new snapshot's states.
    m_playerHolder->UpdatePlayerStatus();
    dispatch(response);
    emit eventHandled();
}

void GameTableEventHandler::dispatch(const GameTableReply& response)
{
    using Handler = void (*)(GameTableEventHandler&, const GameTableReply&);
    // Built once, on the first event. The lambdas capture nothing, which lets them be plain
    // function pointers and forces each to work through the handler passed in.
    static const QHash<QString, Handler> table = {
        {E::PLAYER_TAKE_SEAT, [](GameTableEventHandler& h, const GameTableReply&) { h.TAKE_SEAT(); }},
        {E::PLAYER_LEAVE_TABLE, [](GameTableEventHandler& h, const GameTableReply&) { h.LEAVE_TABLE(); }},
        {E::PLAYER_SWITCH_TABLE, [](GameTableEventHandler& h, const GameTableReply&) { h.SWITCH_TABLE(); }},
        {E::PLAYER_DISCONNECTED, [](GameTableEventHandler& h, const GameTableReply&) { h.m_playerHolder->SeatTable(); }},
        {E::PLAYER_REMOVED, [](GameTableEventHandler& h, const GameTableReply& r) { h.PLAYER_REMOVED(r.message); }},
        {E::WAITING_FOR_OTHER_PLAYER, [](GameTableEventHandler& h, const GameTableReply&) { h.WAITING_FOR_PLAYER(); }},
        {E::WAITING_FOR_GAME_START,
         [](GameTableEventHandler& h, const GameTableReply&) {
             // Once the game is about to start, the code panel and share button for inviting
             // players go away together.
             h.WAITING_FOR_GAME();
             h.setPrivateCodePanel(false);
             h.m_buttonStats->SharePrivateTableButtonStats(false);
         }},
        {E::TOSS, [](GameTableEventHandler& h, const GameTableReply&) { h.CUT_FOR_SEAT(); }},
        {E::RE_ARRANGE, [](GameTableEventHandler& h, const GameTableReply&) { h.m_playerHolder->SeatTable(); }},
        {E::CARD_DEALING, [](GameTableEventHandler& h, const GameTableReply&) { h.DEALING(true); }},
        {E::PLAYER_DROP, [](GameTableEventHandler& h, const GameTableReply&) { h.DROP(); }},
        {E::PLAYER_EXTRA_TIME, [](GameTableEventHandler& h, const GameTableReply&) { h.PLAYER_EXTRA_TIME(); }},
        {E::PLAYER_AUTO_PLAY, [](GameTableEventHandler&, const GameTableReply&) {}},
        {E::CARD_PICKED, [](GameTableEventHandler& h, const GameTableReply&) { h.CARD_PICKED(); }},
        {E::PLAYER_TURN_FINISH, [](GameTableEventHandler& h, const GameTableReply&) { h.FINISH_PLAYER_TURN(); }},
        {E::INFO_MESSAGE,
         [](GameTableEventHandler& h, const GameTableReply& r) {
             h.startMessageTask(h.m_messageInfo->ShowMessage(r.message, 3));
         }},
        {E::GAME_PLAY_RESULT, [](GameTableEventHandler& h, const GameTableReply&) { h.GAME_RESULT(); }},
        {E::GAME_END, [](GameTableEventHandler& h, const GameTableReply&) { h.GAME_END(); }},
        {E::EXISTING_PLAYER_JOIN_TABLE,
         [](GameTableEventHandler& h, const GameTableReply& r) { h.EXISTING_PLAYER_JOIN_TABLE(r); }},
        {E::REQUEST_MELD_CARD, [](GameTableEventHandler& h, const GameTableReply&) { h.REQUEST_MELD_CARD(); }},
        {E::RECEIVED_MELD_CARD, [](GameTableEventHandler& h, const GameTableReply&) { h.MELD_CARD_RECEIVED(); }},
        {E::UPDATE_RESULT_TIMER, [](GameTableEventHandler& h, const GameTableReply& r) { h.UPDATE_RESULT_TIMER(r); }},
        {E::UPDATE_DECK_CARDS,
         [](GameTableEventHandler& h, const GameTableReply&) {
             if (h.m_hand)
                 h.m_hand->SetOpenDeckCards();
         }},
        {E::REFRESH_TABLE, [](GameTableEventHandler& h, const GameTableReply&) { h.REFRESH_TABLE(); }},
    };
    // An unknown event type is no error: its snapshot has already been stored and announced, and
    // eventHandled still follows.
    if (const auto it = table.constFind(response.eventType); it != table.constEnd())
        (*it)(*this, response);
}

// ---- seating and start ----

void GameTableEventHandler::TAKE_SEAT()
{
    m_tableHeader->SetTableHeader();
    m_playerHolder->SeatTable();
    const GameTableResponse& s = *gameTableResponse;
    // Someone sitting down during the countdown sees only what is left of it: a waiting time of 10
    // with 4 elapsed starts at 6. A message line already visible is left alone, so a further
    // player taking a seat does not restart it.
    if (s.tableEnum == C::TABLE_ENUM::WAITING_FOR_GAME && !m_messageInfo->isVisible())
        startMessageTask(
            m_messageInfo->ShowWithMessage(C::MESSAGE::WAITING_FOR_GAME, s.gameWaitingTime - s.timer.elapsedCounter));
}

void GameTableEventHandler::LEAVE_TABLE()
{
    m_tableHeader->SetTableHeader();
    m_playerHolder->SeatTable();
}

void GameTableEventHandler::SWITCH_TABLE()
{
    LEAVE_TABLE();
}

void GameTableEventHandler::PLAYER_REMOVED(const QString& message)
{
    m_tableHeader->SetTableHeader();
    m_playerHolder->SeatTable();
    const GameListModel& game = gameTableResponse->gameModel;
    // Only pool and deals games get the winner popup. Any other removal ends in the plain alert,
    // and so does one where the player did not win or there are no result panels.
    const bool multiDeal = game.game_sub_type == C::GAME_SUB_TYPE::POOL || game.game_sub_type == C::GAME_SUB_TYPE::DEALS;
    if (multiDeal && m_results && gameTableResponse->selfWinner(ownToken())) {
        // A pool game reads "In", sub type, pool type; a deals game stops after the sub type. The
        // table is reset from the popup's callback, so the room stays up behind it.
        QString details = QStringLiteral("In ") + game.game_sub_type;
        if (game.game_sub_type == C::GAME_SUB_TYPE::POOL)
            details += QLatin1Char(' ') + game.pool_game_type;
        m_results->ShowWinnerPopup(message, details, game.entry_fee, [this] { ResetTable(); });
        return;
    }
    ui().showAlert(message, [this] { ResetTable(); }, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ok")));
}

void GameTableEventHandler::WAITING_FOR_PLAYER()
{
    m_messageInfo->ShowWithMessage(C::MESSAGE::WAITING_FOR_PLAYER);
    // A countdown still running would write over the waiting message, so it is stopped and the
    // text stays put.
    stopMessageTask();
    m_playerHolder->SeatTable();
}

void GameTableEventHandler::WAITING_FOR_GAME()
{
    // This event opens the countdown, so it uses the full waiting time, while TAKE_SEAT subtracts
    // the part already elapsed.
    startMessageTask(m_messageInfo->ShowWithMessage(C::MESSAGE::WAITING_FOR_GAME, gameTableResponse->gameWaitingTime));
}

void GameTableEventHandler::CUT_FOR_SEAT()
{
    m_playerHolder->SeatTable();
    m_tableHeader->SetTableHeader();
    // The start countdown is over once seats are being cut for, so it must not go on writing to
    // the message line.
    stopMessageTask();
    m_cutForSeat->StartCutForSeat();
}

void GameTableEventHandler::showWaitingForPlayers()
{
    m_messageInfo->ShowWithMessage(C::MESSAGE::WAITING_FOR_PLAYER);
    if (!isPrivateTable)
        return;
    const QString own = ownToken();
    // The empty check matters: with no own token and no host token set, two empty strings would
    // compare equal and make the player a host.
    const bool host = !own.isEmpty() && own == CacheMemory::privateTableHostAuthToken;
    setPrivateCodePanel(host);
    m_buttonStats->SharePrivateTableButtonStats(host);
}

void GameTableEventHandler::setPrivateCodePanel(bool show)
{
    UiServices& services = ui();
    // Asks for a change only when the panel's state differs, so the repeated calls from waiting
    // marks and resets do not show or hide it again.
    if (services.isScreenShowing(Screens::sharePrivateTableCode) == show)
        return;
    show ? services.showScreen(Screens::sharePrivateTableCode) : services.hideScreen(Screens::sharePrivateTableCode);
}

// ---- play ----

void GameTableEventHandler::dealOwnHand()
{
    // Looks the player up afresh at each call, which lets the distribution animation use it as a
    // callback without holding a pointer into an older snapshot.
    if (const PlayerModel* own = ownInGame(); own && m_hand)
        m_hand->StartDealing(own->inHandCardList);
}

void GameTableEventHandler::DEALING(bool animate)
{
    // Both kinds of deal share these steps. With animate true a new deal starts and the cards wait
    // for the animation; with false a returning player's hand is rebuilt at once, including a card
    // picked but not yet discarded.
    if (m_audio)
        m_audio->StopTimer();
    m_messageInfo->hide();
    m_cutForSeat->ResetCards();
    m_playerHolder->SeatTable();
    m_tableHeader->SetTableHeader();

    if (animate) {
        if (m_results)
            m_results->ClearAuthTokens();
        // A hand still shown from the last deal (its result was missed while away) goes
        // now: the new cards come with the animation, and nothing stale can be played.
        if (m_hand)
            m_hand->ResetSlots();
        // Read the snapshot when the animation ends: a later event may have replaced it.
        if (AnimationController)
            AnimationController->StartDistribution([this] { dealOwnHand(); });
        else
            dealOwnHand();
        return;
    }

    const PlayerModel* own = ownInGame();
    if (!own)
        return;
    // A working copy, so adding the picked card below does not alter the snapshot.
    QList<CardModel> cards = own->inHandCardList;
    const GamePlayCardModel* deck = gameTableResponse->cards();
    const UserCard* picked = deck && deck->picked ? &*deck->picked : nullptr;
    const QString token = ownToken();
    // The picked card belongs in this hand only if the own player took it. The blank check keeps
    // an empty picker token from matching an empty own token.
    if (picked && picked->cardModel && !picked->auth_token.trimmed().isEmpty() && picked->auth_token == token) {
        const bool inHand = std::any_of(cards.cbegin(), cards.cend(),
                                        [&](const CardModel& c) { return c.id == picked->cardModel->id; });
        // The server may already count the picked card in the hand; never show it twice.
        if (!inHand) {
            // Group ids are gathered in order of first appearance, and the picked card joins the
            // last one found, not the highest. Cards with groups 2, 2, 5, 1 give the list 2, 5, 1,
            // so the card gets group 1. An empty hand gives group 0.
            QList<int> groups;
            for (const CardModel& c : cards)
                if (!groups.contains(c.groupId))
                    groups.append(c.groupId);
            CardModel card = *picked->cardModel;
            card.groupId = groups.isEmpty() ? 0 : groups.last();
            cards.append(card);
        }
    }
    if (m_hand)
        m_hand->StartDealing(cards);
    // A returning player who had already dropped gets the drop display instead of the playable
    // hand.
    if (isDropped(own->playerEnum)) {
        DROP();
    } else if (AnimationController) {
        AnimationController->setIsInShrinkState(true);
        AnimationController->ShrinkOrStrechCards();
    }
}

void GameTableEventHandler::DROP()
{
    if (m_audio)
        m_audio->StopSounds();
    const PlayerModel* own = ownInGame();
    // isDropOnTimeOut lets the own-hand part run once. A rejoin can call DROP from DEALING and
    // again for the last event, and other players' drops arrive here too; without the flag each
    // would shrink the hand again.
    if (own && isDropped(own->playerEnum) && !isDropOnTimeOut) {
        if (AnimationController)
            AnimationController->setIsInShrinkState(false);
        if (m_hand)
            m_hand->ShrinkOrStrechForDrop(own->playerEnum == C::PLAYER_ENUM::WRONG_SHOW);
        deleteSelectionCounter();
        isDropOnTimeOut = true;
    }
    const PlayerModel* turn = gameTableResponse->GetTurnPlayer();
    // isAnimRun tells the next FINISH_PLAYER_TURN whether to animate a discard. A wrong show
    // leaves it on and flies the discarded card to the finish slot; any other drop turns it off.
    if (turn && turn->playerEnum == C::PLAYER_ENUM::WRONG_SHOW) {
        isAnimRun = true;
        const GamePlayCardModel* deck = gameTableResponse->cards();
        if (deck && deck->discarded && deck->discarded->cardModel && m_hand)
            m_hand->FlyDiscardToFinishSlot(*deck->discarded->cardModel);
    } else {
        isAnimRun = false;
    }
}

void GameTableEventHandler::PLAYER_EXTRA_TIME()
{
    m_playerHolder->SetPlayerTurn();
}

void GameTableEventHandler::CARD_PICKED()
{
    // Everything a pick changes on the table is shown by the hand, so without one there is nothing
    // to do.
    if (!m_hand)
        return;
    m_hand->SetOpenDeckCards();
    m_hand->OtherPlayersCardPick();
}

void GameTableEventHandler::FINISH_PLAYER_TURN()
{
    if (m_audio)
        m_audio->StopTimer();
    if (m_hand)
        m_hand->AutoDrop();
    // A finished turn proves that the game is under way. The session hooks and ClearRoom put the
    // flag back.
    m_buttonStats->isGameSarted = true;
    m_playerHolder->SetPlayerTurn();
    // Must be read before it is set again below: after an ordinary drop the discard animation is
    // skipped for this one turn, and the following turn animates as usual.
    if (isAnimRun && m_hand)
        m_hand->OtherPlayersDiscardCard();
    isAnimRun = true;
    if (m_hand) {
        m_hand->SetOpenDeckCards();
        m_hand->setIsCardPicked(false);
    }
}

void GameTableEventHandler::REQUEST_MELD_CARD()
{
    const LiveGameModel* live = liveGame();
    const PlayerModel* own = ownInGame();
    // During a turn the declaring player goes on to the meld check below, while everyone else sees
    // who declared and stops here. In the declared state each player found in the snapshot goes
    // on. Any other state just redraws the seats.
    if (live && live->gameEnum == C::GAME_ENUM::PLAYER_TURN) {
        if (!own || !own->turn) {
            if (const PlayerModel* turn = gameTableResponse->GetTurnPlayer(); turn && turn->userModel)
                m_messageInfo->ShowWithMessage(
                    QCoreApplication::translate("Texts", "%1 Declared, please wait for validation").arg(turn->userModel->unique_name));
            if (m_hand)
                m_hand->OtherPlayersDiscardCard();
            m_playerHolder->SeatTable();
            return;
        }
    } else if (!live || live->gameEnum != C::GAME_ENUM::GAME_DECLARE || !own) {
        m_playerHolder->SeatTable();
        return;
    }
    // Melds already received mean this player has nothing left to arrange, so the result is shown;
    // otherwise the hand's timer is updated for the melding.
    if (own->meldCardReceived)
        GAME_RESULT();
    else if (m_hand)
        m_hand->UpdateTimer();
    m_playerHolder->SeatTable();
}

void GameTableEventHandler::MELD_CARD_RECEIVED()
{
    const LiveGameModel* live = liveGame();
    if (!live)
        return;
    const GamePlayCardModel* deck = gameTableResponse->cards();
    // The finish slot shows the discarded card's face, and is left alone if the snapshot carries
    // no such card.
    if (deck && deck->discarded && deck->discarded->cardModel && m_hand)
        m_hand->SetFinishCardFace(TableText::faceName(*deck->discarded->cardModel));

    const auto askForMelds = [this] {
        m_messageInfo->ShowWithMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please meld your cards")));
        if (m_audio)
            m_audio->OnShow();
    };
    // Copies: GAME_RESULT below may reach code that reads the snapshot again.
    const QString gameEnum = live->gameEnum;
    const PlayerModel* ownPtr = ownInGame();
    const std::optional<PlayerModel> own = ownPtr ? std::optional<PlayerModel>(*ownPtr) : std::nullopt;

    if (gameEnum == C::GAME_ENUM::GAME_DECLARE) {
        if (own && own->meldCardReceived)
            GAME_RESULT();
        else
            askForMelds();
    }
    if (own) {
        // Players out of this deal have no cards to meld, so their hand area is hidden.
        if (m_hand)
            m_hand->SetHandAreaVisible(!isDropped(own->playerEnum));
        if (gameEnum != C::GAME_ENUM::PLAYER_TURN) {
            if (own->meldCardReceived) {
                if (m_hand)
                    m_hand->SetAllDeck(false);
            } else {
                askForMelds();
            }
        }
    }
    m_playerHolder->SeatTable();
}

void GameTableEventHandler::GAME_RESULT()
{
    // Turn marks, cut cards and the hand are cleared before the panel opens, so no play goes on
    // behind the result.
    m_playerHolder->ResetPlayersTurn();
    m_cutForSeat->ResetCards();
    if (m_hand)
        m_hand->ResetGameplay();
    if (m_results) {
        m_results->SetSwitchGroupVisible(false);
        m_results->ShowResult(liveGame(), false);
    }
    // A game watched again was settled long ago.
    if (!isReplaying())
        emit moneySettled();
}

void GameTableEventHandler::GAME_END()
{
    // The result panel and any open alert are closed because the game they speak of is over, while
    // the player stays in the room.
    if (m_results)
        m_results->HideResult();
    if (m_audio)
        m_audio->StopTimer();
    deleteSelectionCounter();
    if (ui().isAlertShowing())
        ui().closeAlert();
    m_playerHolder->SeatTable();
    if (m_hand)
        m_hand->ResetGameplay();
    // A game watched again was settled long ago.
    if (!isReplaying())
        emit moneySettled();
}

void GameTableEventHandler::UPDATE_RESULT_TIMER(const GameTableReply& response)
{
    m_messageInfo->ShowWithMessage(response.message);
    // isResultShowing is true only with result panels set, so the pointer needs no check of its
    // own here.
    if (isResultShowing())
        m_results->ResetCountdown();
}

void GameTableEventHandler::REFRESH_TABLE()
{
    // Ends as a finished turn does, which brings the turn marks, open deck and picked state in
    // line with the fresh snapshot.
    m_playerHolder->ArrangeSeat();
    if (isResultShowing())
        m_results->UpdateTimer();
    if (m_audio)
        m_audio->StopSounds();
    FINISH_PLAYER_TURN();
}

void GameTableEventHandler::EXISTING_PLAYER_JOIN_TABLE(const GameTableReply&)
{
    // Rebuilds the table for a player who comes back in mid-game. Nothing is done without a live
    // game.
    const LiveGameModel* live = liveGame();
    if (!live || live->gameEnum.isEmpty() || live->gameEnum == C::GAME_ENUM::NONE)
        return;
    const QString own = ownToken();
    // The event names the player who came back. Only that player rebuilds the table; the others
    // return here and keep their display.
    if (own.isEmpty() || gameTableResponse->rejoinedUserAuthToken != own)
        return;
    // The snapshot's last game event replaces the join event as the current one. The copy keeps
    // the choice at the end independent of anything the steps between do to CurrentEvent.
    CurrentEvent = live->eventType;
    const QString lastEvent = CurrentEvent;

    m_buttonStats->isGameSarted = true;
    if (m_hand) {
        m_hand->setIsCardPicked(false);
        m_hand->setIsGameFinish(false);
    }
    if (m_audio)
        m_audio->StopSounds();
    if (m_hand)
        m_hand->ClearList();
    m_tableHeader->SetTableHeader();

    // During the toss no hand has been dealt, so the seat cut is shown and the dealing steps are
    // skipped.
    if (live->gameEnum == C::GAME_ENUM::TOSS) {
        CUT_FOR_SEAT();
        return;
    }
    if (m_hand)
        m_hand->ResetSlots();
    // The hand has to be on the table before the last event is replayed on it, because those
    // handlers work on cards, seats and turn marks that DEALING sets up.
    DEALING(false);

    if (lastEvent == E::PLAYER_DROP)
        DROP();
    else if (lastEvent == E::PLAYER_TURN_FINISH)
        FINISH_PLAYER_TURN();
    else if (lastEvent == E::PLAYER_EXTRA_TIME)
        PLAYER_EXTRA_TIME();
    else if (lastEvent == E::GAME_PLAY_RESULT)
        GAME_RESULT();
    else if (lastEvent == E::GAME_END)
        GAME_END();
    else if (lastEvent == E::REQUEST_MELD_CARD)
        REQUEST_MELD_CARD();
    else if (lastEvent == E::RECEIVED_MELD_CARD)
        MELD_CARD_RECEIVED();
}

// ---- leaving and resetting ----

void GameTableEventHandler::LeaveTable()
{
    // A recorded removal's notice or a leave pressed in a replay leaves nothing.
    if (isReplaying())
        return;
    // The snapshot supplies the table id. Without a snapshot or requests nothing is sent, but the
    // room is still reset locally.
    if (gameTableResponse && m_requests)
        m_requests->SendGameTableRequest(E::PLAYER_LEAVE_TABLE, gameTableResponse->id);
    ResetTable();
}

void GameTableEventHandler::ResetTable()
{
    // Alert and popup callbacks lead here as well, so a removal shown from a recording must not
    // close the room being watched.
    if (isReplaying())
        return;
    if (m_results) {
        m_results->HideResult();
        m_results->EndTableOffers();
    }
    m_tableHeader->menu()->closeReportPanel();
    // From here on events still on their way from the old table match no accepted id and are
    // dropped, though gameTableResponse itself is kept.
    CacheMemory::RunningTableId.clear();
    UiServices& services = ui();
    services.showScreen(Screens::lobbyView);
    if (services.isScreenShowing(Screens::gameRoom)) {
        // The animation side closes the room itself; without it the exit is played and the hiding
        // is left to a delayed task.
        if (AnimationController) {
            AnimationController->DisableRoom();
        } else {
            services.playExit(Screens::gameRoom);
            m_loop.start(hideRoomLater());
        }
    }
    setPrivateCodePanel(false);
    m_buttonStats->SharePrivateTableButtonStats(false);
    m_playerHolder->ResetPlayers();
    m_cutForSeat->ResetCards();
    if (m_hand)
        m_hand->ResetGameplay();
    m_tableHeader->hide();
    // A countdown of the old table must not run on into the next one.
    stopMessageTask();
    m_messageInfo->hide();
    // Comes last, so listeners find the room already reset. The recorder, if set, finishes its
    // game on this signal.
    emit tableClosed();
}

void GameTableEventHandler::ClearRoom()
{
    // Differs from ResetTable in keeping the screen and RunningTableId and in not sending
    // tableClosed, so no recording is finished and no lobby appears.
    if (m_results) {
        m_results->HideResult();
        m_results->ResetSplitRows();
    }
    m_playerHolder->ResetPlayers();
    m_cutForSeat->ResetCards();
    if (m_hand)
        m_hand->ResetGameplay();
    m_tableHeader->hide();
    stopMessageTask();
    m_messageInfo->hide();
    // As a table is joined afresh: no game started, no auto drop.
    m_buttonStats->isGameSarted = false;
    m_buttonStats->SwitchOffAutoDrop();
    // snapshot() returns null from here until the next accepted event, and the signal below tells
    // listeners to read it again.
    gameTableResponse.reset();
    CurrentEvent.clear();
    emit snapshotChanged();
}

void GameTableEventHandler::ResetAllBeforeFocus()
{
    // Puts the play display back to rest but keeps the snapshot, so the player states can be
    // filled in again from it straight after the holder is reset.
    if (m_hand)
        m_hand->DeselectAllCards();
    m_playerHolder->ResetPlayerHolder();
    m_playerHolder->UpdatePlayerStatus();
    if (m_audio)
        m_audio->StopSounds();
    if (m_hand)
        m_hand->ResetGameplay();
    if (m_results)
        m_results->ResetSplitRows();
}

void GameTableEventHandler::RefreshTable()
{
    // Only asks the server. The table changes when the answer comes back as an event and
    // REFRESH_TABLE handles it. In a replay the parked requests make this do nothing.
    if (gameTableResponse && m_requests)
        m_requests->SendGameTableRequest(E::REFRESH_TABLE, gameTableResponse->id);
}

void GameTableEventHandler::onApplicationFocus(bool hasFocus)
{
    const LiveGameModel* live = liveGame();
    // Events may have been missed while the app was in the background, so a fresh snapshot is
    // requested, but only with a game in progress and its room on screen.
    if (hasFocus && live && !live->gameEnum.isEmpty() && ui().isScreenShowing(Screens::gameRoom))
        RefreshTable();
}

void GameTableEventHandler::onApplicationQuit()
{
    // The awake setting is given back first and in every case, since LeaveTable returns early
    // during a replay.
    if (keepScreenOn)
        keepScreenOn(false);
    LeaveTable();
}

} // namespace rummy
