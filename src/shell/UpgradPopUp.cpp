/*
 * Takes one upgrade offer from shown to hidden: Show starts the entry task, and both OnUpgradeNow
 * and the close control end in DisableUpgradepanelView, which starts the closing task in the same
 * m_task.
 */
#include "shell/UpgradPopUp.h"

#include "platform/Logging.h"

#include <QCoreApplication>

namespace rummy {

UpgradPopUp::UpgradPopUp(FrameLoop& loop, Device* device, const QString& version, const QUrl& downloadLink,
                         QObject* parent)
    : QObject(parent)
    , OverlayScaling(loop, 1.0, this)
    , PanelScaling(loop, 1.0, this)
    , fadingColorEffect(loop, QColor(0, 0, 0, 160), this)
    , m_loop(loop)
    , m_device(device)
    , m_versionText(QCoreApplication::translate("Texts", "Current Version - %1").arg(version))
    , m_downloadLink(downloadLink)
{
}

void UpgradPopUp::Show()
{
    if (m_showing)
        return;
    m_showing = true;
    emit showingChanged();
    m_task = m_loop.start(entry(this));
}

Task UpgradPopUp::entry(UpgradPopUp* self)
{
    co_await seconds(startDelay);
    self->fadingColorEffect.ChangeColor();
    self->OverlayScaling.EntryEffect();
    self->PanelScaling.EntryEffect();
}

void UpgradPopUp::OnUpgradeNow()
{
    if (!m_showing || m_closing)
        return;
    qCInfo(lcShell) << "opening the app download link";
    // With no device the link is not opened, but the pop-up still closes.
    if (m_device)
        m_device->openInBrowser(m_downloadLink);
    DisableUpgradepanelView();
}

void UpgradPopUp::DisableUpgradepanelView()
{
    if (!m_showing || m_closing)
        return;
    // Set before the task starts, so a second press during the exit effects stops at the guard
    // above.
    m_closing = true;
    m_task = m_loop.start(close(this));
}

Task UpgradPopUp::close(UpgradPopUp* self)
{
    self->fadingColorEffect.SetInitialColor();
    self->OverlayScaling.ExitEffect();
    self->PanelScaling.ExitEffect();
    co_await seconds(disableDelay);
    // Showing stays true until the exit effects have had disableDelay seconds to play.
    self->m_showing = false;
    emit self->showingChanged();
}

} // namespace rummy
