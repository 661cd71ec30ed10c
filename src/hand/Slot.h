#pragma once
// One slot (group) of the hand row: its card cells from left to right, each a
// Card it owns, and the signed spacing between them.
#include "platform/Task.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace rummy {

class Card;
class HandRow;

class Slot : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(double spacing READ spacing NOTIFY spacingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(bool mergeButton READ hasMergeButton NOTIFY activeChanged)
    Q_PROPERTY(QString groupLabel READ groupLabel NOTIFY groupLabelChanged)

public:
    enum Role { CardRole = Qt::UserRole + 1 };

    explicit Slot(HandRow* row);
    ~Slot() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    HandRow* row() const { return m_row; }
    int count() const { return int(m_cells.size()); }
    bool isEmpty() const { return m_cells.empty(); }
    Card* at(int index) const;
    Card* last() const { return m_cells.empty() ? nullptr : m_cells.back().get(); }
    Q_INVOKABLE QObject* cardAt(int index) const;
    int indexOf(const Card* card) const;
    // True when some cell holds a card view (every cell does).
    bool holdsCard() const { return !m_cells.empty(); }

    void insert(int index, std::unique_ptr<Card> card);
    void append(std::unique_ptr<Card> card) { insert(count(), std::move(card)); }
    std::unique_ptr<Card> take(int index);
    // Moves `card` (a cell of this slot) into `target` at `index` (-1: the end).
    void moveCardTo(Card* card, Slot* target, int index);
    // Destroys the cell of `card`.
    void destroyCard(Card* card);

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    // 0.5 s default-eased tween of the spacing (a new one replaces a running one).
    void tweenSpacing(double to, double duration);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The meld panel's merge button placed on this slot.
    bool hasMergeButton() const { return m_mergeButton; }
    void setMergeButton(bool on)
    {
        if (m_mergeButton != on) {
            m_mergeButton = on;
            emit activeChanged();
        }
    }

    // What the group holds ("Pure sequence", "Set", ...), empty while hints are off.
    QString groupLabel() const { return m_groupLabel; }
    void setGroupLabel(const QString& label)
    {
        if (m_groupLabel != label) {
            m_groupLabel = label;
            emit groupLabelChanged();
        }
    }

signals:
    void spacingChanged();
    void countChanged();
    void activeChanged();
    void groupLabelChanged();

private:
    HandRow* m_row;
    std::vector<std::unique_ptr<Card>> m_cells;
    double m_spacing = -100;
    bool m_active = true;
    bool m_mergeButton = false;
    QString m_groupLabel;
    ScopedTask m_tween;
};

} // namespace rummy
