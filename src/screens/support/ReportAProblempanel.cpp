/*
 * Collects an issue type and a comment and posts them as a problem report. Showing the panel
 * clears the comment and refreshes the list of reasons; a report tap starts send(), guarded by a
 * flag that spans the whole request. A valid answer closes the panel before its message is shown.
 */
#include "screens/support/ReportAProblempanel.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/SubResponse.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

ReportAProblempanel::ReportAProblempanel(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::reportAProblemPanel,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/ReportAProblempanel.qml")), Orientation::Landscape,
             parent)
    , m_ui(ui)
    , m_scaling(new ScalingEffect(loop, 1.0, this))
{
    addEffect(m_scaling);
}

void ReportAProblempanel::setIssueTypeText(const QString& text)
{
    // Text outside the current list is refused, so the issue sent is one of the offered reasons.
    // Skipping an unchanged value also avoids needless change signals from bound fields.
    if (m_issue == text || !m_reasons.contains(text))
        return;
    m_issue = text;
    emit changed();
}

void ReportAProblempanel::setCommentField(const QString& text)
{
    if (m_comment == text)
        return;
    m_comment = text;
    emit changed();
}

void ReportAProblempanel::onShown()
{
    setCommentField({});
    m_fetch = loop().start(fetchReasons());
}

Task ReportAProblempanel::fetchReasons()
{
    const auto reply = WebReply<QStringList>::read(co_await ApiRequest::send(ApiRequest::get(API::REPORT_A_PROBLEM_REASON)),
                                                   API::REPORT_A_PROBLEM_REASON);
    if (!reply.isValid() || !reply.hasData() || reply.data().isEmpty())
        co_return; // the laid-out reasons stay
    m_reasons = reply.data();
    // A choice that the new list still holds is kept. With "Other" chosen and a reply of "A" and
    // "B", the choice becomes "A"; first() is valid because an empty list returned above.
    if (!m_reasons.contains(m_issue))
        m_issue = m_reasons.first();
    emit changed();
}

void ReportAProblempanel::OnReportClick()
{
    if (!showing() || closing() || m_sending)
        return;
    // Set before the start: if send() ended at once, setting it afterwards would leave the button
    // blocked.
    m_sending = true;
    m_send = loop().start(send());
}

Task ReportAProblempanel::send()
{
    const auto request = ApiRequest::post(API::REPORT_A_PROBLEM,
                                          {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                           {QStringLiteral("type_of_issue"), m_issue},
                                           {QStringLiteral("message"), m_comment},
                                           {QStringLiteral("version_code"), QString::number(versionCode)},
                                           {QStringLiteral("device_type"), QString::fromUtf8(ApiRequest::clientSourceTag())}});
    if (!request) {
        // Nothing was sent, so the next tap must be able to try again.
        m_sending = false;
        co_return;
    }
    const HttpReply http = co_await ApiRequest::send(*request);
    const auto reply = WebReply<SubResponse>::read(http, API::REPORT_A_PROBLEM);
    // Released before the answer is judged, so the early return below cannot leave it set.
    m_sending = false;
    if (!reply.readable()) {
        qCInfo(lcScreens) << "report not answered:" << reply.http.error;
        co_return;
    }
    if (reply.isValid())
        closeBtn();
    m_ui.showAlert(reply.message());
}

void ReportAProblempanel::DisableReportPanelPanelView()
{
    if (showing() && !closing())
        Close();
}

// The callback runs even when the panel is already closing, since the guard covers just Close().
void ReportAProblempanel::closeBtn()
{
    DisableReportPanelPanelView();
    if (closed)
        closed();
}

} // namespace rummy
