#pragma once
// One named sound's player: a short clip loaded once, played, stopped.
#include <QUrl>
#include <memory>

namespace rummy {

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void setSource(const QUrl& clip) = 0;
    virtual void setVolume(double volume) = 0; // 0..1; more is limited to full volume
    virtual double volume() const = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// Makes players; the app uses QtSoundPlayer's, tests a recording one.
class SoundPlayerFactory
{
public:
    virtual ~SoundPlayerFactory() = default;
    virtual std::unique_ptr<SoundPlayer> create() = 0;
};

} // namespace rummy
