#pragma once
// Base of every table component: the joining operations of every screen, and
// the way to the table's one dispatcher and, through it, the current snapshot.
#include "session/BaseView.h"

#include <QString>

namespace rummy {

class GameTableEventHandler;
struct GameTableResponse;
struct LiveGameModel;

class TableBaseView : public BaseView
{
    Q_OBJECT

public:
    explicit TableBaseView(QObject* parent = nullptr) : BaseView(parent) {}

    // Set with the screen.
    GameTableEventHandler* gameTableEventHandler = nullptr;

protected:
    // The current snapshot, or nullptr before the first event.
    const GameTableResponse* snapshot() const;
    const LiveGameModel* liveGame() const;
    // The stored auth token; empty when none is stored.
    static QString ownToken();
};

} // namespace rummy
