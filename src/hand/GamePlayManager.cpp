/*
 * Runs the player's own hand and the card flights around it: dealing, picking, discarding, and
 * bringing the hand into line with the server's snapshot. A move is sent at once and shown without
 * waiting for the reply; m_sentDiscard and m_awaitingClosedPick remember what the server has yet
 * to settle. The cards live in the slots of m_row, while inHandCardList and selectedCards only
 * point at them. A pick joins the hand when its flight lands, through OnCardAnimationEnd().
 * frame() advances the flights and reruns the turn rules when something they read has changed.
 */
#include "hand/GamePlayManager.h"

#include "foundation/Constants.h"
#include "foundation/JsonHelper.h"
#include "foundation/SelectionCounter.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/HandRequests.h"
#include "hand/MeldCards.h"
#include "hand/Slot.h"
#include "session/GameTableRequest.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "table/ButtonStats.h"
#include "table/GameTableEventHandler.h"
#include "table/TableAudioInterface.h"
#include "table/TableLayout.h"

namespace rummy {

namespace C = Constants;
namespace E = Constants::GAME_TABLE_EVENT;

namespace {
GamePlayManager* s_instance = nullptr;

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the stored string is still the
// source text.
const QString kWaitForTurn = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for your turn"));
const QString kAlreadyPicked = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "You have already picked card"));
} // namespace

GamePlayManager::GamePlayManager(FrameLoop& loop, QObject* parent)
    : TableBaseView(parent),
      m_loop(loop),
      m_row(&loop),
      m_cardForAnimation(QString()),
      m_finishCard(QString(), true),
      m_closedDeckCard(QString())
{
    // The first manager made stays the one that instance() returns; a later one does not replace
    // it.
    if (!s_instance)
        s_instance = this;
    // m_finishCard keeps the default false, so a card flown to the Finish slot stays lying there
    // after it lands.
    m_cardForAnimation.hideOnLanding = true;
    // The closed deck's top card shows only while it flies.
    m_closedDeckCard.hideOnLanding = true;
    m_closedDeckCard.SetOpenCardSprite(CardImages.GetSprite(QStringLiteral("BACK")));
    for (CardSlideAnim* flight : {&m_cardForAnimation, &m_finishCard, &m_closedDeckCard})
        flight->setAnimationFinish = [this](bool done) {
            // One flag serves all three flights, so it tells of the latest takeoff or landing, not
            // of one given card.
            isAnimationFinish = done;
            if (!done)
                m_loop.requestFrame(); // a flight took off: frames until it lands
        };
    m_cardForAnimation.onTakeLanded = [this] { OnCardAnimationEnd(); };
    m_closedDeckCard.onTakeLanded = [this] { OnCardAnimationEnd(); };
    m_cardForAnimation.reportGrouping = [this] { SendGroup(); };
    m_hints.cashTable = [this] {
        // The snapshot is read at each call, so the answer follows a change of table. With no
        // snapshot it is false.
        const GameTableResponse* s = snapshot();
        return s && s->gameModel.game_type != C::GAME_TYPE::PRACTICE;
    };
    // Start of the controller: no counter left over, no show placed, no background.
    SelectionCounter::Clear();
    m_duty = m_loop.addDuty([this](double dt) { frame(dt); });
    m_ownMeldPanel = std::make_unique<MeldCards>(*this);
}

QObject* GamePlayManager::meldPanelObject() const
{
    return meldPanel;
}

GamePlayManager::~GamePlayManager()
{
    m_ownMeldPanel.reset();
    // The duty's callback holds this object, so it has to leave the loop before the members that
    // frame() uses are torn down. The tasks below are stopped ahead of the row for the same
    // reason.
    m_loop.removeDuty(m_duty);
    m_declare.stop();
    m_sentDiscard.reset();
    m_openDeckTask.stop();
    m_lastCardCheck.stop();
    // The row goes first while this object is whole; cards reach forgetCard().
    m_row.clear();
    if (s_instance == this)
        s_instance = nullptr;
}

GamePlayManager* GamePlayManager::instance()
{
    return s_instance;
}

void GamePlayManager::setLayout(TableLayout* layout)
{
    m_layout = layout;
    if (!layout)
        return;
    // Looks the layout up at call time, so the same function serves the first placing and each
    // later change. Without a layout it gives the origin.
    const auto place = [this](TableLayout::Place p) { return m_layout ? m_layout->place(p) : QPointF(); };
    const auto homes = [this, place] {
        m_cardForAnimation.setHome(place(TableLayout::Place::OpenDeck));
        m_finishCard.setHome(place(TableLayout::Place::FinishSlot));
        m_closedDeckCard.setHome(place(TableLayout::Place::ClosedDeck));
    };
    homes();
    connect(layout, &TableLayout::changed, this, homes);
}

// ---- helpers ----

const PlayerModel* GamePlayManager::own() const
{
    const GameTableResponse* s = snapshot();
    return s ? s->GetPlayer(ownToken()) : nullptr;
}

const GamePlayCardModel* GamePlayManager::deck() const
{
    const GameTableResponse* s = snapshot();
    return s ? s->cards() : nullptr;
}

bool GamePlayManager::isOwnTurn() const
{
    // With no snapshot, or no own player in it, it is nobody's turn here, and the pick and discard
    // paths refuse the move.
    const PlayerModel* p = own();
    return p && p->turn;
}

bool GamePlayManager::isPracticeGame() const
{
    const GameTableResponse* s = snapshot();
    return s && s->gameModel.game_type == C::GAME_TYPE::PRACTICE;
}

void GamePlayManager::showMessage(const QString& message)
{
    // The running message is held in the event handler's one messageInfoTask, which
    // nextGameAnnouncement() uses as well.
    if (gameTableEventHandler)
        gameTableEventHandler->messageInfoTask
            = ScopedTask(m_loop.start(gameTableEventHandler->messageInfo()->ShowMessage(message, 3)));
}

void GamePlayManager::HideTableMenu()
{
    if (gameTableEventHandler)
        gameTableEventHandler->tableHeader()->menu()->hide();
}

void GamePlayManager::GroupBtnStats(bool isEnable)
{
    if (gameTableEventHandler)
        gameTableEventHandler->buttonStats()->GroupBtnStats(isEnable);
}

void GamePlayManager::stopSounds()
{
    if (gameTableEventHandler && gameTableEventHandler->audio())
        gameTableEventHandler->audio()->StopSounds();
}

void GamePlayManager::play(const QString& sound)
{
    if (playSound)
        playSound(sound);
}

sfs2x::SfsObject GamePlayManager::request(const QString& tableEventType) const
{
    GameTableRequest r;
    const GameTableResponse* s = snapshot();
    r.table_id = s ? s->id : QString();
    r.table_event_type = tableEventType;
    return r.ToISfsObject();
}

void GamePlayManager::send(const QString& tableEventType, sfs2x::SfsObject request)
{
    qCDebug(lcHand) << "send" << tableEventType;
    // A recorded game played back in the room answers nothing to the server.
    if (gameTableEventHandler && gameTableEventHandler->isReplaying()) {
        // A replay returns here, so requestSent is not emitted for it either.
        qCInfo(lcHand) << tableEventType << "not sent: a recorded game is being played back";
        return;
    }
    if (m_requests)
        m_requests->SendGameTableRequest(request);
    else
        qCWarning(lcHand) << tableEventType << "not sent: no request channel set up";
    emit requestSent(tableEventType);
}

QList<Card*> GamePlayManager::inHandCards() const
{
    QList<Card*> cards;
    // The list holds guarded pointers; a card destroyed elsewhere reads as null and is left out.
    for (const QPointer<Card>& c : inHandCardList)
        if (c)
            cards << c.data();
    return cards;
}

QList<Card*> GamePlayManager::selectedCardList() const
{
    QList<Card*> cards;
    for (const QPointer<Card>& c : selectedCards)
        if (c)
            cards << c.data();
    return cards;
}

int GamePlayManager::handCardCount() const
{
    int n = 0;
    // Counts live cards only. The turn rules rest on this number: 13 before a pick, 14 between the
    // pick and the discard.
    for (const QPointer<Card>& c : inHandCardList)
        n += c ? 1 : 0;
    return n;
}

int GamePlayManager::firstSlotCardCount() const
{
    const Slot* first = m_row.slotAtPosition(1);
    return first ? first->count() : 0;
}

bool GamePlayManager::isFirstSlotVisible() const
{
    const Slot* first = m_row.slotAtPosition(1);
    return first && first->isActive() && m_handArea;
}

// Called from the card's destructor, when guarded pointers to it still resolve, as QObject clears
// them only later. Removing the entries here keeps handCardCount() right at once, and a drag of
// this card ends with it.
void GamePlayManager::forgetCard(Card* card)
{
    inHandCardList.removeAll(card);
    selectedCards.removeAll(card);
    if (m_dragCard == card)
        cancelDrag();
}

QPointF GamePlayManager::cardScenePos(const Card* card) const
{
    return card ? card->scenePos() : QPointF();
}

QPointF GamePlayManager::rightMostCardPos() const
{
    // The place reported by the layout goes first; failing that, the last position QML reported
    // for RightLastCard, or the origin when there is no such card.
    if (m_layout && m_layout->hasPlace(TableLayout::Place::RightMostCard))
        return m_layout->place(TableLayout::Place::RightMostCard);
    return cardScenePos(RightLastCard);
}

Card* GamePlayManager::createCard(Slot* slot, const CardModel& model)
{
    auto card = std::make_unique<Card>(this);
    Card* raw = card.get();
    // The card joins its slot before it gets its record: SetCardData() notifies the row through
    // the slot, and UpdateCurrentParent() copies the slot. The slot owns the card from here on,
    // and the raw pointer remains usable.
    slot->append(std::move(card));
    raw->SetCardData(model);
    raw->setObjectName(CardRules::FaceName(model));
    raw->UpdateCurrentParent();
    inHandCardList.append(raw);
    return raw;
}

void GamePlayManager::setDecks(bool shown)
{
    // Both flags are compared because SetHandAreaVisible() can change the hand area alone and
    // leave the two apart.
    if (m_decks == shown && m_handArea == shown)
        return;
    m_decks = shown;
    m_handArea = shown;
    emit decksChanged();
}

void GamePlayManager::setOpenDeck(const QString& face, std::optional<bool> badge)
{
    m_openDeckSprite = GetSprite(face);
    // An absent value leaves the joker badge as it was; false takes it off.
    if (badge)
        m_openDeckBadge = *badge;
    emit decksChanged();
}

void GamePlayManager::setDropCardAnimBtn(bool shown)
{
    if (m_dropCardAnimBtn == shown)
        return;
    m_dropCardAnimBtn = shown;
    emit decksChanged();
}

void GamePlayManager::setMeldButton(bool shown)
{
    if (m_meldButton == shown)
        return;
    m_meldButton = shown;
    emit meldChanged();
}

// ---- per frame ----

void GamePlayManager::frame(double dt)
{
    for (CardSlideAnim* flight : {&m_cardForAnimation, &m_finishCard, &m_closedDeckCard}) {
        // The flights advance before the screen test below, so they also land while another screen
        // is showing. Each one asks for a further frame only while it is still flying, which lets
        // the loop come to rest afterwards.
        flight->step(dt);
        if (flight->inFlight())
            m_loop.requestFrame();
    }
    if (!UiServices::instance()->isScreenShowing(Screens::gameRoom)) {
        // Forgetting the last inputs makes the rules run on the first frame back in the game room,
        // even if nothing has changed since.
        m_lastTurnInputs.reset();
        return;
    }
    // The button rules run in the dispatcher's duty (ButtonStats::EvaluateFrame).
    // These run when what they read changed: the snapshot, the hand, the alert.
    const TurnInputs in = turnInputs();
    if (m_lastTurnInputs == in)
        return;
    // Stores the inputs as they were before the rules. If a rule changes one of them, the next
    // comparison finds a difference and the rules run again.
    m_lastTurnInputs = in;
    dropConfirmationRule();
    staleQuestionRule();
    updateTurnPrompt();
    nextGameAnnouncement();
    if (turnInputs() != in)
        m_loop.wake(); // a rule changed what the others read: they look again at the next step
}

GamePlayManager::TurnInputs GamePlayManager::turnInputs() const
{
    // Every value that decides a turn rule belongs in this record. A rule that starts to read
    // something else needs a field for it, or it will not rerun when only that value changes.
    TurnInputs in;
    in.alertShowing = UiServices::instance()->isAlertShowing();
    in.playing = gameTableEventHandler && gameTableEventHandler->buttonStats()->isGameSarted && !isGameFinish;
    in.ownTurn = isOwnTurn();
    in.animationDone = animationFinished();
    in.cardPicked = m_isCardPicked;
    in.dropClicked = isDropClicked;
    in.questionOpen = m_turnQuestionOpen;
    in.handCards = handCardCount();
    // Until the result hooks are set, the three result fields keep their defaults and cause no
    // rerun.
    if (resultHooks.shownOrVisible && resultHooks.timeAfterCloseResultPanel && gameTableEventHandler) {
        in.resultShown = resultHooks.shownOrVisible();
        in.resultRemaining = resultHooks.timeAfterCloseResultPanel();
        in.resultEvent = gameTableEventHandler->currentEvent() == E::GAME_PLAY_RESULT;
    }
    return in;
}

void GamePlayManager::updateTurnPrompt()
{
    QString prompt;
    const bool playing = gameTableEventHandler && gameTableEventHandler->buttonStats()->isGameSarted && !isGameFinish;
    if (playing && isOwnTurn() && animationFinished()) {
        // The count alone is not enough: while a picked card is still on its way the hand holds
        // 13, and m_isCardPicked then keeps the pick prompt from coming back. With 14 cards the
        // discard prompt applies.
        if (handCardCount() == 13 && !m_isCardPicked)
            prompt = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Your turn · pick a card from the closed or the open deck"));
        else if (handCardCount() == 14)
            prompt = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Your turn · discard a card, or drag one to Finish to show"));
    }
    if (prompt == m_turnPrompt)
        return;
    m_turnPrompt = prompt;
    emit turnPromptChanged();
}

void GamePlayManager::staleQuestionRule()
{
    if (!m_turnQuestionOpen)
        return;
    UiServices& ui = *UiServices::instance();
    // The alert has gone, so there is no question left to withdraw and only the flag needs
    // clearing.
    if (!ui.isAlertShowing()) {
        m_turnQuestionOpen = false;
        return;
    }
    if (isOwnTurn())
        return;
    // The server ended the turn while the question was open: its answer would act on the next one.
    m_turnQuestionOpen = false;
    isDropClicked = false;
    ui.closeAlert();
    DeselectAllCards();
}

void GamePlayManager::dropConfirmationRule()
{
    UiServices& ui = *UiServices::instance();
    // A pick made while the drop question is open settles it, so the alert is closed along with
    // the click that raised it.
    if (m_isCardPicked && isDropClicked && ui.isAlertShowing()) {
        isDropClicked = false;
        ui.closeAlert();
    }
}

void GamePlayManager::nextGameAnnouncement()
{
    if (!resultHooks.shownOrVisible || !resultHooks.timeAfterCloseResultPanel || !gameTableEventHandler)
        return;
    if (resultHooks.shownOrVisible())
        return;
    const int remaining = resultHooks.timeAfterCloseResultPanel();
    // Only a positive remaining time during the result event is announced; at 0 there is nothing
    // left to count down.
    if (remaining <= 0 || gameTableEventHandler->currentEvent() != E::GAME_PLAY_RESULT)
        return;
    gameTableEventHandler->messageInfoTask = ScopedTask(m_loop.start(
        gameTableEventHandler->messageInfo()->ShowWithMessage(QStringLiteral("Game will start in "), remaining)));
    if (resultHooks.markShown)
        resultHooks.markShown();
}

// ---- dealing ----

void GamePlayManager::setCardBack(const QString& face)
{
    // An empty name stands for BACK and is replaced before the comparison, so switching between
    // the two causes no redraw.
    const QString back = face.isEmpty() ? QStringLiteral("BACK") : face;
    if (back == m_cardBack)
        return;
    m_cardBack = back;
    m_closedDeckCard.SetOpenCardSprite(cardBackSprite());
    emit decksChanged();
}

void GamePlayManager::setFaceFolder(const QString& folder)
{
    CardImages.setSuitFolder(folder);
    // Setting the same record again makes the card look its picture up anew, now in the chosen
    // folder.
    for (Card* card : m_row.cardsInRowOrder())
        card->SetCardData(card->cardModel);
    // The two deck pictures are stored as finished sources without a face name, so they are
    // converted from the old source instead of looked up.
    m_openDeckSprite = CardImages.again(m_openDeckSprite);
    m_cutJokerSprite = CardImages.again(m_cutJokerSprite);
    emit decksChanged();
}

void GamePlayManager::ResetSlots()
{
    // The drag ends before the row is cleared, since clearing removes the cards it may be holding.
    cancelDrag();
    m_row.clear();
    inHandGroups.clear();
}

void GamePlayManager::StartDealing(const QList<CardModel>& cardList)
{
    ResetSlots();
    m_row.setSpacing(-100);
    if (AnimationController)
        AnimationController->setIsInShrinkState(true);
    setDropCardAnimBtn(false);
    m_row.setBackground(false);
    m_isCardPicked = false;
    m_row.setDropBackCard(false);
    inHandCardList.clear();
    selectedCards.clear();

    // Group ids are collected in order of first appearance, and each gets one slot. Cards with
    // groups 2, 2, 1, 2, 1 make a slot of three for group 2, then a slot of two for group 1, each
    // keeping the list's order.
    QList<int> groups;
    for (const CardModel& c : cardList)
        if (!groups.contains(c.groupId))
            groups.append(c.groupId);
    for (int id : groups) {
        Slot* slot = m_row.createSlot(-100);
        slot->setActive(true);
        inHandGroups.append(slot);
        for (const CardModel& c : cardList) {
            if (c.groupId != id)
                continue;
            createCard(slot, c);
            DeselectAllCards();
        }
    }
    // Set before SetOpenDeckCards(): its refresh waits for this flag, and a flight left over from
    // the last deal would otherwise hold the open deck back.
    isAnimationFinish = true;
    m_cardForAnimation.setVisible(false);
    SetOpenDeckCards();
    SetCutJoker();
    SetAllDeck(true);
    CheckLastCard();
    SendGroup();
}

void GamePlayManager::SetAllDeck(bool isSet)
{
    setDecks(isSet);
}

void GamePlayManager::SetHandAreaVisible(bool visible)
{
    if (m_handArea == visible)
        return;
    m_handArea = visible;
    emit decksChanged();
}

void GamePlayManager::SetCutJoker(const QString& cardName)
{
    QString name = cardName;
    // Without a name the snapshot's cut joker is used; if it has none, the present picture stays.
    if (name.isEmpty()) {
        const GamePlayCardModel* d = deck();
        if (!d || !d->cutJoker)
            return;
        name = CardRules::FaceName(*d->cutJoker);
    }
    m_cutJokerSprite = GetSprite(name);
    emit decksChanged();
}

void GamePlayManager::SetOpenDeckCards()
{
    // StartDealing() leads back here when syncWithSnapshot() rebuilds the hand. By then the hand
    // holds the snapshot's cards, so the second comparison finds no difference and the recursion
    // ends.
    if (gameTableEventHandler && gameTableEventHandler->currentEvent() == E::PLAYER_TURN_FINISH)
        syncWithSnapshot();
    // The refresh may wait for a flight, so its task is kept where ResetGameplay() and the
    // destructor can stop it.
    m_openDeckTask = m_loop.start(openDeckRefresh());
}

// At a turn end the hand must hold exactly the snapshot's cards. A hand discard
// crossing the server's own time-out discard leaves them apart; then the hand is
// rebuilt from the snapshot (groups kept), so reports and melds stay true.
void GamePlayManager::SettleOwnMove(bool refused)
{
    // Settles the one discard sent but not yet confirmed; with none pending there is nothing to
    // do.
    if (!m_sentDiscard)
        return;
    const PlayerModel* p = own();
    const int id = m_sentDiscard->card.id;
    // The snapshot decides: if the card is no longer in the player's list, the discard went
    // through. A missing player counts the same way. If the card is still there and no refusal
    // came, the record stays for a later call.
    const bool stillMine = p && std::any_of(p->inHandCardList.begin(), p->inHandCardList.end(),
                                            [id](const CardModel& c) { return c.id == id; });
    if (!stillMine) {
        m_sentDiscard.reset();
        return;
    }
    if (refused)
        takeBackDiscard();
}

// The refused discard's card goes back into its group, or into a group of its own
// when that group went with it; the flying card and the Finish slot are cleared.
void GamePlayManager::takeBackDiscard()
{
    // The record is taken out and cleared in one step, so nothing called below can settle the same
    // discard twice.
    const SentDiscard sent = *std::exchange(m_sentDiscard, std::nullopt);
    // The card may already be back, for instance after a rebuild from the snapshot; adding it
    // again would put it in the hand twice.
    if (m_row.findCard(sent.card.id))
        return;
    qCInfo(lcHand) << "the server refused the discard; the card goes back to the hand";
    Slot* slot = sent.slot ? sent.slot.data() : m_row.createSlot(newSlotSpacing());
    Card* card = createCard(slot, sent.card);
    // createCard() put the card at the end, and it now returns to its old index. The count
    // includes it already: with old index 4 and a group that now holds 3 cards, it goes to min(4,
    // 2) = 2.
    slot->moveCardTo(card, slot, std::min(sent.index, slot->count() - 1));
    m_cardForAnimation.setVisible(false);
    m_finishCard.setVisible(false);
    m_row.notifyCardsChanged();
    SendGroup();
    CheckLastCard();
}

void GamePlayManager::syncWithSnapshot()
{
    const PlayerModel* p = own();
    // The hands are not compared while either is empty, while a card is being dragged or while the
    // row has its drop-back card, so a rebuild does not cut into a move in progress.
    if (!p || p->inHandCardList.isEmpty() || inHandCardList.isEmpty() || m_row.hasDropBackCard() || m_dragCard)
        return;
    QList<int> mine, theirs;
    for (Card* c : inHandCards())
        mine << c->cardModel.id;
    for (const CardModel& c : p->inHandCardList)
        theirs << c.id;
    // Sorting makes the comparison ignore the player's own arrangement: 7, 3, 5 here matches 3, 5,
    // 7 there.
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    if (mine == theirs)
        return;
    qCInfo(lcHand) << "hand differs from the server's at turn end:" << mine.size() << "cards here," << theirs.size()
                   << "there; rebuilt";
    // StartDealing() sets the shrink state to true, so a spread hand is noted first and spread
    // again afterwards.
    const bool spread = AnimationController && !AnimationController->IsInShrinkState;
    // Copied so that the dealing works on a list of its own and not on one inside the snapshot.
    const QList<CardModel> cards = p->inHandCardList;
    StartDealing(cards);
    if (spread && AnimationController)
        AnimationController->ShrinkOrStrechCards();
}

Task GamePlayManager::openDeckRefresh()
{
    const GamePlayCardModel* d = deck();
    if (!d || d->openDeckCardList.isEmpty()) {
        setOpenDeck(CardRules::kEmptyCard, false);
        co_return;
    }
    // Copied before the wait below: d points into the snapshot, which may have been replaced by
    // the time the coroutine resumes.
    const CardModel top = d->openDeckCardList.last();
    co_await until([this] { return isAnimationFinish; });
    // The badge follows the cut joker mark in a practice game only; at other tables it is left
    // untouched.
    setOpenDeck(CardRules::FaceName(top), isPracticeGame() ? std::optional<bool>(top.cutJoker) : std::nullopt);
}

void GamePlayManager::ResetGameplay()
{
    // Nothing of the last deal runs on: no declare countdown, meld panel or card in flight.
    m_declare.stop();
    m_openDeckTask.stop();
    m_lastCardCheck.stop();
    meldCardRequest = true;
    m_awaitingClosedPick = false;
    // Without this model a pick flight that still lands adds no card, because OnCardAnimationEnd()
    // needs it.
    pickCardModel.reset();
    setMeldButton(false);
    if (meldPanel)
        meldPanel->hide();
    if (gameTableEventHandler)
        gameTableEventHandler->messageInfo()->DeclareButton(false);
    for (CardSlideAnim* flight : {&m_cardForAnimation, &m_finishCard, &m_closedDeckCard})
        flight->setVisible(false);
    ClearList();
    SetAllDeck(false);
}

void GamePlayManager::ClearList()
{
    cancelDrag();
    // A discard of the old deal must not be settled later, or takeBackDiscard() could put its card
    // into the new hand.
    m_sentDiscard.reset();
    inHandCardList.clear();
    selectedCards.clear();
    inHandGroups.clear();
    m_row.clear();
    RightLastCard = nullptr;
    PrevRightLast = nullptr;
}

// ---- picking ----

void GamePlayManager::PickOpenDeckCard()
{
    HideTableMenu();
    // A hidden flying card may still be marked as discarding. Its flight is finished here, or the
    // test below would refuse the pick although nothing is seen moving.
    if (!m_cardForAnimation.isVisible() && m_cardForAnimation.DiscardAnim)
        m_cardForAnimation.CheckForDiscardAnimStatus();
    if (!isOwnTurn() || m_cardForAnimation.DiscardAnim) {
        showMessage(kWaitForTurn);
        return;
    }
    // The count stays at 13 until the picked card lands, so m_isCardPicked is what stops a second
    // pick during the flight.
    if (handCardCount() != 13 || m_isCardPicked) {
        showMessage(kAlreadyPicked);
        return;
    }
    const GamePlayCardModel* d = deck();
    if (!d || d->openDeckCardList.isEmpty())
        return; // an empty open deck cannot be picked from
    pickCardModel = d->openDeckCardList.last();
    const LiveGameModel* live = liveGame();
    // A joker may be taken from the open deck only on the first turn. If there is no live game
    // record, that cannot be confirmed and the joker is refused.
    if (!CardRules::IsJoker(*pickCardModel) || (live && live->firstTurn)) {
        // m_isCardPicked must still be false during this call, which makes the same test itself.
        // pickCardModel is already set, as the call takes the flying card's picture from it.
        SelfPlayerCardPick(false);
        m_isCardPicked = true;
    } else {
        pickCardModel.reset();
        showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "You can not pick joker")));
    }
}

void GamePlayManager::ClosedDeckTap()
{
    SelfPlayerCardPick(true);
    HideTableMenu();
}

void GamePlayManager::SelfPlayerCardPick(bool isCloseDeck)
{
    if (!isOwnTurn()) {
        showMessage(kWaitForTurn);
        CheckLastCard();
        return;
    }
    if (handCardCount() != 13 || m_isCardPicked) {
        showMessage(kAlreadyPicked);
        CheckLastCard();
        return;
    }
    sfs2x::SfsObject r = request(E::CARD_PICKED);
    r.putString(C::KEYS::auth_token, ownToken());
    r.putBool(C::KEYS::is_close_deck, isCloseDeck);
    send(E::CARD_PICKED, std::move(r));
    play(QStringLiteral("CardPick"));

    CardSlideAnim* flight = &m_closedDeckCard;
    if (isCloseDeck) {
        // A server that sends the next closed card lets it join at once; otherwise it
        // flies face down and the pick's own event names it (ownClosedPick()).
        const GamePlayCardModel* d = deck();
        pickCardModel.reset();
        if (d && d->closeDeck)
            pickCardModel = *d->closeDeck;
        // With the card unknown, landing alone cannot complete the pick; this flag lets
        // ownClosedPick() do so when the event names the card.
        m_awaitingClosedPick = !pickCardModel;
        m_isCardPicked = true;
        m_closedDeckCard.SetOpenCardSprite(cardBackSprite());
        m_closedDeckCard.EndingScale = 1.0;
        m_closedDeckCard.setVisible(true);
    } else {
        m_isCardPicked = true;
        const GamePlayCardModel* d = deck();
        if (!d || d->openDeckCardList.isEmpty()) {
            CheckLastCard();
            return;
        }
        const QList<CardModel>& open = d->openDeckCardList;
        // The deck shows the card beneath at once: of three open cards the second appears while
        // the third flies to the hand. If the picked card was the only one, the empty card is
        // shown.
        setOpenDeck(open.size() > 1 ? CardRules::FaceName(open[open.size() - 2]) : CardRules::kEmptyCard, std::nullopt);
        flight = &m_cardForAnimation;
        if (pickCardModel)
            flight->SetOpenCardSprite(GetSprite(CardRules::FaceName(*pickCardModel)));
        flight->EndingScale = 1.4;
        flight->setVisible(true);
    }
    // OnDeckCard: fly to the right-most card of the last slot.
    CheckLastCard();
    flight->TakeOpenCard(rightMostCardPos());
    DeselectAllCards();
    CheckLastCard();
}

void GamePlayManager::OnCardAnimationEnd()
{
    // A closed pick not yet named by the server has no model, so nothing is added here and
    // m_awaitingClosedPick stays set. If the turn has ended meanwhile, the card is not added
    // either.
    if (isOwnTurn() && pickCardModel) {
        GenerateDrawCard(*pickCardModel);
        pickCardModel.reset();
        m_awaitingClosedPick = false;
    }
}

void GamePlayManager::ownClosedPick(const UserCard& picked)
{
    // Ignored when the card was known at the tap, since that pick joins the hand through its
    // landing.
    if (!m_awaitingClosedPick || !picked.closeDeck || !picked.cardModel)
        return;
    m_closedDeckCard.SetOpenCardSprite(GetSprite(CardRules::FaceName(*picked.cardModel)));
    // Event and landing can come in either order. If the event is first, the model is left for the
    // landing; if the card has already landed, it is added directly below.
    if (m_closedDeckCard.inFlight()) {
        pickCardModel = *picked.cardModel; // joins the hand when the flight lands
        return;
    }
    // Cleared before the card is added, so a repeated event cannot add it a second time.
    m_awaitingClosedPick = false;
    if (isOwnTurn())
        GenerateDrawCard(*picked.cardModel);
}

// A group made for a single card: tight while the hand is shrunk.
double GamePlayManager::newSlotSpacing() const
{
    // The tight spacing needs both a negative row spacing and a shrunk hand; in any other case the
    // group gets -25.
    return m_row.spacing() < 0 && AnimationController && AnimationController->IsInShrinkState ? -100 : -25;
}

void GamePlayManager::GenerateDrawCard(const CardModel& model)
{
    // The new card goes to the group of the right-most card, or to the last group if no such card
    // is known. A new group is made only when that yields no slot.
    Slot* slot = RightLastCard ? RightLastCard->slot() : m_row.lastSlot();
    if (!slot)
        slot = m_row.createSlot(newSlotSpacing());
    createCard(slot, model);
    CheckLastCard();
    emit ownCardDrawn(model.id);
}

// ---- discarding ----

void GamePlayManager::selfPlayerDiscardCard(bool isDeclare, bool isDrag)
{
    HideTableMenu();
    CheckForSelectedCards();
    const QList<Card*> selected = selectedCardList();
    // A discard needs exactly one selected card, a hand of 14 and the player's own turn. Failing
    // any of these, nothing is sent and the message at the end is shown.
    if (selected.size() == 1 && handCardCount() == 14 && isOwnTurn()) {
        Card* card = selected.first();
        sfs2x::SfsObject r = request(E::PLAYER_TURN_FINISH);
        // The whole card record travels as JSON text inside a string field, not as a nested
        // object.
        r.putString(C::KEYS::discarded_card, QString::fromUtf8(json::write(card->cardModel)));
        r.putBool(C::KEYS::is_declare, isDeclare);
        r.putString(C::KEYS::auth_token, ownToken());
        send(E::PLAYER_TURN_FINISH, std::move(r));
        const QString sprite = card->GetCardSprite();
        if (isDeclare) {
            // Shown before its picture is set, because a finish card coming out of hiding first
            // falls back to its default picture.
            m_finishCard.setVisible(true);
            m_finishCard.SetOpenCardSprite(sprite);
            m_finishCard.DiscardAnimation(cardScenePos(card));
            m_cardForAnimation.setVisible(false);
            DeselectAllCards();
        } else {
            // A dragged card flies from where it was let go, a tapped one from its last reported
            // place in the hand.
            m_cardForAnimation.DiscardAnimation(isDrag ? m_dragPos : cardScenePos(card));
            DeselectAllCards();
            m_cardForAnimation.SetOpenCardSprite(sprite);
            m_cardForAnimation.setVisible(true);
            m_finishCard.setVisible(false);
        }
        stopSounds();
        play(QStringLiteral("CardPick"));
        // Recorded before the card is destroyed, because takeBackDiscard() needs its record, group
        // and index if the server refuses. Index 0 is stored for a card without a slot.
        m_sentDiscard = SentDiscard{card->cardModel, card->slot(), card->slot() ? card->slot()->indexOf(card) : 0};
        if (card->slot())
            card->slot()->destroyCard(card);
        // The flight's own report ran while the card was still in its group; this one follows its
        // removal.
        SendGroup();
        CheckForEmptySLots();
        CheckLastCard();
        return;
    }
    showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please pick a card")));
    SendGroup();
    CheckForEmptySLots();
    CheckLastCard();
}

// ---- the other players ----

void GamePlayManager::OtherPlayersCardPick()
{
    const GamePlayCardModel* d = deck();
    // The player's own pick comes back as an event too. It only serves to name a closed card and
    // starts no second flight.
    if (d && d->picked && d->picked->auth_token == ownToken()) {
        ownClosedPick(*d->picked);
        return;
    }
    if (!d || !d->picked || !gameTableEventHandler)
        return;
    const Player* seat = gameTableEventHandler->playerHolder()->visibleSeatOf(d->picked->auth_token);
    if (!seat)
        return;
    // If the event does not name the card, listeners receive a default record in its place.
    emit otherPlayerPicked(seat->fullName(), d->picked->closeDeck, d->picked->cardModel.value_or(CardModel{}));
    const QPointF target = m_layout ? m_layout->seat(seat->slot()) : QPointF();
    if (d->picked->closeDeck) {
        // The scale heads for 0.05, so the card shrinks on its way to the seat.
        m_closedDeckCard.EndingScale = 0.05;
        m_closedDeckCard.setVisible(true);
        m_closedDeckCard.TakeOpenCard(target);
        return;
    }
    if (d->picked->cardModel)
        m_cardForAnimation.SetOpenCardSprite(GetSprite(CardRules::FaceName(*d->picked->cardModel)));
    m_cardForAnimation.EndingScale = 0.05;
    m_cardForAnimation.setVisible(true);
    m_cardForAnimation.TakeOpenCard(target);
}

void GamePlayManager::OtherPlayersDiscardCard()
{
    const GamePlayCardModel* d = deck();
    if (!d || !d->discarded || !d->discarded->cardModel)
        return;
    const UserCard& discarded = *d->discarded;
    const QString sprite = GetSprite(CardRules::FaceName(*discarded.cardModel));
    if (discarded.auth_token != ownToken()) {
        const Player* seat = gameTableEventHandler ? gameTableEventHandler->playerHolder()->visibleSeatOf(discarded.auth_token) : nullptr;
        if (!seat)
            return;
        emit otherPlayerDiscarded(seat->fullName(), *discarded.cardModel, discarded.declare);
        const QPointF from = m_layout ? m_layout->seat(seat->slot()) : QPointF();
        // A declared card lies down in the Finish slot, any other on the open deck; each flight
        // ends at its own card's home.
        CardSlideAnim& flight = discarded.declare ? m_finishCard : m_cardForAnimation;
        flight.setVisible(true);
        flight.SetOpenCardSprite(sprite);
        flight.DiscardAnimation(from);
        return;
    }
    // The server discarded for the player (the turn ran out).
    if (handCardCount() != 14)
        return;
    Card* card = m_row.findCard(discarded.cardModel->id);
    // If the named card is not in the hand, the fourteenth in the list goes instead, so the count
    // still returns to 13.
    if (!card || !inHandCardList.contains(card)) {
        const QList<Card*> cards = inHandCards();
        card = cards.size() > 13 ? cards[13] : nullptr;
    }
    if (!card)
        return;
    // The start position is read while the card still exists; it is destroyed only after the
    // flight has been set up.
    m_cardForAnimation.DiscardAnimation(cardScenePos(card));
    m_cardForAnimation.SetOpenCardSprite(sprite);
    m_cardForAnimation.setVisible(true);
    if (card->slot())
        card->slot()->destroyCard(card);
    SelectionCounter::Clear();
}

void GamePlayManager::FlyDiscardToFinishSlot(const CardModel& card)
{
    m_finishCard.setVisible(false);
    m_cardForAnimation.SetOpenCardSprite(GetSprite(CardRules::FaceName(card)));
    m_cardForAnimation.setVisible(true);
    // The Finish slot is the starting point: DiscardAnimation() places the card there, and it
    // slides to its home, the open deck.
    m_cardForAnimation.DiscardAnimation(m_layout ? m_layout->place(TableLayout::Place::FinishSlot) : QPointF());
}

void GamePlayManager::SetFinishCardFace(const QString& faceName)
{
    // A face set while the card is hidden does not last, as showing the card brings back its
    // default picture.
    m_finishCard.SetOpenCardSprite(GetSprite(faceName));
}

} // namespace rummy
