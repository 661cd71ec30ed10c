/*
 * Runs the panel where the player gathers groups before declaring. Merging copies card models into
 * a free panel slot and destroys the hand's cards; closing a panel slot builds them again at the
 * end of the row. Opening goes show(), ArrangeCardHolder(), GenerateMergeBtn(false),
 * UpdateTimer(), and a frame duty keeps the merge buttons in step with the selection while the
 * panel is visible. The message is built from the panel's groups first, then from what is left in
 * the row.
 */
#include "hand/MeldCards.h"

#include "foundation/SelectionCounter.h"
#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/Slot.h"
#include "table/GameTableEventHandler.h"
#include "table/LiveGameModel.h"

#include <QCoreApplication>

namespace rummy {

namespace {
constexpr int kTopMeldGroup = 5;
constexpr int kMaxRowChildren = 6;
} // namespace

QStringList MeldSlot::sprites() const
{
    QStringList list;
    for (const CardModel& c : cards)
        list << m_manager.GetSprite(CardRules::FaceName(c));
    return list;
}

MeldCards::MeldCards(GamePlayManager& manager, QObject* parent) : TableBaseView(parent), m_manager(manager)
{
    m_manager.meldPanel = this;
    m_duty = m_manager.frameLoop()->addDuty([this](double) {
        if (m_visible)
            RecreateMergeButtonOnRuntime();
    });
}

MeldCards::~MeldCards()
{
    // The duty captures this panel, so it goes first. The manager's pointer is cleared only if no
    // other panel has replaced it.
    m_manager.frameLoop()->removeDuty(m_duty);
    m_countdown.stop();
    destroyMergeButtons();
    if (m_manager.meldPanel == this)
        m_manager.meldPanel = nullptr;
}

QList<QObject*> MeldCards::meldSlots() const
{
    QList<QObject*> list;
    for (const auto& s : m_slots)
        list << s.get();
    return list;
}

int MeldCards::selectionMergeCardId() const
{
    return m_buttonOnSelection ? m_buttonOnSelection->cardModel.id : -1;
}

QList<Slot*> MeldCards::mergeBtns() const
{
    QList<Slot*> list;
    for (const QPointer<Slot>& s : m_mergeBtns)
        if (s)
            list << s.data();
    return list;
}

void MeldCards::show()
{
    gameTableEventHandler = m_manager.gameTableEventHandler;
    if (!m_visible) {
        m_visible = true;
        emit changed();
    }
    ResetMeldCards();
}

void MeldCards::hide()
{
    // The flag ends the countdown loop as well; countdown() lowers it again at its next start.
    meldCardRequest = true;
    m_countdown.stop();
    if (m_visible) {
        m_visible = false;
        emit changed();
    }
}

void MeldCards::ArrangeCardHolder()
{
    gameTableEventHandler = m_manager.gameTableEventHandler;
    m_slots.clear();
    for (int i = 0; i < kMeldSlots; ++i)
        m_slots.push_back(std::make_unique<MeldSlot>(m_manager));
    if (gameTableEventHandler)
        gameTableEventHandler->playerHolder()->ResetPlayersTurn();
    emit changed();
}

void MeldCards::destroyMergeButtons()
{
    for (Slot* s : mergeBtns())
        s->setMergeButton(false);
    m_mergeBtns.clear();
}

void MeldCards::CloseOfMeldCard(int index)
{
    if (index < 0 || index >= int(m_slots.size()) || m_slots[size_t(index)]->cards.isEmpty())
        return;
    HandRow& row = m_manager.handRow();
    // The count includes the fixed element: with 5 slots it is 6 and a sixth may be added, with 6
    // slots it is 7 and the group stays in the panel.
    if (row.childCount() > kMaxRowChildren)
        return;
    MeldSlot* meld = m_slots[size_t(index)].get();
    Slot* slot = row.createSlot(-25);
    for (const CardModel& c : meld->cards)
        m_manager.addCard(slot, c);
    meld->clear();
    destroyMergeButtons();
    m_manager.CheckLastCard();
    emit changed();
}

// The buttons are made when the argument is false; true returns at once.
void MeldCards::GenerateMergeBtn(bool isGen)
{
    if (isGen)
        return;
    HandRow& row = m_manager.handRow();
    std::vector<Slot*> empty;
    for (int p = 1; p < row.childCount(); ++p) {
        Slot* slot = row.slotAtPosition(p);
        if (slot->count() > 1 && !slot->hasMergeButton()) {
            slot->setMergeButton(true);
            m_mergeBtns.append(slot);
        } else if (slot->isEmpty()) {
            empty.push_back(slot);
        }
    }
    // Destroyed after the loop, since removing a slot during it would shift the positions still to
    // be visited.
    for (Slot* s : empty)
        m_manager.DestroySlot(s);
}

MeldSlot* MeldCards::firstFreeMeldSlot() const
{
    for (const auto& s : m_slots)
        if (s->cards.isEmpty())
            return s.get();
    return nullptr;
}

// Moves a whole hand slot into the panel. Cells that are not shown are not copied and go with the
// slot.
void MeldCards::copyInto(MeldSlot* target, Slot* handSlot)
{
    for (int i = 0; i < handSlot->count(); ++i)
        if (Card* c = handSlot->at(i); c->cellShown())
            target->add(c->cardModel);
    m_mergeBtns.removeAll(handSlot);
    m_manager.DestroySlot(handSlot);
}

void MeldCards::GetMeldedCards(int position)
{
    // The selection is dropped first, even if no merge follows, as it may hold cards that are
    // destroyed with their slot.
    m_manager.clearSelectedList();
    SelectionCounter::Clear();
    Slot* slot = m_manager.handRow().slotAtPosition(position);
    MeldSlot* free = firstFreeMeldSlot();
    if (!slot || !slot->hasMergeButton() || !free)
        return;
    copyInto(free, slot);
    m_manager.CheckLastCard();
    emit changed();
}

void MeldCards::RecreateMergeButtonOnRuntime()
{
    const QList<Card*> selected = m_manager.selectedCardList();
    QList<Card*> still;
    for (Card* c : selected)
        if (c->IsCardSelected && !still.contains(c))
            still << c;
    if (!still.isEmpty()) {
        isSelectedCardCountZero = false;
        // With two or more cards selected, a card whose flag is up moves the merge button to the
        // last selected card; lowering the flag keeps this from repeating every frame.
        if (still.size() > 1) {
            for (Card* c : still) {
                if (c->count > 0 && c->isMeldCardSlected) {
                    c->isMeldCardSlected = false;
                    m_buttonOnSelection = still.last();
                    emit changed();
                }
            }
        }
    } else if (!isSelectedCardCountZero) {
        isSelectedCardCountZero = true;
        m_buttonOnSelection = nullptr;
        emit changed();
    }
    const bool lowCount = std::any_of(still.cbegin(), still.cend(), [](const Card* c) { return c->count < 2; });
    if (!m_mergeBtns.isEmpty() && lowCount)
        destroyMergeButtons();
    // Raised by MeldSelectedCardsOnButtonClick(); it stays up until there are buttons to remove or
    // the panel is reset.
    if (isMeldedCardGroupChange && !m_mergeBtns.isEmpty()) {
        destroyMergeButtons();
        isMeldedCardGroupChange = false;
    }
}

void MeldCards::MeldSelectedCardsOnButtonClick()
{
    MeldSlot* free = firstFreeMeldSlot();
    if (!free)
        return;
    for (Card* c : m_manager.selectedCardList()) {
        if (!c->IsCardSelected)
            continue;
        free->add(c->cardModel);
        if (c->slot())
            c->slot()->destroyCard(c);
    }
    isMeldedCardGroupChange = true;
    m_manager.DeselectAllCards();
    SelectionCounter::Clear();
    m_buttonOnSelection = nullptr;
    m_manager.CheckForEmptySLots();
    m_manager.CheckLastCard();
    emit changed();
}

void MeldCards::SubmitMeldedCards()
{
    SendAllCardToSlot();
    SendMeldCard();
    ResetMeldCards();
}

// Gives an empty panel slot the leftmost row slot that counts at least 2, a merge button counting
// as one. With row slots of 3, 1, 4 and 5 cards and no buttons, the first free panel slot takes
// the 3 and the next the 4; the single card and the last slot stay in the row.
void MeldCards::SendAllCardToSlot()
{
    HandRow& row = m_manager.handRow();
    for (const auto& meld : m_slots) {
        if (!meld->cards.isEmpty())
            continue;
        // From position 0 up to, not including, the row's last child.
        for (int p = 1; p < row.childCount() - 1; ++p) {
            Slot* slot = row.slotAtPosition(p);
            if (slot->count() + (slot->hasMergeButton() ? 1 : 0) < 2)
                continue;
            copyInto(meld.get(), slot);
            break;
        }
    }
    emit changed();
}

// Panel slot i becomes group i, and row slots continue after the highest used one. With panel
// slots 0 and 1 filled, row position 1 gives group 2 and position 5 gives min(6, 5) = 5; with an
// empty panel, position 1 gives group 0.
void MeldCards::SendMeldCard()
{
    cardModels.clear();
    int highest = -1;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        for (CardModel c : m_slots[i]->cards) {
            c.groupId = int(i);
            highest = std::max(highest, int(i));
            cardModels << c;
        }
    }
    HandRow& row = m_manager.handRow();
    for (int p = 1; p < row.childCount(); ++p) {
        Slot* slot = row.slotAtPosition(p);
        for (int i = 0; i < slot->count(); ++i) {
            Card* c = slot->at(i);
            if (!c->cellShown())
                continue;
            c->cardModel.groupId = std::min(highest < 0 ? p - 1 : p + highest, kTopMeldGroup);
            cardModels << c->cardModel;
        }
    }
    if (cardModels.size() == 13)
        m_manager.sendMeldCards(cardModels);
}

void MeldCards::UpdateTimer()
{
    gameTableEventHandler = m_manager.gameTableEventHandler;
    const LiveGameModel* live = liveGame();
    const int timer = live ? live->gameDeclareTime - live->baseStateModel.timer.elapsedCounter : 0;
    m_countdown = m_manager.frameLoop()->start(countdown(timer));
}

Task MeldCards::countdown(int timer)
{
    // show() hides a panel that still had slots, so it is made visible again here.
    if (!m_visible) {
        m_visible = true;
        emit changed();
    }
    meldCardRequest = false;
    for (int counter = 0; !meldCardRequest; ++counter) {
        m_timerInfo = QCoreApplication::translate("Texts", "You have %n seconds left", nullptr, int(timer - counter));
        emit changed();
        co_await seconds(1);
        if (counter >= timer) {
            meldCardRequest = true;
            break;
        }
        // With 10 seconds the text counts down from 10, and the pass that shows 2 is the first to
        // send.
        if (timer - counter <= 2) {
            SendMeldCard();
            ResetMeldCards();
        }
    }
}

void MeldCards::ResetMeldCards()
{
    // Without slots there is nothing to reset, and show() relies on this return to keep a panel
    // visible on its first opening.
    if (m_slots.empty())
        return;
    m_slots.clear();
    destroyMergeButtons();
    cardModels.clear();
    isMeldedCardGroupChange = false;
    // An emptied panel never stays on screen (with no merge buttons it would).
    m_visible = false;
    emit changed();
}

} // namespace rummy
