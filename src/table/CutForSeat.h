#pragma once
// The toss for seats: a card at each seat in the game, flown in over 0.5 s,
// the winner's glowing, and the toss message.
#include "platform/Task.h"
#include "table/CutForSeatCards.h"
#include "table/TableBaseView.h"

#include <QList>
#include <array>

namespace rummy {

class FrameLoop;
class PlayerHolder;

class CutForSeat : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> cutForSeatObjs READ cardObjects CONSTANT)

public:
    static constexpr double kFlightSeconds = 0.5;

    explicit CutForSeat(QObject* parent = nullptr);

    std::array<CutForSeatCards*, 6> cutForSeatObjs{};
    PlayerHolder* playerHolder = nullptr;
    FrameLoop* loop = nullptr;

    void StartCutForSeat();
    void ResetCards();

    QList<QObject*> cardObjects() const;

private:
    Task fly(QList<CutForSeatCards*> cards);

    ScopedTask m_flight;
};

} // namespace rummy
