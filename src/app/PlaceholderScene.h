#pragma once
// The start scene's state: three cards bobbing on the frame loop and a status
// line, so a screenshot shows the loop really runs.
#include "platform/FrameLoop.h"

#include <QObject>
#include <QVariantList>
#include <array>

namespace rummy {

class PlaceholderScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList cardOffsets READ cardOffsets NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    static constexpr double lift = -40.0;
    static constexpr double smoothTime = 0.25;

    PlaceholderScene(FrameLoop& loop, QObject* parent = nullptr);
    ~PlaceholderScene() override;

    QVariantList cardOffsets() const;
    QString status() const { return m_status; }

signals:
    void changed();

private:
    void onFrame(double dt);

    FrameLoop& m_loop;
    FrameLoop::DutyId m_duty;
    std::array<double, 3> m_offsets{};
    std::array<double, 3> m_velocities{};
    QString m_status;
};

} // namespace rummy
