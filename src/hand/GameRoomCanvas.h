#pragma once
// The table canvas root: the cash-details button follows the paid mode each
// time it shows; DisableRoom slides it out and hides it 0.6 s later.
#include "foundation/ScreenTimes.h"
#include "platform/Task.h"

#include <QObject>

namespace rummy {

class FrameLoop;

class GameRoomCanvas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cashDetailsVisible READ cashDetailsVisible NOTIFY changed)

public:
    static constexpr double kExitDelay = ScreenTimes::hideAfterExit;

    explicit GameRoomCanvas(FrameLoop& loop, QObject* parent = nullptr) : QObject(parent), m_loop(loop) {}

    bool cashDetailsVisible() const { return m_cashDetails; }
    // The canvas was shown; `paidMode` is the configuration's paid flag.
    void onShown(bool paidMode);
    void DisableRoom();
    bool closing() const { return m_exit.running(); }

signals:
    void changed();

private:
    Task exitLater();

    FrameLoop& m_loop;
    bool m_cashDetails = false;
    ScopedTask m_exit;
};

} // namespace rummy
