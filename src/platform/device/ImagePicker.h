#pragma once
// The device's picture gallery: open it, let the player choose, and hand back
// whether a choice was made and the chosen files' paths (readable by the app).
#include <QStringList>
#include <functional>

namespace rummy {

class ImagePicker
{
public:
    using Done = std::function<void(bool picked, const QStringList& paths)>;
    virtual ~ImagePicker() = default;
    // One choice at a time: opening again while open replaces the pending completion.
    virtual void open(Done done) = 0;
};

} // namespace rummy
