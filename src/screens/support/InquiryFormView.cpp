/*
 * Collects an inquiry and posts it to ENQUIRY_FORM. The three choices are kept as texts rather
 * than indexes, and those texts are what the request carries. ResetFields brings the form to its
 * starting state at construction, at each showing and after an accepted inquiry. OnSubmit checks
 * the fields and starts send(), and m_sending refuses further submissions until that request has
 * ended.
 */
#include "screens/support/InquiryFormView.h"

#include "foundation/DeploymentSettings.h"
#include "foundation/UiServices.h"
#include "foundation/UserModel.h"
#include "platform/Logging.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

InquiryFormView::InquiryFormView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::inquiryFormView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/InquiryFormView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
    ResetFields();
}

// The order matters here and in the two lists below: a choice is picked by position, and the first
// entry is the default. QT_TRANSLATE_NOOP only marks the words for translation, so the text as
// written here is what is stored and sent.
QStringList InquiryFormView::budgets() const
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Below ₹1 lakh")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "₹1 – 5 lakh")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "₹5 – 10 lakh")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Above ₹10 lakh"))};
}

QStringList InquiryFormView::times() const
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Within a month")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "1 – 3 months")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "3 – 6 months")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Just exploring"))};
}

QStringList InquiryFormView::solutions() const
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Rummy app")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Card games platform")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Tournament software")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Other"))};
}

void InquiryFormView::setFields(const QString& name, const QString& mobile, const QString& whatsApp, const QString& email,
                                const QString& details)
{
    m_name = name;
    m_mobile = mobile;
    m_whatsApp = whatsApp;
    m_email = email;
    m_details = details;
    emit changed();
}

void InquiryFormView::SelectBudget(int index)
{
    // An index outside the list keeps the present choice: 2 gives "₹5 – 10 lakh", while -1 or 4
    // leaves the budget as it was.
    m_budget = budgets().value(index, m_budget);
    emit changed();
}

void InquiryFormView::SelectTime(int index)
{
    m_time = times().value(index, m_time);
    emit changed();
}

void InquiryFormView::SelectSolution(int index)
{
    m_solution = solutions().value(index, m_solution);
    emit changed();
}

void InquiryFormView::ResetFields()
{
    m_budget = budgets().first();
    m_time = times().first();
    m_solution = solutions().first();
    // Comes last because the signal setFields emits also announces the three choices set above.
    setFields({}, {}, {}, {}, {});
}

void InquiryFormView::OnSubmit()
{
    if (!showing() || closing() || m_sending)
        return;
    // Both numbers are required and only their length is tested: nine digits are refused, ten
    // characters of any kind pass.
    if (m_mobile.size() < 10 || m_whatsApp.size() < 10) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please Enter valid Phone No ")));
        return;
    }
    if (!m_email.contains(QLatin1Char('@'))) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please Enter valid Email Address ")));
        return;
    }
    m_sending = true;
    m_send = loop().start(send());
}

Task InquiryFormView::send()
{
    // The fields are read into the request before the wait, so typing during it doesn't alter what
    // is sent.
    const auto request = ApiRequest::post(API::ENQUIRY_FORM, {{QStringLiteral("name"), m_name},
                                                             {QStringLiteral("email"), m_email},
                                                             {QStringLiteral("mobile"), m_mobile},
                                                             {QStringLiteral("whats_app_number"), m_whatsApp},
                                                             {QStringLiteral("budget"), m_budget},
                                                             {QStringLiteral("how_soon_required"), m_time},
                                                             {QStringLiteral("type_of_solutions"), m_solution},
                                                             {QStringLiteral("captcha"), DeploymentSettings::current().captcha},
                                                             {QStringLiteral("message"), m_details}});
    // Nothing will be sent, so the flag has to be dropped here too, or the form would refuse every
    // later submission.
    if (!request) {
        m_sending = false;
        co_return;
    }
    const HttpReply http = co_await ApiRequest::send(*request);
    const auto reply = WebReply<UserModel>::read(http, API::ENQUIRY_FORM);
    m_sending = false;
    // Without a readable answer the form stays as it is, with the typed text kept, and only the
    // log notes it.
    if (!reply.readable()) {
        qCInfo(lcScreens) << "inquiry not answered:" << reply.http.error;
        co_return;
    }
    // The form is emptied and closed before the alert appears. If the player has already left it,
    // backBtn does nothing and the answer is still shown.
    if (reply.isValid()) {
        ResetFields();
        backBtn();
    }
    m_ui.showAlert(reply.message());
}

void InquiryFormView::backBtn()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
