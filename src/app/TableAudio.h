/*
 * Hands the table's sound requests straight on to the app's AudioController, so the table depends
 * only on the interface.
 */
#pragma once
// The table's sounds played by the app's audio controller.
#include "shell/AudioController.h"
#include "table/TableAudioInterface.h"

namespace rummy {

class TableAudio final : public TableAudioInterface
{
public:
    explicit TableAudio(AudioController& audio) : m_audio(audio) {}

    void StopTimer() override { m_audio.StopTimer(); }
    void StartTimer() override { m_audio.StartTimer(); }
    void StopSounds() override { m_audio.StopSounds(); }
    void PlayerTurn() override { m_audio.PlayerTurn(); }
    void OnShow() override { m_audio.OnShow(); }
    void OnGameWin() override { m_audio.OnGameWin(); }
    void OnGameLose() override { m_audio.OnGameLose(); }
    void PlayPopUpAlert() override { m_audio.PlayPopUpAlert(); }
    void SoundOn() override { m_audio.SoundOn(); }
    void SoundOff() override { m_audio.SoundOff(); }
    // Vibration is a flag on the controller, so this override sets state where the others make a
    // call.
    void setVibrate(bool on) override { m_audio.isVibrate = on; }

private:
    // Held by reference, so the controller must outlive this object.
    AudioController& m_audio;
};

} // namespace rummy
