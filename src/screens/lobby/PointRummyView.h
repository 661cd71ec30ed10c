#pragma once
// The Points screen: entry-fee rows by point value; its backdrop fades in with the slide.
#include "effects/FadingColorEffect.h"
#include "screens/lobby/GameTypeView.h"

namespace rummy {

class PointRummyView : public GameTypeView
{
    Q_OBJECT
    Q_PROPERTY(QObject* fadingColorEffect READ fadingColorEffect CONSTANT)

public:
    PointRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent = nullptr);
    QString headerTitleText() const override { return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Points Rummy")); }
    QObject* fadingColorEffect() const { return m_fading; }
    Q_INVOKABLE void DisablePointRummy() { back(); }

protected:
    void onShown() override { PlayerSelectionToggle(2); }

private:
    FadingColorEffect* m_fading = nullptr;
};

} // namespace rummy
