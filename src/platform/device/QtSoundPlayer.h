#pragma once
// SoundPlayer over QSoundEffect. Without an audio device it loads and plays
// silently. The effect (and with it the audio back end) is made on first use,
// so a bank of players costs nothing at start-up.
#include "platform/device/SoundPlayer.h"

#include <QSoundEffect>
#include <memory>

namespace rummy {

class QtSoundPlayer final : public SoundPlayer
{
public:
    void setSource(const QUrl& clip) override { effect().setSource(clip); }
    void setVolume(double volume) override
    {
        m_volume = qBound(0.0, volume, 1.0);
        if (m_effect)
            m_effect->setVolume(float(m_volume));
    }
    double volume() const override { return m_volume; }
    void setLooping(bool looping) override
    {
        m_looping = looping;
        if (m_effect)
            m_effect->setLoopCount(looping ? QSoundEffect::Infinite : 1);
    }
    void play() override { effect().play(); }
    void stop() override
    {
        if (m_effect)
            m_effect->stop();
    }
    bool isPlaying() const override { return m_effect && m_effect->isPlaying(); }

private:
    QSoundEffect& effect()
    {
        if (!m_effect) {
            m_effect = std::make_unique<QSoundEffect>();
            m_effect->setVolume(float(m_volume));
            m_effect->setLoopCount(m_looping ? QSoundEffect::Infinite : 1);
        }
        return *m_effect;
    }

    std::unique_ptr<QSoundEffect> m_effect;
    double m_volume = 1.0;
    bool m_looping = false;
};

class QtSoundPlayerFactory final : public SoundPlayerFactory
{
public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<QtSoundPlayer>(); }
};

} // namespace rummy
