/*
 * Ties game events to the named entries of its own sound bank and offers one shared instance to
 * callers without a reference, such as the alert pop-up, which must expect null.
 */
#include "shell/AudioController.h"

#include "platform/Logging.h"

namespace rummy {

namespace {
AudioController* g_instance = nullptr;
}

AudioController::AudioController(SoundPlayerFactory& factory, Device* device, QObject* parent,
                                 const std::vector<AudioManagerScript::Entry>& bank)
    : QObject(parent)
    , audioManager(factory, bank)
    , m_device(device)
{
    if (g_instance)
        qCWarning(lcShell) << "a second audio controller gives way to the first";
    else
        g_instance = this;
}

AudioController::~AudioController()
{
    // A later controller going away must not unregister the first.
    if (g_instance == this)
        g_instance = nullptr;
}

AudioController* AudioController::instance()
{
    return g_instance;
}

void AudioController::PlayerTurn()
{
    Vibratehandheld();
    audioManager.Play(QStringLiteral("PlayerTurn"));
}

void AudioController::Vibratehandheld()
{
    // Independent of the sound switch, so a turn can vibrate while the sound is off.
    if (isVibrate && m_device)
        m_device->vibrate();
}

void AudioController::SoundOn()
{
    audioManager.SoundOn();
    emit soundChanged();
}

void AudioController::SoundOff()
{
    audioManager.SoundOff();
    emit soundChanged();
}

} // namespace rummy
