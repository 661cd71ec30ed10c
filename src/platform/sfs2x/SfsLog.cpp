/*
 * Holds the one definition behind the category handle the header declares.
 */
#include "platform/sfs2x/SfsLog.h"

Q_LOGGING_CATEGORY(lcSfsWire, "rummy.sfs2x")
