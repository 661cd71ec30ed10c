#pragma once
// One banner of "api/ads": the avatar record's fields (only `image` is read for the
// picture) and the address a tap opens. All text.
#include "foundation/Record.h"

namespace rummy {

struct AdModel
{
    QString id;
    QString image;
    QString image_path;
    QString gender;
    QString link;

    RUMMY_RECORD(AdModel, id, image, image_path, gender, link)
    bool operator==(const AdModel&) const = default;
};

} // namespace rummy
