/*
 * Puts text on the system clipboard; sharing does the same and returns false because nothing was
 * sent.
 */
#include "platform/device/ClipboardShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rummy {

void ClipboardShareSheet::copyText(const QString& text)
{
    // Without a GUI application there is no clipboard, and the call does nothing.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->clipboard()->setText(text);
}

bool ClipboardShareSheet::shareText(const QString& text)
{
    copyText(text);
    return false;
}

} // namespace rummy
