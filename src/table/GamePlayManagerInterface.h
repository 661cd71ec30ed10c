#pragma once
// What the table needs of the own hand. The hand's GamePlayManager implements
// it; the dispatcher and the button rules call only these.
#include "foundation/CardModel.h"

#include <QList>
#include <QString>

namespace rummy {

class GamePlayManagerInterface
{
public:
    virtual ~GamePlayManagerInterface() = default;

    // Dispatcher operations.
    virtual void StartDealing(const QList<CardModel>& cardList) = 0;
    virtual void ResetSlots() = 0;
    virtual void SetOpenDeckCards() = 0;
    virtual void SetAllDeck(bool isSet) = 0;
    virtual void OtherPlayersCardPick() = 0;
    virtual void OtherPlayersDiscardCard() = 0;
    virtual void AutoDrop() = 0;
    virtual void ShrinkOrStrechForDrop(bool wrongShow) = 0;
    virtual void ResetGameplay() = 0;
    virtual void ClearList() = 0;
    virtual void DeselectAllCards() = 0;
    // (Re)starts the own declare countdown.
    virtual void UpdateTimer() = 0;
    // The hand area (`inHandCards`) shown or hidden on its own.
    virtual void SetHandAreaVisible(bool visible) = 0;
    // A wrong show seen on the table: the finish-card image is hidden and the
    // flying card carries `card` to where it stands.
    virtual void FlyDiscardToFinishSlot(const CardModel& card) = 0;
    // The finish-card image shows this face (suit + "_" + rank).
    virtual void SetFinishCardFace(const QString& faceName) = 0;
    virtual void HideFinishCard() = 0;
    // A table event or a refusal came: a discard sent and not yet seen done is put
    // back where it was when the server `refused` a move while the card is still
    // the player's; once the server's hand no longer holds it, it is forgotten.
    virtual void SettleOwnMove(bool refused) = 0;

    virtual bool isCardPicked() const = 0;
    virtual void setIsCardPicked(bool picked) = 0;
    virtual void setIsGameFinish(bool finished) = 0;

    // State the button rules read each frame.
    virtual int handCardCount() const = 0;      // cards in `inHandCardList`
    virtual int handSlotCount() const = 0;      // slots in the hand row (children after the fixed first one)
    virtual int firstSlotCardCount() const = 0; // card cells of the first slot; 0 without one
    virtual bool isFirstSlotVisible() const = 0;
    virtual bool isHandAreaVisible() const = 0;
};

} // namespace rummy
