/*
 * Appends strings and objects; a string is measured in UTF-8 bytes, and one that is too long
 * leaves the array unchanged.
 */
#include "platform/sfs2x/SfsArray.h"

#include "platform/sfs2x/SfsObject.h"

namespace rummy::sfs2x {

bool SfsArray::addUtfString(const QString& v)
{
    QByteArray utf8 = v.toUtf8();
    if (utf8.size() > kMaxUtfStringBytes)
        return false;
    add(SfsValue::makeUtfString(std::move(utf8)));
    return true;
}

void SfsArray::addObject(SfsObject v) { add(SfsValue::makeObject(std::move(v))); }

}  // namespace rummy::sfs2x
