// Selection, sorting, grouping and the grouping report of the hand.
#include "foundation/Constants.h"
#include "foundation/JsonHelper.h"
#include "foundation/SelectionCounter.h"
#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/Slot.h"
#include "hand/SortBySuitName.h"
#include "platform/FrameLoop.h"

#include <algorithm>

namespace rummy {

namespace E = Constants::GAME_TABLE_EVENT;

namespace {
constexpr int kSlotLimit = 6;
constexpr double kLastCardDelay = 0.2;

// The manager is used again after the wait, so it must still exist then. SortCards keeps the task
// in m_lastCardCheck, through which UpdateTimer can stop it.
Task checkLastCardLater(GamePlayManager* manager)
{
    co_await seconds(kLastCardDelay);
    manager->CheckLastCard();
}
} // namespace

void GamePlayManager::OnCardCLick(Card* card)
{
    if (!card)
        return;
    selectedCards.append(card);
    CurrentCard = card;
    card->UpdateCardState();
}

// Rebuilds the list from the flags of the cards in hand. OnCardCLick appends on every click, so
// its list can hold repeats or cards no longer selected.
void GamePlayManager::CheckForSelectedCards()
{
    selectedCards.clear();
    for (Card* c : inHandCards())
        if (c->IsCardSelected)
            selectedCards.append(c);
}

void GamePlayManager::DeselectAllCards()
{
    for (Card* c : inHandCards()) {
        if (!c->IsCardSelected)
            continue;
        c->UpdateCardState();
        c->SlideUpOrDown(false);
        c->IsCardSelected = false;
        c->count = 0;
        SelectionCounter::Clear();
    }
}

void GamePlayManager::SortCards()
{
    QList<Card*> cards = inHandCards();
    for (Card* c : cards)
        CardRules::SuitValueForSorting(c->cardModel);
    DeselectAllCards();
    HideTableMenu();
    // The old slots still stand in the row at this point. They lose their cards in the loop below
    // and CheckForEmptySLots then destroys them.
    inHandGroups.clear();
    // Two stable passes, rank then sort key: equal cards keep their hand order.
    std::stable_sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return a->CompareTo(*b) < 0; });
    // The last pass decides and the first survives among equals. Keys and ranks 2/5, 1/9, 2/3
    // become 2/3, 2/5, 1/9 after the rank pass and 1/9, 2/3, 2/5 after this one.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return SortBySuitName::Compare(*a, *b) < 0; });
    inHandCardList.clear();
    for (Card* c : cards)
        inHandCardList.append(c);

    // A plain list searched by suit is enough for so few slots, and new slots are created in the
    // order in which the sorted hand first shows each suit.
    QList<QPair<QString, QPointer<Slot>>> suitSlots;
    for (Card* c : cards) {
        Slot* target = nullptr;
        for (const auto& [suit, slot] : suitSlots)
            if (suit == c->cardModel.suit)
                target = slot;
        if (!target) {
            target = m_row.createSlot(-25);
            inHandGroups.append(target);
            suitSlots.append({c->cardModel.suit, target});
        }
        c->SetSlotParent(target);
        c->UpdateCurrentParent();
    }
    SendGroup();
    CheckForEmptySLots();
    m_lastCardCheck = m_loop.start(checkLastCardLater(this));
}

void GamePlayManager::GroupCards()
{
    HideTableMenu();
    CheckForSelectedCards();
    const QList<Card*> selected = selectedCardList();
    if (selected.isEmpty()) {
        SendGroup();
        CheckLastCard();
        CheckForEmptySLots();
        return;
    }
    // With six groups, a selection of one card out of each of two three-card slots empties neither
    // and is refused. Selecting both cards of a two-card slot empties it, which frees a place for
    // the new group.
    if (inHandGroups.size() == kSlotLimit) {
        // Detach the selection; only a move that empties one of the six may make a seventh.
        struct Detached
        {
            QPointer<Card> card;
            QPointer<Slot> from;
        };
        QList<Detached> detached;
        bool emptied = false;
        // These pointers own the detached cells, so each one has to go back into a slot before the
        // method returns. The list is filled in step with detached, and index i means the same
        // card in both.
        std::vector<std::unique_ptr<Card>> held;
        for (Card* c : selected) {
            Slot* from = c->slot();
            if (!from)
                continue;
            detached.append({c, from});
            held.push_back(from->take(from->indexOf(c)));
            if (from->isEmpty()) {
                // One emptied slot settles the question, so the rest of the selection need not be
                // detached.
                emptied = true;
                break;
            }
        }
        // Put the cells back at the end of their slots; a successful grouping moves them on below.
        for (size_t i = 0; i < held.size(); ++i) {
            Slot* from = detached[int(i)].from;
            if (from)
                from->append(std::move(held[i]));
        }
        if (!emptied) {
            for (Card* c : selected)
                c->UndoParent();
            DeselectAllCards();
            SendGroup();
            CheckLastCard();
            CheckForEmptySLots();
            return;
        }
    }
    Slot* slot = m_row.createSlot(-25);
    inHandGroups.append(slot);
    QList<Card*> ordered = selected;
    // The new group follows card order, not the order of selection; equal cards keep their places.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Card* a, const Card* b) { return a->CompareTo(*b) < 0; });
    for (Card* c : ordered) {
        c->SetSlotParent(slot);
        c->UpdateCurrentParent();
        // Clearing the flags inside the loop is harmless to it, because ordered is a list of its
        // own.
        DeselectAllCards();
    }
    // Removing emptied slots before the report closes gaps in the numbering: if the slot at
    // position 2 is gone, the one at position 3 is sent as group 1 instead of 2.
    CheckForEmptySLots();
    SendGroup();
    CheckLastCard();
    CheckForEmptySLots();
}

void GamePlayManager::SendGroup()
{
    // A dropped or wrong-shown hand is locked on the server: nothing more to report.
    if (m_row.hasDropBackCard())
        return;
    QList<CardModel> list;
    for (int position = 1; position < m_row.childCount(); ++position) {
        Slot* slot = m_row.slotAtPosition(position);
        for (int i = 0; i < slot->count(); ++i) {
            Card* c = slot->at(i);
            // Slots start at position 1 and groups at 0. The number is written to the card itself,
            // even when the count below stops the report.
            c->cardModel.groupId = position - 1;
            list.append(c->cardModel);
        }
    }
    // Only a hand of exactly 13 is reported, so while a fourteenth card is held the call sends
    // nothing.
    if (list.size() != 13)
        return;
    sfs2x::SfsObject r = request(E::GROUP_HAND_CARDS);
    r.putString(Constants::KEYS::card_group, Utils::JsonHelper::ToJson(list));
    send(E::GROUP_HAND_CARDS, std::move(r));
}

void GamePlayManager::CheckForEmptySLots()
{
    // The slots are collected first, since destroying one during the walk would shift the
    // positions still to be visited.
    std::vector<Slot*> empty;
    for (int position = 1; position < m_row.childCount(); ++position)
        if (Slot* slot = m_row.slotAtPosition(position); !slot->holdsCard())
            empty.push_back(slot);
    for (Slot* slot : empty)
        DestroySlot(slot);
}

void GamePlayManager::DestroySlot(Slot* slot)
{
    // The slot leaves the group list before it is destroyed, so no pointer to it stays behind and
    // the size checked in GroupCards remains right.
    inHandGroups.removeAll(slot);
    m_row.destroySlot(slot);
}

void GamePlayManager::CheckLastCard()
{
    if (m_row.hasDropBackCard())
        return; // the drop back card stands last and holds no card
    Slot* last = m_row.lastSlot();
    if (!last || last->isEmpty())
        return;
    RightLastCard = last->last();
    if (!isGameFinish)
        RightLastCard->DeactivateBlocker();
    // Only a change of last card blocks the former one. If B is placed after A, B is unblocked and
    // A blocked; a second call with B still last blocks nothing.
    if (PrevRightLast && PrevRightLast != RightLastCard)
        PrevRightLast->ActivateBlocker();
    PrevRightLast = RightLastCard;
}

} // namespace rummy
