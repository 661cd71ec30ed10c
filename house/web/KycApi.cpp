#include "house/web/KycApi.h"

#include "house/store/Sessions.h"
#include "house/web/Validation.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace house::KycApi {

namespace {

constexpr qint64 kMaxPicture = 5 * 1024 * 1024;

// Saves a picture as uploads/<folder>/<user>-<random>.jpg and returns that site path.
QString savePicture(WebContext& ctx, const QString& folder, qint64 userId, const QByteArray& bytes)
{
    // For user 42 and folder kyc the path starts with uploads/kyc/42- and ends in part of a fresh
    // token, which keeps a new upload from replacing an old one. bankDetails relies on the folder
    // and id prefix to tell whose file it is.
    const QString relative = QStringLiteral("uploads/%1/%2-%3.jpg").arg(folder).arg(userId).arg(Sessions::newToken().left(32));
    const QString full = QDir(ctx.dataDir).filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    // A short write counts as failure; the empty path tells the caller, which tests isEmpty.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qCWarning(lcHouseWeb) << "cannot store an upload in" << folder;
        return {};
    }
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return relative;
}

// nullopt: fine (absent or a JPEG within the limit); otherwise the refusal.
std::optional<HttpReply> checkPicture(const UploadedFile* file, const QString& what)
{
    // A missing picture is not refused here, so each caller decides whether it needs one.
    if (!file) return std::nullopt;
    if (file->data.size() > kMaxPicture) return HttpReply::invalid(QStringLiteral("The %1 picture is too large (5 MB at most).").arg(what));
    if (!Validation::isJpeg(file->data)) return HttpReply::invalid(QStringLiteral("The %1 picture must be a JPEG photo.").arg(what));
    return std::nullopt;
}

QString pictureUrl(WebContext& ctx, const QString& path) { return path.isEmpty() ? QString() : ctx.siteUrl(path); }

// Works in order: numbers, current status, the pictures sent, the pictures missing, and only then
// files and the row. A refusal over the input therefore leaves neither disk nor store changed.
HttpReply addKyc(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // Spaces between digit groups are dropped: 1234 5678 9012 becomes 123456789012 before the
    // check.
    const QString aadhaar = r.value(QStringLiteral("aadhar")).remove(QLatin1Char(' ')).trimmed();
    const QString pan = r.value(QStringLiteral("pan")).trimmed().toUpper();
    if (!Validation::isAadhaar(aadhaar)) return HttpReply::invalid(QStringLiteral("Please enter a valid 12-digit Aadhaar number."));
    if (!Validation::isPan(pan)) return HttpReply::invalid(QStringLiteral("Please enter a valid PAN (for example ABCDE1234F)."));
    const auto existing = ctx.store.kyc().of(user.id);
    // Verified is the one status that blocks a new submission; pending details can be sent again.
    if (existing && existing->status == QLatin1String("verified"))
        return HttpReply::invalid(QStringLiteral("Your KYC is already verified."));
    // The order must match stored below, since the loops use one index for both.
    const struct { const char* field; const char* label; } parts[] = {
        {"aadhar_front_image", "Aadhaar front"}, {"aadhar_back_image", "Aadhaar back"}, {"pan_card_image", "PAN card"}};
    for (const auto& part : parts)
        if (auto refusal = checkPicture(r.file(QLatin1String(part.field)), QLatin1String(part.label))) return *refusal;
    // Starting from the existing row carries over the picture paths that this request does not
    // replace.
    KycRow row = existing.value_or(KycRow{});
    row.userId = user.id;
    row.aadhaarNumber = aadhaar;
    row.panNumber = pan;
    row.status = QStringLiteral("pending");
    // A resubmission may keep pictures sent before; a first one needs all three.
    QString* stored[] = {&row.aadhaarFront, &row.aadhaarBack, &row.panPicture};
    // With front and back on file and only a PAN picture sent, this passes; a first request
    // lacking the back is refused here.
    for (int i = 0; i < 3; ++i)
        if (stored[i]->isEmpty() && !r.file(QLatin1String(parts[i].field)))
            return HttpReply::invalid(QStringLiteral("Please attach the %1 picture.").arg(QLatin1String(parts[i].label)));
    for (int i = 0; i < 3; ++i) {
        const UploadedFile* file = r.file(QLatin1String(parts[i].field));
        if (!file) continue;
        const QString saved = savePicture(ctx, QStringLiteral("kyc"), user.id, file->data);
        // Stopping here leaves the stored row as it was, since submit comes last.
        if (saved.isEmpty()) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
        *stored[i] = saved;
    }
    if (!ctx.store.kyc().submit(row)) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    return HttpReply::valid(QStringLiteral("Your KYC documents have been submitted for verification."));
}

HttpReply kycDetails(WebContext& ctx, const WebRequest&, const UserRow& user)
{
    const KycRow row = ctx.store.kyc().of(user.id).value_or(KycRow{});
    return HttpReply::valid(row.status.isEmpty() ? QStringLiteral("No KYC details yet.") : QStringLiteral("KYC details"),
                            QJsonObject{{QStringLiteral("aadhar"), row.aadhaarNumber},
                                        {QStringLiteral("pan"), row.panNumber},
                                        {QStringLiteral("verify_kyc"), WebContext::flag(row.status == QLatin1String("verified"))},
                                        {QStringLiteral("kyc_status"), row.status}, // pending, verified, rejected; empty: none
                                        {QStringLiteral("aadhar_front_image"), pictureUrl(ctx, row.aadhaarFront)},
                                        {QStringLiteral("aadhar_back_image"), pictureUrl(ctx, row.aadhaarBack)},
                                        {QStringLiteral("pan_card_image"), pictureUrl(ctx, row.panPicture)}});
}

// Only saves the file; no row changes until the client passes the returned path to bankDetails as
// bank_proof.
HttpReply uploadBankProof(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const UploadedFile* file = r.file(QStringLiteral("file"));
    // Needed because checkPicture accepts a null file, and file is dereferenced below.
    if (!file) return HttpReply::invalid(QStringLiteral("Please attach the bank proof picture."));
    if (auto refusal = checkPicture(file, QStringLiteral("bank proof"))) return *refusal;
    const QString saved = savePicture(ctx, QStringLiteral("bank"), user.id, file->data);
    if (saved.isEmpty()) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    return HttpReply::valid(QStringLiteral("Bank proof uploaded."),
                            QJsonObject{{QStringLiteral("path"), saved}, {QStringLiteral("full_path"), ctx.siteUrl(saved)}});
}

// Trims the form fields and upper-cases the IFSC before checking, so the text checked is the text
// passed to the store. The row is built afresh, so an omitted proof or branch is not filled in
// here from earlier details.
HttpReply bankDetails(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    BankRow row;
    row.userId = user.id;
    row.accountNumber = r.value(QStringLiteral("account_number")).trimmed();
    row.accountHolder = r.value(QStringLiteral("account_holder_name")).trimmed();
    row.ifsc = r.value(QStringLiteral("ifsc_code")).trimmed().toUpper();
    row.bankName = r.value(QStringLiteral("bank_name")).trimmed();
    row.branch = r.value(QStringLiteral("branch_name")).trimmed();
    if (!Validation::isAccountNumber(row.accountNumber))
        return HttpReply::invalid(QStringLiteral("Please enter a valid account number (9 to 18 digits)."));
    if (row.accountHolder.isEmpty() || row.accountHolder.size() > 100)
        return WebContext::missing(QStringLiteral("the account holder's name"));
    if (!Validation::isIfsc(row.ifsc)) return HttpReply::invalid(QStringLiteral("Please enter a valid IFSC code."));
    if (row.bankName.isEmpty() || row.bankName.size() > 100) return WebContext::missing(QStringLiteral("the bank name"));
    if (const auto proof = r.field(QStringLiteral("bank_proof")); proof && !proof->trimmed().isEmpty()) {
        // Only a proof this player uploaded.
        const QString mine = QStringLiteral("uploads/bank/%1-").arg(user.id);
        // The path comes from the client. The dash after the id matters: for user 4 the prefix
        // uploads/bank/4- does not match a file of user 42. Refusing two dots stops a path that
        // starts correctly from climbing to another folder.
        if (!proof->startsWith(mine) || proof->contains(QStringLiteral("..")) ||
            !QFile::exists(QDir(ctx.dataDir).filePath(*proof)))
            return HttpReply::invalid(QStringLiteral("Please upload the bank proof again."));
        row.proofPicture = *proof;
    }
    if (!ctx.store.kyc().saveBank(row)) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    return HttpReply::valid(QStringLiteral("Your bank details have been saved."));
}

HttpReply getBankDetails(WebContext& ctx, const WebRequest&, const UserRow& user)
{
    const BankRow b = ctx.store.kyc().bankOf(user.id).value_or(BankRow{});
    return HttpReply::valid(b.accountNumber.isEmpty() ? QStringLiteral("No bank details yet.") : QStringLiteral("Bank details"),
                            QJsonObject{{QStringLiteral("account_number"), b.accountNumber},
                                        {QStringLiteral("account_holder_name"), b.accountHolder},
                                        {QStringLiteral("ifsc_code"), b.ifsc},
                                        {QStringLiteral("bank_name"), b.bankName},
                                        {QStringLiteral("branch_name"), b.branch},
                                        {QStringLiteral("bank_proof"), pictureUrl(ctx, b.proofPicture)}});
}

}  // namespace

// The routes hold ctx by reference, so it must outlive them.
void install(Router& router, WebContext& ctx)
{
    auto account = [&](const char* path, HttpReply (*fn)(WebContext&, const WebRequest&, const UserRow&)) {
        // fn is copied because the route runs after install has returned, when the parameters of
        // account are gone.
        ctx.account(router, QString::fromLatin1(path),
                    [&ctx, fn](const WebRequest& r, const UserRow& u) { return fn(ctx, r, u); });
    };
    account("api/kyc", addKyc);
    account("api/kyc_details", kycDetails);
    account("api/bank_account_proof_upload", uploadBankProof);
    account("api/bank_details", bankDetails);
    account("api/get_bank_details", getBankDetails);
}

}  // namespace house::KycApi
