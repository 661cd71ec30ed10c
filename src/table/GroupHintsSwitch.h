#pragma once
// The "Group hints" switch as the table menu holds it. The own hand's hints
// implement it, so the menu knows nothing of the hand.
#include <QObject>

namespace rummy {

class GroupHintsSwitch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;

signals:
    void enabledChanged();
};

} // namespace rummy
