/*
 * Fills a progress bar from frame time, then slides the splash out and hands over to the
 * connection or to sign-in. Showing the screen registers a frame duty that adds up the elapsed
 * time. When the bar is full, frame() starts the exit coroutine, which waits, plays the exit
 * effects and picks the next step by the stored token.
 */
#include "shell/SplashView.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"

namespace rummy {

SplashView::SplashView(FrameLoop& loop, std::function<void()> connect, QObject* parent)
    : Screen(loop, Screens::splashView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/SplashScreen.qml")),
             Orientation::Portrait, parent)
    , m_connect(std::move(connect))
{
    // The logo drops in from above, the bar rises from below (view units of a 360-wide column).
    startingEffect << new SlidingEffect(loop, QPointF(0, -420), QPointF(0, 0), this)
                   << new SlidingEffect(loop, QPointF(0, 260), QPointF(0, 0), this);
    startingEffect[1]->startDelay = 0.1;
}

SplashView::~SplashView()
{
    // The duty's lambda holds this object, so it must not outlive it; 0 means none was added.
    if (m_duty)
        loop().removeDuty(m_duty);
}

void SplashView::onShown()
{
    // Showing the splash again adds no second duty, which would fill the bar twice as fast. The
    // elapsed time is kept, so the bar goes on from where it was.
    if (!m_duty && !m_isLoginLoaded) {
        m_duty = loop().addDuty([this](double dt) { frame(dt); });
        loop().requestFrame();
    }
}

void SplashView::playEntry()
{
    // The effects are in startingEffect and not in the base class's list, so the default entry
    // would play nothing.
    for (SlidingEffect* e : std::as_const(startingEffect))
        e->EntryEffect();
}

void SplashView::frame(double dt)
{
    // Returning before requestFrame() means a hidden splash asks for no frames.
    if (m_isLoginLoaded || !showing())
        return;
    m_elapsed += dt;
    loop().requestFrame(); // the bar fills frame by frame
    m_value = qMin(1.0, m_elapsed / timeToStaySplash);
    // Not capped, unlike m_value: 1.5 s of 3 gives 0.5. Between 0 and 0.1 the fill keeps its last
    // visibility, which is hidden at the start.
    const double raw = m_elapsed / timeToStaySplash;
    if (raw <= 0)
        m_fillVisible = false;
    else if (raw >= 0.1)
        m_fillVisible = true;
    if (raw >= 1.0) {
        // Makes later frames return early, so the exit starts only once.
        m_isLoginLoaded = true;
        ++m_exits;
        m_exit = loop().start(exit(this));
    }
    emit progressChanged();
}

Task SplashView::exit(SplashView* self)
{
    co_await seconds(exitWait);
    for (SlidingEffect* e : std::as_const(self->startingEffect))
        e->ExitEffect();
    co_await seconds(slideOutWait);
    UiServices* ui = UiServices::instance();
    const auto token = StoredSettingsManager::GetAuthToken();
    if (token && !token->isEmpty()) {
        qCInfo(lcShell) << "splash done: connecting with the stored auth_token";
        ui->showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Connecting")));
        if (self->m_connect)
            self->m_connect();
    } else {
        qCInfo(lcShell) << "splash done: no stored auth_token, sign-in";
        ui->showScreen(Screens::loginView);
    }
    // Comes last, so the loader or the sign-in screen is asked for before the splash goes.
    ui->hideScreen(Screens::splashView);
}

} // namespace rummy
