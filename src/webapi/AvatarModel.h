#pragma once
// One default avatar of "api/avatars" (also the record of the ads' pictures). All text.
#include "foundation/Record.h"

namespace rummy {

struct AvatarModel
{
    QString id;
    QString image;      // address of the picture
    QString image_path; // the server's path, sent back as avatar_path
    QString gender;

    RUMMY_RECORD(AvatarModel, id, image, image_path, gender)
    bool operator==(const AvatarModel&) const = default;
};

} // namespace rummy
