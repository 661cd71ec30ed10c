#pragma once
// The meld panel: four meld slots filled from the hand by merge buttons (one per
// hand slot of two or more cards, and one on the current selection), close
// buttons that hand a meld slot's cards back, a submit button and a countdown.
// It builds the same "REQUEST_MELD_CARD" as the hand, from its own slots first.
#include "foundation/CardModel.h"
#include "platform/FrameLoop.h"
#include "platform/Task.h"
#include "table/TableBaseView.h"

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

namespace rummy {

class Card;
class GamePlayManager;
class Slot;

// One meld slot; its cards are copies (not draggable, not tappable).
class MeldSlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList sprites READ sprites NOTIFY changed)

public:
    explicit MeldSlot(GamePlayManager& manager) : m_manager(manager) {}
    QList<CardModel> cards;
    QStringList sprites() const;
    void add(const CardModel& card)
    {
        cards << card;
        emit changed();
    }
    void clear()
    {
        cards.clear();
        emit changed();
    }

signals:
    void changed();

private:
    GamePlayManager& m_manager;
};

class MeldCards : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString timerInfo READ timerInfo NOTIFY changed)
    Q_PROPERTY(QList<QObject*> meldSlots READ meldSlots NOTIFY changed)
    Q_PROPERTY(int selectionMergeCardId READ selectionMergeCardId NOTIFY changed)

public:
    static constexpr int kMeldSlots = 4;

    // Registers itself as the manager's panel.
    MeldCards(GamePlayManager& manager, QObject* parent = nullptr);
    ~MeldCards() override;

    bool isVisible() const { return m_visible; }
    QString timerInfo() const { return m_timerInfo; }
    QList<QObject*> meldSlots() const;
    int selectionMergeCardId() const;
    const std::vector<std::unique_ptr<MeldSlot>>& meldCardsParent() const { return m_slots; }
    QList<Slot*> mergeBtns() const;

    bool meldCardRequest = false;
    bool isMeldedCardGroupChange = false;
    bool isSelectedCardCountZero = true;
    QList<CardModel> cardModels;

    void show();
    Q_INVOKABLE void hide();
    void ArrangeCardHolder();
    // The close button of meld slot `index`.
    Q_INVOKABLE void CloseOfMeldCard(int index);
    void GenerateMergeBtn(bool isGen);
    // The merge button on the hand slot at row position `position`.
    Q_INVOKABLE void GetMeldedCards(int position);
    // Each frame while the panel shows: the selection's merge button follows the selection.
    void RecreateMergeButtonOnRuntime();
    Q_INVOKABLE void MeldSelectedCardsOnButtonClick();
    Q_INVOKABLE void SubmitMeldedCards();
    void SendAllCardToSlot();
    void SendMeldCard();
    void UpdateTimer();
    void ResetMeldCards();

signals:
    void changed();

private:
    Task countdown(int timer);
    MeldSlot* firstFreeMeldSlot() const;
    void destroyMergeButtons();
    void copyInto(MeldSlot* target, Slot* handSlot);

    GamePlayManager& m_manager;
    std::vector<std::unique_ptr<MeldSlot>> m_slots;
    QList<QPointer<Slot>> m_mergeBtns;
    QPointer<Card> m_buttonOnSelection;
    bool m_visible = false;
    QString m_timerInfo;
    ScopedTask m_countdown;
    FrameLoop::DutyId m_duty = 0;
};

} // namespace rummy
