#pragma once
// The lobby until its own screen lands: it says so, shows who is signed in,
// and offers quick practice play, a practice Points table for two through the
// joining flow. The game room shows while a deal runs; when the table closes
// the lobby returns with the deal's result and "Play again". Errors reach the
// player as alerts.
#include "foundation/GameListModel.h"
#include "session/BaseView.h"
#include "shell/Screen.h"

#include <optional>

namespace rummy {

class LiveClient;

class QuickPlay : public Screen
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString status READ status NOTIFY phaseChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(bool canPlay READ canPlayAgain NOTIFY phaseChanged)
    Q_PROPERTY(int gamesFinished READ gamesFinished NOTIFY resultChanged)

public:
    enum class Phase { Lobby, Joining, Playing, Ended };
    Q_ENUM(Phase)

    explicit QuickPlay(LiveClient& client, QObject* parent = nullptr);
    ~QuickPlay() override;

    // Joins a practice Points table for two (the lobby's one button for now).
    Q_INVOKABLE void playAgain();
    // The header's profile button (the full lobby's header comes later).
    Q_INVOKABLE void openProfile();

    Phase phase() const { return m_phase; }
    QString status() const;
    QString resultText() const { return m_resultText; }
    bool inGameRoom() const { return m_phase == Phase::Playing; }
    bool canPlayAgain() const { return m_phase == Phase::Ended || m_phase == Phase::Lobby; }
    int gamesFinished() const { return m_gamesFinished; }

    // The practice Points table for two in `games`, if one is offered.
    static std::optional<GameListModel> practiceTableForTwo(const QList<GameListModel>& games);
    // Caches the game type and seat count the lobby would have chosen for
    // `game`; the table header shows the seat count from there.
    static void rememberChoice(const GameListModel& game);

signals:
    void phaseChanged();
    void resultChanged();

protected:
    void onShown() override;

private:
    void setPhase(Phase phase);
    void join();
    void onGameRoom();
    void onAlert();
    void onSnapshot();
    void takeResult();

    LiveClient& m_client;
    BaseView m_joiner;
    Phase m_phase = Phase::Lobby;
    QString m_resultText;
    int m_gamesFinished = 0;
    bool m_versionChecked = false;
    QString m_lastEvent;
};

} // namespace rummy
