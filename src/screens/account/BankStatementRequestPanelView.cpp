/*
 * Loads the player's bank details into a form, takes a picture as proof and sends both to the
 * server. Showing the screen starts fetch(), whose reply fills the fields. The upload button leads
 * through the picker to ProofPicked() and upload(), and UploadCallback() keeps the path that
 * save() later sends with the fields. Uploading and saving raise m_busy before their task starts
 * and lower it at the task's end.
 */
#include "screens/account/BankStatementRequestPanelView.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/device/Device.h"
#include "platform/device/ImagePicker.h"
#include "screens/account/PickedPicture.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"

#include <QUrl>

namespace rummy {

BankStatementRequestPanelView::BankStatementRequestPanelView(FrameLoop& loop, APIManager& api, UiServices& ui,
                                                             ImagePicker& picker, Device* device, QObject* parent)
    : Screen(loop, Screens::bankStatementRequestPanelView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/BankStatementRequestPanelView.qml")),
             Orientation::Landscape, parent)
    , m_api(api)
    , m_ui(ui)
    , m_picker(picker)
    , m_device(device)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

void BankStatementRequestPanelView::setFields(const QString& holder, const QString& bank, const QString& account,
                                              const QString& ifsc, const QString& branch)
{
    m_holder = holder;
    m_bank = bank;
    m_account = account;
    m_ifsc = ifsc;
    m_branch = branch;
    emit changed();
}

void BankStatementRequestPanelView::onShown()
{
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching...")));
    m_fetch = loop().start(fetch());
}

Task BankStatementRequestPanelView::fetch()
{
    // The flag lives in the coroutine's frame, which stays in place while co_await is suspended,
    // so both lambdas may hold it by reference. It tells the guard whether the callback ran.
    bool answered = false;
    co_await RequestGuard::run(m_ui, m_api.FetchBankDetails([this, &answered](const Response<BankDetailsModel>& reply) {
        answered = true;
        DetailsCallback(reply);
    }), [&answered] { return answered; });
}

void BankStatementRequestPanelView::DetailsCallback(const Response<BankDetailsModel>& reply)
{
    m_ui.hideLoader();
    // A refused reply leaves the fields and m_details as they were.
    if (!reply.isValid()) {
        m_ui.showAlert(reply.message);
        return;
    }
    // The whole record is kept as well as the five fields, because bankProof() opens the address
    // stored in it.
    m_details = reply.data;
    setFields(reply.data.account_holder_name, reply.data.bank_name, reply.data.account_number, reply.data.ifsc_code,
              reply.data.branch_name);
}

void BankStatementRequestPanelView::uploadBtn()
{
    if (ready())
        m_picker.open([this](bool picked, const QStringList& paths) { ProofPicked(picked, paths); });
}

void BankStatementRequestPanelView::ProofPicked(bool picked, const QStringList& paths)
{
    // The picker answers later, when the screen may be gone; a cancelled pick ends here without an
    // alert.
    if (!picked || paths.isEmpty() || !showing())
        return;
    QString why;
    const auto picture = PickedPicture::load(paths.first(), &why);
    if (!picture) {
        m_ui.showAlert(why);
        return;
    }
    m_busy = true;
    emit changed();
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Uploading...")));
    m_upload = loop().start(upload(*picture));
}

// The picture is taken by value so that the coroutine owns it after ProofPicked() has returned.
Task BankStatementRequestPanelView::upload(QImage picture)
{
    bool answered = false;
    co_await RequestGuard::run(m_ui, m_api.UploadBankProof(picture, [this, &answered](const Response<BankProofUploadModel>& reply) {
        answered = true;
        UploadCallback(reply);
    }), [&answered] { return answered; });
    m_busy = false;
    emit changed();
}

void BankStatementRequestPanelView::UploadCallback(const Response<BankProofUploadModel>& reply)
{
    m_ui.hideLoader();
    if (reply.isValid()) {
        // The reply carries two addresses: path goes to the server with the save, full_path is the
        // one the browser opens.
        m_proofPath = reply.data.path;
        // Without fetched details there is no record to hold the proof address, so an empty one is
        // made; the form fields stay untouched.
        if (!m_details)
            m_details = BankDetailsModel{};
        m_details->bank_proof = reply.data.full_path;
        emit changed();
    }
    m_ui.showAlert(reply.message);
}

void BankStatementRequestPanelView::bankProof()
{
    if (!showing() || closing())
        return;
    if (!hasProof()) {
        m_ui.showAlert(noProof);
        return;
    }
    // m_details is dereferenced here, so hasProof() must be false while it is empty.
    const QUrl address(m_details->bank_proof);
    if (!m_device || !m_device->openInBrowser(address))
        qCWarning(lcScreens) << "the proof could not be opened in the browser";
}

void BankStatementRequestPanelView::submitBtn()
{
    if (!ready())
        return;
    // The first empty field alerts and stops the submit, so the player sees one message at a time.
    // Bank, branch and proof path may be empty.
    if (m_holder.isEmpty()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter account holder name for authorization purpose")));
        return;
    }
    if (m_account.isEmpty()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter account number. It is mandatory")));
        return;
    }
    if (m_ifsc.isEmpty()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter ifsc code for authorization purpose")));
        return;
    }
    m_busy = true;
    emit changed();
    m_save = loop().start(save());
}

Task BankStatementRequestPanelView::save()
{
    // AddBankDetails gets no callback here, so there is no answer to record and the guard's check
    // stays false.
    co_await RequestGuard::run(m_ui, m_api.AddBankDetails(m_account, m_holder, m_ifsc, m_bank, m_proofPath, m_branch),
                               [] { return false; });
    m_busy = false;
    emit changed();
}

void BankStatementRequestPanelView::clearAccount()
{
    // Both resets come before setFields(), whose changed signal makes the view read the state
    // again.
    m_details.reset();
    m_proofPath.reset();
    setFields({}, {}, {}, {}, {});
}

void BankStatementRequestPanelView::DisableBankAccoutnPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
