#pragma once
// The parameters of an extension request as the zone reads them.
#include "platform/sfs2x/SfsObject.h"

#include <QVariantMap>

namespace house {

// Scalars as plain Qt values (text, bool, integer, number, text list); other types are left out.
QVariantMap requestParams(const rummy::sfs2x::SfsObject& obj);

} // namespace house
