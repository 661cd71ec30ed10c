#pragma once
// The one controller of the own hand at the table: builds the hand from the
// server's card list, shows the decks and the cut joker, turns taps and drags
// into picks, discards, drops and shows, reports the grouping after every
// change, and animates what the other players pick and discard.
//
// Ownership: the hand row owns every slot and card. Every list here holds
// guarded pointers (QPointer), so a card destroyed by a discard, a rebuild or a
// clear simply drops out of them.
#include "hand/Card.h"
#include "hand/CardSlideAnim.h"
#include "hand/CardsHolder.h"
#include "hand/GroupHints.h"
#include "hand/HandRow.h"
#include "hand/HitTarget.h"
#include "hand/RayCastUI.h"
#include "hand/Slot.h"
#include "platform/FrameLoop.h"
#include "platform/Task.h"
#include "platform/sfs2x/SfsObject.h"
#include "table/GamePlayCardModel.h"
#include "table/GamePlayManagerInterface.h"
#include "table/TableBaseView.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

namespace rummy {

class Card;
class FrameLoop;
class GameRoomAnimationController;
class HandRequests;
class MeldCards;
class Slot;
class TableLayout;
struct PlayerModel;

class GamePlayManager : public TableBaseView, public GamePlayManagerInterface
{
    Q_OBJECT
    Q_PROPERTY(QObject* handRow READ handRowObject CONSTANT)
    Q_PROPERTY(QObject* cardForAnimation READ cardForAnimationObject CONSTANT)
    Q_PROPERTY(QObject* finishCardAnimation READ finishCardObject CONSTANT)
    Q_PROPERTY(QObject* closedDeckCard READ closedDeckObject CONSTANT)
    Q_PROPERTY(QObject* rayCast READ rayCastObject CONSTANT)
    Q_PROPERTY(QString openDeckSprite READ openDeckSprite NOTIFY decksChanged)
    Q_PROPERTY(bool openDeckBadge READ openDeckBadge NOTIFY decksChanged)
    Q_PROPERTY(QString cutJokerSprite READ cutJokerSprite NOTIFY decksChanged)
    Q_PROPERTY(QString cardBackSprite READ cardBackSprite NOTIFY decksChanged)
    Q_PROPERTY(bool decksVisible READ decksVisible NOTIFY decksChanged)
    Q_PROPERTY(bool handAreaVisible READ isHandAreaVisible NOTIFY decksChanged)
    Q_PROPERTY(bool dropCardAnimBtn READ dropCardAnimBtn NOTIFY decksChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    Q_PROPERTY(QPointF dragPosition READ dragPosition NOTIFY dragMoved)
    Q_PROPERTY(QString dragSprite READ dragSprite NOTIFY dragChanged)
    Q_PROPERTY(bool meldButtonVisible READ meldButtonVisible NOTIFY meldChanged)
    Q_PROPERTY(QObject* meldPanel READ meldPanelObject CONSTANT)
    Q_PROPERTY(QString turnPrompt READ turnPrompt NOTIFY turnPromptChanged)
    Q_PROPERTY(QObject* groupHints READ groupHintsObject CONSTANT)

public:
    GamePlayManager(FrameLoop& loop, QObject* parent = nullptr);
    ~GamePlayManager() override;

    // The first one is the instance until it goes; a later one works on its own.
    static GamePlayManager* instance();

    // Set up with the game room.
    void setRequests(HandRequests* requests) { m_requests = requests; }
    void setLayout(TableLayout* layout);
    void setAnimationController(GameRoomAnimationController* animations) { AnimationController = animations; }
    // Named sounds ("CardPick", "Dealing"); without it the hand is silent.
    std::function<void(const QString&)> playSound;
    // The result panel's next-game announcement (Part of the per-frame duties);
    // unset hooks skip it.
    struct ResultHooks
    {
        std::function<bool()> shownOrVisible;
        std::function<int()> timeAfterCloseResultPanel;
        std::function<void()> markShown;
    } resultHooks;

    // ---- GamePlayManagerInterface ----
    void StartDealing(const QList<CardModel>& cardList) override;
    void ResetSlots() override;
    void SetOpenDeckCards() override;
    void SetAllDeck(bool isSet) override;
    void OtherPlayersCardPick() override;
    void OtherPlayersDiscardCard() override;
    void AutoDrop() override;
    void ShrinkOrStrechForDrop(bool wrongShow) override;
    void ResetGameplay() override;
    void ClearList() override;
    void DeselectAllCards() override;
    void UpdateTimer() override;
    void SetHandAreaVisible(bool visible) override;
    void FlyDiscardToFinishSlot(const CardModel& card) override;
    void SetFinishCardFace(const QString& faceName) override;
    void HideFinishCard() override { m_finishCard.setVisible(false); }
    void SettleOwnMove(bool refused) override;
    bool isCardPicked() const override { return m_isCardPicked; }
    void setIsCardPicked(bool picked) override { m_isCardPicked = picked; }
    void setIsGameFinish(bool finished) override { isGameFinish = finished; }
    int handCardCount() const override;
    int handSlotCount() const override { return m_row.slotCount(); }
    int firstSlotCardCount() const override;
    bool isFirstSlotVisible() const override;
    bool isHandAreaVisible() const override { return m_handArea; }

    // ---- controls (Part of the table layout) ----
    Q_INVOKABLE void PickOpenDeckCard();
    Q_INVOKABLE void ClosedDeckTap();
    Q_INVOKABLE void SortCards();
    Q_INVOKABLE void GroupCards();
    Q_INVOKABLE void DropRequest();
    Q_INVOKABLE void DiscardButton() { selfPlayerDiscardCard(false, false); }
    Q_INVOKABLE void FinishButton();
    Q_INVOKABLE void OnDropBackCardBtn();
    Q_INVOKABLE void DeclareGameBeforeTimeOut();

    // ---- card flow ----
    void SelfPlayerCardPick(bool isCloseDeck);
    void selfPlayerDiscardCard(bool isDeclare, bool isDrag);
    void OnCardAnimationEnd();
    void GenerateDrawCard(const CardModel& model);
    void SetCutJoker(const QString& cardName = {});
    void CreateDropBackcard(bool tappable);

    // ---- sorting and grouping ----
    void OnCardCLick(Card* card);
    void CheckForSelectedCards();
    void SendGroup();
    void CheckForEmptySLots();
    void DestroySlot(Slot* slot);
    void CheckLastCard();

    // ---- show and melds ----
    void ShowConfirmation(bool byDrag);
    void MeldCardRequest();
    void SendMeldCard();
    // "REQUEST_MELD_CARD" with these cards, keys in order (the meld panel sends through it too).
    void sendMeldCards(const QList<CardModel>& cards);
    // A card cell made for `model` at the end of `slot`, added to the hand.
    Card* addCard(Slot* slot, const CardModel& model) { return createCard(slot, model); }
    // Opens the meld panel (the "Meld" button while the declare countdown runs).
    Q_INVOKABLE void OpenMeldPanel();
    // The meld panel (its own by default); set by MeldCards when it is made.
    class MeldCards* meldPanel = nullptr;
    bool meldCardRequest = false;
    QList<CardModel> cardModels;

    // ---- dragging ----
    // Begin drag on a card's cell; `touches` is how many touches are on the screen.
    Q_INVOKABLE bool beginDrag(int cardId, int touches, QPointF scenePos);
    Q_INVOKABLE void dragTo(QPointF scenePos);
    // The per-frame report of the left probe: kind (HitTarget::Kind) and card id.
    Q_INVOKABLE void reportProbe(int kind, int cardId);
    // End drag with the one-off hit tests at the centre and right probes.
    Q_INVOKABLE void endDrag(int centreKind, int centreId, int rightKind, int rightId);
    // The dragged cell was hidden mid-drag: the copy goes, nothing moves.
    void cancelDrag();
    void OnHit(const HitTarget& found);
    void OnLastFrameHit(const HitTarget& found);
    void OnCardDrop();
    bool CheckForFinishOrDisCardDrop();

    // ---- for cards, tests and the scene ----
    HandRow& handRow() { return m_row; }
    const HandRow& handRow() const { return m_row; }
    // The labels under the groups and the count beside the hand.
    GroupHints& groupHints() { return m_hints; }
    QList<Card*> inHandCards() const;
    QList<Card*> selectedCardList() const;
    void clearSelectedList() { selectedCards.clear(); }
    FrameLoop* frameLoop() const { return &m_loop; }
    QString GetSprite(const QString& name) const { return CardImages.GetSprite(name); }
    // The deck options' face folder: every card shown takes its face from it at once.
    void setFaceFolder(const QString& folder);
    bool isPracticeGame() const;
    void HideTableMenu();
    void GroupBtnStats(bool isEnable);
    void forgetCard(Card* card);
    bool isOwnTurn() const;
    CardSlideAnim& flyingCard() { return m_cardForAnimation; }
    CardSlideAnim& finishCard() { return m_finishCard; }
    CardSlideAnim& closedDeckFlight() { return m_closedDeckCard; }
    Card* rightLastCard() const { return RightLastCard; }
    bool dropConfirmationOpen() const { return isDropClicked; }
    bool turnQuestionOpen() const { return m_turnQuestionOpen; }
    // "Your turn" and what to do now, while it is the player's move in a running deal.
    QString turnPrompt() const { return m_turnPrompt; }
    bool animationFinished() const { return isAnimationFinish; }
    bool declareCountdownRunning() const { return m_declare.running(); }

    QString openDeckSprite() const { return m_openDeckSprite; }
    bool openDeckBadge() const { return m_openDeckBadge; }
    QString cutJokerSprite() const { return m_cutJokerSprite; }
    bool decksVisible() const { return m_decks; }
    bool dropCardAnimBtn() const { return m_dropCardAnimBtn; }
    bool dragging() const { return m_dragCard != nullptr && m_dragging; }
    QPointF dragPosition() const { return m_dragPos; }
    QString dragSprite() const { return m_dragSprite; }
    bool meldButtonVisible() const { return m_meldButton; }

    CardsHolder CardImages;
    // The face name of the card back in use ("BACK", or a theme's own): the decks, the
    // deal's flying backs, a dropped hand and the card off the closed deck all wear it.
    void setCardBack(const QString& face);
    QString cardBackSprite() const { return CardImages.GetSprite(m_cardBack); }
    bool isDropClicked = false;
    // A show or drop question asked in the player's turn; it closes when the turn has passed.
    bool m_turnQuestionOpen = false;
    QString m_turnPrompt;
    bool isAnimationFinish = true;
    bool isGameFinish = false;
    std::optional<CardModel> pickCardModel;
    // A closed-deck pick whose card the server has not named yet.
    bool m_awaitingClosedPick = false;
    GameRoomAnimationController* AnimationController = nullptr;

    // Drag state: ids and guarded pointers only.
    QPointer<Card> CurrentCard;
    QPointer<Card> LastestHitCard;
    QPointer<Card> LastFrameCard;
    HitTarget LastHitObj;

signals:
    void decksChanged();
    void dragChanged();
    void dragMoved();
    void meldChanged();
    void turnPromptChanged();
    // The own pick joined the hand as this card.
    void ownCardDrawn(int cardId);
    // Another player's pick (the card when it came off the open deck) and discard.
    void otherPlayerPicked(const QString& player, bool closedDeck, const CardModel& card);
    void otherPlayerDiscarded(const QString& player, const CardModel& card, bool show);
    // A grouping report or another request went out (for the scene and tests).
    void requestSent(const QString& tableEventType);

private:
    QString m_cardBack = QStringLiteral("BACK");
    QObject* handRowObject() { return &m_row; }
    QObject* cardForAnimationObject() { return &m_cardForAnimation; }
    QObject* finishCardObject() { return &m_finishCard; }
    QObject* closedDeckObject() { return &m_closedDeckCard; }
    QObject* rayCastObject() { return &m_rayCast; }
    QObject* groupHintsObject() { return &m_hints; }
    QObject* meldPanelObject() const;

    // What the turn rules below read; they run again only when it changes.
    struct TurnInputs
    {
        bool alertShowing = false;
        bool playing = false;
        bool ownTurn = false;
        bool animationDone = false;
        bool cardPicked = false;
        bool dropClicked = false;
        bool questionOpen = false;
        int handCards = 0;
        bool resultShown = false;
        int resultRemaining = 0;
        bool resultEvent = false;
        bool operator==(const TurnInputs&) const = default;
    };
    TurnInputs turnInputs() const;
    std::optional<TurnInputs> m_lastTurnInputs;

    void frame(double dt);
    void nextGameAnnouncement();
    void dropConfirmationRule();
    void ownClosedPick(const UserCard& picked);
    void staleQuestionRule();
    void updateTurnPrompt();
    Task openDeckRefresh();
    Task declareCountdown(int timer);
    void showMessage(const QString& message);
    void send(const QString& tableEventType, sfs2x::SfsObject request);
    sfs2x::SfsObject request(const QString& tableEventType) const;
    const PlayerModel* own() const;
    const GamePlayCardModel* deck() const;
    Card* createCard(Slot* slot, const CardModel& model);
    void moveNextTo(Card* dragged, Card* found, int shift);
    void setDecks(bool shown);
    void setOpenDeck(const QString& face, std::optional<bool> badge);
    void setDropCardAnimBtn(bool shown);
    void setMeldButton(bool shown);
    void stopSounds();
    void play(const QString& sound);
    QPointF cardScenePos(const Card* card) const;
    QPointF rightMostCardPos() const;
    void finishDrop();
    void syncWithSnapshot();
    void takeBackDiscard();
    double newSlotSpacing() const;

    FrameLoop& m_loop;
    FrameLoop::DutyId m_duty = 0;
    HandRow m_row;
    GroupHints m_hints{m_row};
    QList<QPointer<Card>> inHandCardList;
    QList<QPointer<Slot>> inHandGroups;
    QList<QPointer<Card>> selectedCards;
    QPointer<Card> RightLastCard;
    QPointer<Card> PrevRightLast;
    CardSlideAnim m_cardForAnimation;
    CardSlideAnim m_finishCard;
    CardSlideAnim m_closedDeckCard;
    RayCastUI m_rayCast;
    HandRequests* m_requests = nullptr;
    QPointer<TableLayout> m_layout;
    bool m_isCardPicked = false;
    bool m_handArea = false;
    bool m_decks = false;
    bool m_dropCardAnimBtn = false;
    bool m_meldButton = false;
    QString m_openDeckSprite;
    bool m_openDeckBadge = false;
    QString m_cutJokerSprite;
    ScopedTask m_openDeckTask;
    ScopedTask m_declare;
    ScopedTask m_lastCardCheck;
    QPointer<Card> m_dragCard;
    HitTarget m_pendingCentre;
    HitTarget m_pendingRight;
    bool m_dragging = false;
    QPointF m_dragPos;
    QString m_dragSprite;
    // The discard sent and not yet seen done: the card and where it sat.
    struct SentDiscard
    {
        CardModel card;
        QPointer<Slot> slot;
        int index = 0;
    };
    std::optional<SentDiscard> m_sentDiscard;
    // Last member: it goes first, while everything it refers to is whole.
    std::unique_ptr<MeldCards> m_ownMeldPanel;
};

} // namespace rummy
