/*
 * Loads, edits and submits the player's identity numbers and three card pictures. FetchCallback()
 * fills the fields and the verification state, which decides through acceptsInput() whether
 * picking and submitting are possible. Picked pictures are held in m_pending for sending, while
 * m_shown holds the cache addresses the view draws; both use the slot order of pictureKeys. Text
 * state is announced with changed() and pictures with picturesChanged().
 */
#include "screens/account/KYCPanelView.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/device/ImagePicker.h"
#include "screens/account/PickedPicture.h"
#include "screens/account/RequestGuard.h"
#include "shell/PictureCache.h"
#include "webapi/APIManager.h"

namespace rummy {

namespace {
QString masked(const QString& number)
{
    // "123456789012" becomes "XXXX XXXX 9012"; four characters or fewer are returned unmasked.
    const QString digits = number.trimmed();
    return digits.size() <= 4 ? digits : QStringLiteral("XXXX XXXX ") + digits.right(4);
}
} // namespace

KYCPanelView::KYCPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures,
                           ImagePicker& picker, QObject* parent)
    : Screen(loop, Screens::kycPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/KYCPanelView.qml")),
             Orientation::Landscape, parent)
    , m_api(api)
    , m_ui(ui)
    , m_pictures(pictures)
    , m_picker(picker)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
    // A stored picture may reach the cache after the reply, so the cache's signal is passed on to
    // make the view read pictureSources() again.
    connect(&m_pictures, &PictureCache::picturesChanged, this, &KYCPanelView::picturesChanged);
}

QString KYCPanelView::aadharField() const { return m_masked ? masked(m_aadharStored) : m_aadharTyped; }

QString KYCPanelView::verifyText() const
{
    if (m_verified)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Verified"));
    return pending() ? QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Pending verification")) : QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Not Verified"));
}

void KYCPanelView::setAadharField(const QString& text)
{
    // Equal text is ignored only when unmasked: under the mask the view shows the stored number,
    // not m_aadharTyped.
    if (m_verified || pending() || (!m_masked && m_aadharTyped == text))
        return;
    if (m_masked) {
        // Typing into the masked number starts a new one with what was typed; the mask
        // itself is never taken for a number.
        const QString mask = masked(m_aadharStored);
        if (text == mask)
            return;
        // With the mask "XXXX XXXX 9012", typing a 5 at the end leaves "5". Deleting the last
        // digit breaks the prefix match, so the X's and spaces are removed and "901" remains.
        QString typed = text.startsWith(mask) ? text.mid(mask.size()) : text;
        typed.remove(QLatin1Char('X'));
        typed.remove(QLatin1Char(' '));
        m_aadharTyped = typed;
    } else {
        m_aadharTyped = text;
    }
    m_masked = false;
    emit changed();
}

void KYCPanelView::setPanField(const QString& text)
{
    if (m_verified || m_pan == text)
        return;
    m_pan = text;
    emit changed();
}

QStringList KYCPanelView::pictureSources() const
{
    QStringList list;
    for (const QString& address : m_shown)
        list << (m_pictures.has(address) ? m_pictures.source(address) : QString());
    return list;
}

std::optional<QImage> KYCPanelView::pendingPicture(const QString& key) const
{
    const int slot = pictureKeys.indexOf(key);
    return slot < 0 ? std::nullopt : m_pending[size_t(slot)];
}

void KYCPanelView::onShown()
{
    // The state is unknown until a reply is handled, even if an earlier showing had one.
    m_stateKnown = false;
    emit changed();
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching...")));
    m_fetch = loop().start(fetch());
}

Task KYCPanelView::fetch()
{
    bool answered = false;
    co_await RequestGuard::run(m_ui, m_api.FetchKYC([this, &answered](const Response<KYCModel>& reply) {
        answered = true;
        FetchCallback(reply);
    }), [&answered] { return answered; });
}

void KYCPanelView::FetchCallback(const Response<KYCModel>& reply)
{
    m_ui.hideLoader();
    if (!reply.isValid()) {
        m_ui.showAlert(reply.message);
        // A refusal also settles the state, as not verified; the fields and the pending flag keep
        // their values.
        applyVerification(false);
        return;
    }
    const KYCModel& k = reply.data;
    m_aadharStored = k.aadhar;
    // A number made of spaces counts as none, so no mask is shown for it.
    m_masked = !k.aadhar.trimmed().isEmpty();
    m_aadharTyped = m_masked ? QString() : k.aadhar;
    m_pan = k.pan;
    // This order must match pictureKeys, since the index also selects the slot in m_pending and
    // m_shown.
    const QString stored[] = {k.aadhar_front_image, k.aadhar_back_image, k.pan_card_image};
    for (size_t i = 0; i < 3; ++i) {
        if (stored[i].isEmpty() || m_pending[i])
            continue; // a picture picked in this run stays on show
        m_shown[i] = stored[i];
        m_pictures.want(stored[i]);
    }
    // Set before applyVerification(), which sends changed(). If the server says both "pending" and
    // verified, pending() gives way to verified.
    m_pending_ = k.kyc_status == QLatin1String("pending");
    applyVerification(k.verify_kyc == QLatin1String("1"));
    emit picturesChanged();
}

void KYCPanelView::applyVerification(bool verified)
{
    m_verified = verified;
    m_stateKnown = true;
    emit changed();
}

void KYCPanelView::pick(int slot)
{
    if (!acceptsInput())
        return;
    // The callback carries the key, and PicturePicked() turns it back into a slot and ignores
    // unknown ones.
    const QString key = pictureKeys[slot];
    m_picker.open([this, key](bool picked, const QStringList& paths) { PicturePicked(key, picked, paths); });
}

void KYCPanelView::PicturePicked(const QString& key, bool picked, const QStringList& paths)
{
    const int slot = pictureKeys.indexOf(key);
    if (!picked || paths.isEmpty() || slot < 0)
        return;
    const size_t i = size_t(slot);
    QString why;
    // The result goes straight into the slot, so a failed load also drops the picture picked
    // earlier. The shown address is cleared with it, so the view does not show a picture that
    // would not be sent.
    m_pending[i] = PickedPicture::load(paths.first(), &why);
    if (!m_pending[i]) {
        m_shown[i].clear();
        emit picturesChanged();
        m_ui.showAlert(why);
        return;
    }
    // A fresh key per pick, so the view redraws the new picture.
    m_shown[i] = QStringLiteral("picked:kyc/%1/%2").arg(key).arg(++m_pickCount);
    // The pick counter is shared by the slots: a first pick for the PAN card is stored under
    // "picked:kyc/pan_card/1", and the next pick in any slot gets 2.
    m_pictures.put(m_shown[i], *m_pending[i]);
    emit picturesChanged();
}

void KYCPanelView::submitBtn()
{
    if (!acceptsInput())
        return;
    // The PAN is the one required entry; the Aadhaar number and the pictures may be missing.
    if (m_pan.isEmpty()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Pan card field should not be empty")));
        return;
    }
    // While busy, acceptsInput() is false, so a second press cannot start another send.
    m_busy = true;
    emit changed();
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Updating...")));
    m_send = loop().start(send());
}

Task KYCPanelView::send()
{
    // A masked field stands for the saved number, so that is sent and not the mask text.
    const QString aadhar = m_masked ? m_aadharStored : m_aadharTyped;
    co_await m_api.AddKYC(aadhar, m_pan, m_pending[0], m_pending[1], m_pending[2],
                          [this](const Response<json::NoPayload>& reply) {
                              m_ui.hideLoader();
                              m_ui.showAlert(reply.message);
                              // Taken: it waits for the operator, and is not sent twice.
                              if (reply.isValid()) {
                                  m_pending_ = true;
                                  m_aadharStored = m_masked ? m_aadharStored : m_aadharTyped;
                              }
                          });
    // A transport failure alerted its error without the callback.
    m_ui.hideLoader();
    m_busy = false;
    emit changed();
}

void KYCPanelView::clearAccount()
{
    m_aadharStored.clear();
    m_aadharTyped.clear();
    m_pan.clear();
    m_masked = m_verified = m_pending_ = m_stateKnown = false;
    // Both arrays are emptied, since a picture left in m_pending would go out with the next
    // account's submit.
    for (size_t i = 0; i < 3; ++i) {
        m_pending[i].reset();
        m_shown[i].clear();
    }
    emit changed();
    emit picturesChanged();
}

void KYCPanelView::DisableKYCPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
