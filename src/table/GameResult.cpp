/*
 * Builds the rows of a deal's result from the players of a game model and runs the countdown that
 * closes the panel. ShowResult() opens the panel through show(), settles the layout, fills the
 * rows and, for a deal just ended, finishes in UpdateTimer(), which starts the countdown or sets a
 * waiting text from the live game's state. m_authTokens remembers whose hand is already drawn;
 * show() clears it on opening and hide() on closing. The view reads all this through properties,
 * so changes to what it shows are announced with changed().
 */
#include "table/GameResult.h"

#include "foundation/Constants.h"
#include "foundation/Formatter.h"
#include "foundation/UiServices.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "table/ButtonStats.h"
#include "table/GamePlayManagerInterface.h"
#include "table/GameTableEventHandler.h"
#include "table/GameTableResponse.h"
#include "table/MessageInfo.h"
#include "table/RejoinGame.h"
#include "table/SplitGame.h"
#include "table/TableAudioInterface.h"
#include "table/TableRequests.h"
#include "table/TableText.h"

#include <QCoreApplication>

namespace rummy {

namespace P = Constants::PLAYER_ENUM;
namespace Sub = Constants::GAME_SUB_TYPE;

namespace {

bool dropped(const PlayerModel& p) { return p.playerEnum == P::DROP || p.playerEnum == P::MIDDLE_DROP; }

// A value other than the four tested here reads as Lost, so a new ending needs its own branch
// before the last return.
QString resultWord(const QString& playerEnum)
{
    if (playerEnum == P::DROP)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Dropped"));
    if (playerEnum == P::MIDDLE_DROP)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Middle Drop"));
    if (playerEnum == P::WINNER)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Won"));
    if (playerEnum == P::WRONG_SHOW)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Wrong Show"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Lost"));
}

} // namespace

GameResult::GameResult(FrameLoop& loop, QObject* parent)
    : TableBaseView(parent)
    , m_loop(loop)
{
}

void GameResult::setSplitAndRejoin(SplitGame* split, RejoinGame* rejoin)
{
    // Both are kept as plain pointers and tested before each use, so either may be null.
    m_split = split;
    m_rejoin = rejoin;
}

QVariantList GameResult::rowsForView() const
{
    QVariantList out;
    for (const Row& r : m_rows) {
        QVariantList groups;
        // Empty groups are left out, so a position in the view's list is not a group id: cards in
        // groups 0 and 3 alone give two entries, at 0 and 1.
        for (const QStringList& g : r.groups)
            if (!g.isEmpty())
                groups << QVariant(g);
        out << QVariantMap{{QStringLiteral("name"), r.name},     {QStringLiteral("result"), r.result},
                           {QStringLiteral("points"), r.points}, {QStringLiteral("total"), r.total},
                           {QStringLiteral("groups"), groups},   {QStringLiteral("meldsMissing"), r.meldsMissing},
                           {QStringLiteral("own"), r.own}, {QStringLiteral("loss"), r.loss}};
    }
    return out;
}

bool GameResult::isPoolOrDeals() const
{
    // With no snapshot this is false, and ShowResult() then lays the rows out as Points.
    const GameTableResponse* s = snapshot();
    return s && (s->gameModel.game_sub_type == Sub::POOL || s->gameModel.game_sub_type == Sub::DEALS);
}

double GameResult::pointValue(const LiveGameModel& game) const
{
    // The game's own detail comes before the table snapshot; with neither, the value is 0 and so
    // are the Points amounts.
    if (game.gameDetail)
        return game.gameDetail->point_value;
    const GameTableResponse* s = snapshot();
    return s ? s->gameModel.point_value : 0;
}

// ---- showing and hiding ----

void GameResult::show()
{
    // An open panel is left as it is: a late meld also comes through here, and resetting the
    // tokens and the sound flag would draw finished hands again and repeat the win or lose sound.
    if (m_showing)
        return;
    m_showing = true;
    if (m_split)
        m_split->ResetSplitRows();
    if (m_rejoin)
        m_rejoin->hide();
    if (gameTableEventHandler)
        gameTableEventHandler->messageInfo()->DeclareButton(false);
    m_splitBtnVisible = false;
    m_isWinOrLoosPlay = false;
    m_authTokens.clear();
    emit showingChanged();
    emit changed();
}

void GameResult::hide()
{
    if (!m_showing)
        return;
    m_showing = false;
    m_updateTimerTask.stop();
    if (m_split)
        m_split->ResetSplitRows();
    if (m_rejoin)
        m_rejoin->hide();
    if (gameTableEventHandler) {
        if (GamePlayManagerInterface* hand = gameTableEventHandler->hand())
            hand->HideFinishCard();
        if (TableAudioInterface* audio = gameTableEventHandler->audio())
            audio->StopSounds();
    }
    m_splitBtnVisible = false;
    // The rows go here and not in show(), so the next showing starts from an empty list and
    // ShowResult() appends one row per player.
    m_rows.clear();
    m_authTokens.clear();
    isShowResult = false;
    m_isDrop = false;
    m_lastDealView = false;
    emit showingChanged();
    emit changed();
}

void GameResult::HideResult() { hide(); }

// ---- the result ----

void GameResult::ShowResult(const LiveGameModel* gameModel, bool isLastDeal)
{
    // Read before show(), which sets m_showing.
    const bool wasShowing = m_showing;
    show();
    // Rows are refilled in place only from one deal's result to the next event of the
    // same deal (late melds); a last-deal view, or a result over one, starts afresh, so
    // no card of the other deal stays beside the new scores.
    if (wasShowing && (isLastDeal || m_lastDealView)) {
        m_rows.clear();
        m_authTokens.clear();
        m_isDrop = false;
    }
    // Stored after the test above, which needs the kind of the previous result, and before the
    // null return, so a call without a model still counts for the next one.
    m_lastDealView = isLastDeal;
    if (!gameModel)
        return;
    const GameTableResponse* s = snapshot();
    // An id of abc in round 2 gives #abc-2; with no snapshot the former text stays.
    if (s)
        m_tableId = QStringLiteral("#") + s->id + QLatin1Char('-') + QString::number(s->round);

    const QList<PlayerModel>& players = gameModel->playerModels;
    int droppedCount = 0;
    for (const PlayerModel& p : players)
        droppedCount += dropped(p) ? 1 : 0;
    // With 3 players it takes 2 drops, and then no hand is drawn. The size test keeps out a lone
    // player, for whom zero drops would be enough.
    if (players.size() >= 2 && droppedCount >= players.size() - 1)
        m_isDrop = true;

    // These three are set before the loop because fillRow() works out and formats the amounts from
    // them.
    m_pointVariant = !isPoolOrDeals();
    m_pointValue = pointValue(*gameModel);
    m_cash = s && s->gameModel.game_type == Constants::GAME_TYPE::CASH;
    for (const PlayerModel& p : players) {
        // From an empty list the sizes differ until the last player is appended: for 3 players the
        // list is 0, 1 and 2 long at each test. A later call with the same players finds the sizes
        // equal and refills by token, unless m_isDrop holds, when the rows stay as they are.
        if (m_rows.size() != players.size()) {
            m_rows.append(Row{});
            fillRow(m_rows.last(), p, m_isDrop);
        } else if (!m_isDrop) {
            const QString token = p.userModel ? p.userModel->auth_token : QString();
            for (Row& row : m_rows)
                if (row.token == token)
                    fillRow(row, p, false);
        }
    }
    const auto& deck = gameModel->gamePlayCardModel;
    m_cutJoker = deck && deck->cutJoker ? TableText::faceName(*deck->cutJoker) : QString();

    // The last-deal view returns before the sound and UpdateTimer(), so looking back neither
    // replays the sound nor starts a countdown.
    if (isLastDeal) {
        m_watchAgainVisible = false;
        m_nextGameInfoVisible = false;
        timeAfterCloseResultPanel = 0;
        m_switchGroupVisible = true;
        emit changed();
        return;
    }
    m_nextGameInfoVisible = true;
    if (!m_isWinOrLoosPlay && gameTableEventHandler) {
        m_isWinOrLoosPlay = true;
        const QString own = ownToken();
        for (const PlayerModel& p : players)
            if (p.hasAuthToken(own)) {
                if (TableAudioInterface* audio = gameTableEventHandler->audio())
                    p.gameWinner ? audio->OnGameWin() : audio->OnGameLose();
            }
    }
    m_switchGroupVisible = false;
    // A Points deal is a whole game, settled at its result: it can be watched at once.
    m_watchAgainVisible = m_pointVariant && canWatchAgain && canWatchAgain();
    if (gameTableEventHandler)
        gameTableEventHandler->buttonStats()->isGameSarted = false;
    emit changed();
    UpdateTimer();
}

void GameResult::fillRow(Row& row, const PlayerModel& player, bool allDropped)
{
    const QString token = player.userModel ? player.userModel->auth_token : QString();
    row.name = player.userModel ? player.userModel->unique_name : QString();
    row.points = Formatter::number(player.points);
    // Points rows carry the deal's amount, a loser's with its minus sign; Pool and Deals
    // the running total.
    const double amount = m_pointVariant ? player.points * m_pointValue : player.totalPoints;
    // 40 points at a value of 0.5 make an amount of 20: the winner's row formats 20, a loser's
    // -20. An amount of 0 is not a loss, so zero gets no minus sign.
    row.loss = m_pointVariant && amount > 0 && player.playerEnum != P::WINNER && !player.gameWinner;
    row.total = m_pointVariant ? Formatter::amount(row.loss ? -amount : amount, m_cash) : Formatter::number(amount);
    row.token = token;
    row.own = player.hasAuthToken(ownToken());
    row.result = resultWord(player.playerEnum);
    row.meldsMissing = !player.meldCardReceived;
    // Everything above is refreshed on each call, but the cards are filled once. Missing melds
    // return before the token is listed, so the later call that brings them can still fill the
    // groups.
    if (!player.meldCardReceived || dropped(player) || allDropped || m_authTokens.contains(token))
        return;
    m_authTokens << token;
    row.groups = QList<QStringList>(groupCount);
    for (const CardModel& card : player.inHandCardList) {
        // The list has exactly groupCount entries, so ids 0 to 7 index it directly and others must
        // not reach the append below.
        if (card.groupId < 0 || card.groupId >= groupCount) {
            qCDebug(lcTable) << "result card of group" << card.groupId << "skipped";
            continue;
        }
        row.groups[card.groupId] << TableText::faceName(card);
    }
}

// ---- the countdown ----

void GameResult::UpdateTimer()
{
    // The state comes from liveGame(), not from the model given to ShowResult(); states other than
    // the two below leave the text and the countdown alone.
    const LiveGameModel* live = liveGame();
    if (!live || live->gameEnum.isEmpty())
        return;
    if (live->gameEnum == Constants::GAME_ENUM::GAME_RESULT) {
        m_updateTimerTask.stop();
        // A result time of 15 with 4 elapsed starts the countdown at 11. The earlier one is
        // stopped first, since both would write the same text and remaining time.
        m_updateTimerTask = ScopedTask(m_loop.start(countdown(live->gameResultTime - live->elapsed())));
    } else if (live->gameEnum == Constants::GAME_ENUM::GAME_DECLARE) {
        setNextGameInfo(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for other player result")));
    }
}

void GameResult::ResetCountdown()
{
    // A true flag ends a countdown at its next pass through the loop; a new one sets it back to
    // false as it starts.
    isShowResult = true;
    UpdateTimer();
}

Task GameResult::countdown(int from)
{
    // A start of 2 shows 2, 1 and 0 for a second each, so the panel closes after 3 seconds. A
    // start of 0 or less is shown once and closes after one second.
    int count = 0;
    isShowResult = false;
    show();
    for (;;) {
        if (isShowResult)
            co_return;
        const int remaining = from - count;
        timeAfterCloseResultPanel = remaining;
        setNextGameInfo(QCoreApplication::translate("Texts", "Next game starts in %n Seconds", nullptr, int(remaining)));
        co_await seconds(1);
        if (count >= from) {
            isShowResult = true;
            hide();
            co_return;
        }
        ++count;
    }
}

void GameResult::setNextGameInfo(const QString& text)
{
    // changed() also makes the view read the rows again, so an unchanged text emits nothing.
    if (m_nextGameInfo == text)
        return;
    m_nextGameInfo = text;
    emit changed();
}

// ---- buttons and switches ----

void GameResult::closeBtn()
{
    // hide() returns early when the panel is not showing, so the countdown is stopped here as
    // well.
    m_updateTimerTask.stop();
    isShowResult = true;
    if (gameTableEventHandler)
        gameTableEventHandler->messageInfo()->DeclareButton(false);
    hide();
}

void GameResult::leaveBtn()
{
    // Leaving happens only in the confirmation's callback, which tests the handler when it runs
    // and not when the button is pressed.
    UiServices::instance()->showConfirmation(Constants::MESSAGE::LEAVE_TABLE_CONFIRMATION, [this] {
        if (!gameTableEventHandler)
            return;
        gameTableEventHandler->LeaveTable();
        if (TableAudioInterface* audio = gameTableEventHandler->audio())
            audio->StopSounds();
    });
}

void GameResult::watchAgainBtn()
{
    // A call made while the button is hidden does nothing.
    if (m_watchAgainVisible && watchAgain)
        watchAgain();
}

void GameResult::splitBtn()
{
    if (gameTableEventHandler && gameTableEventHandler->requests())
        gameTableEventHandler->requests()->SendSplitAcceptance(false);
}

void GameResult::SetSwitchGroupVisible(bool visible)
{
    if (m_switchGroupVisible == visible)
        return;
    m_switchGroupVisible = visible;
    emit changed();
}

void GameResult::SelectLastDealSwitch()
{
    // Moves the switch without calling lastDealRequested, unlike lastDealSwitch(), so the
    // selection can be set without asking for the deal again.
    m_scoreboardSelected = false;
    emit changed();
}

void GameResult::SetSplitButtonVisible(bool visible)
{
    if (m_splitBtnVisible == visible)
        return;
    m_splitBtnVisible = visible;
    emit changed();
}

void GameResult::lastDealSwitch()
{
    // Choosing the selected side again requests nothing. The new state is set and announced before
    // the callback, which therefore already finds it in place.
    if (!m_scoreboardSelected)
        return;
    m_scoreboardSelected = false;
    emit changed();
    if (lastDealRequested)
        lastDealRequested();
}

void GameResult::scoreboardSwitch()
{
    if (m_scoreboardSelected)
        return;
    m_scoreboardSelected = true;
    emit changed();
    if (scoreboardRequested)
        scoreboardRequested();
}

} // namespace rummy
