#pragma once
// The private tables the player hosted, one row per table (code, entry amount,
// game type with its icon, date) in reply order. The account menu asks the server
// and the panel shows with the rows; closing removes them at once.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"
#include "webapi/ApiScreens.h"

#include <QVariantList>

namespace rummy {

class UiServices;

class HostedPrivateGamesPanel : public Screen, public HostedGamesPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QVariantList SpawnParent READ rows NOTIFY rowsChanged)

public:
    struct HostedPrivateGame
    {
        QString TableID, BetAmount, GameType, CreatedDateTime, GameTypeIcon;
    };

    HostedPrivateGamesPanel(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QVariantList rows() const;
    const QList<HostedPrivateGame>& rowList() const { return m_rows; }

    static QString iconFor(const QString& gameType);
    void SetGameInfo(const Response<QList<HostedGameDetailsModel>>& reply) override;
    Q_INVOKABLE void DisableHostedGamesPanel();
    Q_INVOKABLE void backBtn() { DisableHostedGamesPanel(); }

signals:
    void rowsChanged();

protected:
    void onShown() override { m_sliding->EntryEffect(); } // at once, no wait
    void playEntry() override {}

private:
    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QList<HostedPrivateGame> m_rows;
};

} // namespace rummy
