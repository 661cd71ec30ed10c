#pragma once
// Quick practice play, the start scene until the sign-in and lobby screens
// exist: a guest sign-in when no token is stored, connect and zone log-in,
// then a practice Points table for two through the joining flow. The game
// room shows while a deal runs; when it ends the lobby state returns and
// playAgain() joins another table. Errors reach the player as alerts.
#include "foundation/GameListModel.h"
#include "platform/Task.h"
#include "session/BaseView.h"
#include "webapi/ApiScreens.h"

#include <QObject>
#include <optional>

namespace rummy {

class LiveClient;

class QuickPlay : public QObject, public ScreenManagerHooks
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString status READ status NOTIFY phaseChanged)
    Q_PROPERTY(QString connection READ connection NOTIFY connectionChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(bool inGameRoom READ inGameRoom NOTIFY phaseChanged)
    Q_PROPERTY(bool canPlayAgain READ canPlayAgain NOTIFY phaseChanged)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY phaseChanged)
    Q_PROPERTY(int gamesFinished READ gamesFinished NOTIFY resultChanged)

public:
    enum class Phase { Idle, SigningIn, Connecting, Lobby, Joining, Playing, Ended, Failed };
    Q_ENUM(Phase)

    // How many refused zone log-ins in a row end in a new guest sign-in before giving up.
    static constexpr int maxSignInRetries = 2;

    explicit QuickPlay(LiveClient& client, QObject* parent = nullptr);
    ~QuickPlay() override;

    // Signs in (when no token is stored) and connects; the join follows on its own.
    Q_INVOKABLE void start();
    // After a deal ended or a join failed: joins another practice table.
    Q_INVOKABLE void playAgain();
    // After a failed sign-in: starts over.
    Q_INVOKABLE void retry();

    // ---- ScreenManagerHooks (the web calls' hand-over) ----
    void EnableLobby() override;
    void ShowUpgradePanel() override;

    Phase phase() const { return m_phase; }
    QString status() const;
    QString connection() const { return m_connection; }
    QString resultText() const { return m_resultText; }
    bool inGameRoom() const { return m_phase == Phase::Playing; }
    bool canPlayAgain() const { return m_phase == Phase::Ended || m_phase == Phase::Lobby; }
    bool canRetry() const { return m_phase == Phase::Failed; }
    int gamesFinished() const { return m_gamesFinished; }

    // The practice Points table for two in `games`, if one is offered.
    static std::optional<GameListModel> practiceTableForTwo(const QList<GameListModel>& games);
    // Caches the game type and seat count the lobby would have chosen for
    // `game`; the table header shows the seat count from there.
    static void rememberChoice(const GameListModel& game);

signals:
    void phaseChanged();
    void connectionChanged();
    void resultChanged();

private:
    void setPhase(Phase phase);
    void signIn();
    Task guestSignIn();
    void join();
    void onScreensChanged();
    void onAlertChanged();
    void onSnapshot();
    void onFrame();
    void takeResult();

    LiveClient& m_client;
    BaseView m_joiner;
    Phase m_phase = Phase::Idle;
    QString m_connection;
    QString m_resultText;
    int m_gamesFinished = 0;
    int m_signInRetries = 0;
    QString m_lastEvent;
    ScopedTask m_signIn;
    quint64 m_duty = 0;
};

} // namespace rummy
