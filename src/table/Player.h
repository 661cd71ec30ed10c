#pragma once
// One seat widget: name, amount, state mark, turn rings and discard history.
#include "foundation/PlayerModel.h"
#include "table/TableBaseView.h"

#include <QStringList>
#include <optional>

namespace rummy {

class PlayerHolder;

class Player : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString playerName READ playerName NOTIFY changed)
    Q_PROPERTY(QString playerPoint READ playerPoint NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusBoxVisible READ isStatusBoxVisible NOTIFY changed)
    Q_PROPERTY(bool moneyIcon READ moneyIcon NOTIFY changed)
    Q_PROPERTY(bool initialRingVisible READ isInitialRingVisible NOTIFY changed)
    Q_PROPERTY(bool extraRingVisible READ isExtraRingVisible NOTIFY changed)
    Q_PROPERTY(bool turnPulse READ turnPulse NOTIFY changed)
    // The ring empties by itself in QML: from `ringFill` at `ringStartedAtMs` (wall
    // clock, ms since the epoch) to none over `ringSecondsLeft` (0: it stands still).
    // These change only when a ring starts, stops or is set again, never per frame.
    Q_PROPERTY(double ringFill READ ringFillAtMark NOTIFY ringFillChanged)
    Q_PROPERTY(double ringSecondsLeft READ ringSecondsLeft NOTIFY ringFillChanged)
    Q_PROPERTY(double ringStartedAtMs READ ringStartedAtMs NOTIFY ringFillChanged)
    Q_PROPERTY(QString ringSeconds READ ringSeconds NOTIFY ringSecondsChanged)
    Q_PROPERTY(QString avatarAddress READ avatarAddress NOTIFY changed)
    Q_PROPERTY(QString discardsName READ discardsName NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(bool discardHistoryOpen READ discardHistoryOpen NOTIFY changed)
    Q_PROPERTY(QStringList discardFaces READ discardFaces NOTIFY changed)
    Q_PROPERTY(QString spokenName READ spokenName NOTIFY changed)

public:
    // The declare ring looks like the initial one.
    enum class Ring { None, Initial, Extra, Declare };

    Player(int slot, PlayerHolder* holder, QObject* parent = nullptr);

    int slot() const { return m_slot; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QString playerName() const { return m_name; }
    QString playerPoint() const { return m_point; }
    QString statusText() const { return m_statusText; }
    bool isStatusBoxVisible() const { return m_statusBox; }
    bool moneyIcon() const { return m_moneyIcon; }
    bool isInitialRingVisible() const { return m_ring == Ring::Initial || m_ring == Ring::Declare; }
    bool isExtraRingVisible() const { return m_ring == Ring::Extra; }
    // The own ring pulses for the player's turn only, not through the meld phase.
    bool turnPulse() const { return (m_ring == Ring::Initial || m_ring == Ring::Extra) && isOwnSeat(); }
    Ring ring() const { return m_ring; }
    // The fill now, on the frame loop's clock.
    double ringFill() const;
    double ringFillAtMark() const { return m_fill; }
    double ringSecondsLeft() const { return isTimerStart && time > 0 ? m_fill * time : 0.0; }
    double ringStartedAtMs() const { return m_markWallMs; }
    // The whole seconds left on the running ring ("23"); empty while no ring runs.
    // Changes once a second, not with every step of the fill.
    QString ringSeconds() const { return m_seconds; }
    // Where the player's chosen avatar is, as a full address; empty without one.
    QString avatarAddress() const { return m_avatar; }
    // The history button's accessible name: "Discards of " + the whole name.
    QString discardsName() const { return m_discardsName; }
    // The whole name; the seat cuts it only where it does not fit.
    QString fullName() const { return m_fullName; }
    bool discardHistoryOpen() const { return m_historyOpen; }
    // For a screen reader: the name, the amount, whether it is this player's turn
    // and the state mark ("Asha, 1,000 chips, playing now").
    QString spokenName() const;
    QStringList discardFaces() const { return m_discardFaces; }

    // Kept in memory only: never logged, never shown.
    QString authToken;
    double time = 0;           // full length of the running ring, seconds
    bool isTimerStart = false; // a ring runs
    static constexpr double maxFillAmount = 1.0;
    std::optional<PlayerModel> CurrentPlayerModel;

    void SetPlayerInfo(const PlayerModel& playerModel);
    void SetPlayerStatus();
    Q_INVOKABLE void ShowPlayerDicardsHistory();
    void ResetDiscardedCards();
    void ResetTime();
    void ValidateElapsedTimer();
    // Stops the ring once it is empty (or freezes it for the result) and keeps its
    // seconds; until it is empty, asks the loop to wake at the next second it shows.
    void PlayTimer();
    void closeHistory();

signals:
    void changed();
    void ringFillChanged();
    void ringSecondsChanged();

private:
    void setStatus(const QString& text);
    void startRing(Ring ring, double fullLength);
    void setFill(double fill);
    void updateSeconds();
    bool isOwnSeat() const;
    double loopTime() const;

    int m_slot;
    PlayerHolder* m_holder;
    bool m_visible = false;
    QString m_name;
    QString m_point;
    QString m_statusText;
    bool m_statusBox = false;
    bool m_moneyIcon = false;
    Ring m_ring = Ring::None;
    double m_fill = maxFillAmount; // at the mark
    double m_markTime = 0;         // frame loop time of the mark
    double m_markWallMs = 0;
    QString m_seconds;
    QString m_avatar;
    QString m_discardsName;
    QString m_fullName;
    bool m_historyOpen = false;
    QStringList m_discardFaces;
};

} // namespace rummy
