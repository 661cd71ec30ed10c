#pragma once
// The splash: the logo slides in, a bar fills over timeToStaySplash seconds,
// then the logo slides out and the app either connects with the stored auth
// token (loader "Connecting") or opens the sign-in screen. Once per run.
#include "effects/SlidingEffect.h"
#include "foundation/ScreenTimes.h"
#include "shell/Screen.h"

#include <functional>

namespace rummy {

class SplashView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(double loadingSlider READ loadingSlider NOTIFY progressChanged)
    Q_PROPERTY(bool sliderFillVisible READ sliderFillVisible NOTIFY progressChanged)
    Q_PROPERTY(QObject* logoEffect READ logoEffect CONSTANT)
    Q_PROPERTY(QObject* barEffect READ barEffect CONSTANT)

public:
    static constexpr double exitWait = ScreenTimes::hideAfterExit;
    static constexpr double slideOutWait = 0.5;

    // `connect` runs the session's connect and log-in.
    SplashView(FrameLoop& loop, std::function<void()> connect, QObject* parent = nullptr);
    ~SplashView() override;

    QList<SlidingEffect*> startingEffect;
    double timeToStaySplash = 3.0;

    double loadingSlider() const { return m_value; }
    bool sliderFillVisible() const { return m_fillVisible; }
    bool isLoginLoaded() const { return m_isLoginLoaded; }
    double timeToLoadLogin() const { return m_elapsed; }
    int exitsStarted() const { return m_exits; }

signals:
    void progressChanged();

protected:
    void onShown() override;
    void playEntry() override;

private:
    QObject* logoEffect() const { return startingEffect.value(0); }
    QObject* barEffect() const { return startingEffect.value(1); }
    void frame(double dt);
    static Task exit(SplashView* self);

    std::function<void()> m_connect;
    FrameLoop::DutyId m_duty = 0;
    double m_elapsed = 0;
    double m_value = 0;
    bool m_fillVisible = false;
    bool m_isLoginLoaded = false;
    int m_exits = 0;
    ScopedTask m_exit;
};

} // namespace rummy
