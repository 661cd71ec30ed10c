/*
 * Turns calls on the table's interfaces into log lines and does none of the real work. Queries are
 * answered from public fields, which a test sets beforehand and which some calls also update.
 * Callbacks handed in are stored without being run, so the test decides when an animation ends, a
 * popup closes or a reply arrives. The doubles hold the log by reference, so it must be created
 * before them and outlive them.
 */
#pragma once
// Recording stand-ins for the table's collaborators that live in other folders
// (the hand, its animations, the sounds, the result panels, the session). Each
// call is one line in `calls`, so tests can check what ran and in what order.
#include "table/GamePlayManagerInterface.h"
#include "table/GameRoomAnimationInterface.h"
#include "table/ResultPanelsInterface.h"
#include "table/TableAudioInterface.h"
#include "table/TableRequests.h"
#include "table/TableText.h"

#include <QStringList>
#include <limits>

namespace rummy::test {

// One log shared by every double, so the order across them shows.
struct CallLog
{
    QStringList calls;
    // With the default the log is in practice unbounded.
    int limit = std::numeric_limits<int>::max(); // the fuzzer bounds the log
    void add(const QString& line)
    {
        // Once the limit is reached, further lines are dropped silently and the earliest ones
        // stay. With a limit of 2, a third call leaves no trace, so has() and count() answer for
        // the first two alone.
        if (calls.size() < limit)
            calls << line;
    }
    // Compares whole lines, arguments included: "hand.SetAllDeck" does not match a logged
    // "hand.SetAllDeck 1".
    int count(const QString& line) const { return int(calls.count(line)); }
    bool has(const QString& line) const { return calls.contains(line); }
};

// The defaults describe thirteen cards in one visible slot with nothing picked. The fields are
// independent of one another, so a test that needs a consistent hand has to set every one that
// matters.
class RecordingHand : public GamePlayManagerInterface
{
public:
    explicit RecordingHand(CallLog& log) : log(log) {}
    CallLog& log;
    QList<CardModel> dealt;
    int cards = 13;
    int slotCount = 1;
    int firstSlotCards = 13;
    bool firstSlotVisible = true;
    bool handArea = true;
    bool picked = false;
    bool gameFinish = false;

    // The card count follows the dealt list, but the slot fields do not. After dealing 14 cards,
    // handCardCount() gives 14 while firstSlotCardCount() still gives 13 unless the test changes
    // it.
    void StartDealing(const QList<CardModel>& cardList) override
    {
        dealt = cardList;
        cards = int(cardList.size());
        log.add(QStringLiteral("hand.StartDealing %1").arg(cardList.size()));
    }
    void ResetSlots() override { log.add(QStringLiteral("hand.ResetSlots")); }
    void SetOpenDeckCards() override { log.add(QStringLiteral("hand.SetOpenDeckCards")); }
    // A bool is written as a number, so true is logged as "hand.SetAllDeck 1" and false as
    // "hand.SetAllDeck 0". The other lines with a bool follow the same form.
    void SetAllDeck(bool isSet) override { log.add(QStringLiteral("hand.SetAllDeck %1").arg(isSet)); }
    void OtherPlayersCardPick() override { log.add(QStringLiteral("hand.OtherPlayersCardPick")); }
    void OtherPlayersDiscardCard() override { log.add(QStringLiteral("hand.OtherPlayersDiscardCard")); }
    void AutoDrop() override { log.add(QStringLiteral("hand.AutoDrop")); }
    void ShrinkOrStrechForDrop(bool wrongShow) override
    {
        log.add(QStringLiteral("hand.ShrinkOrStrechForDrop %1").arg(wrongShow));
    }
    // Leaves `dealt`, `cards` and the other fields as they were; a test that expects an empty hand
    // afterwards must set them itself.
    void ResetGameplay() override { log.add(QStringLiteral("hand.ResetGameplay")); }
    void ClearList() override { log.add(QStringLiteral("hand.ClearList")); }
    void DeselectAllCards() override { log.add(QStringLiteral("hand.DeselectAllCards")); }
    void UpdateTimer() override { log.add(QStringLiteral("hand.UpdateTimer")); }
    void SetHandAreaVisible(bool visible) override
    {
        handArea = visible;
        log.add(QStringLiteral("hand.SetHandAreaVisible %1").arg(visible));
    }
    // Logs the face name, so a test can tell which card was sent, for example
    // "hand.FlyDiscardToFinishSlot DIAMOND_3".
    void FlyDiscardToFinishSlot(const CardModel& card) override
    {
        log.add(QStringLiteral("hand.FlyDiscardToFinishSlot ") + TableText::faceName(card));
    }
    void SetFinishCardFace(const QString& faceName) override { log.add(QStringLiteral("hand.SetFinishCardFace ") + faceName); }
    void HideFinishCard() override { log.add(QStringLiteral("hand.HideFinishCard")); }
    void SettleOwnMove(bool) override {} // runs on every event; the hand tests cover it
    bool isCardPicked() const override { return picked; }
    // Changes the field without a log line, so tests check `picked` itself; the same holds for
    // `gameFinish` below.
    void setIsCardPicked(bool p) override { picked = p; }
    void setIsGameFinish(bool f) override { gameFinish = f; }
    int handCardCount() const override { return cards; }
    int handSlotCount() const override { return slotCount; }
    int firstSlotCardCount() const override { return firstSlotCards; }
    bool isFirstSlotVisible() const override { return firstSlotVisible; }
    bool isHandAreaVisible() const override { return handArea; }
};

class RecordingAnimations : public GameRoomAnimationInterface
{
public:
    explicit RecordingAnimations(CallLog& log) : log(log) {}
    CallLog& log;
    // Empty until StartDistribution runs. Calling it before then throws std::bad_function_call.
    std::function<void()> distributionEnd;

    // Keeps the end callback for the test to call, so whatever should follow the distribution is
    // logged after this line and not during the call. A second start replaces the stored callback.
    void StartDistribution(std::function<void()> end) override
    {
        distributionEnd = std::move(end);
        log.add(QStringLiteral("anim.StartDistribution"));
    }
    void setIsInShrinkState(bool shrunk) override { log.add(QStringLiteral("anim.IsInShrinkState %1").arg(shrunk)); }
    void ShrinkOrStrechCards() override { log.add(QStringLiteral("anim.ShrinkOrStrechCards")); }
    void DisableRoom() override { log.add(QStringLiteral("anim.DisableRoom")); }
};

// Keeps no playing state: whether the timer sound would be running has to be read from the order
// of the StartTimer and StopTimer lines.
class RecordingAudio : public TableAudioInterface
{
public:
    explicit RecordingAudio(CallLog& log) : log(log) {}
    CallLog& log;
    void StopTimer() override { log.add(QStringLiteral("audio.StopTimer")); }
    void StartTimer() override { log.add(QStringLiteral("audio.StartTimer")); }
    void StopSounds() override { log.add(QStringLiteral("audio.StopSounds")); }
    void PlayerTurn() override { log.add(QStringLiteral("audio.PlayerTurn")); }
    void OnShow() override { log.add(QStringLiteral("audio.OnShow")); }
    void OnGameWin() override { log.add(QStringLiteral("audio.OnGameWin")); }
    void OnGameLose() override { log.add(QStringLiteral("audio.OnGameLose")); }
    void PlayPopUpAlert() override { log.add(QStringLiteral("audio.PlayPopUpAlert")); }
    void SoundOn() override { log.add(QStringLiteral("audio.SoundOn")); }
    void SoundOff() override { log.add(QStringLiteral("audio.SoundOff")); }
    void setVibrate(bool on) override { log.add(QStringLiteral("audio.setVibrate %1").arg(on)); }
};

class RecordingResults : public ResultPanelsInterface
{
public:
    explicit RecordingResults(CallLog& log) : log(log) {}
    CallLog& log;
    // Set by ShowResult and cleared by HideResult, so code that asks isResultShowing() sees the
    // effect of its own earlier calls. A test may also preset it.
    bool showing = false;
    std::function<void()> winnerClose;
    QString winnerMessage, winnerDetails, winnerFee;
    std::optional<SplitModel> split;

    bool isResultShowing() const override { return showing; }
    void HideResult() override
    {
        showing = false;
        log.add(QStringLiteral("result.Hide"));
    }
    // The model is tested for null but never read. A null model on the last deal gives
    // "result.ShowResult 0 1", and the panel still counts as showing.
    void ShowResult(const LiveGameModel* gameModel, bool isLastDeal) override
    {
        showing = true;
        log.add(QStringLiteral("result.ShowResult %1 %2").arg(gameModel != nullptr).arg(isLastDeal));
    }
    void ResetCountdown() override { log.add(QStringLiteral("result.ResetCountdown")); }
    void UpdateTimer() override { log.add(QStringLiteral("result.UpdateTimer")); }
    void ClearAuthTokens() override { log.add(QStringLiteral("result.ClearAuthTokens")); }
    void SetSwitchGroupVisible(bool v) override { log.add(QStringLiteral("result.SwitchGroup %1").arg(v)); }
    void SelectLastDealSwitch() override { log.add(QStringLiteral("result.SelectLastDeal")); }
    void SetSplitButtonVisible(bool v) override { log.add(QStringLiteral("result.SplitButton %1").arg(v)); }
    // Logs the number of rows and not their content, so two scoreboards of equal length give the
    // same line.
    void ShowScoreboard(const ScoreboardModel& model) override
    {
        log.add(QStringLiteral("scoreboard %1 rows").arg(model.scoreRows.size()));
    }
    // The texts go into fields because the log line carries none of them; a later popup overwrites
    // them. `showing` is left alone, since it tracks the result panel and not this popup.
    void ShowWinnerPopup(const QString& message, const QString& details, const QString& fee,
                         std::function<void()> close) override
    {
        winnerMessage = message;
        winnerDetails = details;
        winnerFee = fee;
        winnerClose = std::move(close);
        log.add(QStringLiteral("winner.ShowView"));
    }
    // The message goes into the log line and the data into `split`, which stays empty until the
    // first call.
    void SetSplitDetails(const Response<SplitModel>& response) override
    {
        split = response.data;
        log.add(QStringLiteral("split.SetSplitDetails ") + response.message);
    }
    void ResetSplitRows() override { log.add(QStringLiteral("split.ResetSplitRows")); }
    void SetRejoinDetails(const Response<RejoinModel>& response) override
    {
        log.add(QStringLiteral("rejoin.SetRejoinDetails %1").arg(response.data.time));
    }
    // Does not clear `split`, so the last details can still be checked after the offers end.
    void EndTableOffers() override { log.add(QStringLiteral("offers.EndTableOffers")); }
};

// Sends nothing. A test plays the server by calling the stored callback with a reply of its
// choice, or leaves it uncalled to model a reply that never comes.
class RecordingRequests : public TableRequests
{
public:
    explicit RecordingRequests(CallLog& log) : log(log) {}
    CallLog& log;
    // The payload is optional, so a test can also answer with no game at all.
    std::function<void(const Response<std::optional<LiveGameModel>>&)> lastRound;
    std::function<void(const QByteArray&)> scoreboard;

    void SendGameTableRequest(const QString& type, const QString& tableId) override
    {
        log.add(QStringLiteral("send ") + type + QLatin1Char(' ') + tableId);
    }
    // Holds one pending callback: a second request replaces the first, which can then no longer be
    // answered through this double.
    void LAST_ROUND_RESULT(const QString& tableId,
                           std::function<void(const Response<std::optional<LiveGameModel>>&)> cb) override
    {
        lastRound = std::move(cb);
        log.add(QStringLiteral("send LAST_ROUND_RESULT ") + tableId);
    }
    // The callback takes raw bytes, so a test can hand over malformed or empty content as easily
    // as a proper reply.
    void SCORE_BOARD(const QString& tableId, std::function<void(const QByteArray&)> cb) override
    {
        scoreboard = std::move(cb);
        log.add(QStringLiteral("send SCORE_BOARD ") + tableId);
    }
    // The line names the request and not the method, so tests look for "send SPLIT 1" on
    // acceptance and "send SPLIT 0" on refusal.
    void SendSplitAcceptance(bool a) override { log.add(QStringLiteral("send SPLIT %1").arg(a)); }
    void SendRejoinAcceptance(bool a) override { log.add(QStringLiteral("send REJOIN_GAME %1").arg(a)); }
};

} // namespace rummy::test
