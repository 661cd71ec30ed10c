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
        std::string out;
        out.reserve(std::size_t(list.size()) * 128 + 2);
        json::writeTo(out, list);
        return QString::fromUtf8(out.data(), qsizetype(out.size()));
    }
};

} // namespace rummy::Utils
