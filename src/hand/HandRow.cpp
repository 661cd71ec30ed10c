/*
 * Keeps the hand's slots both as a list model for QML and as row positions counted from 1, so
 * position 1 is model row 0. Slots join at the end and leave through destroySlot or clear, which
 * wrap the change in the model's begin and end calls and then signal it. Spacing belongs to the
 * row as a whole and is either set at once or eased by a task on the frame loop.
 */
#include "hand/HandRow.h"

#include "hand/Card.h"
#include "hand/Slot.h"
#include "platform/Easing.h"
#include "platform/FrameLoop.h"
#include "platform/Tween.h"

namespace rummy {

HandRow::HandRow(FrameLoop* loop, QObject* parent) : QAbstractListModel(parent), m_loop(loop) {}

HandRow::~HandRow()
{
    // A spacing tween writes through this row, so it ends before the slots go.
    m_tween.stop();
    while (!m_slots.empty())
        m_slots.pop_back();
}

int HandRow::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : slotCount();
}

QVariant HandRow::data(const QModelIndex& index, int role) const
{
    if (role != SlotRole || !index.isValid() || index.row() >= slotCount())
        return {};
    return QVariant::fromValue<QObject*>(m_slots[size_t(index.row())].get());
}

QHash<int, QByteArray> HandRow::roleNames() const
{
    return {{SlotRole, "slot"}};
}

Slot* HandRow::slotAtPosition(int position) const
{
    const int i = position - 1;
    return i >= 0 && i < slotCount() ? m_slots[size_t(i)].get() : nullptr;
}

QObject* HandRow::slotAt(int index) const
{
    return slotAtPosition(index + 1);
}

int HandRow::positionOf(const Slot* slot) const
{
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].get() == slot)
            return int(i) + 1;
    return -1;
}

Slot* HandRow::createSlot(double spacing)
{
    auto slot = std::make_unique<Slot>(this);
    slot->setSpacing(spacing);
    Slot* raw = slot.get();
    beginInsertRows({}, slotCount(), slotCount());
    m_slots.push_back(std::move(slot));
    endInsertRows();
    // This is the row's own signal, which hides the QAbstractItemModel signal of the same name; it
    // refreshes the properties and does not tell views that rows were reordered.
    emit layoutChanged();
    return raw;
}

void HandRow::destroySlot(Slot* slot)
{
    const int position = positionOf(slot);
    if (position < 1)
        return;
    beginRemoveRows({}, position - 1, position - 1);
    // The slot is moved out and kept alive until endRemoveRows, so views let go of its row while
    // the object still exists.
    std::unique_ptr<Slot> gone = std::move(m_slots[size_t(position - 1)]);
    m_slots.erase(m_slots.begin() + (position - 1));
    endRemoveRows();
    gone.reset();
    emit layoutChanged();
    emit cardsChanged();
}

void HandRow::clear()
{
    if (m_slots.empty())
        return;
    beginResetModel();
    std::vector<std::unique_ptr<Slot>> gone;
    gone.swap(m_slots);
    gone.clear();
    endResetModel();
    emit layoutChanged();
    emit cardsChanged();
}

std::vector<Card*> HandRow::cardsInRowOrder() const
{
    std::vector<Card*> cards;
    for (const auto& slot : m_slots)
        for (int i = 0; i < slot->count(); ++i)
            cards.push_back(slot->at(i));
    return cards;
}

Card* HandRow::findCard(int id) const
{
    for (const auto& slot : m_slots)
        for (int i = 0; i < slot->count(); ++i)
            if (slot->at(i)->cardModel.id == id)
                return slot->at(i);
    return nullptr;
}

bool HandRow::contains(const Card* card) const
{
    if (!card || !card->slot())
        return false;
    return positionOf(card->slot()) > 0;
}

void HandRow::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
}

void HandRow::tweenSpacing(double to, double duration)
{
    if (!m_loop) {
        setSpacing(to);
        return;
    }
    // The start is captured once, so each step blends between fixed ends: from -100 to -25, a
    // factor of 0.5 gives -62.5.
    const double from = m_spacing;
    m_tween = m_loop->start(
        animate(duration, QEasingCurve::OutQuad, [this, from, to](double f) { setSpacing(lerp(from, to, f)); }));
}

void HandRow::setDropBackCard(bool exists, bool tappable)
{
    if (m_dropBackCard == exists && m_dropBackTappable == tappable)
        return;
    m_dropBackCard = exists;
    m_dropBackTappable = tappable;
    emit layoutChanged();
}

void HandRow::setBackground(bool shown)
{
    if (m_background == shown)
        return;
    m_background = shown;
    emit layoutChanged();
}

} // namespace rummy
