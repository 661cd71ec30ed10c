/*
 * Shows one of three information pages in a shared panel. Each setter passes a title and an API
 * path to load(), which starts fetch() on the frame loop, and QML reads both properties again on
 * pageChanged.
 */
#include "screens/support/ReadOnlyPanel.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/support/ReadOnlyPanelModel.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

ReadOnlyPanel::ReadOnlyPanel(FrameLoop& loop, QObject* parent)
    : Screen(loop, Screens::readOnlyPanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/ReadOnlyPanel.qml")),
             Orientation::Landscape, parent)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

void ReadOnlyPanel::SetTermsConditionsText() { load(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Terms and conditions")), API::TERMS_CONDITIONS); }
void ReadOnlyPanel::SetPrivatePolicyText() { load(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Privacy policies")), API::PRIVATE_POLICY); }
void ReadOnlyPanel::SetAboutUsText() { load(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "About us")), API::ABOUT_US); }

void ReadOnlyPanel::load(const QString& title, const QString& path)
{
    // The title is announced before the request goes out, so a successful load emits pageChanged
    // twice: once here and once with the text.
    m_title = title;
    emit pageChanged();
    m_fetch = loop().start(fetch(path));
}

Task ReadOnlyPanel::fetch(QString path)
{
    const auto reply = WebReply<ReadOnlyPanelModel>::read(co_await ApiRequest::send(ApiRequest::get(path)), path);
    if (reply.transportFailed()) {
        qCInfo(lcScreens) << path << "failed:" << reply.http.error;
        co_return;
    }
    // Only a valid reply with data reaches m_text; a refused or empty one emits nothing and keeps
    // the text already there.
    if (!reply.isValid() || !reply.hasData())
        co_return;
    m_text = reply.data().html_content.plain_description;
    emit pageChanged();
}

void ReadOnlyPanel::backBtn()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
