/*
 * Plays the dealing of the cards and folds or spreads the hand row. StartDistribution starts a
 * coroutine that sends card backs from a shared pool to the shown seats, pass by pass, then resets
 * them, calls the end callback and spreads the row. IsInShrinkState drives the spacing of the row
 * and its slots, and ShrinkOrStrechCards flips it. The loop and the row are held by reference and
 * must outlive the controller.
 */
#include "hand/GameRoomAnimationController.h"

#include "foundation/UiServices.h"
#include "hand/GameRoomCanvas.h"
#include "hand/Card.h"
#include "hand/HandRow.h"
#include "hand/Slot.h"
#include "platform/FrameLoop.h"

namespace rummy {

GameRoomAnimationController::GameRoomAnimationController(FrameLoop& loop, HandRow& slotsHolder, int seats,
                                                         QObject* parent)
    : QObject(parent), m_loop(loop), m_slotsHolder(slotsHolder)
{
    for (int i = 0; i < seats; ++i)
        users.append(BackCardAnim{});
    for (int i = 0; i < 2 * seats; ++i)
        m_pool.push_back(std::make_unique<BackCard>(&m_loop, SpawingPoint));
}

GameRoomAnimationController::~GameRoomAnimationController()
{
    // The coroutine works on this object after every wait, so it is stopped before the members go
    // away.
    m_deal.stop();
}

QList<QObject*> GameRoomAnimationController::backCards() const
{
    QList<QObject*> list;
    for (const auto& c : m_pool)
        list << c.get();
    return list;
}

void GameRoomAnimationController::setSpawningPoint(QPointF point)
{
    SpawingPoint = point;
    for (const auto& c : m_pool)
        c->setOrigin(point);
}

void GameRoomAnimationController::StartDistribution(std::function<void()> distributionEnd)
{
    DistributionEnd = std::move(distributionEnd);
    if (refreshUsers)
        users = refreshUsers();
    m_deal = m_loop.start(distribution());
}

Task GameRoomAnimationController::distribution()
{
    m_slotsHolder.setSpacing(kFolded);
    // The flag has to say folded here, because the deal ends with a flip that is meant to spread
    // the row.
    setIsInShrinkState(true);
    if (playDealing)
        playDealing();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const BackCardAnim& target : users) {
            if (!target.targetShown || m_pool.empty())
                continue;
            // Backs are reused in turn. With 6 seats the pool has 12, so the thirteenth spawn
            // takes the first one again. The test for an empty pool above also guards this modulo.
            BackCard* card = m_pool[m_next % m_pool.size()].get();
            ++m_next;
            card->setVisible(true);
            card->OnCardSpawn(target, AnimEase);
            co_await seconds(kPassGap);
        }
    }
    co_await seconds(kAfterDeal);
    for (const auto& c : m_pool)
        c->reset();
    // Copy: the listener may start a new deal, which replaces the stored one.
    if (std::function<void()> end = DistributionEnd)
        end();
    ShrinkOrStrechCards();
}

void GameRoomAnimationController::setIsInShrinkState(bool shrunk)
{
    // Listeners are told only of a real change, so setting the same state twice emits nothing.
    if (IsInShrinkState == shrunk)
        return;
    IsInShrinkState = shrunk;
    emit shrinkChanged();
}

void GameRoomAnimationController::ShrinkOrStrechCards()
{
    setIsInShrinkState(!IsInShrinkState);
    const bool folded = IsInShrinkState;
    m_slotsHolder.tweenSpacing(folded ? kFolded : kSpreadRow, kFoldTime);
    for (int position = 1; position < m_slotsHolder.childCount(); ++position)
        m_slotsHolder.slotAtPosition(position)->tweenSpacing(folded ? kFolded : kSpreadSlot, kFoldTime);
}

void GameRoomAnimationController::DisableRoom()
{
    if (canvas) {
        canvas->DisableRoom();
        return;
    }
    UiServices::instance()->hideScreen(Screens::gameRoom);
}

} // namespace rummy
