/*
 * Defines the logging categories declared in the header, each with the name that logging filter
 * rules match.
 */
#include "platform/Logging.h"

// The shared prefix lets one rule, such as rummy.*=false, cover all of these.
Q_LOGGING_CATEGORY(lcPlatform, "rummy.platform")
Q_LOGGING_CATEGORY(lcSfs2x, "rummy.sfs2x")
Q_LOGGING_CATEGORY(lcFoundation, "rummy.foundation")
Q_LOGGING_CATEGORY(lcEffects, "rummy.effects")
Q_LOGGING_CATEGORY(lcSession, "rummy.session")
Q_LOGGING_CATEGORY(lcWebApi, "rummy.webapi")
Q_LOGGING_CATEGORY(lcTable, "rummy.table")
Q_LOGGING_CATEGORY(lcHand, "rummy.hand")
Q_LOGGING_CATEGORY(lcShell, "rummy.shell")
Q_LOGGING_CATEGORY(lcScreens, "rummy.screens")
Q_LOGGING_CATEGORY(lcApp, "rummy.app")
