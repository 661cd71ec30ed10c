#pragma once
// The information panel about turbo tables, on the shared screen rhythm:
// entry 0.15 s after showing, hidden 0.6 s after its exit starts.
#include "platform/Task.h"

#include <QObject>

namespace rummy {

class FrameLoop;

class TurboInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool entered READ isEntered NOTIFY changed)

public:
    static constexpr double startDelay = 0.15;
    static constexpr double hideDelay = 0.6;

    explicit TurboInfo(FrameLoop& loop, QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    // The entry effects have been played (the fading colour and the scaling entries).
    bool isEntered() const { return m_entered; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void DisableTurboPanel();

signals:
    void changed();

private:
    Task enter();
    Task leave();

    FrameLoop& m_loop;
    bool m_visible = false;
    bool m_entered = false;
    ScopedTask m_task;
};

} // namespace rummy
