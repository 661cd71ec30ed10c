/*
 * Keeps one player for each bank entry, found by name, behind the soundOn switch that Play, Stop,
 * StopAll, changeVol and playClip check first. The bank's players are created up front but get
 * their clip at the first Play, while a spare player, created on demand, serves clips given by
 * address. Turning the sound back on restarts nothing that was stopped.
 */
#include "shell/AudioManagerScript.h"

namespace rummy {

AudioManagerScript::AudioManagerScript(SoundPlayerFactory& factory, const std::vector<Entry>& bank)
    : m_factory(factory)
{
    for (const Entry& e : bank) {
        // The clip is decoded on its first play, so start-up does not wait for fifteen files.
        SoundScript s{e.name, e.clip, e.volume, 1.0, e.looping, factory.create()};
        s.source->setVolume(e.volume);
        s.source->setLooping(e.looping);
        Sounds.push_back(std::move(s));
    }
}

// Gives a pointer into Sounds, good only until that vector grows or is replaced. Of two entries
// with one name the first is found; an unknown name gives null.
SoundScript* AudioManagerScript::find(const QString& name)
{
    for (SoundScript& s : Sounds)
        if (s.name == name)
            return &s;
    return nullptr;
}

void AudioManagerScript::Play(const QString& name)
{
    SoundScript* s = find(name);
    // A sound still playing is not restarted, so quick repeated taps give one click until it has
    // ended.
    if (!s || !soundOn || !s->source || s->source->isPlaying())
        return;
    if (!s->loaded) {
        s->source->setSource(s->Clip);
        s->loaded = true;
    }
    s->source->play();
}

void AudioManagerScript::Stop(const QString& name)
{
    // SoundOff() has already stopped the bank's players, so nothing is left to do here.
    if (!soundOn)
        return;
    SoundScript* s = find(name);
    if (s && s->source && s->source->isPlaying())
        s->source->stop();
}

void AudioManagerScript::StopAll()
{
    if (!soundOn)
        return;
    for (SoundScript& s : Sounds) {
        if (!s.source)
            return;
        if (s.source->isPlaying())
            s.source->stop();
    }
}

void AudioManagerScript::SoundOff()
{
    soundOn = false;
    // Stops the players directly, since Stop() and StopAll() return at once when the switch is
    // off.
    for (SoundScript& s : Sounds)
        if (s.source && s.source->isPlaying())
            s.source->stop();
}

void AudioManagerScript::changeVol(const QString& name, double volume)
{
    if (!soundOn)
        return;
    if (SoundScript* s = find(name)) {
        s->Volume = volume;
        if (s->source)
            s->source->setVolume(volume);
    }
}

SoundPlayer* AudioManagerScript::getEmptySource()
{
    // Created at the first need and then reused for later clips.
    if (!emptyAudioSource)
        AddAudioSource();
    return emptyAudioSource.get();
}

void AudioManagerScript::AddAudioSource()
{
    emptyAudioSource = m_factory.create();
    emptyAudioSource->setVolume(1.5); // limited to full volume by the player
}

void AudioManagerScript::playClip(const QUrl& clip)
{
    if (!soundOn)
        return;
    SoundPlayer* p = getEmptySource();
    // One clip at a time: a request during another clip is dropped, not queued.
    if (p->isPlaying())
        return;
    p->setSource(clip);
    p->setLooping(false);
    p->play();
}

void AudioManagerScript::stopClip()
{
    if (emptyAudioSource && emptyAudioSource->isPlaying())
        emptyAudioSource->stop();
}

std::vector<AudioManagerScript::Entry> AudioManagerScript::defaultBank()
{
    struct Def { const char* name; double volume; bool looping; };
    static const Def defs[] = {
        {"CardsDealing", 0.8, false}, {"CardPick", 0.9, false},  {"Click", 0.7, false},
        {"OnClick", 0.7, false},      {"Show", 0.9, false},      {"Winner", 1.0, false},
        {"OnLose", 0.9, false},       {"PlayerTurn", 0.9, false}, {"Timer", 0.6, true},
        {"SortCards", 0.8, false},    {"WheelSpin", 0.8, true},  {"FortuneWin", 1.0, false},
        {"PanelSlide", 0.5, false},   {"PopUpAlert", 0.8, false}, {"OnScroll", 0.4, false},
    };
    std::vector<Entry> bank;
    // The name is also the file name, so renaming an entry means renaming its file and changing
    // the Play calls that use it. "Timer" becomes Timer.wav at volume 0.6 and loops until stopped.
    for (const Def& d : defs)
        bank.push_back({QString::fromLatin1(d.name),
                        QUrl(QStringLiteral("qrc:/rummy/sounds/%1.wav").arg(QLatin1String(d.name))), d.volume,
                        d.looping});
    return bank;
}

} // namespace rummy
