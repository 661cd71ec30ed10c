#pragma once
// The private-table screen: create one (the game selection follows) or join one by
// its code. The lobby stays in private-table mode until a game-type button of its own.
#include "effects/FadingColorEffect.h"
#include "effects/SlidingEffect.h"
#include "screens/lobby/JoinPrivateTable.h"
#include "shell/Screen.h"

namespace rummy {

class UiServices;

class PrivateTableView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QObject* fadingColorEffect READ fadingColorEffect CONSTANT)
    Q_PROPERTY(QObject* joinPrivateTable READ joinPrivateTable CONSTANT)

public:
    PrivateTableView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QObject* fadingColorEffect() const { return m_fading; }
    JoinPrivateTable* joinPrivateTable() const { return m_join; }

    Q_INVOKABLE void backBtn() { DisablePrivateTable(); }
    Q_INVOKABLE void createTableBtn();
    Q_INVOKABLE void joinTableBtn();
    Q_INVOKABLE void DisablePrivateTable();

private:
    UiServices& m_ui;
    SlidingEffect* m_sliding = nullptr;
    FadingColorEffect* m_fading = nullptr;
    JoinPrivateTable* m_join = nullptr;
};

} // namespace rummy
