// The show and the declaration: the confirmation, the declare countdown and
// the meld message built from the slots of the hand row.
#include "foundation/Constants.h"
#include "foundation/JsonHelper.h"
#include "foundation/UiServices.h"
#include "hand/Card.h"
#include "hand/GamePlayManager.h"
#include "hand/MeldCards.h"
#include "hand/Slot.h"
#include "platform/FrameLoop.h"
#include "table/ButtonStats.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>

namespace rummy {

namespace C = Constants;
namespace E = Constants::GAME_TABLE_EVENT;

namespace {
// Highest group id the meld message uses; ids run from 0 to 5.
constexpr int kTopMeldGroup = 5;
const QString kShowQuestion = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure you want to place the show?"));
} // namespace

void GamePlayManager::FinishButton()
{
    ShowConfirmation(false);
}

void GamePlayManager::ShowConfirmation(bool byDrag)
{
    // The question can stay open while the row changes, so the card is held weakly: if it is
    // destroyed meanwhile, the pointer turns null and the finish slot is left alone.
    QPointer<Card> dragged = CurrentCard;
    m_turnQuestionOpen = isOwnTurn();
    UiServices::instance()->showConfirmation(
        kShowQuestion,
        [this, byDrag, dragged] {
            m_turnQuestionOpen = false;
            if (byDrag) {
                DeselectAllCards();
                if (dragged) {
                    dragged->UpdateCardState();
                    m_finishCard.setVisible(true);
                    m_finishCard.SetOpenCardSprite(dragged->GetCardSprite());
                }
                MeldCardRequest();
                isGameFinish = true;
                return;
            }
            MeldCardRequest();
            DeselectAllCards();
            isGameFinish = true;
            if (gameTableEventHandler)
                gameTableEventHandler->buttonStats()->isGameSarted = false;
        },
        [this] {
            m_turnQuestionOpen = false;
            DeselectAllCards();
        });
}

void GamePlayManager::MeldCardRequest()
{
    // Asked again here because the turn may have passed while the question was open.
    if (!isOwnTurn()) {
        showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for your turn")));
        return;
    }
    selfPlayerDiscardCard(true, false);
    UpdateTimer();
    GroupBtnStats(false);
}

// Restarts the countdown with the time left: a declare time of 30 with 12 elapsed gives 18, and no
// live game gives 0. The flag is lowered before the start, since declareCountdown() leaves its
// loop as soon as it finds it set.
void GamePlayManager::UpdateTimer()
{
    m_openDeckTask.stop();
    m_lastCardCheck.stop();
    m_declare.stop();
    const LiveGameModel* live = liveGame();
    const int timer = live ? live->gameDeclareTime - live->baseStateModel.timer.elapsedCounter : 0;
    meldCardRequest = false;
    m_declare = m_loop.start(declareCountdown(timer));
}

// Each pass shows the seconds left and waits one second; the hand goes out after the pass that
// shows 1. With 3 the line reads 3, 2, 1 and the send follows the third wait.
Task GamePlayManager::declareCountdown(int timer)
{
    MessageInfo* line = gameTableEventHandler ? gameTableEventHandler->messageInfo() : nullptr;
    setMeldButton(true);
    for (int counter = 0;; ++counter) {
        if (meldCardRequest)
            break;
        const int shown = timer - counter;
        if (line) {
            // The table's timed messages must not hide the countdown line.
            gameTableEventHandler->messageInfoTask.stop();
            line->ShowWithMessage(QCoreApplication::translate("Texts", "You have %n seconds left", nullptr, int(shown)));
            line->declareAction = [this] { DeclareGameBeforeTimeOut(); };
            line->DeclareButton(true);
        }
        co_await seconds(1);
        if (shown <= 1) {
            SendMeldCard();
            meldCardRequest = true;
            if (line)
                line->hide();
            break;
        }
    }
    setMeldButton(false);
}

void GamePlayManager::OpenMeldPanel()
{
    if (!meldPanel) {
        DeclareGameBeforeTimeOut();
        return;
    }
    // show() empties a panel used before and hides it again, ArrangeCardHolder() gives it new
    // slots, and UpdateTimer() starts the panel's countdown, which makes it visible once more.
    // Calling show() later would drop the new slots.
    meldPanel->show();
    meldPanel->ArrangeCardHolder();
    meldPanel->GenerateMergeBtn(false);
    meldPanel->UpdateTimer();
}

void GamePlayManager::DeclareGameBeforeTimeOut()
{
    // The countdown is stopped first so it cannot send the hand a second time. Stopped midway it
    // does not reach its own setMeldButton(false), hence the call below.
    if (m_declare.running()) {
        m_declare.stop();
        if (gameTableEventHandler)
            gameTableEventHandler->messageInfo()->hide();
    }
    setMeldButton(false);
    meldCardRequest = true;
    SendMeldCard();
}

// Group ids come from slot positions, so an empty slot still uses up a number: position 3 gives
// group 2, and positions 6, 7 and beyond give 5.
void GamePlayManager::SendMeldCard()
{
    cardModels.clear();
    for (int position = 1; position < m_row.childCount(); ++position) {
        Slot* slot = m_row.slotAtPosition(position);
        for (int i = 0; i < slot->count(); ++i) {
            Card* c = slot->at(i);
            if (!c->cellShown())
                continue;
            c->cardModel.groupId = std::min(position - 1, kTopMeldGroup);
            cardModels.append(c->cardModel);
        }
    }
    // Only a hand of exactly 13 shown cards goes out; with 12 or 14 the player just gets the
    // message.
    if (cardModels.size() != 13) {
        showMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Wait for your show")));
        return;
    }
    sendMeldCards(cardModels);
}

void GamePlayManager::sendMeldCards(const QList<CardModel>& cards)
{
    sfs2x::SfsObject r = request(E::REQUEST_MELD_CARD);
    r.putString(C::KEYS::card_group, Utils::JsonHelper::ToJson(cards));
    r.putString(C::KEYS::auth_token, ownToken());
    send(E::REQUEST_MELD_CARD, std::move(r));
}

} // namespace rummy
