/*
 * Checks a support message and sends it: SubmitBtn validates, then send() runs the app's contact
 * call through RequestGuard with the category and message as they were at the tap. m_sending
 * blocks a second submission until that call has finished. Leaving by backBtn clears the message,
 * while DisableContactUsPanelView alone keeps it.
 */
#include "screens/support/ContactUsForm.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/RequestGuard.h"

namespace rummy {

ContactUsForm::ContactUsForm(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::contactUsForm, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/ContactUsForm.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
    , m_category(categories().first())
{
    addEffect(m_sliding);
}

QStringList ContactUsForm::categories() const
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("Texts", "General")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Deposit")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Withdrawal")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Game play")),
            QStringLiteral("KYC"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Account"))};
}

void ContactUsForm::setCategoryText(const QString& text)
{
    // A text outside categories() is ignored without a signal, so m_category is always one of the
    // listed entries.
    if (m_category == text || !categories().contains(text))
        return;
    m_category = text;
    emit changed();
}

void ContactUsForm::setMessageField(const QString& text)
{
    if (m_message == text)
        return;
    m_message = text;
    emit changed();
}

void ContactUsForm::SubmitBtn()
{
    if (!showing() || closing() || m_sending)
        return;
    if (m_message.isEmpty()) {
        m_ui.showAlert(emptyMessage);
        return;
    }
    if (!contact) {
        qCWarning(lcScreens) << "no contact call wired";
        return;
    }
    // Set before the task starts, so a further tap is turned away from here on.
    m_sending = true;
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Submitting...")));
    m_send = loop().start(send(m_category, m_message));
}

// The texts are taken by value because the coroutine must keep them across its wait, when the
// caller's strings may have changed.
Task ContactUsForm::send(QString category, QString message)
{
    co_await RequestGuard::run(m_ui, contact(category, message), [] { return false; });
    m_sending = false;
}

void ContactUsForm::backBtn()
{
    setMessageField({});
    DisableContactUsPanelView();
}

void ContactUsForm::DisableContactUsPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
