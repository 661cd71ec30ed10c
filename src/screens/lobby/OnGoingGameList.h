#pragma once
// The player's running tables, asked of the game server; a row's join re-joins that
// table by its id (no location check: the seat is already the player's).
#include "effects/SlidingEffect.h"
#include "foundation/Response.h"
#include "screens/lobby/OnGoingGameListModel.h"
#include "session/BaseView.h"
#include "shell/Screen.h"

#include <QVariantList>
#include <functional>

namespace rummy {

class UiServices;

class OnGoingGameList : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    static constexpr double joinDelay = 0.2;

    OnGoingGameList(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    // Each row: label ("Table ID - #" + id), title, id.
    QVariantList rows() const;
    const QList<OnGoingGameListModel>& games() const { return m_games; }

    // Set by the app: the table's game-started flag on, as a re-join resumes a game.
    std::function<void()> gameStarted;

    // The lobby's button: loader "Fetching..." and the request.
    void Fetch();
    void OnReply(const Response<QList<OnGoingGameListModel>>& reply);
    void ShowOnGoingGames(const QList<OnGoingGameListModel>& games);
    void ClearGameList();
    Q_INVOKABLE void DisableActiveGamesPanel();
    Q_INVOKABLE void JoinOnGoingGameList(int row);

signals:
    void rowsChanged();

private:
    Task rejoin(QString tableId);

    UiServices& m_ui;
    SlidingEffect* m_sliding = nullptr;
    QList<OnGoingGameListModel> m_games;
    BaseView m_joiner;
    ScopedTask m_rejoin;
};

} // namespace rummy
