#pragma once
// Base of every table component: the way to the table's one dispatcher and,
// through it, the current snapshot. Joining a table is the screens' business
// (BaseView); nothing seated at a table starts a join.
#include <QObject>
#include <QString>

namespace rummy {

class GameTableEventHandler;
struct GameTableResponse;
struct LiveGameModel;

class TableBaseView : public QObject
{
    Q_OBJECT

public:
    explicit TableBaseView(QObject* parent = nullptr) : QObject(parent) {}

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
