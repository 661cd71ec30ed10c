#pragma once
// The offer of a newer app: "Current Version - " and the running version, an
// "Upgrade now" button that opens the download link in the system browser, and
// a close control. Made anew for every newer-version reply; once closed it
// stays hidden.
#include "effects/FadingColorEffect.h"
#include "effects/ScalingEffect.h"
#include "foundation/ScreenTimes.h"
#include "platform/device/Device.h"

#include <QObject>

namespace rummy {

class UpgradPopUp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(QString Versiontext READ versionText CONSTANT)
    Q_PROPERTY(QObject* OverlayScaling READ overlayObject CONSTANT)
    Q_PROPERTY(QObject* PanelScaling READ panelObject CONSTANT)
    Q_PROPERTY(QObject* fadingColorEffect READ fadingObject CONSTANT)

public:
    static constexpr double startDelay = ScreenTimes::entryDelay;
    static constexpr double disableDelay = ScreenTimes::hideAfterExit;

    UpgradPopUp(FrameLoop& loop, Device* device, const QString& version, const QUrl& downloadLink,
                QObject* parent = nullptr);

    void Show();
    Q_INVOKABLE void OnUpgradeNow();
    Q_INVOKABLE void DisableUpgradepanelView();

    bool showing() const { return m_showing; }
    QString versionText() const { return m_versionText; }
    ScalingEffect OverlayScaling;
    ScalingEffect PanelScaling;
    FadingColorEffect fadingColorEffect;

signals:
    void showingChanged();

private:
    QObject* overlayObject() { return &OverlayScaling; }
    QObject* panelObject() { return &PanelScaling; }
    QObject* fadingObject() { return &fadingColorEffect; }
    static Task entry(UpgradPopUp* self);
    static Task close(UpgradPopUp* self);

    FrameLoop& m_loop;
    Device* m_device;
    QString m_versionText;
    QUrl m_downloadLink;
    bool m_showing = false;
    bool m_closing = false;
    ScopedTask m_task;
};

} // namespace rummy
