#pragma once
// Test double of the device's gallery: each open() takes the next queued file
// (none queued: the player cancelled).
#include "platform/device/ImagePicker.h"

namespace rummy::test {

class QueuedPicker : public ImagePicker
{
public:
    void open(Done done) override
    {
        ++opened;
        if (choices.isEmpty())
            done(false, {});
        else
            done(true, {choices.takeFirst()});
    }
    QStringList choices;
    int opened = 0;
};

} // namespace rummy::test
