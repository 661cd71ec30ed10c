#pragma once
// The game a private table is created for: Pool 101, Pool 201, Deals or Points. Each
// opens its game-type screen with the lobby still in private-table mode, so Play there
// creates a table instead of joining one.
#include "effects/FadingColorEffect.h"
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class PoolRummyView;
class UiServices;

class PrivateTableGameSelectionView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QObject* fadingColorEffect READ fadingColorEffect CONSTANT)

public:
    PrivateTableGameSelectionView(FrameLoop& loop, UiServices& ui, PoolRummyView& pool, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QObject* fadingColorEffect() const { return m_fading; }

    Q_INVOKABLE void backBtn() { DisablePrivateTableSelectionPanel(); }
    Q_INVOKABLE void pool101GameBtn();
    Q_INVOKABLE void pool201GameBtn();
    Q_INVOKABLE void dealGameBtn();
    Q_INVOKABLE void pointGameBtn();
    Q_INVOKABLE void DisablePrivateTableSelectionPanel();

private:
    void open(const QString& screen);

    UiServices& m_ui;
    PoolRummyView& m_pool;
    SlidingEffect* m_sliding = nullptr;
    FadingColorEffect* m_fading = nullptr;
};

} // namespace rummy
