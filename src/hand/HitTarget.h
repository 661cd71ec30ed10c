#pragma once
// What a probe found under the dragged copy, as QML reports it.
#include <QObject>

namespace rummy {

class HitTarget
{
    Q_GADGET

public:
    enum Kind { Nothing = 0, CardTarget = 1, OpenDeck = 2, FinishSlot = 3, HandRowTarget = 4, Other = 5 };
    Q_ENUM(Kind)

    Kind kind = Nothing;
    int cardId = -1; // for CardTarget

    bool isSomething() const { return kind != Nothing; }
    bool operator==(const HitTarget&) const = default;
};

} // namespace rummy
