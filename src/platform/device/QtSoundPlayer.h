#pragma once
// SoundPlayer over QSoundEffect. Without an audio device it loads and plays silently.
#include "platform/device/SoundPlayer.h"

#include <QSoundEffect>

namespace rummy {

class QtSoundPlayer final : public SoundPlayer
{
public:
    void setSource(const QUrl& clip) override { m_effect.setSource(clip); }
    void setVolume(double volume) override { m_effect.setVolume(float(qBound(0.0, volume, 1.0))); }
    double volume() const override { return m_effect.volume(); }
    void setLooping(bool looping) override { m_effect.setLoopCount(looping ? QSoundEffect::Infinite : 1); }
    void play() override { m_effect.play(); }
    void stop() override { m_effect.stop(); }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
};

class QtSoundPlayerFactory final : public SoundPlayerFactory
{
public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<QtSoundPlayer>(); }
};

} // namespace rummy
