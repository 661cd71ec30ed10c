/*
 * Declares a screen whose five text fields are bound straight to members, so edits in the view
 * reach submitBtn() without setters. The fetched model and the uploaded proof path are optionals
 * kept apart from those fields, and one changed signal covers every property that can change.
 */
#pragma once
// The bank details screen: holder name, bank, account number, IFSC code, branch and
// an optional proof picture. Each showing fetches what the server holds; an upload
// in this run is what a save sends as the proof.
#include "effects/SlidingEffect.h"
#include "foundation/Response.h"
#include "shell/Screen.h"
#include "webapi/BankDetailsModel.h"
#include "webapi/BankProofUploadModel.h"

#include <optional>

namespace rummy {

class APIManager;
class Device;
class ImagePicker;
class UiServices;

class BankStatementRequestPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString accountHolderName MEMBER m_holder NOTIFY changed)
    Q_PROPERTY(QString bankName MEMBER m_bank NOTIFY changed)
    Q_PROPERTY(QString accountNumber MEMBER m_account NOTIFY changed)
    Q_PROPERTY(QString ifscCode MEMBER m_ifsc NOTIFY changed)
    Q_PROPERTY(QString branchName MEMBER m_branch NOTIFY changed)
    Q_PROPERTY(bool hasProof READ hasProof NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    static inline const QString noProof = QStringLiteral(
        "Sorry! Please upload proof to perform this action. Right now there is no proof exist into system releated to your bank details");

    BankStatementRequestPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, ImagePicker& picker, Device* device,
                                  QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    // True for a proof the server already held as well as for one uploaded now, since both end up
    // in bank_proof.
    bool hasProof() const { return m_details && !m_details->bank_proof.isEmpty(); }
    bool busy() const { return m_busy; }
    const std::optional<BankDetailsModel>& detailsModel() const { return m_details; }
    // Set by a successful upload only, never by the fetch.
    const std::optional<QString>& bankProofFilePath() const { return m_proofPath; }
    void setFields(const QString& holder, const QString& bank, const QString& account, const QString& ifsc,
                   const QString& branch);

    void DetailsCallback(const Response<BankDetailsModel>& reply);
    void ProofPicked(bool picked, const QStringList& paths);
    void UploadCallback(const Response<BankProofUploadModel>& reply);
    void clearAccount();

    Q_INVOKABLE void uploadBtn();
    Q_INVOKABLE void bankProof();
    Q_INVOKABLE void submitBtn();
    Q_INVOKABLE void DisableBankAccoutnPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableBankAccoutnPanelView(); }

signals:
    void changed();

protected:
    void onShown() override;

private:
    // Guards the actions that start work: picking a picture and saving. bankProof() does not use
    // it, so the proof can be opened during an upload.
    bool ready() const { return showing() && !closing() && !m_busy; }
    Task fetch();
    // Takes the picture by value so that the coroutine owns a copy; the caller's local is gone
    // before the upload ends.
    Task upload(QImage picture);
    Task save();

    APIManager& m_api;
    UiServices& m_ui;
    ImagePicker& m_picker;
    // May be null, in which case opening the proof only logs a warning.
    Device* m_device;
    SlidingEffect* m_sliding;
    QString m_holder, m_bank, m_account, m_ifsc, m_branch;
    // Empty until a fetch or an upload succeeds, and again after clearAccount(). Edits to the form
    // fields are not written back into it.
    std::optional<BankDetailsModel> m_details;
    std::optional<QString> m_proofPath;
    bool m_busy = false;
    ScopedTask m_fetch, m_upload, m_save;
};

} // namespace rummy
