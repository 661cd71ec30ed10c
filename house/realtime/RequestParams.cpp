/*
 * Flattens the parameters of a request into a map of plain Qt values, choosing the value's type
 * from its wire type.
 */
#include "house/realtime/RequestParams.h"

namespace house {

using rummy::sfs2x::SfsType;

QVariantMap requestParams(const rummy::sfs2x::SfsObject& obj)
{
    QVariantMap map;
    // The first matching test wins, so Int must come before isInteger(): an Int is stored as int,
    // the other integer types as the wider value toInteger() returns.
    for (const auto& [key, v] : obj.entries()) {
        const QString k = QString::fromUtf8(key);
        if (v.isText())
            map.insert(k, v.toString());
        else if (v.type() == SfsType::Bool)
            map.insert(k, v.toBool());
        else if (v.type() == SfsType::Int)
            map.insert(k, int(v.toInteger()));  // the wire type stays visible: some values must be an INT
        else if (v.isInteger())
            map.insert(k, v.toInteger());
        else if (v.type() == SfsType::Double || v.type() == SfsType::Float)
            map.insert(k, v.toDouble());
        else if (v.type() == SfsType::UtfStringArray)
            map.insert(k, v.toStringList());
    }
    return map;
}

} // namespace house
