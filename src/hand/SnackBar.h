#pragma once
// A passing message bar: shown for 4 s from the last ShowMessage, slid in 0.15 s
// after it shows, slid out and hidden 0.6 s after its time is up or it is closed.
#include "foundation/ScreenTimes.h"
#include "platform/Task.h"
#include "foundation/LanguageChoice.h"

#include <QObject>

namespace rummy {

class FrameLoop;

class SnackBar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool slidIn READ slidIn NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    static constexpr double kShowTime = 4.0, kEntryDelay = ScreenTimes::entryDelay,
                            kHideDelay = ScreenTimes::hideAfterExit;

    explicit SnackBar(FrameLoop& loop, QObject* parent = nullptr) : QObject(parent), m_loop(loop) {}

    bool isVisible() const { return m_visible; }
    bool slidIn() const { return m_slidIn; }
    QString message() const { return LanguageChoice::shown(m_message); }

    Q_INVOKABLE void ShowMessage(const QString& message);
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    Task entry();
    Task messageTimer();
    Task slideOut();
    void set(bool visible, bool slidIn);

    FrameLoop& m_loop;
    bool m_visible = false;
    bool m_slidIn = false;
    QString m_message;
    ScopedTask m_entry;
    ScopedTask m_timer;
    ScopedTask m_exit;
};

} // namespace rummy
