#pragma once
// The golden vectors' typed-value JSON form, both ways:
//   {"type":"SFS_OBJECT","value":[[key,{typed}],...]}, {"type":"SFS_ARRAY","value":[{typed},...]},
//   LONG values as decimal strings, BYTE_ARRAY as hex, DOUBLE "-0" for negative zero.
#include "platform/sfs2x/SfsArray.h"
#include "platform/sfs2x/SfsObject.h"

#include <QJsonObject>
#include <QJsonValue>

namespace rummy::sfs2x::test {

SfsValue fromTypedJson(const QJsonValue& typed);
QJsonObject toTypedJson(const SfsValue& value);
QJsonObject loadVectors();  // the shared golden vectors file

}  // namespace rummy::sfs2x::test
