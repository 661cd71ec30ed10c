#pragma once
// The tournament list: one row per tournament of the cached list, rebuilt on every
// showing; counts and registration states follow the game server's pushes while
// it shows (a push while it is hidden only updates the cache).
#include "effects/SlidingEffect.h"
#include "foundation/TournamentListModel.h"
#include "shell/Screen.h"

#include <QList>
#include <QSet>
#include <functional>

namespace rummy {

class TournamentHolder;
class UiServices;

class TournamentView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QList<QObject*> tournamentHolderParent READ rows NOTIFY rowsChanged)

public:
    TournamentView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the registration web call.
    std::function<Task(QString tournamentId)> registerTournament;
    // Set by the app: true, having told the player, when no new table may start today.
    std::function<bool()> tablesClosed;

    QObject* slidingEffect() const { return m_sliding; }
    QList<QObject*> rows() const;
    const QList<TournamentHolder*>& tournamentHolders() const { return m_rows; }

    void ShowTournaments();
    void ClearTournament();
    void RefreshTournaments();
    void UpdateTournamentJoinedPlayersCount();
    void ChangeRegisterButtonVisibility(const QList<TournamentListModel>& list);
    // The server took the player's registration: its row says so now and at every
    // later showing, whether or not the server's lists say it.
    void markRegistered(const QString& tournamentId);
    // Another account: nothing of this one's registrations stays.
    void clearAccount();
    Q_INVOKABLE void DisableTournamentPanel();
    Q_INVOKABLE void backButton() { DisableTournamentPanel(); }

signals:
    void rowsChanged();

protected:
    void onHidden() override { ClearTournament(); }
    void playEntry() override;

private:
    Task refresh();

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QList<TournamentHolder*> m_rows;
    QSet<QString> m_registered; // the ids the server took a registration for
    ScopedTask m_refresh;
};

} // namespace rummy
