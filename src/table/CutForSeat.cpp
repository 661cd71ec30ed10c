/*
 * Lays out the toss for seats: one card object per seat index, filled from the table snapshot, and
 * a message naming the winner. StartCutForSeat hides the last toss, shows the cards of seated
 * players and starts one coroutine that moves them together. ResetCards ends that flight as well
 * as hiding the cards.
 */
#include "table/CutForSeat.h"

#include "platform/Easing.h"
#include "platform/FrameLoop.h"
#include "table/GameTableEventHandler.h"
#include "table/MessageInfo.h"
#include "table/PlayerHolder.h"
#include "table/TableText.h"

#include <QCoreApplication>

namespace rummy {

CutForSeat::CutForSeat(QObject* parent) : TableBaseView(parent)
{
    // The cards are children of this view, which deletes them; later code only shows, hides and
    // moves them.
    for (auto& card : cutForSeatObjs)
        card = new CutForSeatCards(this);
}

QList<QObject*> CutForSeat::cardObjects() const
{
    QList<QObject*> list;
    for (auto* c : cutForSeatObjs)
        list.append(c);
    return list;
}

void CutForSeat::ResetCards()
{
    // The flight stops first, so no later frame moves a hidden card.
    m_flight.stop();
    for (auto* c : cutForSeatObjs)
        c->hide();
}

void CutForSeat::StartCutForSeat()
{
    ResetCards();
    const GameTableResponse* s = snapshot();
    if (!s || !playerHolder)
        return;
    QList<CutForSeatCards*> shown;
    for (int i = 0; i < int(cutForSeatObjs.size()); ++i) {
        // Seat i and card i belong together; an empty seat or one unknown to the snapshot leaves
        // its card hidden.
        const Player* seat = playerHolder->players[i];
        const PlayerModel* p = seat->isVisible() ? s->GetPlayer(seat->authToken) : nullptr;
        if (!p)
            continue;
        const QString face = p->cutForSeatCard ? TableText::faceName(*p->cutForSeatCard) : QString();
        cutForSeatObjs[i]->show(face, p->cutForSeatWinner);
        shown.append(cutForSeatObjs[i]);
    }
    if (loop && !shown.isEmpty())
        m_flight = loop->start(fly(shown));

    const PlayerModel* winner = s->GetCutForSeatWinner();
    if (!winner || !gameTableEventHandler)
        return;
    MessageInfo* line = gameTableEventHandler->messageInfo();
    if (winner->hasAuthToken(ownToken()))
        line->ShowWithMessage(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "You won the toss")));
    else
        line->ShowWithMessage(QCoreApplication::translate("Texts", "%1 won the toss").arg(winner->userModel.value_or(UserModel{}).unique_name));
}

// The list is taken by value because the caller's list is gone while the flight still runs.
Task CutForSeat::fly(QList<CutForSeatCards*> cards)
{
    const QEasingCurve curve(QEasingCurve::OutQuad);
    const double start = loop->timeSinceStart();
    for (;;) {
        // At 0.25 s t is 0.5, which OutQuad eases to 0.75; the clamp makes the last step exactly
        // 1.
        const double t = clamp01((loop->timeSinceStart() - start) / kFlightSeconds);
        for (auto* c : cards)
            c->setFlight(ease(curve, t));
        if (t >= 1.0)
            co_return;
        co_await nextFrame();
    }
}

} // namespace rummy
