/*
 * Plays the effects put into its two public lists and takes a linked panel down once it is hidden
 * itself.
 */
#include "shell/AlertView.h"

#include "effects/FadingColorEffect.h"
#include "effects/ScalingEffect.h"

namespace rummy {

AlertView::AlertView(FrameLoop& loop, const QString& name, const QUrl& view, QObject* parent)
    : Screen(loop, name, view, Orientation::Portrait, parent)
{
}

void AlertView::DisableAlertPanel()
{
    Close();
}

void AlertView::playEntry()
{
    // The fades have no part in the entry; they are used on the way out.
    for (ScalingEffect* s : std::as_const(scalingEffect))
        s->EntryEffect();
}

void AlertView::playExit()
{
    for (FadingColorEffect* f : std::as_const(fadingColorEffect))
        f->SetInitialColor();
    for (ScalingEffect* s : std::as_const(scalingEffect))
        s->ExitEffect();
}

void AlertView::onHidden()
{
    // The link is optional; when null, this panel hides alone.
    if (ForgotPasswordPanel)
        ForgotPasswordPanel->Hide();
}

} // namespace rummy
