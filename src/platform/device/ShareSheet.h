#pragma once
// Sharing text with other apps, and the clipboard. On a phone share opens the
// system's chooser; where there is none the text is copied and the caller says so.
#include <QString>

namespace rummy {

class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void copyText(const QString& text) = 0;
    // True when a chooser took the text; false when it was copied instead.
    virtual bool shareText(const QString& text) = 0;
    // The same with the subject and the chooser's title a phone's sheet shows; a
    // sheet without them shares the text alone.
    virtual bool shareText(const QString& text, const QString& subject, const QString& chooserTitle)
    {
        Q_UNUSED(subject);
        Q_UNUSED(chooserTitle);
        return shareText(text);
    }
};

} // namespace rummy
