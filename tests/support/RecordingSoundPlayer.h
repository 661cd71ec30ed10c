#pragma once
// Sound players for tests: each remembers what it was told and plays until
// stopped (or, for a one-shot clip, until the test says it ended).
#include "platform/device/SoundPlayer.h"

#include <QStringList>
#include <memory>

namespace rummy::test {

class RecordingSoundPlayer : public SoundPlayer
{
public:
    explicit RecordingSoundPlayer(QStringList* log) : m_log(log) {}
    void setSource(const QUrl& clip) override { source = clip; }
    void setVolume(double v) override { volumeSet = v; }
    double volume() const override { return volumeSet; } // as told: the limiting is the real player's
    void setLooping(bool l) override { looping = l; }
    void play() override
    {
        playing = true;
        ++plays;
        if (m_log)
            *m_log << QStringLiteral("play ") + source.fileName();
    }
    void stop() override
    {
        playing = false;
        if (m_log)
            *m_log << QStringLiteral("stop ") + source.fileName();
    }
    bool isPlaying() const override { return playing; }

    QUrl source;
    double volumeSet = 1.0;
    bool looping = false;
    bool playing = false;
    int plays = 0;

private:
    QStringList* m_log;
};

class RecordingSoundFactory : public SoundPlayerFactory
{
public:
    std::unique_ptr<SoundPlayer> create() override
    {
        auto p = std::make_unique<RecordingSoundPlayer>(&log);
        players.push_back(p.get());
        return p;
    }
    QStringList log;
    std::vector<RecordingSoundPlayer*> players;
};

} // namespace rummy::test
