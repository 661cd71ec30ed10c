// The identity and bank calls. The screens show and hide the loader around them.
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {

// Read anew for each call. With no stored token the form has an absent field, post gives no
// request and the calls below end early.
std::optional<QString> token()
{
    return StoredSettingsManager::GetAuthToken();
}

// A missing picture just leaves its part out, whereas an absent text field stops the whole call.
// The file name follows the field: "pan_card_image" is sent as "pan_card_image.jpg".
void addPicture(WebForm& form, const QString& name, const std::optional<QImage>& picture)
{
    if (picture)
        form.addPicture(name, name + QStringLiteral(".jpg"), *picture);
}

} // namespace

// The arguments are taken by value because the coroutine lives on after the caller's statement; a
// reference to a temporary would dangle once the task waits. Each of the three pictures is
// optional by itself, so one call may carry any mix of them.
Task APIManager::AddKYC(QString aadhar, QString pan, std::optional<QImage> aadhar_front_image,
                        std::optional<QImage> aadhar_back_image, std::optional<QImage> pan_card_image,
                        Callback<json::NoPayload> callback)
{
    WebForm form{{QStringLiteral("auth_token"), token()},
                 {QStringLiteral("aadhar"), aadhar},
                 {QStringLiteral("pan"), pan}};
    addPicture(form, QStringLiteral("aadhar_front_image"), aadhar_front_image);
    addPicture(form, QStringLiteral("aadhar_back_image"), aadhar_back_image);
    addPicture(form, QStringLiteral("pan_card_image"), pan_card_image);
    const auto request = ApiRequest::post(API::ADD_KYC, form);
    if (!request)
        co_return;
    // exchange takes the request by reference. The local keeps it alive in the coroutine frame
    // until the reply is in.
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::ADD_KYC,
                                                        {.transport = Tell::Alert, .refused = Tell::Log});
    // An answered reply may still be a refusal, which is only logged here, so the callback must
    // check the response before it treats the call as a success. Without an answer the callback is
    // not run.
    if (reply.answered() && callback)
        callback(reply.response());
}

Task APIManager::FetchKYC(Callback<KYCModel> callback)
{
    const auto request = ApiRequest::post(API::FETCH_KYC_DETAILS, {{QStringLiteral("auth_token"), token()}});
    if (!request)
        co_return;
    const auto reply = WebReply<KYCModel>::judge(co_await exchange(*request), API::FETCH_KYC_DETAILS, {.refused = Tell::Log});
    if (reply.answered() && callback)
        callback(reply.response());
}

Task APIManager::UploadBankProof(std::optional<QImage> proofImage, Callback<BankProofUploadModel> callback)
{
    // Checked first because the picture is dereferenced below, and an upload without one would
    // have nothing to store.
    if (!proofImage) {
        qCInfo(lcWebApi) << "bank proof upload not sent: no picture";
        co_return;
    }
    // The upload names its account, so the server knows whose proof it stores.
    WebForm form{{QStringLiteral("auth_token"), token()}};
    // The part is named "file" and gets this fixed file name whatever picture was chosen.
    form.addPicture(QStringLiteral("file"), QStringLiteral("proofpic.jpg"), *proofImage);
    const auto request = ApiRequest::post(API::UPLOAD_BANK_PROOF, form);
    if (!request)
        co_return;
    const auto reply = WebReply<BankProofUploadModel>::judge(co_await exchange(*request), API::UPLOAD_BANK_PROOF,
                                                             {.refused = Tell::Log});
    if (reply.answered() && callback)
        callback(reply.response());
}

Task APIManager::AddBankDetails(QString accountNumber, QString accountHolderName, QString ifscCode, QString bankName,
                                std::optional<QString> bankProof, QString branchName)
{
    WebForm form{{QStringLiteral("auth_token"), token()},
                 {QStringLiteral("account_number"), accountNumber},
                 {QStringLiteral("account_holder_name"), accountHolderName},
                 {QStringLiteral("ifsc_code"), ifscCode},
                 {QStringLiteral("bank_name"), bankName}};
    // The proof is optional: addIfPresent leaves the field out when there is none. Listed among
    // the fields above, an absent value would stop the call.
    form.addIfPresent(QStringLiteral("bank_proof"), bankProof);
    form.add(QStringLiteral("branch_name"), branchName);
    const auto request = ApiRequest::post(API::ADD_BANK_DETAILS, form);
    if (!request)
        co_return;
    // The verdict is not kept: alertsAnswer leaves telling the user to judge, and nothing else
    // follows from the reply.
    WebReply<json::NoPayload>::judge(co_await exchange(*request), API::ADD_BANK_DETAILS, {.alertsAnswer = true});
}

Task APIManager::FetchBankDetails(Callback<BankDetailsModel> callbak)
{
    const auto request = ApiRequest::post(API::FETCH_BANK_DETAILS, {{QStringLiteral("auth_token"), token()}});
    if (!request)
        co_return;
    const auto reply = WebReply<BankDetailsModel>::judge(co_await exchange(*request), API::FETCH_BANK_DETAILS,
                                                         {.refused = Tell::Log});
    // As in FetchKYC, a refusal that was answered reaches the callback too.
    if (reply.answered() && callbak)
        callbak(reply.response());
}

} // namespace rummy
