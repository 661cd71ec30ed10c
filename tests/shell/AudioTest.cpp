// The sound bank: a playing sound is not restarted, stop and stop-all only
// while sound is on, sound off stops everything, the turn vibrates.
#include "platform/device/Device.h"
#include "shell/AudioController.h"
#include "tests/support/RecordingSoundPlayer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Stands in for the platform: the network is reachable, the browser opens, and only vibrations are
// recorded.
class CountingDevice : public Device
{
public:
    int vibrations = 0;
    bool networkReachable() const override { return true; }
    void vibrate() override { ++vibrations; }
    bool openInBrowser(const QUrl&) override { return true; }
    void setOrientation(Orientation) override {}
};

// The controller takes the factory and the device when it is built, so both must be declared
// before it.
struct AudioTest : ::testing::Test
{
    test::RecordingSoundFactory sounds;
    CountingDevice device;
    AudioController audio{sounds, &device};
    // The cast holds because the controller was given the recording factory. The name must be in
    // the bank, as the result of find is used unchecked.
    test::RecordingSoundPlayer* player(const QString& name)
    {
        return static_cast<test::RecordingSoundPlayer*>(audio.audioManager.find(name)->source.get());
    }
};

TEST_F(AudioTest, EveryNamedSoundHasItsClip)
{
    for (const auto& e : AudioManagerScript::defaultBank()) {
        // ASSERT rather than EXPECT, so a name missing from the bank ends the test at once.
        ASSERT_TRUE(audio.audioManager.find(e.name)) << e.name.toStdString();
        EXPECT_TRUE(QFile::exists(QStringLiteral(RUMMY_SOURCE_DIR "/assets/sounds/") + e.clip.fileName()))
            << e.name.toStdString();
    }
    EXPECT_EQ(AudioController::instance(), &audio);
}

TEST_F(AudioTest, ATimerPlayedTwiceKeepsOneSoundAndStops)
{
    audio.StartTimer();
    audio.StartTimer();
    EXPECT_EQ(player("Timer")->plays, 1);
    EXPECT_EQ(player("Timer")->source.fileName(), QStringLiteral("Timer.wav"));
    EXPECT_TRUE(player("Timer")->looping);
    audio.StopTimer();
    EXPECT_FALSE(player("Timer")->playing);
}

TEST_F(AudioTest, WithSoundOffNothingStartsAndStopAllDoesNothing)
{
    audio.StartTimer();
    audio.SoundOff();
    EXPECT_FALSE(player("Timer")->playing) << "sound off stops what plays";
    audio.OnGameWin();
    EXPECT_EQ(player("Winner")->plays, 0);
    // Set by hand, because OnGameWin started nothing. With sound off StopSounds must leave it
    // alone; after SoundOn the same call stops it.
    player("Winner")->playing = true; // a clip the switch did not see
    audio.StopSounds();
    EXPECT_TRUE(player("Winner")->playing);
    audio.SoundOn();
    audio.StopSounds();
    EXPECT_FALSE(player("Winner")->playing);
    audio.StartTimer();
    // Two in all: the start at the top and this one. Switching sound off and on neither restarted
    // the timer nor cleared the count.
    EXPECT_EQ(player("Timer")->plays, 2);
}

TEST_F(AudioTest, TheTurnVibratesWhenVibrationIsOn)
{
    audio.PlayerTurn();
    EXPECT_EQ(device.vibrations, 1);
    EXPECT_TRUE(player("PlayerTurn")->playing);
    audio.isVibrate = false;
    audio.PlayerTurn();
    // Still 1: the second turn came with vibration off.
    EXPECT_EQ(device.vibrations, 1);
}

TEST_F(AudioTest, OneOffClipsShareOneExtraPlayer)
{
    audio.audioManager.playClip(QUrl("qrc:/a.wav"));
    audio.audioManager.playClip(QUrl("qrc:/b.wav"));
    // The same shared player that playClip used, so its counters cover both clips.
    auto* extra = static_cast<test::RecordingSoundPlayer*>(audio.audioManager.getEmptySource());
    EXPECT_EQ(extra->plays, 1) << "busy: the second clip is skipped";
    EXPECT_EQ(extra->volume(), 1.0) << "1.5 is limited to full volume";
    audio.audioManager.stopClip();
    EXPECT_FALSE(extra->playing);
}

} // namespace
