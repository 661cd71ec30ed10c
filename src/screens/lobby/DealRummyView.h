#pragma once
// The Deals screen: entry-fee rows by entry fee.
#include "screens/lobby/GameTypeView.h"

namespace rummy {

class DealRummyView : public GameTypeView
{
    Q_OBJECT

public:
    DealRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent = nullptr);
    QString headerTitleText() const override { return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Deals Rummy")); }
    Q_INVOKABLE void DisableDealRummy() { back(); }

protected:
    void onShown() override { PlayerSelectionToggle(2); }
};

} // namespace rummy
