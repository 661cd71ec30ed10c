#pragma once
// The fortune wheel: a free spin for coins every few hours. A spin turns at full
// speed, slows down and lands exactly on the prize slice (the configured prize,
// else a random one), and that prize is asked of the game server at once. Only the
// server's answer is announced: its credit shows the prize panel, its refusal shows
// its message. When the next free spin is due is the server's word (its profile
// reply and its answer to each claim), which no log-out loses; the time kept in the
// settings store stands in only while the server has not said. A wheel hidden
// mid-spin still asks for the spin's prize: a spin the player started is never lost.
#include "effects/ScalingEffect.h"
#include "foundation/CoinCredit.h"
#include "foundation/Response.h"
#include "platform/FrameLoop.h"
#include "shell/Screen.h"
#include "shell/SliceProperties.h"

#include <QList>
#include <QVariantList>
#include <functional>
#include <random>

namespace rummy {

class SettingsStore;

class FortuneWheel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ scalingEffect CONSTANT)
    Q_PROPERTY(QVariantList slices READ slices CONSTANT)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    Q_PROPERTY(QString TimerText READ timerText NOTIFY stateChanged)
    Q_PROPERTY(bool spinEnabled READ spinEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool closeVisible READ closeVisible NOTIFY stateChanged)
    Q_PROPERTY(bool prizePanelShown READ prizePanelShown NOTIFY stateChanged)
    Q_PROPERTY(QString Prizetext READ prizeText NOTIFY stateChanged)
    Q_PROPERTY(bool spinning READ spinning NOTIFY stateChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY stateChanged)

public:
    struct Settings
    {
        QStringList prizes;            // one slice each
        double WheelSpeed = 720;       // degrees a second at full speed
        double WheelRotationTime = 6;  // seconds
        double EachFreeSpinTime = 4;   // hours
        QString PrizeAmount;           // the prize to land on; empty or not a slice: random
        bool RandomPrize = false;
    };
    using Ticks = std::function<qint64()>; // 100 ns ticks since 1 January of year 1

    static constexpr const char* storeKey = "LastFortuneWheelSpin";

    FortuneWheel(FrameLoop& loop, SettingsStore& store, Settings settings, Ticks now = {}, QObject* parent = nullptr);
    ~FortuneWheel() override;

    static inline const QString offlineNotice =
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "No connection. Your %1 coins will be claimed when you are back online."));

    // Set by the app: asks the server to credit the prize ("UPDATE_COINS"); false when
    // it could not be sent. `answered` gets the server's reply.
    std::function<bool(int coins, std::function<void(const Response<CoinCredit>&)> answered)> claimCoins;
    // Set by the app: the sounds.
    std::function<void()> playSpin, playWin, stopSounds;

    QObject* scalingEffect() const { return m_scaling; }
    QVariantList slices() const;
    const QList<SliceProperties>& NoOfItems() const { return m_slices; }
    double angle() const { return m_angle; }
    QString timerText() const { return m_timer; }
    bool spinEnabled() const { return m_free && !m_spinning && !m_stopping; }
    bool closeVisible() const { return m_closeVisible; }
    bool prizePanelShown() const { return m_prizeShown; }
    QString prizeText() const { return m_prize; }
    bool spinning() const { return m_spinning || m_stopping; }
    // The server's refusal, or that the claim waits for the connection.
    QString noticeText() const { return m_notice; }
    // Coins of a prize asked for (or waiting to be) and not yet answered; 0 when none.
    int pendingPrize() const { return m_pendingPrize; }
    int prizeSlice() const { return m_prizeSlice; }
    // The disc angle that brings a slice's middle to the zero mark.
    double landingAngle(int slice) const;
    static qint64 ticksNow();

    void GenerateSlices();
    Q_INVOKABLE void SpinWheel();
    void StopWheel();
    void DisplayPrize();
    Q_INVOKABLE void OkBtnClick();
    Q_INVOKABLE void DisableFortuneWheelPanelPanelView();
    void OnFreeSpinAvailable();
    void RefreshTimer();
    // One frame of the countdown and the motion (the frame loop calls it).
    void tick(double dt);

signals:
    void angleChanged();
    void stateChanged();

protected:
    void onShown() override;
    void onHidden() override;

private:
    int step() const { return m_slices.isEmpty() ? 360 : 360 / int(m_slices.size()); }
    void turn(double degrees);
    void land(double dt);
    void countdown();
    int choosePrizeSlice();
    void claim(int coins);
    void sendClaim();
    void onClaimAnswer(int coins, const Response<CoinCredit>& reply);
    void takeServerTime(int seconds);

    SettingsStore& m_store;
    Settings m_settings;
    Ticks m_now;
    ScalingEffect* m_scaling;
    QList<SliceProperties> m_slices;
    FrameLoop::DutyId m_duty = 0;
    std::mt19937 m_random{std::random_device{}()};
    double m_angle = 0;
    double m_rotationTime = 0;
    double m_slowSpeed = 1;
    int m_spinCount = 0;
    bool m_spinning = false, m_stopping = false, m_free = false, m_closeVisible = true, m_prizeShown = false;
    bool m_firstShown = false;
    int m_prizeSlice = -1;
    qint64 m_lastSpin = 0;
    std::optional<qint64> m_due;      // ticks when the server says the next free spin is due
    int m_pendingPrize = 0;
    qint64 m_claimSentAt = 0;         // ticks; 0 while no claim is on its way
    QString m_timer, m_prize, m_notice;
    class WalletModel* m_wallet;
};

} // namespace rummy
