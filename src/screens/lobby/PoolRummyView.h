#pragma once
// The Pool screen for 101 or 201 (set by the button that opens it): rows by entry fee,
// titled "101 Pool" or "201 Pool". Its 2-player list comes with the entry effects.
#include "screens/lobby/GameTypeView.h"

namespace rummy {

class PoolRummyView : public GameTypeView
{
    Q_OBJECT
    Q_PROPERTY(QString selectedPoolType READ selectedPoolType NOTIFY headerChanged)

public:
    PoolRummyView(FrameLoop& loop, LobbyView& lobby, QObject* parent = nullptr);
    QString headerTitleText() const override { return m_selectedPoolType + QStringLiteral(" Pool"); }
    QString selectedPoolType() const { return m_selectedPoolType; }
    void setSelectedPoolType(const QString& type);
    Q_INVOKABLE void DisablePoolRummy() { back(); }

protected:
    QString poolType() const override { return m_selectedPoolType; }
    void playEntry() override;

private:
    QString m_selectedPoolType = QStringLiteral("101");
};

} // namespace rummy
