/*
 * Carries out what happens to one card cell: it takes in a card record, flips the selection, runs
 * the lift slide and asks its slot to move it elsewhere. The view hears of it through changed()
 * and liftChanged(). The manager supplies pictures, the frame loop and the menu, and each use of
 * it is guarded by a null check.
 */
#include "hand/Card.h"

#include "foundation/SelectionCounter.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/HandRow.h"
#include "hand/Slot.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

namespace rummy {

Card::Card(GamePlayManager* manager) : m_manager(manager) {}

Card::~Card()
{
    // m_manager is a QPointer, so it reads as null once the manager is destroyed and the call is
    // skipped.
    if (m_manager)
        m_manager->forgetCard(this);
}

QString Card::face() const
{
    return CardRules::FaceName(cardModel);
}

QString Card::spokenName() const
{
    const QString name = CardRules::SpokenName(cardModel);
    return isSelected() ? name + QStringLiteral(", selected") : name;
}

void Card::setFlag(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void Card::setLift(double lift)
{
    if (m_lift == lift)
        return;
    m_lift = lift;
    emit liftChanged();
}

void Card::tap()
{
    if (!IsDropped && !m_dropBlocker && m_manager)
        m_manager->OnCardCLick(this);
}

void Card::UpdateCurrentParent()
{
    CurrentParent = m_slot;
}

void Card::SetCardData(const CardModel& model)
{
    cardModel = model;
    m_sprite = m_manager ? m_manager->GetSprite(CardRules::FaceName(model)) : QString();
    if (model.rank != 0 && m_manager && m_manager->isPracticeGame())
        m_badge = model.cutJoker;
    emit changed();
    // A cell is made before its card is named: the hand recounts with the card.
    if (m_slot && m_slot->row())
        m_slot->row()->notifyCardsChanged();
}

void Card::UpdateCardState()
{
    IsCardSelected = !IsCardSelected;
    count = SelectionCounter::Add(IsCardSelected ? 1 : -1);
    isMeldCardSlected = true;
    if (m_manager) {
        m_manager->HideTableMenu();
        // The group button needs at least two selected cards: a count of 1 disables it, 2 enables
        // it.
        m_manager->GroupBtnStats(count > 1);
    }
    emit changed();
    SlideUpOrDown(IsCardSelected);
}

void Card::SlideUpOrDown(bool up)
{
    // The slide starts from the present height, not from an end stop, so a card tapped again
    // halfway turns round without a jump. Without a frame loop the card goes straight to its end
    // height.
    const double from = m_lift;
    const double to = up ? kLift : 0.0;
    if (!m_manager || !m_manager->frameLoop()) {
        setLift(to);
        return;
    }
    m_slide = m_manager->frameLoop()->start(
        animate(kSlideTime, QEasingCurve::OutQuad, [this, from, to](double f) { setLift(lerp(from, to, f)); }));
}

void Card::resetLift()
{
    m_slide.stop();
    setLift(0);
}

int Card::GetIndex() const
{
    return m_slot ? m_slot->indexOf(this) : -1;
}

void Card::SetSlotParent(Slot* slot)
{
    if (!slot || !m_slot)
        return;
    IsCardSelected = false;
    resetLift();
    emit changed();
    m_slot->moveCardTo(this, slot, -1);
}

void Card::UndoParent()
{
    resetLift();
    if (CurrentParent && m_slot)
        m_slot->moveCardTo(this, CurrentParent, -1);
}

void Card::ActivateDropBlocker()
{
    setFlag(m_dropBlocker, true);
    setDraggable(false);
}

void Card::SetToDropState()
{
    setDraggable(false);
    // A card that is not selected already rests at height 0, so only a selected one has to slide
    // down.
    if (IsCardSelected) {
        IsCardSelected = false;
        SlideUpOrDown(false);
    }
    IsDropped = true;
    emit changed();
}

} // namespace rummy
