// KYC and bank details on the manual clock against a loopback web API: the locked
// verified state, the refused fetch, the masked Aadhaar number, the pictures (read,
// scaled, refused when not pictures) and the parts they travel in, the bank checks
// in order, and the proof sent only after an upload in this run.
#include "WalletFixture.h"

#include "screens/account/BankStatementRequestPanelView.h"
#include "screens/account/KYCPanelView.h"
#include "screens/account/PickedPicture.h"

using namespace rummy;

namespace {

// Drives the KYC and bank panels as a user would, through fields and buttons, and judges them by
// the alerts, the fields and the requests the loopback server recorded. Each test first lets the
// panel fetch its saved details, since that reply decides what is shown and whether editing is
// allowed. Files come from a queue of picker choices that a test fills before pressing a button.
// Where nothing may be sent, the test settles before it looks at the request list.
const QByteArray kVerified = R"({"status":"valid","message":"ok","data":{"aadhar":"234567890123","pan":"ABCDE1234F","verify_kyc":"1","aadhar_front_image":"","aadhar_back_image":"","pan_card_image":""}})";
// Numbers are saved but not verified, and there is no kyc_status, so the form can still be edited
// and submitted.
const QByteArray kPending = R"({"status":"valid","message":"ok","data":{"aadhar":"234567890123","pan":"ABCDE1234F","verify_kyc":"0","aadhar_front_image":"","aadhar_back_image":"","pan_card_image":""}})";
// With no saved number there is nothing to mask, so tests can fill the fields from scratch.
const QByteArray kEmpty = R"({"status":"valid","message":"ok","data":{"aadhar":"","pan":"","verify_kyc":"0","aadhar_front_image":"","aadhar_back_image":"","pan_card_image":""}})";

class KycTest : public test::WalletFixture
{
protected:
    KYCPanelView* kyc = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        kyc = new KYCPanelView(frames.loop, *api, *ui, *pictures, picker, ui.get());
        registerScreens({kyc});
        server.route("api/kyc", R"({"status":"valid","message":"KYC details submitted."})");
    }
    // The reply is routed before the panel is shown, because showing it starts the fetch. A
    // refused reply also makes the state known, so this helper serves that case too.
    void open(const QByteArray& reply)
    {
        server.route("api/kyc_details", reply);
        show(*kyc);
        ASSERT_TRUE(pump([&] { return kyc->stateKnown(); }));
        frames.advance(0.3);
    }
};

TEST_F(KycTest, AVerifiedKycLocksEveryInputButBack)
{
    open(kVerified);
    EXPECT_EQ(kyc->verifyText(), QStringLiteral("Verified"));
    EXPECT_FALSE(ui->isLoaderShowing());
    // A choice is queued so that a picker opened by mistake would have a file to return; the count
    // of 0 below shows the button stopped before the picker.
    picker.choices << pictureFile(QStringLiteral("front.jpg"), {400, 250});
    kyc->aadharFrontBtn();
    kyc->setPanField(QStringLiteral("ZZZZZ9999Z"));
    kyc->submitBtn();
    EXPECT_EQ(picker.opened, 0);
    EXPECT_EQ(kyc->panField(), QStringLiteral("ABCDE1234F"));
    EXPECT_FALSE(ui->isLoaderShowing());
    // Checked at once, an empty request list would prove nothing, as a request might still be on
    // its way.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.requestsTo("/api/kyc").isEmpty());
    kyc->DisableKYCPanelView();
    frames.advance(0.8);
    EXPECT_FALSE(kyc->showing()) << "Back still works";
}

TEST_F(KycTest, ARefusedFetchAlertsAndLeavesTheScreenUnlocked)
{
    open(R"({"status":"invalid","message":"Please sign in again"})");
    EXPECT_EQ(alertText(), QStringLiteral("Please sign in again"));
    EXPECT_EQ(kyc->verifyText(), QStringLiteral("Not Verified"));
    dismissAlert();
    // An accepted edit is the proof that the refusal did not lock the form.
    kyc->setPanField(QStringLiteral("ABCDE1234F"));
    EXPECT_EQ(kyc->panField(), QStringLiteral("ABCDE1234F"));
}

TEST_F(KycTest, AnEmptyPanOnlyAlerts)
{
    open(kEmpty);
    // The Aadhaar number is filled in so that the empty PAN is the one thing left to stop the
    // submission.
    kyc->setAadharField(QStringLiteral("234567890123"));
    kyc->submitBtn();
    EXPECT_EQ(alertText(), QStringLiteral("Pan card field should not be empty"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.requestsTo("/api/kyc").isEmpty());
}

TEST_F(KycTest, TheSavedAadhaarNumberShowsMaskedAndGoesBackUnchanged)
{
    open(kPending);
    // Only the last four digits stay readable: 234567890123 shows as XXXX XXXX 0123.
    EXPECT_EQ(kyc->aadharField(), QStringLiteral("XXXX XXXX 0123"));
    EXPECT_TRUE(kyc->aadharMasked());
    // Setting the field to its own mask counts as no edit, so the saved number stays behind it and
    // is what gets submitted.
    kyc->setAadharField(QStringLiteral("XXXX XXXX 0123")); // a tap, nothing typed
    EXPECT_TRUE(kyc->aadharMasked());
    kyc->submitBtn();
    // The request is recorded before its reply is handled, so the wait covers the alert as well.
    ASSERT_TRUE(pump([&] { return !server.requestsTo("/api/kyc").isEmpty() && ui->isAlertShowing(); }));
    const auto sent = server.requestsTo("/api/kyc").first();
    EXPECT_EQ(sent.formValue(QStringLiteral("aadhar")), QStringLiteral("234567890123")) << "never an empty number";
    EXPECT_EQ(alertText(), QStringLiteral("KYC details submitted."));
    EXPECT_FALSE(ui->isLoaderShowing());
    dismissAlert();
    // Taken: it waits for the operator, and the form is not sent again.
    EXPECT_TRUE(kyc->pending());
    EXPECT_EQ(kyc->verifyText(), QStringLiteral("Pending verification"));
    // After acceptance both a second submit and a new number are ignored: the request count stays
    // at 1 and the mask stays as it was.
    kyc->submitBtn();
    kyc->setAadharField(QStringLiteral("345678901234"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestsTo("/api/kyc").size(), 1);
    EXPECT_EQ(kyc->aadharField(), QStringLiteral("XXXX XXXX 0123"));
}

TEST_F(KycTest, TypingIntoTheMaskedNumberStartsANewOne)
{
    open(kPending);
    // The text is the mask plus "5". The mask is dropped together with the saved number, so the
    // field holds just "5" and not "01235".
    kyc->setAadharField(QStringLiteral("XXXX XXXX 01235")); // a digit typed after the mask
    EXPECT_FALSE(kyc->aadharMasked());
    EXPECT_EQ(kyc->aadharField(), QStringLiteral("5"));
    kyc->setAadharField(QStringLiteral("345678901234"));
    EXPECT_EQ(kyc->aadharField(), QStringLiteral("345678901234"));
    kyc->submitBtn();
    ASSERT_TRUE(pump([&] { return !server.requestsTo("/api/kyc").isEmpty(); }));
    EXPECT_EQ(server.requestsTo("/api/kyc").first().formValue(QStringLiteral("aadhar")), QStringLiteral("345678901234"));
}

TEST_F(KycTest, ADocumentSetWaitingForTheOperatorSaysSoAndIsLocked)
{
    // verify_kyc is "0" as in kPending; it is kyc_status "pending" that locks the form here,
    // without any submission in this run.
    open(R"({"status":"valid","message":"ok","data":{"aadhar":"234567890123","pan":"ABCDE1234F","verify_kyc":"0","kyc_status":"pending","aadhar_front_image":"","aadhar_back_image":"","pan_card_image":""}})");
    EXPECT_TRUE(kyc->pending());
    EXPECT_FALSE(kyc->verified());
    EXPECT_EQ(kyc->verifyText(), QStringLiteral("Pending verification"));
    kyc->submitBtn();
    kyc->aadharFrontBtn();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.requestsTo("/api/kyc").isEmpty());
    EXPECT_EQ(picker.opened, 0);
}

TEST_F(KycTest, OnlyThePickedPicturesTravelInTheirOrder)
{
    open(kEmpty);
    picker.choices << pictureFile(QStringLiteral("pan.png"), {600, 380}, "PNG");
    kyc->panCardBtn();
    ASSERT_TRUE(kyc->pendingPicture(QStringLiteral("pan_card")));
    // Slot 2 belongs to the PAN card and slot 0 to the Aadhaar front.
    EXPECT_FALSE(kyc->pictureSources().at(2).isEmpty()) << "the slot shows the picked picture";
    kyc->setAadharField(QStringLiteral("234567890123"));
    kyc->setPanField(QStringLiteral("ABCDE1234F"));
    kyc->submitBtn();
    ASSERT_TRUE(pump([&] { return !server.requestsTo("/api/kyc").isEmpty() && ui->isAlertShowing(); }));
    const auto sent = server.requestsTo("/api/kyc").first();
    ASSERT_TRUE(sent.isMultipart());
    QList<QByteArray> names;
    for (const auto& part : sent.parts())
        names << part.name;
    // The two Aadhaar pictures were not picked, so their parts are left out altogether rather than
    // sent empty.
    EXPECT_EQ(names, (QList<QByteArray>{"auth_token", "aadhar", "pan", "pan_card_image"}));
    // The picked file was a PNG, so these JPEG start bytes show that the picture is encoded again
    // before it is sent.
    EXPECT_TRUE(sent.parts().last().body.startsWith("\xFF\xD8")) << "sent as JPEG";
}

TEST_F(KycTest, AFileThatIsNotAPictureEmptiesItsSlotAndSaysWhy)
{
    open(kEmpty);
    picker.choices << pictureFile(QStringLiteral("front.jpg"), {400, 250});
    kyc->aadharFrontBtn();
    ASSERT_TRUE(kyc->pendingPicture(QStringLiteral("aadhar_front")));
    // The name ends in .jpg but the content is text, so the decision has to rest on the content.
    // The refusal also clears the good picture picked before it.
    picker.choices << textFile(QStringLiteral("notes.jpg"));
    kyc->aadharFrontBtn();
    EXPECT_FALSE(kyc->pendingPicture(QStringLiteral("aadhar_front")));
    EXPECT_TRUE(kyc->pictureSources().at(0).isEmpty());
    EXPECT_EQ(alertText(), PickedPicture::notAPicture);
    dismissAlert();
    // Both queued choices are used up, so the picker returns nothing.
    kyc->aadharBackBtn(); // cancelled: nothing changes
    EXPECT_FALSE(ui->isAlertShowing());
}

TEST(PickedPictureTest, LargePhotosAreScaledToTheLongestSideAndMissingFilesRefused)
{
    QTemporaryDir dir;
    QImage big(4000, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    big.save(dir.filePath("big.jpg"), "JPEG");
    const auto picture = PickedPicture::load(dir.filePath("big.jpg"));
    ASSERT_TRUE(picture);
    // The longest side is brought to 2048 and the shape is kept: 4000 x 1000 times 0.512 gives
    // 2048 x 512.
    EXPECT_EQ(picture->size(), QSize(2048, 512));
    QString why;
    // The reason goes out through an optional pointer; the call above does without it.
    EXPECT_FALSE(PickedPicture::load(dir.filePath("gone.jpg"), &why));
    EXPECT_FALSE(why.isEmpty());
}

// Set-up already shows the panel and waits for the loader to go, so each test starts with the
// fetched details in the fields.
class BankTest : public test::WalletFixture
{
protected:
    BankStatementRequestPanelView* bank = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        bank = new BankStatementRequestPanelView(frames.loop, *api, *ui, picker, &device, ui.get());
        registerScreens({bank});
        server.route("api/get_bank_details", R"({"status":"valid","message":"ok","data":{"account_number":"001234567890","account_holder_name":"Ravi Kumar","ifsc_code":"SBIN0000123","bank_name":"State Bank","branch_name":"MG Road","bank_proof":""}})");
        server.route("api/bank_details", R"({"status":"valid","message":"Bank details saved."})");
        server.route("api/bank_account_proof_upload", R"({"status":"valid","message":"Proof uploaded.","data":{"path":"proofs/7.jpg","full_path":"https://127.0.0.1:9/uploads/proofs/7.jpg"}})");
        show(*bank);
        EXPECT_TRUE(pump([&] { return !ui->isLoaderShowing(); }));
    }
    // Settling after the button covers both outcomes, a save that was answered and one stopped by
    // a check.
    void save()
    {
        bank->submitBtn();
        ASSERT_TRUE(settle());
    }
};

TEST_F(BankTest, TheFetchFillsTheFieldsAndTheChecksRunInOrder)
{
    EXPECT_EQ(bank->property("accountHolderName").toString(), QStringLiteral("Ravi Kumar"));
    EXPECT_EQ(bank->property("ifscCode").toString(), QStringLiteral("SBIN0000123"));
    struct Case { const char* holder; const char* account; const char* ifsc; QString alert; };
    // Each case fills one more field than the last, so the alert must name the first one still
    // missing. Bank name and branch are always given and cannot be the cause.
    const Case cases[] = {
        {"", "", "", QStringLiteral("Please enter account holder name for authorization purpose")},
        {"Ravi", "", "", QStringLiteral("Please enter account number. It is mandatory")},
        {"Ravi", "0012", "", QStringLiteral("Please enter ifsc code for authorization purpose")},
    };
    for (const Case& c : cases) {
        bank->setFields(QString::fromLatin1(c.holder), QStringLiteral("State Bank"), QString::fromLatin1(c.account),
                        QString::fromLatin1(c.ifsc), QStringLiteral("MG Road"));
        save();
        EXPECT_EQ(alertText(), c.alert);
        dismissAlert();
    }
    EXPECT_TRUE(server.requestsTo("/api/bank_details").isEmpty());
}

TEST_F(BankTest, TheProofTravelsOnlyAfterAnUploadInThisRun)
{
    save();
    ASSERT_EQ(server.requestsTo("/api/bank_details").size(), 1);
    // Without an upload the field is left out of the form, not sent empty.
    EXPECT_FALSE(server.requestsTo("/api/bank_details").first().formNames().contains(QStringLiteral("bank_proof")));
    EXPECT_EQ(alertText(), QStringLiteral("Bank details saved."));
    dismissAlert();

    // Before an upload there is no picture to open, so the button answers with an alert.
    bank->bankProof();
    EXPECT_EQ(alertText(), BankStatementRequestPanelView::noProof);
    dismissAlert();

    picker.choices << pictureFile(QStringLiteral("proof.jpg"), {800, 600});
    bank->uploadBtn();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Proof uploaded."));
    dismissAlert();
    // value(0) gives an empty request when none was recorded, so the check below fails cleanly
    // where first() would need a non-empty list.
    const auto upload = server.requestsTo("/api/bank_account_proof_upload").value(0);
    ASSERT_FALSE(upload.parts().isEmpty());
    EXPECT_EQ(upload.parts().last().name, QByteArray("file"));
    // The file name sent is fixed and does not follow the picked file, which was proof.jpg.
    EXPECT_EQ(upload.parts().last().fileName, QByteArray("proofpic.jpg"));

    // The upload reply holds two paths with different uses: full_path is opened in the browser,
    // while the short path travels as bank_proof in the next save.
    bank->bankProof();
    EXPECT_EQ(device.browsed, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1:9/uploads/proofs/7.jpg"))});
    save();
    EXPECT_EQ(server.requestsTo("/api/bank_details").last().formValue(QStringLiteral("bank_proof")), QStringLiteral("proofs/7.jpg"));
}

TEST_F(BankTest, AProofThatIsNotAPictureUploadsNothing)
{
    // As with the KYC pictures, a .jpg name does not help a text file; it is refused before any
    // request is made.
    picker.choices << textFile(QStringLiteral("proof.jpg"));
    bank->uploadBtn();
    EXPECT_EQ(alertText(), PickedPicture::notAPicture);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.requestsTo("/api/bank_account_proof_upload").isEmpty());
}

} // namespace
