#pragma once
// Every logging category of the client, one per folder. Log field names, never
// the values of tokens, passwords or OTP codes.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)   // rummy.platform
Q_DECLARE_LOGGING_CATEGORY(lcSfs2x)      // rummy.sfs2x
Q_DECLARE_LOGGING_CATEGORY(lcFoundation) // rummy.foundation
Q_DECLARE_LOGGING_CATEGORY(lcEffects)    // rummy.effects
Q_DECLARE_LOGGING_CATEGORY(lcSession)    // rummy.session
Q_DECLARE_LOGGING_CATEGORY(lcWebApi)     // rummy.webapi
Q_DECLARE_LOGGING_CATEGORY(lcTable)      // rummy.table
Q_DECLARE_LOGGING_CATEGORY(lcHand)       // rummy.hand
Q_DECLARE_LOGGING_CATEGORY(lcShell)      // rummy.shell
Q_DECLARE_LOGGING_CATEGORY(lcScreens)    // rummy.screens
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // rummy.app
