/*
 * Shows the choice of game over a dimmed backdrop and turns each button into the opening of that
 * game's screen. Both pool buttons lead to the same screen, so they differ only in the type they
 * hand it first. Every game button ends in open(), which drops taps unless the panel is fully in
 * use.
 */
#include "screens/lobby/PrivateTableGameSelectionView.h"

#include "foundation/UiServices.h"
#include "screens/lobby/PoolRummyView.h"

namespace rummy {

PrivateTableGameSelectionView::PrivateTableGameSelectionView(FrameLoop& loop, UiServices& ui, PoolRummyView& pool,
                                                             QObject* parent)
    : Screen(loop, Screens::privateTableGameSelectionView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/PrivateTableGameSelectionView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_pool(pool)
{
    m_sliding = new SlidingEffect(loop, QPointF(0, 800), QPointF(0, 0), this);
    m_fading = new FadingColorEffect(loop, QColor(0, 0, 0, 170), this);
    addEffect(m_sliding);
    addEffect(m_fading);
}

void PrivateTableGameSelectionView::open(const QString& screen)
{
    // A tap during the closing animation must not bring up another screen.
    if (showing() && !closing())
        m_ui.showScreen(screen);
}

void PrivateTableGameSelectionView::pool101GameBtn()
{
    // The type goes in before the screen is shown, so the title and poolType() already agree when
    // its entry starts.
    m_pool.setSelectedPoolType(QStringLiteral("101"));
    open(Screens::poolRummyView);
}

void PrivateTableGameSelectionView::pool201GameBtn()
{
    m_pool.setSelectedPoolType(QStringLiteral("201"));
    open(Screens::poolRummyView);
}

void PrivateTableGameSelectionView::dealGameBtn() { open(Screens::dealRummyView); }
void PrivateTableGameSelectionView::pointGameBtn() { open(Screens::pointRummyView); }

void PrivateTableGameSelectionView::DisablePrivateTableSelectionPanel()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
