#pragma once
// The deal animation (five passes of back cards to the visible seats, then the
// hand is built and spread) and folding/spreading the hand row.
#include "hand/BackCard.h"
#include "platform/Task.h"
#include "table/GameRoomAnimationInterface.h"

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

namespace rummy {

class FrameLoop;
class GameRoomCanvas;
class HandRow;

class GameRoomAnimationController : public QObject, public GameRoomAnimationInterface
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> backCards READ backCards CONSTANT)
    Q_PROPERTY(bool shrunk READ shrunk NOTIFY shrinkChanged)

public:
    static constexpr int kPasses = 5;
    static constexpr double kPassGap = 0.05;
    static constexpr double kAfterDeal = 1.0;
    static constexpr double kFoldTime = 0.5;
    static constexpr double kSpreadRow = 100, kSpreadSlot = -25, kFolded = -100;

    // `users`: one deal target per seat, in seat order; the pool holds twice as many back cards.
    GameRoomAnimationController(FrameLoop& loop, HandRow& slotsHolder, int seats = 6, QObject* parent = nullptr);
    ~GameRoomAnimationController() override;

    QPointF SpawingPoint;
    QList<BackCardAnim> users;
    DeckCard PlayCards;
    QEasingCurve AnimEase{QEasingCurve::Linear};
    bool IsInShrinkState = false;
    // Where the deal targets come from each deal (seat positions and visibility); unset keeps `users`.
    std::function<QList<BackCardAnim>()> refreshUsers;
    // The dealing sound.
    std::function<void()> playDealing;
    GameRoomCanvas* canvas = nullptr;

    void StartDistribution(std::function<void()> distributionEnd) override;
    void setIsInShrinkState(bool shrunk) override;
    void ShrinkOrStrechCards() override;
    void DisableRoom() override;

    void setSpawningPoint(QPointF point);
    bool dealing() const { return m_deal.running(); }
    QList<QObject*> backCards() const;
    const std::vector<std::unique_ptr<BackCard>>& OpeningCards() const { return m_pool; }
    bool shrunk() const { return IsInShrinkState; }

signals:
    void shrinkChanged();

private:
    Task distribution();

    FrameLoop& m_loop;
    HandRow& m_slotsHolder;
    std::vector<std::unique_ptr<BackCard>> m_pool;
    size_t m_next = 0;
    std::function<void()> DistributionEnd;
    ScopedTask m_deal;
};

} // namespace rummy
