#pragma once
// A short line at the foot of the screen ("copied"), gone after its time. Timed on
// the frame loop, so tests step through it.
#include "platform/FrameLoop.h"
#include "foundation/LanguageChoice.h"
#include "platform/Task.h"

#include <QObject>

namespace rummy {

class ShortNotice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool showing READ showing NOTIFY changed)

public:
    explicit ShortNotice(FrameLoop& loop, QObject* parent = nullptr);

    QString text() const { return LanguageChoice::shown(m_text); }
    bool showing() const { return m_showing; }
    // A later notice replaces the one showing and starts its own time.
    void show(const QString& text, double seconds = 1.0);

signals:
    void changed();

private:
    Task hideLater(double after);

    FrameLoop& m_loop;
    QString m_text;
    bool m_showing = false;
    ScopedTask m_timer;
};

} // namespace rummy
