#pragma once
// The app's sounds by purpose (deal, pick, clicks, turn, timer, win, lose, the
// wheel, panel slides, pop-ups) over the sound bank, the sound switch and the
// turn vibration. Neither switch is stored: both start on at every launch.
#include "platform/device/Device.h"
#include "shell/AudioManagerScript.h"

#include <QObject>

namespace rummy {

class AudioController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool soundOn READ isSoundOn NOTIFY soundChanged)

public:
    // The first one is the instance(); a later one gives way (its operations still work on its own bank).
    AudioController(SoundPlayerFactory& factory, Device* device, QObject* parent = nullptr,
                    const std::vector<AudioManagerScript::Entry>& bank = AudioManagerScript::defaultBank());
    ~AudioController() override;
    static AudioController* instance();

    AudioManagerScript audioManager;
    bool isVibrate = true;

    void PlayCardsDealing() { audioManager.Play(QStringLiteral("CardsDealing")); }
    void PlayCardPick() { audioManager.Play(QStringLiteral("CardPick")); }
    Q_INVOKABLE void Click() { audioManager.Play(QStringLiteral("Click")); }
    Q_INVOKABLE void OnClick() { audioManager.Play(QStringLiteral("OnClick")); }
    void OnShow() { audioManager.Play(QStringLiteral("Show")); }
    void OnGameWin() { audioManager.Play(QStringLiteral("Winner")); }
    void OnGameLose() { audioManager.Play(QStringLiteral("OnLose")); }
    void PlayerTurn();
    void StartTimer() { audioManager.Play(QStringLiteral("Timer")); }
    void StopTimer() { audioManager.Stop(QStringLiteral("Timer")); }
    Q_INVOKABLE void OnSortCards() { audioManager.Play(QStringLiteral("SortCards")); }
    void OnSpinWheel() { audioManager.Play(QStringLiteral("WheelSpin")); }
    void OnFortuneWin() { audioManager.Play(QStringLiteral("FortuneWin")); }
    void PlayPanelSlide() { audioManager.Play(QStringLiteral("PanelSlide")); }
    void PlayPopUpAlert() { audioManager.Play(QStringLiteral("PopUpAlert")); }
    Q_INVOKABLE void OnScroll() { audioManager.Play(QStringLiteral("OnScroll")); }
    void StopSounds() { audioManager.StopAll(); }
    Q_INVOKABLE void SoundOn();
    Q_INVOKABLE void SoundOff();
    bool isSoundOn() const { return audioManager.soundOn; }
    void Vibratehandheld();

signals:
    void soundChanged();

private:
    Device* m_device;
};

} // namespace rummy
