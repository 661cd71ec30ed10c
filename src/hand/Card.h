#pragma once
// One card of the own hand as its cell in a slot shows it: the record, the
// selection with its stored counter, the 40-unit lift, the blockers and the
// dropped state. Owned by its slot; everything else refers to it by QPointer.
#include "foundation/CardModel.h"
#include "hand/Slot.h"
#include "platform/Task.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

namespace rummy {

class GamePlayManager;

class Card : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId NOTIFY changed)
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(QString spokenName READ spokenName NOTIFY changed)
    Q_PROPERTY(QString sprite READ GetCardSprite NOTIFY changed)
    Q_PROPERTY(bool selected READ isSelected NOTIFY changed)
    Q_PROPERTY(double lift READ lift NOTIFY liftChanged)
    Q_PROPERTY(bool cutJokerBadge READ cutJokerBadge NOTIFY changed)
    Q_PROPERTY(bool rayBlocker READ rayBlocker NOTIFY changed)
    Q_PROPERTY(bool dropBlocker READ dropBlocker NOTIFY changed)
    Q_PROPERTY(bool dropped READ dropped NOTIFY changed)
    Q_PROPERTY(bool pictureShown READ pictureShown NOTIFY changed)
    Q_PROPERTY(bool cellShown READ cellShown NOTIFY changed)
    Q_PROPERTY(bool draggable READ draggable NOTIFY changed)

public:
    static constexpr double kLift = 40.0;
    static constexpr double kSlideTime = 0.2;

    explicit Card(GamePlayManager* manager);
    ~Card() override;

    int cardId() const { return cardModel.id; }
    // For a screen reader: the card, and whether it is picked out.
    QString spokenName() const;
    QString face() const;
    bool isSelected() const { return IsCardSelected; }
    double lift() const { return m_lift; }
    bool cutJokerBadge() const { return m_badge; }
    bool rayBlocker() const { return m_rayBlocker; }
    bool dropBlocker() const { return m_dropBlocker; }
    bool dropped() const { return IsDropped; }
    bool pictureShown() const { return m_pictureShown; }
    bool cellShown() const { return m_cellShown; }
    bool draggable() const { return m_draggable; }

    CardModel cardModel;
    bool IsCardSelected = false;
    int count = 0;
    QPointer<Slot> CurrentParent;
    bool IsDropped = false;
    bool isMeldCardSlected = false;

    // Tap on the picture: ignored while dropped or behind the drop blocker. The ray
    // blocker only narrows where drag probes find this card (it is overlapped).
    Q_INVOKABLE void tap();

    void UpdateCurrentParent();
    void SetCardData(const CardModel& model);
    void UpdateCardState();
    void SlideUpOrDown(bool up);
    int GetIndex() const;
    // By rank, ascending: negative, 0 or positive.
    int CompareTo(const Card& other) const { return cardModel.rank < other.cardModel.rank ? -1 : (other.cardModel.rank < cardModel.rank ? 1 : 0); }
    Slot* GetParent() const { return CurrentParent; }
    QString GetCardSprite() const { return m_sprite; }
    // Moves this card's cell to the end of `slot`, lowered and unselected (the counter is left alone).
    void SetSlotParent(Slot* slot);
    void UndoParent();
    void ActivateBlocker() { setFlag(m_rayBlocker, true); }
    void DeactivateBlocker() { setFlag(m_rayBlocker, false); }
    void ActivateDropBlocker();
    void DeactivateDropBlocker() { setFlag(m_dropBlocker, false); }
    void SetToDropState();

    // The slot whose cell list holds this card now (set by the slot).
    Slot* slot() const { return m_slot; }
    void setSlot(Slot* slot) { m_slot = slot; }
    void setPictureShown(bool shown) { setFlag(m_pictureShown, shown); }
    void setCellShown(bool shown) { setFlag(m_cellShown, shown); }
    void setDraggable(bool on) { setFlag(m_draggable, on); }
    // Back to resting height at once, any running slide stopped.
    void resetLift();
    void setCutJokerBadge(bool on) { setFlag(m_badge, on); }
    // Where QML last saw the card on screen (scene units); flights start there.
    Q_INVOKABLE void reportScenePos(QPointF pos) { m_scenePos = pos; }
    QPointF scenePos() const { return m_scenePos; }

signals:
    void changed();
    void liftChanged();

private:
    void setFlag(bool& field, bool value);
    void setLift(double lift);

    QPointer<GamePlayManager> m_manager;
    Slot* m_slot = nullptr;
    QString m_sprite;
    double m_lift = 0;
    bool m_badge = false;
    bool m_rayBlocker = true;
    bool m_dropBlocker = false;
    bool m_pictureShown = true;
    bool m_cellShown = true;
    bool m_draggable = true;
    ScopedTask m_slide;
    QPointF m_scenePos;
};

} // namespace rummy
