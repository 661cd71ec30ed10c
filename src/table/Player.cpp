/*
 * Fills one seat from a PlayerModel and runs its turn ring. SetPlayerInfo copies the model, picks
 * a ring from its turnEnum and passes the length to startRing, which sets a mark: a fill and the
 * time it was true. ringFill works out the present fill from that mark, PlayTimer steps the ring
 * until it is empty, and ResetTime puts it back to full. The state mark and the discard history
 * are looked up in the table snapshot by authToken, so SetPlayerInfo has to run before them.
 */
#include "table/Player.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/Formatter.h"
#include "foundation/UiServices.h"
#include "table/ButtonStats.h"
#include "table/GameTableEventHandler.h"
#include "table/PlayerHolder.h"
#include "table/TableAudioInterface.h"
#include "table/TableText.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace rummy {

namespace C = Constants;

Player::Player(int slot, PlayerHolder* holder, QObject* parent) : TableBaseView(parent), m_slot(slot), m_holder(holder)
{
}

// Hiding clears the state mark but keeps the name, the token and the model, so a lookup by token
// must also test isVisible(). The money icon is chosen only on the change from hidden to visible.
void Player::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (visible) {
        m_moneyIcon = CacheMemory::GameType == C::GAME_TYPE::CASH;
    } else {
        m_statusText.clear();
        m_statusBox = false;
    }
    emit changed();
}

bool Player::isOwnSeat() const
{
    // Without the empty check, a missing own token would match a seat that has no token yet.
    const QString own = ownToken();
    return !own.isEmpty() && authToken == own;
}

void Player::SetPlayerInfo(const PlayerModel& playerModel)
{
    // The old ring ends here whatever the new turnEnum is; a value that matches no branch below
    // leaves the seat without a ring.
    m_ring = Ring::None;
    isTimerStart = false;
    CurrentPlayerModel = playerModel;
    const UserModel user = playerModel.userModel.value_or(UserModel{});
    m_name = TableText::seatName(user.unique_name);
    m_discardsName = QCoreApplication::translate("Texts", "Discards of %1").arg(user.unique_name);
    m_fullName = user.unique_name;
    // A relative path is the web site's, as in the lobby's header.
    const QUrl avatar(user.avatar_path);
    m_avatar = user.avatar_path.isEmpty() ? QString()
        : avatar.isRelative()             ? QUrl(DeploymentSettings::current().site).resolved(avatar).toString()
                                          : user.avatar_path;
    const GameTableResponse* table = snapshot();
    const bool cash = table && table->gameModel.game_type == Constants::GAME_TYPE::CASH;
    m_point = cash ? Formatter::cash(playerModel.displayChips) : Formatter::chips(playerModel.displayChips);
    authToken = user.auth_token;
    emit changed();
    // With the ring at None this clears the old digits; startRing writes the new ones.
    updateSeconds();

    const LiveGameModel* live = liveGame();
    const QString& turnEnum = playerModel.turnEnum;
    if (turnEnum == C::TURN_ENUM::PLAYER_TURN_INITIAL_TIMER) {
        if (isOwnSeat())
            if (auto* audio = gameTableEventHandler ? gameTableEventHandler->audio() : nullptr)
                audio->PlayerTurn();
        // Without a live game the length is 0, which startRing turns down.
        const int full = !live ? 0 : playerModel.autoPlay ? live->playerAutoPlayTime : live->playerInitialTurnTime;
        if (gameTableEventHandler)
            gameTableEventHandler->isDropOnTimeOut = false;
        startRing(Ring::Initial, full);
    } else if (turnEnum == C::TURN_ENUM::PLAYER_TURN_EXTRA_TIME) {
        if (isOwnSeat() && gameTableEventHandler && gameTableEventHandler->CurrentEvent != C::GAME_TABLE_EVENT::GAME_END
            && !gameTableEventHandler->isResultShowing())
            if (auto* audio = gameTableEventHandler->audio())
                audio->StartTimer();
        startRing(Ring::Extra, live ? live->playerExtraTurnTime : 0);
    } else if (turnEnum == C::TURN_ENUM::PLAYER_DECLARE_TIMER) {
        startRing(Ring::Declare, live ? live->gameDeclareTime : 0);
    }
}

void Player::startRing(Ring ring, double fullLength)
{
    // A turn of no length runs no ring: nothing to divide by.
    if (fullLength <= 0)
        return;
    time = fullLength;
    m_ring = ring;
    emit changed();
    isTimerStart = true; // first: QML reads the ring's time left with the new fill
    ValidateElapsedTimer();
}

void Player::updateSeconds()
{
    const QString text = m_ring == Ring::None || time <= 0
        ? QString()
        : QString::number(int(std::ceil(ringFill() * time - 1e-6)));
    if (text == m_seconds)
        return;
    m_seconds = text;
    emit ringSecondsChanged();
}

double Player::loopTime() const
{
    return gameTableEventHandler ? gameTableEventHandler->loop().timeSinceStart() : 0.0;
}

// The fill at the mark less the share of the length gone since. With a fill of 1 and a length of
// 30, 12 seconds later it is 1 - 12/30 = 0.6. A stopped ring keeps the fill of its mark.
double Player::ringFill() const
{
    if (!isTimerStart || time <= 0)
        return m_fill;
    return std::clamp(m_fill - (loopTime() - m_markTime) / time, 0.0, maxFillAmount);
}

// Marks the same moment on two clocks: the loop's for ringFill(), the wall clock for the animation
// in QML. Both must be taken together with the fill, or the digits and the drawn ring drift apart.
void Player::setFill(double fill)
{
    m_fill = std::clamp(fill, 0.0, maxFillAmount);
    m_markTime = loopTime();
    m_markWallMs = double(QDateTime::currentMSecsSinceEpoch());
    emit ringFillChanged();
    updateSeconds();
}

// Starts the ring where the server's count already is: 10 seconds gone of 40 give a fill of 0.75.
// More elapsed than the length goes below zero, and setFill clamps it to 0.
void Player::ValidateElapsedTimer()
{
    const LiveGameModel* live = liveGame();
    const double elapsed = live ? live->elapsed() : 0;
    setFill(time > 0 ? maxFillAmount - elapsed / time : maxFillAmount);
}

void Player::PlayTimer()
{
    if (gameTableEventHandler && gameTableEventHandler->CurrentEvent == C::GAME_TABLE_EVENT::GAME_PLAY_RESULT) {
        // Acts once: after it the ring is stopped and full, so later steps during the result emit
        // nothing.
        if (isTimerStart || m_fill != maxFillAmount) {
            isTimerStart = false;
            setFill(maxFillAmount);
        }
        return;
    }
    if (!isTimerStart || time <= 0)
        return;
    updateSeconds();
    const double left = ringFill() * time;
    // With 22.4 seconds left the next change is 0.4 seconds away; with exactly 22 it is a full
    // second away. Below 1e-6 the sum comes out above one second, and the min() below takes the
    // remaining time instead.
    if (left > 0) {
        // The next whole second it shows, or its end.
        const double toNextSecond = left - (std::ceil(left - 1e-6) - 1.0);
        if (gameTableEventHandler)
            gameTableEventHandler->loop().wakeAt(loopTime() + std::min(left, toNextSecond));
        return;
    }
    // Cleared before setFill, so ringSecondsLeft() reads 0 when QML hears of the change. The
    // ring's kind stays set, which leaves "0" on show until ResetTime or the next SetPlayerInfo.
    // The early return above keeps StopTimer from running again for this ring.
    isTimerStart = false;
    setFill(0);
    if (auto* audio = gameTableEventHandler ? gameTableEventHandler->audio() : nullptr)
        audio->StopTimer();
}

void Player::ResetTime()
{
    // Read before the flag is cleared; a seat already at rest then emits nothing.
    const bool changedFill = isTimerStart || m_fill != maxFillAmount;
    isTimerStart = false;
    if (changedFill)
        setFill(maxFillAmount);
    if (m_ring != Ring::None) {
        m_ring = Ring::None;
        emit changed();
    }
    // setFill ran while the ring was still set and may have written the full length as digits; now
    // that the ring is None this empties them.
    updateSeconds();
}

void Player::setStatus(const QString& text)
{
    if (m_statusText == text && m_statusBox == !text.isEmpty())
        return;
    m_statusText = text;
    m_statusBox = !text.isEmpty();
    emit changed();
}

// The first match wins, so the order is the priority: a dropped player who is also disconnected
// reads "Disconnected". A token found on no chair leaves the present mark as it is.
void Player::SetPlayerStatus()
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* p = s ? s->GetPlayerFromChair(authToken) : nullptr;
    if (!p)
        return;
    if (p->disconnected)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Disconnected")));
    else if (p->leave)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Leave")));
    else if (p->playerEnum == C::PLAYER_ENUM::DROP)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Dropped")));
    else if (p->playerEnum == C::PLAYER_ENUM::MIDDLE_DROP)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Middle Dropped")));
    else if (p->playerEnum == C::PLAYER_ENUM::WRONG_SHOW)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Wrong Show")));
    else if (s->tableEnum == C::TABLE_ENUM::WAITING_FOR_PLAYER && m_visible) {
        // Every call that gets here asks for the waiting notice, even when the mark itself does
        // not change.
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Waiting")));
        if (gameTableEventHandler)
            gameTableEventHandler->showWaitingForPlayers();
    } else if (p->autoPlay)
        setStatus(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Auto Play")));
    else
        setStatus(QString());
}

void Player::closeHistory()
{
    if (!m_historyOpen)
        return;
    m_historyOpen = false;
    emit changed();
}

// Toggles the history; a player without discards opens nothing. The holder is told only on
// opening, to close the other seats' histories. The faces are rebuilt from the snapshot at each
// press.
void Player::ShowPlayerDicardsHistory()
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* p = s ? s->GetPlayer(authToken) : nullptr;
    if (!p || p->discardedCardList.isEmpty())
        return;
    m_historyOpen = !m_historyOpen;
    if (m_historyOpen && m_holder)
        m_holder->SinglePlayerDiscardHistory(this);
    m_discardFaces.clear();
    for (const CardModel& card : p->discardedCardList)
        m_discardFaces.append(TableText::faceName(card));
    emit changed();
}

void Player::ResetDiscardedCards()
{
    m_historyOpen = false;
    m_discardFaces.clear();
    emit changed();
}

QString Player::spokenName() const
{
    QString name = m_fullName;
    if (!m_point.isEmpty())
        name += QStringLiteral(", ") + (m_moneyIcon ? tr("%1 rupees") : tr("%1 chips")).arg(m_point);
    // The declare ring adds nothing here, since it does not mark a turn.
    if (m_ring == Ring::Initial || m_ring == Ring::Extra)
        name += QStringLiteral(", ") + tr("playing now");
    if (m_statusBox && !m_statusText.isEmpty())
        name += QStringLiteral(", ") + m_statusText;
    return name;
}

} // namespace rummy
