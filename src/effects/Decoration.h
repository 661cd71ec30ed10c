#pragma once
// Base of the continuous decorations: while shown, update(time, dt) runs every
// frame, with the time since the app started.
#include "platform/FrameLoop.h"

#include <QObject>

namespace rummy {

class Decoration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    Decoration(FrameLoop& loop, QObject* parent);
    ~Decoration() override;

    bool shown() const { return m_duty != 0; }
    void setShown(bool shown);

signals:
    void shownChanged();

protected:
    virtual void update(double time, double dt) = 0;
    FrameLoop& loop() const { return m_loop; }

private:
    FrameLoop& m_loop;
    FrameLoop::DutyId m_duty = 0;
};

} // namespace rummy
