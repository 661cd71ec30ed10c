#pragma once
// The screen contract. A screen is one long-lived C++ object: its state as
// properties, its operations as methods, and the one rhythm every screen
// keeps: Show() makes it visible, waits 0.15 s and plays its entry effects;
// Close() plays its exit effects, waits 0.6 s and hides it. Hide() is at once.
// Its QML view (`view`) is made the first time the screen shows
// (`viewCreated`) and kept; it only draws this object and forwards input.
// The screen manager says whether it takes input (`takesInput`: it is the top
// screen and nothing is over it) and whether an opaque screen above hides it
// (`covered`: not drawn at all).
#include "effects/TimedEffect.h"
#include "foundation/ScreenTimes.h"
#include "platform/FrameLoop.h"
#include "platform/Task.h"

#include <QList>
#include <QObject>
#include <QUrl>

namespace rummy {

class Screen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(bool portrait READ portrait CONSTANT)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(bool viewCreated READ viewCreated NOTIFY viewCreatedChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
    Q_PROPERTY(bool opaque READ opaque WRITE setOpaque NOTIFY opaqueChanged)
    Q_PROPERTY(bool takesInput READ takesInput NOTIFY inputChanged)
    Q_PROPERTY(bool covered READ covered NOTIFY inputChanged)

public:
    static constexpr double startDelay = ScreenTimes::entryDelay;
    static constexpr double disableDelay = ScreenTimes::hideAfterExit;

    enum class Orientation { Portrait, Landscape };

    Screen(FrameLoop& loop, QString name, QUrl view, Orientation orientation, QObject* parent = nullptr);
    ~Screen() override;

    QString name() const { return m_name; }
    QUrl view() const { return m_view; }
    bool portrait() const { return m_orientation == Orientation::Portrait; }
    bool showing() const { return m_showing; }
    bool viewCreated() const { return m_viewCreated; }
    bool closing() const { return m_closing; }
    // The view fills the window with no see-through part (its view says so once made).
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    bool takesInput() const { return m_takesInput; }
    bool covered() const { return m_covered; }
    // Set by the screen manager only.
    void setInputState(bool takesInput, bool covered);

    // Shown at once, entry 0.15 s later. Showing a screen that is closing keeps it.
    void Show();
    // Exit now, hidden 0.6 s later.
    void Close();
    // Hidden now; a pending close is dropped.
    void Hide();
    // The exit effects alone; the caller hides the screen later.
    void PlayExit();

    // Effects played by the default entry and exit, in the order added.
    void addEffect(TimedEffect* effect);
    const QList<TimedEffect*>& effects() const { return m_effects; }

signals:
    void showingChanged();
    void viewCreatedChanged();
    void closingChanged();
    void opaqueChanged();
    void inputChanged();
    void shown();
    void hidden();

protected:
    FrameLoop& loop() const { return m_loop; }
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void playEntry();
    virtual void playExit();

private:
    static Task entry(Screen* self);
    static Task close(Screen* self);
    void setShowing(bool showing);
    void setClosing(bool closing);

    FrameLoop& m_loop;
    QString m_name;
    QUrl m_view;
    Orientation m_orientation;
    bool m_showing = false;
    bool m_viewCreated = false;
    bool m_closing = false;
    bool m_opaque = false;
    bool m_takesInput = false;
    bool m_covered = false;
    QList<TimedEffect*> m_effects;
    ScopedTask m_entry;
    ScopedTask m_close;
};

} // namespace rummy
