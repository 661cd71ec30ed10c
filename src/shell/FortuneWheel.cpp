/*
 * Drives the wheel from one frame-loop duty: tick() runs the countdown while idle, turns the disc
 * at full speed, slows it, then hands over to land(). SpinWheel() only sets the state that tick()
 * acts on. Landing, or being hidden mid-spin, records the spin through RefreshTimer() and then
 * claims the prize. m_pendingPrize holds the coins awaiting an answer, and a wallet refresh can
 * send that claim again. countdown() measures from m_due when the server has given a time, else
 * from m_lastSpin.
 */
#include "shell/FortuneWheel.h"

#include "foundation/LanguageChoice.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"
#include "session/WalletModel.h"

#include <QDateTime>
#include <QVariantMap>
#include <cmath>
#include <QCoreApplication>

namespace rummy {

namespace {
// Milliseconds from 1 January of year 1 to the Unix epoch.
constexpr qint64 kEpochOffsetMs = 62135596800000LL;
constexpr qint64 kTicksPerSecond = 10'000'000;
// A claim sent but unanswered this long is sent again once the link is back (the
// server credits a period's prize once, so a second claim cannot pay twice).
constexpr qint64 kClaimPatience = 5 * kTicksPerSecond;
const QColor kSliceColours[] = {QColor("#c7363f"), QColor("#f6c343"), QColor("#1b7d50"), QColor("#2f80c9"),
                                QColor("#7b3fb8"), QColor("#e07b24"), QColor("#0e5a38"), QColor("#8e1f28")};

// The forward turn from `from` to `to`, in [0, 360).
double ahead(double from, double to) { return std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0); }
} // namespace

// An empty `now` falls back to ticksNow(), so m_now can be called without a check everywhere else.
FortuneWheel::FortuneWheel(FrameLoop& loop, SettingsStore& store, Settings settings, Ticks now, QObject* parent)
    : Screen(loop, Screens::fortuneWheelPanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/FortuneWheel.qml")),
             Orientation::Landscape, parent)
    , m_store(store)
    , m_settings(std::move(settings))
    , m_now(now ? std::move(now) : Ticks(&FortuneWheel::ticksNow))
    , m_scaling(new ScalingEffect(loop, 1.0, this))
    , m_wallet(WalletModel::forScreen(this))
{
    addEffect(m_scaling);
    GenerateSlices();
    m_duty = loop.addDuty([this](double dt) { tick(dt); });
    // Each profile reply says when the next free spin is due, and shows the link works.
    connect(m_wallet, &WalletModel::refreshed, this, [this] {
        if (const auto seconds = m_wallet->nextFreeSpinSeconds())
            takeServerTime(*seconds);
        // A zero m_claimSentAt means the claim never went out, so it goes at once. Otherwise a
        // claim sent at second 10 is left alone by a refresh at second 12 and repeated by one at
        // second 15.
        if (m_pendingPrize > 0 && (m_claimSentAt == 0 || m_now() - m_claimSentAt >= kClaimPatience))
            sendClaim();
    });
    connect(m_wallet, &WalletModel::changed, this, [this] {
        // The account ended: nothing of its spins stays.
        if (!m_wallet->known()) {
            // With m_pendingPrize at 0, a late answer for the old account no longer matches in
            // onClaimAnswer() and is dropped.
            m_due.reset();
            m_pendingPrize = 0;
            m_claimSentAt = 0;
            m_notice.clear();
            emit stateChanged();
        }
    });
}

FortuneWheel::~FortuneWheel() { loop().removeDuty(m_duty); }

// A millisecond holds 10'000 ticks of 100 ns, hence the last factor.
qint64 FortuneWheel::ticksNow() { return (QDateTime::currentMSecsSinceEpoch() + kEpochOffsetMs) * 10'000; }

void FortuneWheel::GenerateSlices()
{
    m_slices.clear();
    for (const QString& prize : std::as_const(m_settings.prizes)) {
        const int i = int(m_slices.size());
        m_slices << SliceProperties{0, prize.trimmed(), kSliceColours[i % std::size(kSliceColours)]};
    }
    // Angles need a second pass because step() divides the circle by the final slice count: eight
    // prizes give 45 degrees each, so slice 3 starts at 135.
    for (int i = 0; i < m_slices.size(); ++i)
        m_slices[i].ZAngle = i * step();
}

QVariantList FortuneWheel::slices() const
{
    QVariantList list;
    for (const SliceProperties& s : m_slices)
        list << QVariantMap{{QStringLiteral("ZAngle"), s.ZAngle},
                            {QStringLiteral("Prizetext"), s.Prizetext},
                            {QStringLiteral("SliceColor"), s.SliceColor},
                            {QStringLiteral("sweep"), double(step())}};
    return list;
}

double FortuneWheel::landingAngle(int slice) const
{
    // The half step is a whole-number division: with 45-degree slices it is 22, so slice 2,
    // starting at 90, lands at 360 - 112 = 248.
    return 360.0 - (m_slices.value(slice).ZAngle + step() / 2);
}

void FortuneWheel::onShown()
{
    if (!m_firstShown) {
        m_firstShown = true;
        m_rotationTime = m_settings.WheelRotationTime;
        m_slowSpeed = 1;
        m_spinCount = 0;
    }
    // The notice about a prize still waiting must survive closing and reopening the wheel.
    if (m_pendingPrize == 0)
        m_notice.clear();
    // The server's word on the next spin, asked anew; until it answers, the last one.
    m_wallet->refresh();
    if (m_due) {
        // countdown() returns at once while m_free is set, so the flag is cleared first to let
        // m_due decide again.
        m_free = false;
        countdown();
        return;
    }
    const auto stored = m_store.getString(QString::fromLatin1(storeKey));
    bool ok = false;
    // `ok` stays false both when nothing is stored and when the text is no number; either way the
    // code below offers a spin.
    const qint64 last = stored ? stored->toLongLong(&ok) : 0;
    if (ok) {
        m_lastSpin = last;
        countdown();
        return;
    }
    // No spin remembered: the first showing offers one.
    m_store.setString(QString::fromLatin1(storeKey), QString::number(m_now()));
    m_store.save();
    m_lastSpin = m_now();
    OnFreeSpinAvailable();
}

void FortuneWheel::onHidden()
{
    if (stopSounds)
        stopSounds();
    m_prizeShown = false;
    // m_prizeSlice is -1 until StopWheel() picks one, so a wheel hidden at full speed gets its
    // slice chosen here.
    if (spinning()) {
        // The spin was used: its prize is still asked for, never dropped with the wheel.
        const int slice = m_prizeSlice >= 0 ? m_prizeSlice : choosePrizeSlice();
        m_spinning = m_stopping = false;
        m_prizeSlice = -1;
        m_closeVisible = true;
        RefreshTimer();
        claim(m_slices.value(slice).Prizetext.toInt());
    }
    emit stateChanged();
}

void FortuneWheel::OnFreeSpinAvailable()
{
    m_free = true;
    m_timer = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Spin Wheel For Free Coins"));
    emit stateChanged();
}

void FortuneWheel::RefreshTimer()
{
    m_free = false;
    m_slowSpeed = 1;
    m_spinCount = 0;
    m_store.setString(QString::fromLatin1(storeKey), QString::number(m_now()));
    m_store.save();
    m_lastSpin = m_store.getString(QString::fromLatin1(storeKey)).value_or(QString()).toLongLong();
    countdown();
}

void FortuneWheel::takeServerTime(int seconds)
{
    m_due = m_now() + qint64(seconds) * kTicksPerSecond;
    // During a spin or an open claim only m_due is noted; the free flag and the text stay as they
    // are until that is over.
    if (spinning() || m_pendingPrize > 0)
        return;
    m_free = false;
    countdown();
    emit stateChanged();
}

void FortuneWheel::countdown()
{
    if (m_free)
        return;
    qint64 x = 0;
    if (m_due) {
        // Truncation would turn -0.4 s into 0, so the sign is tested separately and the spin is
        // free as soon as the due tick has passed.
        x = qint64(std::trunc(double(*m_due - m_now()) / kTicksPerSecond));
        if (*m_due - m_now() < 0)
            x = -1;
    } else {
        // Signed: a last spin "in the future" (the clock was set back) counts as just now.
        const qint64 elapsed = std::max<qint64>(0, (m_now() - m_lastSpin) / kTicksPerSecond);
        // With 4 hours between spins, 5400 s elapsed leaves 14400 - 5400 = 9000 s, shown as
        // 02:30:00. At exactly 0 the countdown still shows; the spin comes free below 0.
        const double remaining = m_settings.EachFreeSpinTime * 3600.0 - double(elapsed);
        x = qint64(std::trunc(remaining));
    }
    if (x < 0) {
        OnFreeSpinAvailable();
        return;
    }
    const QString text = QCoreApplication::translate("Texts", "Next Free Turn :%1:%2:%3")
                             .arg(x / 3600, 2, 10, QLatin1Char('0'))
                             .arg((x / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(x % 60, 2, 10, QLatin1Char('0'));
    // tick() calls this on every idle frame, so the signal goes out only when the visible second
    // changes.
    if (text != m_timer) {
        m_timer = text;
        emit stateChanged();
    }
}

void FortuneWheel::SpinWheel()
{
    if (!showing() || !spinEnabled() || m_slices.isEmpty())
        return;
    m_free = false;
    m_spinning = true;
    loop().requestFrame();
    // Also blocks DisableFortuneWheelPanelPanelView() until the wheel has landed or been hidden.
    m_closeVisible = false;
    if (playSpin)
        playSpin();
    emit stateChanged();
}

// Picks the first slice whose text equals PrizeAmount exactly, unless RandomPrize is set or none
// matches. It needs at least one slice, since a range of 0 to -1 is invalid; SpinWheel() refuses
// an empty wheel.
int FortuneWheel::choosePrizeSlice()
{
    if (!m_settings.RandomPrize)
        for (int i = 0; i < m_slices.size(); ++i)
            if (m_slices[i].Prizetext == m_settings.PrizeAmount)
                return i;
    return std::uniform_int_distribution<int>(0, int(m_slices.size()) - 1)(m_random);
}

void FortuneWheel::StopWheel()
{
    m_prizeSlice = choosePrizeSlice();
    m_spinning = false;
    m_stopping = true;
}

void FortuneWheel::turn(double degrees)
{
    // Going from 350 by 20 gives 370: one more turn counted and an angle of 10. A small step back
    // from 0.5 by 1 gives -0.5, which wraps to 359.5.
    const double next = m_angle + degrees;
    m_spinCount += int(std::floor(next / 360.0));
    m_angle = std::fmod(next, 360.0);
    if (m_angle < 0)
        m_angle += 360.0;
    emit angleChanged();
}

void FortuneWheel::tick(double dt)
{
    if (!showing())
        return;
    if (!m_spinning && !m_stopping) {
        countdown();
        // The idle wheel needs just one frame per second: at 12.3 s it asks to be woken at 13.0. A
        // free spin shows fixed text and needs no wake-up.
        if (!m_free)
            loop().wakeAt(std::floor(loop().timeSinceStart()) + 1.0); // the next second shown
        return;
    }
    loop().requestFrame(); // the wheel turns
    const double speed = m_settings.WheelSpeed;
    if (m_spinning) {
        m_rotationTime -= dt;
        turn(speed * dt);
        // With the default 6 s the limit is 4 s left, so full speed lasts about 2 s.
        if (m_rotationTime < m_settings.WheelRotationTime / 1.5)
            StopWheel();
        return;
    }
    // From 4 s left down to 0.5 s the divisor grows by 0.5 a second, from 1 to about 2.75, so 720
    // degrees a second falls to roughly 262. The clamp keeps the speed at a quarter or more.
    if (m_rotationTime > 0.5) {
        m_rotationTime -= dt;
        turn(speed / m_slowSpeed * dt);
        m_slowSpeed = std::clamp(m_slowSpeed + 0.5 * dt, 1.0, 4.0);
        return;
    }
    land(dt);
}

// Turns on towards the prize slice; a step that would pass the mark ends on it, so
// the landing ends whatever the frame's step.
void FortuneWheel::land(double dt)
{
    const double target = landingAngle(m_prizeSlice);
    const double left = ahead(m_angle, target);
    const double stepDegrees = m_settings.WheelSpeed / m_slowSpeed * dt;
    // With 10 degrees left and a step of 4.4 the wheel just turns on; with 3 left the same step
    // would overshoot, so it finishes below. Being within one degree on either side of the mark
    // also finishes.
    if (left > 1.0 && 360.0 - left > 1.0 && stepDegrees < left) {
        turn(stepDegrees);
        return;
    }
    // A mark just passed, say 359.6 ahead, is reached by turning back 0.4 instead of going round
    // again.
    turn(left > 180.0 ? left - 360.0 : left);
    m_stopping = false;
    m_rotationTime = m_settings.WheelRotationTime;
    m_slowSpeed = 1;
    m_spinCount = 0;
    m_closeVisible = true;
    // Recorded before the claim, so the spin counts as used even if the claim can't be sent.
    RefreshTimer();
    const int slice = m_prizeSlice;
    m_prizeSlice = -1;
    claim(m_slices.value(slice).Prizetext.toInt());
    emit stateChanged();
}

void FortuneWheel::claim(int coins)
{
    // toInt() gives 0 for a slice text that is no number, so such a prize ends here and leaves
    // m_pendingPrize untouched.
    if (coins <= 0) {
        qCWarning(lcShell) << "wheel prize is not a whole number of coins; nothing asked";
        return;
    }
    m_pendingPrize = coins;
    m_claimSentAt = 0;
    sendClaim();
}

void FortuneWheel::sendClaim()
{
    const int coins = m_pendingPrize;
    if (coins <= 0)
        return;
    // An unset claimCoins counts as not sent. The lambda carries `coins` so that the answer can be
    // matched to the prize still pending.
    const bool sent = claimCoins && claimCoins(coins, [this, coins](const Response<CoinCredit>& reply) {
        onClaimAnswer(coins, reply);
    });
    if (sent) {
        m_claimSentAt = m_now();
        m_notice.clear();
    } else {
        qCInfo(lcShell) << "wheel prize of" << coins << "coins waits for the connection";
        m_claimSentAt = 0;
        m_notice = LanguageChoice::shown(offlineNotice).arg(coins);
    }
    emit stateChanged();
}

void FortuneWheel::onClaimAnswer(int coins, const Response<CoinCredit>& reply)
{
    if (m_pendingPrize != coins)
        return; // an answer to a claim already settled
    // Cleared before the reply is judged, so a refusal settles the claim too and it is not sent
    // again. A second reply to a repeated claim of 50 then finds 0 and is ignored.
    m_pendingPrize = 0;
    m_claimSentAt = 0;
    // A negative value carries no time, and the earlier m_due stays.
    if (reply.data.next_free_spin_seconds >= 0)
        m_due = m_now() + qint64(reply.data.next_free_spin_seconds) * kTicksPerSecond;
    m_free = false;
    if (reply.isValid()) {
        m_notice.clear();
        // The amount the server credited wins; the claimed amount is shown only when the reply
        // names none above 0.
        m_prize = QString::number(reply.data.coins > 0 ? reply.data.coins : coins);
        DisplayPrize();
    } else {
        m_notice = reply.message;
        m_prizeShown = false;
    }
    countdown();
    emit stateChanged();
}

void FortuneWheel::DisplayPrize()
{
    // Only over the wheel: a hidden wheel's credit reaches the player as the server's message.
    if (!showing() || closing())
        return;
    m_prizeShown = true;
    emit stateChanged();
    if (playWin)
        playWin();
}

void FortuneWheel::OkBtnClick()
{
    m_prizeShown = false;
    emit stateChanged();
    // The closing() test keeps a second tap during the exit from closing again.
    if (showing() && !closing())
        Close();
    if (stopSounds)
        stopSounds();
}

void FortuneWheel::DisableFortuneWheelPanelPanelView()
{
    if (showing() && !closing() && m_closeVisible)
        Close();
}

} // namespace rummy
