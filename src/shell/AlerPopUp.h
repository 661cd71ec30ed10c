#pragma once
// The one alert pop-up: a message with "Ok", or an accept and a reject button.
// Shown: 0.15 s later the alert sound, the backdrop fade and the panel scale.
// A press closes it (fade back, scale out, 0.6 s) and then runs the chosen
// action, so an action may show the pop-up again. A later alert replaces the
// message and actions of an earlier one. Each showing runs at most one action,
// once: a second press while it closes does nothing.
#include "effects/FadingColorEffect.h"
#include "foundation/LanguageChoice.h"
#include "effects/ScalingEffect.h"
#include "foundation/ScreenTimes.h"
#include "platform/FrameLoop.h"

#include <QObject>
#include <functional>

namespace rummy {

class AlerPopUp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY showingChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY contentChanged)
    Q_PROPERTY(QString acceptCaption READ acceptCaption NOTIFY contentChanged)
    Q_PROPERTY(QString rejectCaption READ rejectCaption NOTIFY contentChanged)
    Q_PROPERTY(bool rejectVisible READ rejectVisible NOTIFY contentChanged)
    Q_PROPERTY(QObject* scalingEffect READ scalingEffectObject CONSTANT)
    Q_PROPERTY(QObject* fadingColorEffect READ fadingColorEffectObject CONSTANT)

public:
    using Action = std::function<void()>;
    static constexpr double startDelay = ScreenTimes::entryDelay;
    static constexpr double disableDelay = ScreenTimes::hideAfterExit;

    explicit AlerPopUp(FrameLoop& loop, QObject* parent = nullptr);

    void ShowView(const QString& message);
    void ShowView(const QString& message, Action acceptCallback, const QString& acceptBtnTitle,
                  Action rejectCallback = {}, const QString& rejectBtnTitle = {});
    void ShowStandingView(const QString& message, Action acceptCallback, const QString& acceptBtnTitle,
                          Action rejectCallback, const QString& rejectBtnTitle);
    void DisableVerificationPanel();

    // The buttons.
    Q_INVOKABLE void OnAccept();
    Q_INVOKABLE void OnReject();

    bool showing() const { return m_showing; }
    // Shown with ShowStandingView: only its answer or its caller closes it.
    bool standing() const { return m_standing && m_showing && !m_closing; }
    bool closing() const { return m_closing; }
    bool isAccepted() const { return m_isAccepted; }
    QString descriptionText() const { return LanguageChoice::shown(m_description); }
    QString acceptCaption() const { return LanguageChoice::shown(m_acceptCaption); }
    QString rejectCaption() const { return LanguageChoice::shown(m_rejectCaption); }
    bool rejectVisible() const { return m_rejectVisible; }
    ScalingEffect& scalingEffect() { return m_scaling; }
    FadingColorEffect& fadingColorEffect() { return m_fading; }

signals:
    void showingChanged();
    void contentChanged();

private:
    QObject* scalingEffectObject() { return &m_scaling; }
    QObject* fadingColorEffectObject() { return &m_fading; }
    void show();
    void press(bool accepted);
    static Task entry(AlerPopUp* self);
    static Task close(AlerPopUp* self, quint64 showingId, Action chosen);

    FrameLoop& m_loop;
    ScalingEffect m_scaling;
    FadingColorEffect m_fading;
    bool m_showing = false;
    bool m_closing = false;
    bool m_standing = false;
    bool m_isAccepted = false;
    quint64 m_showingId = 0;
    QString m_description;
    QString m_acceptCaption;
    QString m_rejectCaption;
    bool m_rejectVisible = false;
    Action m_acceptCallback;
    Action m_rejectCallback;
    ScopedTask m_entry;
    std::vector<ScopedTask> m_closes;
};

} // namespace rummy
