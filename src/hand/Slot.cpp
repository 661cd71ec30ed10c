/*
 * Keeps one group of cards as a list model that owns them, and announces each change to the views
 * and to the row, if there is one. Apart from teardown, cards enter through insert() and leave
 * through take(); a move to another slot and a card's destruction are built from these two. Only a
 * move within the slot reorders the vector directly.
 */
#include "hand/Slot.h"

#include "hand/Card.h"
#include "hand/HandRow.h"
#include "platform/Easing.h"
#include "platform/FrameLoop.h"
#include "platform/Tween.h"

#include <QQmlEngine>

namespace rummy {

Slot::Slot(HandRow* row) : m_row(row)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Slot::~Slot()
{
    // The tween's callback captures this slot, so it must not run during teardown.
    m_tween.stop();
    // Cards first, while the slot is still whole: their destructors reach the manager.
    while (!m_cells.empty())
        m_cells.pop_back();
}

int Slot::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant Slot::data(const QModelIndex& index, int role) const
{
    if (role != CardRole || !index.isValid() || index.row() >= count())
        return {};
    return QVariant::fromValue<QObject*>(m_cells[size_t(index.row())].get());
}

QHash<int, QByteArray> Slot::roleNames() const
{
    return {{CardRole, "card"}};
}

Card* Slot::at(int index) const
{
    return index >= 0 && index < count() ? m_cells[size_t(index)].get() : nullptr;
}

QObject* Slot::cardAt(int index) const
{
    return at(index);
}

int Slot::indexOf(const Card* card) const
{
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].get() == card)
            return int(i);
    return -1;
}

void Slot::insert(int index, std::unique_ptr<Card> card)
{
    index = std::clamp(index, 0, count());
    // cardAt() returns cards to QML, where a parentless object could otherwise be garbage
    // collected while m_cells still owns it.
    QQmlEngine::setObjectOwnership(card.get(), QQmlEngine::CppOwnership);
    // Set before the row is announced, so a delegate created by the insertion already finds the
    // card's slot.
    card->setSlot(this);
    beginInsertRows({}, index, index);
    m_cells.insert(m_cells.begin() + index, std::move(card));
    endInsertRows();
    emit countChanged();
    if (m_row)
        m_row->notifyCardsChanged();
}

std::unique_ptr<Card> Slot::take(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    beginRemoveRows({}, index, index);
    // Moving the card out leaves a null cell, which the erase removes before endRemoveRows() lets
    // views read the model again.
    std::unique_ptr<Card> card = std::move(m_cells[size_t(index)]);
    m_cells.erase(m_cells.begin() + index);
    endRemoveRows();
    card->setSlot(nullptr);
    emit countChanged();
    if (m_row)
        m_row->notifyCardsChanged();
    return card;
}

void Slot::moveCardTo(Card* card, Slot* target, int index)
{
    const int from = indexOf(card);
    if (from < 0 || !target)
        return;
    if (target == this) {
        // The target is the card's final index, so the last valid one is count() - 1, not count().
        const int to = index < 0 ? count() - 1 : std::clamp(index, 0, count() - 1);
        if (to == from)
            return;
        // Qt wants the row to insert before, numbered as before the move: in a slot of four,
        // moving 1 to 3 passes 4, while moving 3 to 1 passes 1.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        auto cell = std::move(m_cells[size_t(from)]);
        m_cells.erase(m_cells.begin() + from);
        m_cells.insert(m_cells.begin() + to, std::move(cell));
        endMoveRows();
        if (m_row)
            m_row->notifyCardsChanged();
        return;
    }
    // Between these two calls the card belongs to no slot and only this local pointer owns it.
    std::unique_ptr<Card> cell = take(from);
    target->insert(index < 0 ? target->count() : index, std::move(cell));
}

void Slot::destroyCard(Card* card)
{
    // For a card not in this slot indexOf() gives -1, take() returns null and nothing happens.
    // Otherwise the card dies only after the model and the row have dropped it.
    std::unique_ptr<Card> cell = take(indexOf(card));
    cell.reset();
}

void Slot::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
}

void Slot::tweenSpacing(double to, double duration)
{
    FrameLoop* loop = m_row ? m_row->frameLoop() : nullptr;
    if (!loop) {
        setSpacing(to);
        return;
    }
    // The start is captured by value because setSpacing() changes m_spacing on each tween step.
    const double from = m_spacing;
    m_tween = loop->start(animate(duration, QEasingCurve::OutQuad, [this, from, to](double f) {
        setSpacing(lerp(from, to, f));
    }));
}

void Slot::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

} // namespace rummy
