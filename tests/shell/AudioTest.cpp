// The sound bank: a playing sound is not restarted, stop and stop-all only
// while sound is on, sound off stops everything, the turn vibrates; the app's
// player limits every volume to the 0..1 range, the bank's one-off clips included.
#include "platform/device/Device.h"
#include "platform/device/QtSoundPlayer.h"
#include "shell/AudioController.h"
#include "tests/support/RecordingSoundPlayer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

class CountingDevice : public Device
{
public:
    int vibrations = 0;
    bool networkReachable() const override { return true; }
    void vibrate() override { ++vibrations; }
    bool openInBrowser(const QUrl&) override { return true; }
    void setOrientation(Orientation) override {}
};

struct AudioTest : ::testing::Test
{
    // Declared before audio because members are built in this order and destroyed in reverse, so
    // the factory and the device outlive the controller that was given them.
    test::RecordingSoundFactory sounds;
    CountingDevice device;
    AudioController audio{sounds, &device};
    // The name must be in the bank, since the result of find() is dereferenced unchecked. The cast
    // holds only because this fixture's factory makes recording players; the bank keeps ownership.
    test::RecordingSoundPlayer* player(const QString& name)
    {
        return static_cast<test::RecordingSoundPlayer*>(audio.audioManager.find(name)->source.get());
    }
};

TEST_F(AudioTest, EveryNamedSoundHasItsClip)
{
    for (const auto& e : AudioManagerScript::defaultBank()) {
        ASSERT_TRUE(audio.audioManager.find(e.name)) << e.name.toStdString();
        // Only the clip's file name is looked up in the source tree, so the folder part of its URL
        // is not tested here.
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
    // Set by hand because OnGameWin() started nothing with sound off; this gives StopSounds()
    // something to leave alone now and to stop once sound is back on.
    player("Winner")->playing = true; // a clip the switch did not see
    audio.StopSounds();
    EXPECT_TRUE(player("Winner")->playing);
    audio.SoundOn();
    audio.StopSounds();
    EXPECT_FALSE(player("Winner")->playing);
    audio.StartTimer();
    // The count runs over the whole test: one play before SoundOff() and one here, so SoundOn()
    // did not restart the timer by itself.
    EXPECT_EQ(player("Timer")->plays, 2);
}

TEST_F(AudioTest, TheTurnVibratesWhenVibrationIsOn)
{
    audio.PlayerTurn();
    EXPECT_EQ(device.vibrations, 1);
    EXPECT_TRUE(player("PlayerTurn")->playing);
    audio.isVibrate = false;
    audio.PlayerTurn();
    EXPECT_EQ(device.vibrations, 1);
}

TEST_F(AudioTest, OneOffClipsShareOneExtraPlayer)
{
    audio.audioManager.playClip(QUrl("qrc:/a.wav"));
    audio.audioManager.playClip(QUrl("qrc:/b.wav"));
    // getEmptySource() hands back the same player playClip() used, so its count covers both clips.
    auto* extra = static_cast<test::RecordingSoundPlayer*>(audio.audioManager.getEmptySource());
    EXPECT_EQ(extra->plays, 1) << "busy: the second clip is skipped";
    audio.audioManager.stopClip();
    EXPECT_FALSE(extra->playing);
}

struct VolumeCase
{
    double asked;
    double played;
};

// The app's player, before its effect is made (the first clip makes it) and after.
TEST(QtSoundPlayerTest, LimitsTheVolumeToTheRangeBeforeAndAfterItsClip)
{
    const VolumeCase cases[] = {{-0.5, 0.0}, {0.0, 0.0}, {0.4, 0.4}, {1.0, 1.0}, {1.5, 1.0}, {7.0, 1.0}};
    for (const VolumeCase& c : cases) {
        // Fresh players for each case, so no volume carries over. This one gets its volume first,
        // and setSource() must keep the limited value: 7.0 reads 1.0 both times.
        QtSoundPlayer early;
        early.setVolume(c.asked);
        EXPECT_DOUBLE_EQ(early.volume(), c.played) << "asked " << c.asked << " before the clip";
        early.setSource(QUrl::fromLocalFile(QStringLiteral(RUMMY_SOURCE_DIR "/assets/sounds/Timer.wav")));
        EXPECT_DOUBLE_EQ(early.volume(), c.played) << "asked " << c.asked << ", then the clip";

        QtSoundPlayer late;
        late.setSource(QUrl::fromLocalFile(QStringLiteral(RUMMY_SOURCE_DIR "/assets/sounds/Timer.wav")));
        late.setVolume(c.asked);
        EXPECT_DOUBLE_EQ(late.volume(), c.played) << "asked " << c.asked << " after the clip";
    }
}

// The bank asks more than full volume of its one-off player; the app's player plays it
// at full volume.
TEST(QtSoundPlayerTest, TheBanksOneOffClipsPlayAtFullVolume)
{
    QtSoundPlayerFactory players;
    CountingDevice device;
    AudioController audio{players, &device};
    audio.audioManager.playClip(QUrl::fromLocalFile(QStringLiteral(RUMMY_SOURCE_DIR "/assets/sounds/Timer.wav")));
    // Kept as the base type, since this factory does not make recording players.
    SoundPlayer* extra = audio.audioManager.getEmptySource();
    ASSERT_TRUE(extra);
    // Any request of 1.0 or more reads back as 1.0, so this does not pin the figure the bank asks
    // for.
    EXPECT_DOUBLE_EQ(extra->volume(), 1.0);
}

} // namespace
