/*
 * Maps type ids to their protocol names.
 */
#include "platform/sfs2x/SfsType.h"

namespace rummy::sfs2x {

const char* typeName(SfsType type)
{
    // The type id is the index, so 18 gives SFS_OBJECT and 20 gives TEXT; the order must follow
    // the enum.
    static const char* const names[] = {
        "NULL", "BOOL", "BYTE", "SHORT", "INT", "LONG", "FLOAT", "DOUBLE", "UTF_STRING",
        "BOOL_ARRAY", "BYTE_ARRAY", "SHORT_ARRAY", "INT_ARRAY", "LONG_ARRAY", "FLOAT_ARRAY",
        "DOUBLE_ARRAY", "UTF_STRING_ARRAY", "SFS_ARRAY", "SFS_OBJECT", "CLASS", "TEXT"};
    const auto i = size_t(type);
    return i < std::size(names) ? names[i] : "UNKNOWN";
}

}  // namespace rummy::sfs2x
