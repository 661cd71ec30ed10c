/*
 * Takes the private table's code from CacheMemory each time the panel is shown and builds the
 * visible label and the invitation from it; the share button then hands that invitation to the
 * ShareSheet.
 */
#include "screens/lobby/SharePrivateTableCode.h"

#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/UiServices.h"
#include "platform/device/ShareSheet.h"

#include <QCoreApplication>

namespace rummy {

SharePrivateTableCode::SharePrivateTableCode(FrameLoop& loop, ShareSheet& sheet, QObject* parent)
    : Screen(loop, Screens::sharePrivateTableCode,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/SharePrivateTableCode.qml")),
             Orientation::Landscape, parent)
    , m_sheet(sheet)
    , m_notice(new ShortNotice(loop, this))
{
}

void SharePrivateTableCode::onShown()
{
    // Both texts stay as built here until the next showing, while copyCodeBtn reads the cache
    // again at each tap.
    m_tableIdCode = QCoreApplication::translate("Texts", "Table Code: %1").arg(CacheMemory::privateTableCode);
    m_message = QStringLiteral("Come, lets play rummy. Join our private table using this Table ID ")
        + CacheMemory::privateTableCode + QLatin1Char('\n') + DeploymentSettings::current().site;
    emit textChanged();
}

void SharePrivateTableCode::shareCodeBtn()
{
    // The notice about a copied invitation belongs to a false return from shareText; after a true
    // one nothing more is shown here.
    if (showing() && !m_sheet.shareText(m_message))
        m_notice->show(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Invitation copied: paste it to your friends")), 2.0);
}

void SharePrivateTableCode::copyCodeBtn()
{
    if (!showing())
        return;
    m_sheet.copyText(CacheMemory::privateTableCode);
    m_notice->show(QStringLiteral("copied"), 1.0);
}

void SharePrivateTableCode::closeBtn()
{
    if (showing())
        Hide();
}

} // namespace rummy
