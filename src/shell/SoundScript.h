#pragma once
// One entry of the sound bank: a named clip with its volume, pitch and looping,
// and the player made for it.
#include "platform/device/SoundPlayer.h"

#include <QString>
#include <QUrl>
#include <memory>

namespace rummy {

struct SoundScript
{
    QString name;
    QUrl Clip;
    double Volume = 1.0;
    double Pitch = 1.0; // the clips are made at their pitch; kept for the bank's shape
    bool Looping = false;
    std::unique_ptr<SoundPlayer> source;
    bool loaded = false; // the clip is given to the player on its first play
};

} // namespace rummy
