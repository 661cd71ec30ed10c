#pragma once
// Lists of records as JSON array text, for the card groups sent to the game server.
#include "foundation/Record.h"

namespace rummy::Utils {

class JsonHelper
{
public:
    // "[" + each element's compact object, comma-joined + "]"; an empty list gives "[]".
    template <class T>
    static QString ToJson(const QList<T>& list)
    {
        return QString::fromUtf8(json::write(list));
    }
};

} // namespace rummy::Utils
