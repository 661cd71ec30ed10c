#pragma once
// The table sounds and the vibration switch. The shell's audio controller
// implements it; without one the table is silent.
namespace rummy {

class TableAudioInterface
{
public:
    virtual ~TableAudioInterface() = default;

    virtual void StopTimer() = 0;  // the ticking turn timer
    virtual void StartTimer() = 0;
    virtual void StopSounds() = 0; // every sound
    virtual void PlayerTurn() = 0; // vibration and the turn sound
    virtual void OnShow() = 0;
    virtual void OnGameWin() = 0;
    virtual void OnGameLose() = 0;
    virtual void PlayPopUpAlert() = 0;
    virtual void SoundOn() = 0;
    virtual void SoundOff() = 0;
    virtual void setVibrate(bool on) = 0;
};

} // namespace rummy
