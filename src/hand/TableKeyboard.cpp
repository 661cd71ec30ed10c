/*
 * Turns key presses into the hand operations that taps, buttons and drags run, and speaks the
 * outcome through the announcer if there is one. keyPressed picks the handler, and its result
 * tells the caller whether the key was used; a move the rules refuse still counts as used, because
 * its reason is spoken. The highlight is kept as a card id plus its last index, and the card is
 * looked up again when a key needs it, so no pointer outlives a card that has left the hand.
 */
#include "hand/TableKeyboard.h"

#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/HandRow.h"
#include "hand/HitTarget.h"
#include "hand/Slot.h"
#include "hand/TableAnnouncer.h"
#include "table/ButtonStats.h"
#include "table/GameTableEventHandler.h"
#include "table/MessageInfo.h"

namespace rummy {

TableKeyboard::TableKeyboard(GamePlayManager& hand, TableAnnouncer* announcer, QObject* parent)
    : QObject(parent), m_hand(hand), m_announcer(announcer)
{
    connect(&hand, &GamePlayManager::ownCardDrawn, this, &TableKeyboard::cardDrawn);
}

QList<Card*> TableKeyboard::cardsInRowOrder() const
{
    QList<Card*> cards;
    const HandRow& row = m_hand.handRow();
    // The walk starts at position 1, so whatever stands at position 0 is never reached by the
    // keys. Inactive slots and cells that are not shown are left out too, which makes an index in
    // this list a count of visible cards, not a place in a slot.
    for (int position = 1; position < row.childCount(); ++position) {
        const Slot* slot = row.slotAtPosition(position);
        if (!slot || !slot->isActive())
            continue;
        for (int i = 0; i < slot->count(); ++i)
            if (Card* c = slot->at(i); c && c->cellShown())
                cards << c;
    }
    return cards;
}

Card* TableKeyboard::highlighted() const
{
    // A null result has two meanings: no highlight yet (the id is -1), or a card that is no longer
    // among the shown ones. The id is left as it was in the second case, and move relies on that
    // to tell them apart.
    if (m_highlightId < 0)
        return nullptr;
    for (Card* c : cardsInRowOrder())
        if (c->cardId() == m_highlightId)
            return c;
    return nullptr;
}

void TableKeyboard::highlight(Card* card)
{
    const int id = card ? card->cardId() : -1;
    // The index is refreshed even when the id stays the same, since the card may stand elsewhere
    // in the row by now.
    if (card)
        m_highlightIndex = int(cardsInRowOrder().indexOf(card));
    if (id != m_highlightId) {
        m_highlightId = id;
        emit highlightChanged();
    }
}

void TableKeyboard::say(const QString& text)
{
    if (m_announcer && !text.isEmpty())
        m_announcer->say(text);
}

void TableKeyboard::runAndSpeakMessage(const std::function<void()>& operation)
{
    MessageInfo* line = m_hand.gameTableEventHandler ? m_hand.gameTableEventHandler->messageInfo() : nullptr;
    QString shown;
    QMetaObject::Connection watch;
    // The last visible text wins, and hiding the line again during the operation does not erase
    // it. Only changes signalled before the operation returns are caught.
    if (line)
        watch = connect(line, &MessageInfo::changed, this, [&] {
            if (line->isVisible())
                shown = line->messageText();
        });
    operation();
    // The lambda holds references to locals of this call, so the connection must end before they
    // go out of scope.
    disconnect(watch);
    say(shown);
}

bool TableKeyboard::keyPressed(int key, int modifiers)
{
    // Shortcuts of the system (Ctrl, Alt, Meta) are not the table's.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A recorded game played back is watched, not played.
    if (m_hand.gameTableEventHandler && m_hand.gameTableEventHandler->isReplaying())
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return move(key);
    case Qt::Key_Space:
        return selectHighlighted();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return discardHighlighted();
    case Qt::Key_D:
        // No button rule is asked for D and O here; a message shown during the call is what gets
        // spoken.
        runAndSpeakMessage([this] { m_hand.ClosedDeckTap(); });
        return true;
    case Qt::Key_O:
        runAndSpeakMessage([this] { m_hand.PickOpenDeckCard(); });
        return true;
    case Qt::Key_G:
        return groupSelected();
    case Qt::Key_S:
        return sortHand();
    case Qt::Key_F:
        return dragHighlightedToFinish();
    case Qt::Key_Escape:
        return closeTopPopUp();
    default:
        return false;
    }
}

bool TableKeyboard::move(int key)
{
    const QList<Card*> cards = cardsInRowOrder();
    if (cards.isEmpty())
        return false;
    Card* current = highlighted();
    int index = current ? int(cards.indexOf(current)) : -1;
    // Any movement key, Home and End included, only lands on the neighbour this time. With 13
    // cards and the last one (index 12) gone, the clamp gives 11, the new last card.
    if (!current && m_highlightId >= 0) {
        // The card left the hand: its neighbour takes the highlight where it stood.
        index = std::clamp(m_highlightIndex, 0, int(cards.size()) - 1);
    } else if (!current) {
        index = key == Qt::Key_Left || key == Qt::Key_End ? int(cards.size()) - 1 : 0;
    } else if (key == Qt::Key_Left) {
        index = std::max(0, index - 1);
    } else if (key == Qt::Key_Right) {
        index = std::min(int(cards.size()) - 1, index + 1);
    } else if (key == Qt::Key_Home) {
        index = 0;
    } else if (key == Qt::Key_End) {
        index = int(cards.size()) - 1;
    } else {
        // Up and Down jump to the first card of the group before or after.
        const Slot* group = current->slot();
        const int step = key == Qt::Key_Down ? 1 : -1;
        int i = index;
        // With groups at 0-2, 3-5 and 6-8 and the highlight on 4, Down runs to 5, steps to 6 and
        // stays there; Up runs to 3, steps to 2 and walks back to 0. Past either end the index is
        // unchanged and the same card is spoken again.
        while (i + step >= 0 && i + step < cards.size() && cards[i + step]->slot() == group)
            i += step;
        i += step;
        if (i >= 0 && i < cards.size()) {
            const Slot* next = cards[i]->slot();
            while (i > 0 && cards[i - 1]->slot() == next)
                --i;
            index = i;
        }
    }
    highlight(cards[index]);
    say(cards[index]->spokenName());
    return true;
}

bool TableKeyboard::selectHighlighted()
{
    Card* card = highlighted();
    if (!card)
        return false;
    card->tap();
    say(card->spokenName());
    return true;
}

bool TableKeyboard::oneCardMoveAllowed() const
{
    ButtonStats* buttons = m_hand.gameTableEventHandler ? m_hand.gameTableEventHandler->buttonStats() : nullptr;
    if (!buttons)
        return false;
    ButtonStats::RuleInputs in = buttons->ruleInputs(m_hand);
    // The count is replaced only in this copy of the inputs, so the rule answers as if one card
    // were selected while the real selection stays untouched. A rule that gives no verdict counts
    // as a no.
    in.selected = 1;
    return ButtonStats::rules(in).discard.value_or(false);
}

bool TableKeyboard::discardHighlighted()
{
    Card* card = highlighted();
    if (!card)
        return false;
    if (!oneCardMoveAllowed()) {
        say(tr("Pick a card first, in your turn"));
        return true;
    }
    // As a player would: the one card selected, then Discard.
    const QString name = CardRules::SpokenName(card->cardModel);
    // Cards selected earlier would otherwise still be selected when Discard runs. The name is read
    // beforehand so that nothing uses `card` after DiscardButton.
    m_hand.DeselectAllCards();
    card->tap();
    m_hand.DiscardButton();
    say(tr("You discarded %1").arg(name));
    return true;
}

bool TableKeyboard::groupSelected()
{
    ButtonStats* buttons = m_hand.gameTableEventHandler ? m_hand.gameTableEventHandler->buttonStats() : nullptr;
    // The button's visibility is the rule here: if the player could not see Group, the key does
    // not group either.
    if (!buttons || !buttons->groupVisible()) {
        say(tr("Select two or more cards to group"));
        return true;
    }
    m_hand.GroupCards();
    say(tr("Grouped"));
    return true;
}

bool TableKeyboard::sortHand()
{
    ButtonStats* buttons = m_hand.gameTableEventHandler ? m_hand.gameTableEventHandler->buttonStats() : nullptr;
    if (!buttons || !buttons->sortVisible()) {
        say(tr("Sorting is for the hand as it was dealt"));
        return true;
    }
    m_hand.SortCards();
    say(tr("Sorted"));
    return true;
}

bool TableKeyboard::dragHighlightedToFinish()
{
    Card* card = highlighted();
    if (!card)
        return false;
    if (!oneCardMoveAllowed()) {
        say(tr("Pick a card first, in your turn"));
        return true;
    }
    // The pointer's road: lift the card, let the probe find the finish slot, let go there.
    const QPointF from = card->scenePos();
    // A drag that is refused ends here, before any probe report or drop; the key still counts as
    // used.
    if (!m_hand.beginDrag(card->cardId(), 1, from))
        return true;
    m_hand.reportProbe(HitTarget::FinishSlot, -1);
    m_hand.endDrag(HitTarget::FinishSlot, -1, HitTarget::FinishSlot, -1);
    return true;
}

bool TableKeyboard::closeTopPopUp()
{
    // One Escape closes one pop-up, the first open one in the order given to setPopUps. With none
    // open the key is reported as unused.
    for (const PopUp& p : m_popUps)
        if (p.open && p.open()) {
            p.close();
            return true;
        }
    return false;
}

void TableKeyboard::cardDrawn(int cardId)
{
    if (m_highlightId < 0)
        return;
    // A drawn card that is not among the shown cells leaves the highlight where it was.
    for (Card* c : cardsInRowOrder())
        if (c->cardId() == cardId)
            highlight(c);
}

} // namespace rummy
