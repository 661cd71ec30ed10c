#pragma once
// Every table type of the lobby's mode (practice or cash) in one list, Points, Pool
// and Deals together, with the filter panel over it. The rows and a fresh filter are
// made on every showing; the list reads as a grid of tiles or as one column.
#include "effects/SlidingEffect.h"
#include "screens/lobby/GameListRecord.h"
#include "screens/lobby/GamesFilter.h"
#include "shell/Screen.h"

namespace rummy {

class LobbyView;

class GameListView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QList<QObject*> rows READ rowObjects NOTIFY rowsChanged)
    Q_PROPERTY(QObject* filter READ filter NOTIFY rowsChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)

public:
    GameListView(FrameLoop& loop, LobbyView& lobby, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    QList<QObject*> rowObjects() const;
    const QList<GameListRecord*>& records() const { return m_rows; }
    GamesFilter* filter() const { return m_filter; }
    int shownCount() const;

    Q_INVOKABLE void back();

signals:
    void rowsChanged();
    void shownCountChanged();

protected:
    void onShown() override;

private:
    void rebuild();

    LobbyView& m_lobby;
    SlidingEffect* m_panelEffect = nullptr;
    QList<GameListRecord*> m_rows;
    GamesFilter* m_filter = nullptr;
};

} // namespace rummy
