/*
 * Slides the play-time panel in from an x offset of 1400 and passes the player's choices to a
 * PlayTime that it references but does not own.
 */
#include "shell/PlayTimePanel.h"

#include "foundation/UiServices.h"

namespace rummy {

PlayTimePanel::PlayTimePanel(FrameLoop& loop, PlayTime& playTime, QObject* parent)
    : Screen(loop, Screens::playTimePanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/PlayTimePanel.qml")),
             Orientation::Landscape, parent)
    , m_playTime(playTime)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

void PlayTimePanel::backBtn()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
