/*
 * Offers creating or joining a private table. Creating closes this screen and moves on to the game
 * selection, while joining opens a child object over it and leaves the screen up. Each action is
 * ignored once closing has begun.
 */
#include "screens/lobby/PrivateTableView.h"

#include "foundation/UiServices.h"

namespace rummy {

PrivateTableView::PrivateTableView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::privateTableView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/PrivateTableView.qml")), Orientation::Landscape,
             parent)
    , m_ui(ui)
{
    m_sliding = new SlidingEffect(loop, QPointF(0, 800), QPointF(0, 0), this);
    m_fading = new FadingColorEffect(loop, QColor(0, 0, 0, 170), this);
    m_join = new JoinPrivateTable(this);
    addEffect(m_sliding);
    addEffect(m_fading);
}

void PrivateTableView::createTableBtn()
{
    if (!showing() || closing())
        return;
    // Called while the screen still counts as showing, because DisablePrivateTable() does nothing
    // after closing has started.
    DisablePrivateTable();
    m_ui.showScreen(Screens::privateTableGameSelectionView);
}

void PrivateTableView::joinTableBtn()
{
    if (showing() && !closing())
        m_join->show();
}

void PrivateTableView::DisablePrivateTable()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
