// Dropping the hand: the confirmation, the armed automatic drop, and the
// dropped hand with its drop back card.
#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "hand/Card.h"
#include "hand/GamePlayManager.h"
#include "hand/Slot.h"
#include "hand/GameRoomAnimationController.h"
#include "platform/Logging.h"
#include "table/ButtonStats.h"
#include "table/DropCost.h"
#include "table/GameTableEventHandler.h"

namespace rummy {

namespace C = Constants;
namespace E = Constants::GAME_TABLE_EVENT;

// Out of turn this only shows a message, but isDropOnTimeOut is already set by then and stays set;
// in this method only the cancel answer clears it.
void GamePlayManager::DropRequest()
{
    HideTableMenu();
    if (gameTableEventHandler)
        gameTableEventHandler->isDropOnTimeOut = true;
    if (!isOwnTurn()) {
        showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for your turn")));
        return;
    }
    isDropClicked = true;
    m_turnQuestionOpen = true;
    QString question = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure, you want to drop?"));
    const GameTableResponse* s = snapshot();
    // The cost line is added only when there is a snapshot, an own player and a cost from
    // DropCost; otherwise the plain question is asked.
    if (const PlayerModel* p = own(); s && p)
        if (const auto cost = DropCost::of(*s, *p, m_isCardPicked))
            question += QLatin1Char('\n') + cost->sentence();
    UiServices::instance()->showConfirmation(
        question,
        [this] {
            m_turnQuestionOpen = false;
            SendGroup();
            if (gameTableEventHandler)
                gameTableEventHandler->buttonStats()->isGameSarted = false;
            // The turn is checked a second time because it can pass while the question is open;
            // then no drop is sent and the hand keeps its look.
            if (isOwnTurn()) {
                ShrinkOrStrechForDrop(false);
                send(E::PLAYER_DROP, [this] {
                    sfs2x::SfsObject r = request(E::PLAYER_DROP);
                    r.putString(C::KEYS::auth_token, ownToken());
                    return r;
                }());
                isDropClicked = false;
            } else {
                showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for your turn")));
            }
            stopSounds();
            DeselectAllCards();
        },
        [this] {
            m_turnQuestionOpen = false;
            DeselectAllCards();
            if (gameTableEventHandler)
                gameTableEventHandler->isDropOnTimeOut = false;
        });
}

// Does nothing unless the automatic drop is armed. Out of turn it still reports the grouping and
// stops the sounds, but sends no drop.
void GamePlayManager::AutoDrop()
{
    ButtonStats* buttons = gameTableEventHandler ? gameTableEventHandler->buttonStats() : nullptr;
    if (!buttons || !buttons->isAutoDrop)
        return;
    SendGroup();
    buttons->isGameSarted = false;
    if (isOwnTurn()) {
        sfs2x::SfsObject r = request(E::PLAYER_DROP);
        r.putString(C::KEYS::auth_token, ownToken());
        send(E::PLAYER_DROP, std::move(r));
        isDropClicked = false;
        // Disarmed only once the drop has gone out, so a call made out of turn leaves it armed for
        // a later one.
        buttons->SwitchOffAutoDrop();
    }
    stopSounds();
}

void GamePlayManager::ShrinkOrStrechForDrop(bool wrongShow)
{
    // An existing drop back card means the hand is already laid down, so a repeated call must not
    // run the shrink step again.
    if (m_row.hasDropBackCard())
        return;
    if (AnimationController)
        AnimationController->ShrinkOrStrechCards();
    // After a wrong show the back card cannot be tapped and the cards do not enter the drop state.
    CreateDropBackcard(!wrongShow);
    if (!wrongShow)
        for (Card* c : inHandCards())
            c->SetToDropState();
}

void GamePlayManager::CreateDropBackcard(bool tappable)
{
    m_row.setDropBackCard(true, tappable);
    setDropCardAnimBtn(false);
    m_row.setBackground(true);
}

void GamePlayManager::OnDropBackCardBtn()
{
    if (AnimationController)
        AnimationController->ShrinkOrStrechCards();
    // Read after the call above, so it reflects the new state. With no controller the hand counts
    // as shrunk: blockers go off and the button is hidden.
    const bool shrunk = !AnimationController || AnimationController->IsInShrinkState;
    for (Card* c : inHandCards()) {
        if (shrunk)
            c->DeactivateDropBlocker();
        else
            c->ActivateDropBlocker();
    }
    setDropCardAnimBtn(!shrunk);
}

} // namespace rummy
