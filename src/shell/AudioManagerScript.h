#pragma once
// The sound bank: one player per named entry, the sound on/off switch, and one
// extra player for one-off clips.
#include "shell/SoundScript.h"

#include <vector>

namespace rummy {

class AudioManagerScript
{
public:
    struct Entry
    {
        QString name;
        QUrl clip;
        double volume = 1.0;
        bool looping = false;
    };

    AudioManagerScript(SoundPlayerFactory& factory, const std::vector<Entry>& bank);

    // Starts the first entry of that name unless sound is off or it already plays.
    void Play(const QString& name);
    void Stop(const QString& name);
    // Stops what plays, in bank order; the walk ends at the first entry without a player.
    void StopAll();
    void SoundOn() { soundOn = true; }
    void SoundOff();
    void changeVol(const QString& name, double volume);
    void playClip(const QUrl& clip);
    void stopClip();
    SoundPlayer* getEmptySource();
    void AddAudioSource();

    SoundScript* find(const QString& name);
    std::vector<SoundScript> Sounds;
    bool soundOn = true;

    // The clips of the app's bank, by name: qrc:/rummy/sounds/<name>.wav.
    static std::vector<Entry> defaultBank();

private:
    SoundPlayerFactory& m_factory;
    std::unique_ptr<SoundPlayer> emptyAudioSource;
};

} // namespace rummy
