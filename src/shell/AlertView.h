#pragma once
// A message panel of the sign-in road that closes together with the
// forgot-password panel: shown, 0.15 s later its scaling entries; closed
// (DisableAlertPanel), its fades and scales return, 0.6 s, and both hide.
#include "shell/Screen.h"

namespace rummy {

class AlertView : public Screen
{
    Q_OBJECT

public:
    AlertView(FrameLoop& loop, const QString& name, const QUrl& view, QObject* parent = nullptr);

    QList<class FadingColorEffect*> fadingColorEffect;
    QList<class ScalingEffect*> scalingEffect;
    Screen* ForgotPasswordPanel = nullptr;

    Q_INVOKABLE void DisableAlertPanel();

protected:
    void playEntry() override;
    void playExit() override;
    void onHidden() override;
};

} // namespace rummy
