// The identity and bank calls: multipart pictures, optional fields, callbacks.
#include "WebApiFixture.h"

#include <QImageReader>

namespace rummy::test {
namespace {

// Starts each test signed in, because the forms checked below begin with auth_token. The value
// they expect is tok-123.
class KycTest : public WebApiTest
{
protected:
    void SetUp() override
    {
        WebApiTest::SetUp();
        signedIn();
    }

    // A new QImage of a given size has undefined pixels, so it is filled before use. The uneven 40
    // by 30 size lets a test notice swapped or changed dimensions after decoding.
    static QImage picture(QColor colour)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(KycTest, OnlyTheGivenPicturesAreSentAsJpegParts)
{
    server.route("api/kyc", R"({"status":"valid","message":"Submitted"})");
    std::optional<Response<json::NoPayload>> got;
    // The two absent pictures are the aadhar front and back; only the pan card is given. An absent
    // picture must leave no part at all, not an empty one.
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("1234 5678 9012"), QStringLiteral("ABCDE1234F"), std::nullopt, std::nullopt,
                                picture(Qt::red), [&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->message, QStringLiteral("Submitted"));
    const auto request = server.requests().first();
    ASSERT_TRUE(request.isMultipart());
    const auto parts = request.parts();
    // Three text parts and one picture, so the picture has index 3.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(request.formNames(), (QStringList{QStringLiteral("auth_token"), QStringLiteral("aadhar"), QStringLiteral("pan"),
                                                QStringLiteral("pan_card_image")}));
    EXPECT_EQ(parts[1].body, "1234 5678 9012");
    EXPECT_EQ(parts[3].fileName, "pan_card_image.jpg");
    EXPECT_EQ(parts[3].contentType, "image/*");
    // Naming the format makes decoding fail for anything but JPEG. Only the size is compared,
    // because JPEG is lossy and exact pixel colours may change.
    const QImage decoded = QImage::fromData(parts[3].body, "JPEG");
    EXPECT_EQ(decoded.size(), QSize(40, 30));
    EXPECT_TRUE(parts[3].body.startsWith("\xFF\xD8"));
}

TEST_F(KycTest, AllThreePicturesGoInFrontBackPanOrder)
{
    // A refusal from the service is still an answer: it goes to the callback with its status, and
    // no alert is shown. Compare the transport failure further down, which does the opposite.
    server.route("api/kyc", R"({"status":"invalid","message":"Blurred"})");
    std::optional<Response<json::NoPayload>> got;
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("a"), QStringLiteral("p"), picture(Qt::red), picture(Qt::green),
                                picture(Qt::blue), [&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, QStringLiteral("invalid"));
    EXPECT_TRUE(ui.alerts.isEmpty());
    const auto parts = server.requests().first().parts();
    // Three text parts come first, so the pictures occupy indices 3 to 5.
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[3].fileName, "aadhar_front_image.jpg");
    EXPECT_EQ(parts[4].fileName, "aadhar_back_image.jpg");
    EXPECT_EQ(parts[5].fileName, "pan_card_image.jpg");
}

TEST_F(KycTest, WithoutPicturesTheFormIsUrlEncoded)
{
    server.route("api/kyc", R"({"status":"valid","message":"ok"})");
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("a"), QStringLiteral("p"), std::nullopt, std::nullopt, std::nullopt, {})));
    const auto request = server.requests().first();
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    // The complete body is compared, so an empty picture field or a changed order would fail here.
    EXPECT_EQ(request.body, "auth_token=tok-123&aadhar=a&pan=p");
}

TEST_F(KycTest, KycTransportFailureAlertsAndSkipsTheCallback)
{
    // A 500 without a body leaves nothing to parse. The user gets an alert, and the callback must
    // not run, since there is no response to hand over.
    server.route("api/kyc", CannedReply{500, ""});
    bool called = false;
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("a"), QStringLiteral("p"), std::nullopt, std::nullopt, std::nullopt,
                                [&](const auto&) { called = true; })));
    EXPECT_FALSE(called);
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_FALSE(ui.alerts.first().message.isEmpty());
}

TEST_F(KycTest, AnUnencodablePictureEndsTheCallUnsent)
{
    // A null QImage is a picture that was given but can't be encoded, unlike std::nullopt, which
    // means none was given. AddKYC must stop rather than submit the form without it.
    ASSERT_TRUE(run(api->AddKYC(QStringLiteral("a"), QStringLiteral("p"), QImage(), std::nullopt, std::nullopt, {})));
    // For the bank proof the picture is the whole point of the call, so here even std::nullopt
    // ends it unsent.
    ASSERT_TRUE(run(api->UploadBankProof(std::nullopt, {})));
    EXPECT_TRUE(server.requests().isEmpty());
    // Both calls end before the loader is shown, so there is none left to hide.
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(KycTest, FetchKycHandsTheRecordToTheCallback)
{
    server.route("api/kyc_details", R"({"status":"valid","data":{"aadhar":"1111","pan":"P","verify_kyc":"1","pan_card_image":"https://x/p.jpg"}})");
    KYCModel kyc;
    ASSERT_TRUE(run(api->FetchKYC([&](const auto& r) { kyc = r.data; })));
    EXPECT_EQ(kyc.verify_kyc, QStringLiteral("1"));
    EXPECT_EQ(kyc.pan_card_image, QStringLiteral("https://x/p.jpg"));
    // The field is missing from the JSON above and must come out as an empty string without
    // failing the whole record.
    EXPECT_TRUE(kyc.aadhar_front_image.isEmpty());
}

TEST_F(KycTest, BankProofUploadNamesItsAccount)
{
    server.route("api/bank_account_proof_upload", R"({"status":"valid","data":{"path":"uploads/p.jpg","full_path":"https://x/uploads/p.jpg"}})");
    BankProofUploadModel uploaded;
    ASSERT_TRUE(run(api->UploadBankProof(picture(Qt::gray), [&](const auto& r) { uploaded = r.data; })));
    EXPECT_EQ(uploaded.path, QStringLiteral("uploads/p.jpg"));
    const auto parts = server.requests().first().parts();
    // The token is the only field besides the file, so it alone tells the service whose proof this
    // is.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "auth_token");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "proofpic.jpg");
    EXPECT_EQ(parts[1].contentType, "image/*");
}

TEST_F(KycTest, BankProofFieldOnlyWhenGiven)
{
    server.route("api/bank_details", R"({"status":"valid","message":"Saved"})");
    // std::nullopt leaves bank_proof out, while an empty string sends the field with an empty
    // value. When sent, it stands between bank_name and branch_name.
    const std::pair<std::optional<QString>, QStringList> cases[] = {
        {std::nullopt, {QStringLiteral("auth_token"), QStringLiteral("account_number"), QStringLiteral("account_holder_name"),
                        QStringLiteral("ifsc_code"), QStringLiteral("bank_name"), QStringLiteral("branch_name")}},
        {QString(), {QStringLiteral("auth_token"), QStringLiteral("account_number"), QStringLiteral("account_holder_name"),
                     QStringLiteral("ifsc_code"), QStringLiteral("bank_name"), QStringLiteral("bank_proof"), QStringLiteral("branch_name")}},
    };
    for (const auto& [proof, names] : cases) {
        ASSERT_TRUE(run(api->AddBankDetails(QStringLiteral("0012"), QStringLiteral("Ravi K"), QStringLiteral("SBIN0001"),
                                            QStringLiteral("SBI"), proof, QStringLiteral("MG Road"))));
        // Requests pile up over the loop, so the latest one belongs to this case.
        EXPECT_EQ(server.requests().last().formNames(), names);
    }
    // One alert per round, each with the message of the service. The call takes no callback here,
    // so the alert is how the result reaches the user.
    EXPECT_EQ(alertMessages(), (QStringList{QStringLiteral("Saved"), QStringLiteral("Saved")}));
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("loader validating")));
}

TEST_F(KycTest, FetchBankDetailsPassesRefusalsToTheCallback)
{
    server.route("api/get_bank_details", R"({"status":"invalid","message":"No bank details"})");
    // Stays empty if the callback is skipped, so the check after the call tells a refusal that was
    // passed on from one that was swallowed.
    std::optional<Response<BankDetailsModel>> got;
    ASSERT_TRUE(run(api->FetchBankDetails([&](const auto& r) { got = r; })));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->message, QStringLiteral("No bank details"));
    EXPECT_TRUE(ui.alerts.isEmpty());
}

} // namespace
} // namespace rummy::test
