// KYC and bank details, with their pictures stored under the data folder.
#include "WebFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Submits identity numbers, bank details and pictures over the web API and reads them back through
// the API, the store and the data folder. Each test starts with one registered player, whose token
// goes with most calls. Identity data is sent as a single multipart form with its pictures, while
// a bank proof is uploaded first and the path it returns is then quoted in a separate details
// call. The refusal cases also check that nothing was kept.
const QString kValid = QStringLiteral("valid");
const QString kInvalid = QStringLiteral("invalid");
}

class KycApiTest : public WebFixture {
protected:
    // The base set-up has to run first, since registerUser needs the fixture's server and store in
    // place.
    void SetUp() override
    {
        WebFixture::SetUp();
        token = registerUser(QStringLiteral("sita"), QStringLiteral("9911111111"));
    }
    // Sends only the pictures it is given, so a test can leave some out; the two numbers always go
    // along as typed.
    WebReplyData addKyc(const QString& aadhaar, const QString& pan, const QList<Picture>& pictures)
    {
        return postMultipart(QStringLiteral("api/kyc"),
                             {{QStringLiteral("auth_token"), token}, {QStringLiteral("aadhar"), aadhaar}, {QStringLiteral("pan"), pan}},
                             pictures);
    }
    // The order matters to callers: mid(2) drops the two Aadhaar sides and leaves just the PAN
    // card. All three pictures share the same bytes, so one argument spoils them all.
    QList<Picture> allPictures(const QByteArray& bytes = jpeg()) const
    {
        return {{QStringLiteral("aadhar_front_image"), QStringLiteral("aadhar_front_image.jpg"), bytes},
                {QStringLiteral("aadhar_back_image"), QStringLiteral("aadhar_back_image.jpg"), bytes},
                {QStringLiteral("pan_card_image"), QStringLiteral("pan_card_image.jpg"), bytes}};
    }
    WebReplyData details() { return post(QStringLiteral("api/kyc_details"), {{QStringLiteral("auth_token"), token}}); }
    QString token;
};

TEST_F(KycApiTest, SubmitStoresPicturesUnderGeneratedNamesAndAwaitsVerification)
{
    // Spaces in the Aadhaar number and lower case in the PAN are accepted on input and normalised,
    // as the two reads below show.
    const auto r = addKyc(QStringLiteral("2345 6789 0123"), QStringLiteral("abcde1234f"), allPictures());
    ASSERT_EQ(r.status(), kValid) << r.message().toStdString();
    const auto d = details();
    EXPECT_EQ(d.data().value(QStringLiteral("aadhar")).toString(), QStringLiteral("234567890123"));
    EXPECT_EQ(d.data().value(QStringLiteral("pan")).toString(), QStringLiteral("ABCDE1234F"));
    // A fresh submission is stored as "0" and becomes "1" only after the control call further
    // down.
    EXPECT_EQ(d.data().value(QStringLiteral("verify_kyc")).toString(), QStringLiteral("0"));
    const QString front = d.data().value(QStringLiteral("aadhar_front_image")).toString();
    ASSERT_TRUE(front.startsWith(origin() + QStringLiteral("uploads/kyc/")));
    // The client's own file name must not turn up in the address, so the stored name does not
    // depend on what was uploaded.
    EXPECT_FALSE(front.contains(QStringLiteral("aadhar_front_image.jpg")));
    const auto picture = fetch(QUrl(front));
    EXPECT_EQ(picture.http, 200);
    EXPECT_EQ(picture.body, jpeg());
    // Cutting the origin off the address leaves a path relative to the data folder, beginning
    // uploads/kyc/, which is where the file lies on disk.
    const QFileInfo stored(dir.filePath(front.mid(origin().size())));
    // Both bits must be clear: neither the group nor other users may read an identity picture on
    // disk.
    EXPECT_EQ(stored.permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    control(QStringLiteral("verify_kyc"), {{QStringLiteral("unique_name"), QStringLiteral("sita")}});
    EXPECT_EQ(details().data().value(QStringLiteral("verify_kyc")).toString(), QStringLiteral("1"));
    // Once verified, even the same numbers with a full set of pictures are refused.
    EXPECT_EQ(addKyc(QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), allPictures()).status(), kInvalid);
}

TEST_F(KycApiTest, RefusesBadNumbersMissingOrNonJpegPictures)
{
    // The expected text is a fragment of the message, which shows that the refusal came from the
    // intended check and not from another one.
    struct Case {
        QString aadhaar, pan;
        QList<Picture> pictures;
        QString expected;
    };
    // Each row breaks one thing and keeps the rest good. The first Aadhaar number has 12 digits
    // but starts with 1, the second has only 11, and the PAN is one letter short. The fourth row
    // sends the PAN picture alone, which is not enough on a first submission.
    const QList<Case> cases{
        {QStringLiteral("123456789012"), QStringLiteral("ABCDE1234F"), allPictures(), QStringLiteral("Aadhaar")},
        {QStringLiteral("23456789012"), QStringLiteral("ABCDE1234F"), allPictures(), QStringLiteral("Aadhaar")},
        {QStringLiteral("234567890123"), QStringLiteral("ABCD1234F"), allPictures(), QStringLiteral("PAN")},
        {QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), allPictures().mid(2), QStringLiteral("Aadhaar front")},
        {QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), allPictures("\x89PNG not a jpeg"), QStringLiteral("JPEG")},
        {QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), allPictures(jpeg(6 * 1024 * 1024)), QStringLiteral("too large")},
    };
    for (const Case& c : cases) {
        const auto r = addKyc(c.aadhaar, c.pan, c.pictures);
        EXPECT_EQ(r.status(), kInvalid) << c.expected.toStdString();
        EXPECT_TRUE(r.message().contains(c.expected)) << r.message().toStdString();
    }
    // Neither a row nor a file may remain, so a refusal must not leave behind pictures from a form
    // that failed.
    EXPECT_FALSE(store->kyc().of(store->users().byName(QStringLiteral("sita"))->id));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("uploads/kyc"))).isEmpty());
}

TEST_F(KycApiTest, ResubmissionMayKeepEarlierPictures)
{
    ASSERT_EQ(addKyc(QStringLiteral("234567890123"), QStringLiteral("ABCDE1234F"), allPictures()).status(), kValid);
    const QString front = details().data().value(QStringLiteral("aadhar_front_image")).toString();
    // Only the PAN picture again: the parts are auth_token, aadhar, pan, pan_card_image.
    ASSERT_EQ(addKyc(QStringLiteral("234567890123"), QStringLiteral("ABCDE1234G"), allPictures().mid(2)).status(), kValid);
    // The address is unchanged, so the earlier picture was kept rather than stored again, while
    // the PAN number was replaced.
    EXPECT_EQ(details().data().value(QStringLiteral("aadhar_front_image")).toString(), front);
    EXPECT_EQ(details().data().value(QStringLiteral("pan")).toString(), QStringLiteral("ABCDE1234G"));
}

TEST_F(KycApiTest, BankProofUploadThenDetailsWithItsPath)
{
    const auto upload = postMultipart(QStringLiteral("api/bank_account_proof_upload"), {{QStringLiteral("auth_token"), token}},
                                      {{QStringLiteral("file"), QStringLiteral("proofpic.jpg"), jpeg()}});
    ASSERT_EQ(upload.status(), kValid) << upload.message().toStdString();
    // The relative path is what the details call takes back; full_path is the same thing with the
    // origin in front.
    const QString path = upload.data().value(QStringLiteral("path")).toString();
    EXPECT_EQ(upload.data().value(QStringLiteral("full_path")).toString(), origin() + path);
    // The upload names its account like every account call.
    EXPECT_EQ(postMultipart(QStringLiteral("api/bank_account_proof_upload"), {},
                            {{QStringLiteral("file"), QStringLiteral("proofpic.jpg"), jpeg()}}).status(), kInvalid);

    // Posts a whole set of bank details, varying only what the checks below are about: whose
    // token, which IFSC code and which proof.
    auto save = [&](const QString& tokenToUse, const QString& ifsc, const std::optional<QString>& proof) {
        Fields f{{QStringLiteral("auth_token"), tokenToUse}, {QStringLiteral("account_number"), QStringLiteral("001234567890")},
                 {QStringLiteral("account_holder_name"), QStringLiteral("Sita Devi")}, {QStringLiteral("ifsc_code"), ifsc},
                 {QStringLiteral("bank_name"), QStringLiteral("State Bank")}};
        // With no value the field is left out of the form entirely, which is how a client says
        // that the proof is unchanged.
        if (proof) f.append({QStringLiteral("bank_proof"), *proof});
        f.append({QStringLiteral("branch_name"), QStringLiteral("Main")});
        return post(QStringLiteral("api/bank_details"), f);
    };
    // The proof is good here, so the short code alone causes the refusal; the accepted one has 11
    // characters.
    EXPECT_EQ(save(token, QStringLiteral("SBIN123"), path).status(), kInvalid);
    const QString stranger = registerUser(QStringLiteral("ravan"), QStringLiteral("9922222222"));
    EXPECT_EQ(save(stranger, QStringLiteral("SBIN0001234"), path).status(), kInvalid);  // not theirs
    // A path that did not come from an upload is refused, even with a good code and the right
    // account.
    EXPECT_EQ(save(token, QStringLiteral("SBIN0001234"), QStringLiteral("../house.ini")).status(), kInvalid);
    // The lower-case code is accepted and comes back in capitals.
    ASSERT_EQ(save(token, QStringLiteral("sbin0001234"), path).status(), kValid);

    const auto fetched = post(QStringLiteral("api/get_bank_details"), {{QStringLiteral("auth_token"), token}});
    EXPECT_EQ(fetched.data().value(QStringLiteral("ifsc_code")).toString(), QStringLiteral("SBIN0001234"));
    EXPECT_EQ(fetched.data().value(QStringLiteral("bank_proof")).toString(), origin() + path);
    // Saving again without a proof keeps the one on file.
    ASSERT_EQ(save(token, QStringLiteral("SBIN0001234"), std::nullopt).status(), kValid);
    EXPECT_EQ(post(QStringLiteral("api/get_bank_details"), {{QStringLiteral("auth_token"), token}}).data().value(QStringLiteral("bank_proof")).toString(),
              origin() + path);
}
