// Dragging one card: the floating copy, the probes and the drop rules.
#include "foundation/SelectionCounter.h"
#include "hand/Card.h"
#include "hand/GamePlayManager.h"
#include "hand/Slot.h"
#include "platform/FrameLoop.h"

namespace rummy {

// Refusals all come before the first change of state, so a false result leaves the hand as it was
// and the later calls of the gesture find no new drag to act on.
bool GamePlayManager::beginDrag(int cardId, int touches, QPointF scenePos)
{
    // A second finger (or none) keeps the drag from starting at all.
    if (touches != 1)
        return false;
    Card* card = m_row.findCard(cardId);
    if (!card || !card->draggable() || !inHandCardList.contains(card))
        return false;
    card->setPictureShown(false);
    m_dragSprite = card->GetCardSprite();
    // The dragged card's flag is cleared by hand before DeselectAllCards, which skips cards that
    // aren't flagged. The card therefore gets only its lift reset here and not the slide that the
    // other selected cards go through.
    if (card->IsCardSelected) {
        card->IsCardSelected = false;
        card->resetLift();
    }
    // OnDragStart
    DeselectAllCards();
    card->resetLift();
    m_dragCard = card;
    CurrentCard = card;
    // Hits of the previous drag are wiped, since OnCardDrop decides from these fields alone. A
    // drop before any probe has reported must not act on an old target.
    LastestHitCard = nullptr;
    LastFrameCard = nullptr;
    LastHitObj = {};
    m_rayCast.enableRayCast(true, [this](const HitTarget& t) { OnHit(t); }, RayCastUI::LeftCollider);
    m_dragging = true;
    m_dragPos = scenePos;
    emit dragChanged();
    emit dragMoved();
    return true;
}

void GamePlayManager::dragTo(QPointF scenePos)
{
    if (!m_dragCard)
        return;
    m_dragPos = scenePos;
    emit dragMoved();
}

void GamePlayManager::reportProbe(int kind, int cardId)
{
    m_rayCast.report(HitTarget{HitTarget::Kind(kind), cardId}, m_loop.timeSinceStart());
}

void GamePlayManager::OnHit(const HitTarget& found)
{
    LastHitObj = found;
    // A hit on anything but a card clears the stored card, so the latest probe decides whether
    // OnCardDrop takes its card branch or looks at slots and decks.
    LastestHitCard = found.kind == HitTarget::CardTarget ? m_row.findCard(found.cardId) : nullptr;
}

void GamePlayManager::OnLastFrameHit(const HitTarget& found)
{
    if (found.kind == HitTarget::CardTarget)
        LastFrameCard = m_row.findCard(found.cardId);
    LastHitObj = found;
}

void GamePlayManager::endDrag(int centreKind, int centreId, int rightKind, int rightId)
{
    if (!m_dragCard)
        return;
    m_dragCard->setPictureShown(true);
    // OnCardDrop reads both pending targets as well as m_dragCard, so the targets are stored
    // before the call and the card is released only after it.
    m_pendingCentre = HitTarget{HitTarget::Kind(centreKind), centreId};
    m_pendingRight = HitTarget{HitTarget::Kind(rightKind), rightId};
    OnCardDrop();
    m_dragCard = nullptr;
    m_dragging = false;
    emit dragChanged();
}

// The cell never leaves its slot while the floating copy moves, so cancelling only has to show the
// picture again and end the drag; no card is put back.
void GamePlayManager::cancelDrag()
{
    if (!m_dragCard && !m_dragging)
        return;
    if (m_dragCard)
        m_dragCard->setPictureShown(true);
    m_dragCard = nullptr;
    m_dragging = false;
    m_rayCast.disableRayCast();
    emit dragChanged();
}

// The shift is added to the index of the found card, and the sum is the final index of the dragged
// one. With A, B, C, X in the slot, X dragged and B found at index 1, shift 1 gives A, B, X, C,
// shift 0 gives A, X, B, C and shift -1 gives X, A, B, C.
void GamePlayManager::moveNextTo(Card* dragged, Card* found, int shift)
{
    Slot* target = found->slot();
    Slot* from = dragged->slot();
    if (!target || !from)
        return;
    // Joining the target slot first leaves a single case below: both cards stand in one slot and
    // their indexes can be compared.
    if (from != target)
        from->moveCardTo(dragged, target, -1);
    // X's place counted with the dragged cell still standing, then the cell re-inserted.
    int position = target->indexOf(found) + shift;
    // Taking the cell out shortens the slot by one, which can leave the position past the end. In
    // A, B, C with A dropped on C, the position is 3, two cards remain, and the clamp makes it 2:
    // B, C, A.
    std::unique_ptr<Card> cell = target->take(target->indexOf(dragged));
    // Before the first place of a slot: the card goes first.
    position = std::clamp(position, 0, target->count());
    target->insert(position, std::move(cell));
}

// A card under the running probe wins. Otherwise the finish slot and the deck are tried, then the
// centre probe, then the right one, each only if the one before found no card. If nothing was hit
// at all, the order of cards stays and only finishDrop runs.
void GamePlayManager::OnCardDrop()
{
    Card* dragged = m_dragCard;
    if (!dragged)
        return;
    if (LastestHitCard) {
        if (LastestHitCard != dragged) {
            DeselectAllCards();
            moveNextTo(dragged, LastestHitCard, 1);
        }
    } else if (LastHitObj.isSomething()) {
        if (CheckForFinishOrDisCardDrop())
            return;
        // The callback overwrites LastHitObj, which is why the finish and deck check is repeated
        // after each single probe.
        RayCastUI::RaycastOneFrame([this](const HitTarget& t) { OnLastFrameHit(t); }, m_pendingCentre);
        if (CheckForFinishOrDisCardDrop())
            return;
        if (LastFrameCard) {
            if (LastFrameCard != dragged) {
                DeselectAllCards();
                moveNextTo(dragged, LastFrameCard, 0);
            }
            LastFrameCard = nullptr;
        } else {
            RayCastUI::RaycastOneFrame([this](const HitTarget& t) { OnLastFrameHit(t); }, m_pendingRight);
            if (CheckForFinishOrDisCardDrop())
                return;
            if (LastFrameCard) {
                if (LastFrameCard != dragged) {
                    DeselectAllCards();
                    moveNextTo(dragged, LastFrameCard, -1);
                }
                LastFrameCard = nullptr;
            }
        }
    }
    finishDrop();
}

void GamePlayManager::finishDrop()
{
    SelectionCounter::Clear();
    // Emptied slots go first, because SendGroup numbers groups by slot position and CheckLastCard
    // gives up on an empty last slot.
    CheckForEmptySLots();
    if (m_dragCard)
        m_dragCard->UpdateCurrentParent();
    m_rayCast.disableRayCast();
    CheckLastCard();
    SendGroup();
    m_finishCard.setVisible(false);
}

bool GamePlayManager::CheckForFinishOrDisCardDrop()
{
    if (LastHitObj.kind != HitTarget::FinishSlot && LastHitObj.kind != HitTarget::OpenDeck)
        return false;
    // Both targets act only on a hand of 14. With 13 the result is still true, so the drop ends
    // there and no card is moved.
    if (handCardCount() != 14)
        return true;
    if (LastHitObj.kind == HitTarget::FinishSlot) {
        ShowConfirmation(true);
        return true;
    }
    DeselectAllCards();
    if (m_dragCard)
        m_dragCard->UpdateCardState();
    selfPlayerDiscardCard(false, true);
    return true;
}

} // namespace rummy
