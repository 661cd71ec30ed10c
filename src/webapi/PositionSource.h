#pragma once
// The device position the location check sends, as the location service keeps
// it: two texts, each absent until a position was read.
#include <QString>
#include <optional>

namespace rummy {

class PositionSource
{
public:
    virtual ~PositionSource() = default;
    virtual std::optional<QString> latitude() const = 0;
    virtual std::optional<QString> longitude() const = 0;
    // Asks the location service to read the position again.
    virtual void fetchLocation() = 0;
};

} // namespace rummy
