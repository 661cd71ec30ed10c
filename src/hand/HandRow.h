#pragma once
// The hand row: position 0 is a fixed element that is never a slot, positions
// 1 on are the slots from left to right. The row owns every slot and, through
// them, every card of the hand. An emptied slot keeps its position until
// it is destroyed, so group ids count it.
#include "platform/Task.h"

#include <QAbstractListModel>
#include <functional>
#include <memory>
#include <vector>

namespace rummy {

class Card;
class FrameLoop;
class Slot;

class HandRow : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(double spacing READ spacing NOTIFY spacingChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY layoutChanged)
    Q_PROPERTY(bool dropBackCard READ hasDropBackCard NOTIFY layoutChanged)
    Q_PROPERTY(bool dropBackCardTappable READ dropBackCardTappable NOTIFY layoutChanged)
    Q_PROPERTY(bool background READ background NOTIFY layoutChanged)

public:
    enum Role { SlotRole = Qt::UserRole + 1 };

    explicit HandRow(FrameLoop* loop, QObject* parent = nullptr);
    ~HandRow() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    FrameLoop* frameLoop() const { return m_loop; }

    // Children of the row: the fixed element plus the slots.
    int childCount() const { return 1 + slotCount(); }
    int slotCount() const { return int(m_slots.size()); }
    // The slot at row position `position` (1 on); nullptr for 0 or out of range.
    Slot* slotAtPosition(int position) const;
    Q_INVOKABLE QObject* slotAt(int index) const;
    int positionOf(const Slot* slot) const;
    Slot* lastSlot() const { return m_slots.empty() ? nullptr : m_slots.back().get(); }

    // A new slot at the end of the row with this card spacing.
    Slot* createSlot(double spacing);
    void destroySlot(Slot* slot);
    // Every slot destroyed; the fixed element stays.
    void clear();

    // Every card in row order: slot after slot, left to right.
    std::vector<Card*> cardsInRowOrder() const;
    Card* findCard(int id) const;
    bool contains(const Card* card) const;

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    void tweenSpacing(double to, double duration);

    bool hasDropBackCard() const { return m_dropBackCard; }
    bool dropBackCardTappable() const { return m_dropBackTappable; }
    void setDropBackCard(bool exists, bool tappable = false);
    bool background() const { return m_background; }
    void setBackground(bool shown);

    // A slot's cells changed: QML redraws, the hand recounts.
    void notifyCardsChanged() { emit cardsChanged(); }

signals:
    void spacingChanged();
    void layoutChanged();
    void cardsChanged();

private:
    FrameLoop* m_loop;
    std::vector<std::unique_ptr<Slot>> m_slots;
    double m_spacing = -100;
    bool m_dropBackCard = false;
    bool m_dropBackTappable = false;
    bool m_background = false;
    ScopedTask m_tween;
};

} // namespace rummy
