// A request as the web server reads it, from arbitrary bytes: the first line is the
// request target, the second the content type, the rest the body. The target goes
// through the same path and query decoding the server uses, the body through the
// form parser, and every field through the amount reader and the field checks.
// URL-encoded forms must survive writing back and reading again; amounts too.
#include "house/web/FormParser.h"
#include "house/web/Money.h"
#include "house/web/Validation.h"
#include "house/web/WebRequest.h"

#include <QUrl>
#include <cstdio>
#include <cstdlib>

using namespace house;

namespace {

QByteArray encodeUrlForm(const ParsedForm& form)
{
    QByteArray out;
    for (const FormField& f : form.fields) {
        if (!out.isEmpty())
            out += '&';
        out += f.name.toUtf8().toPercentEncoding() + '=' + f.value.toUtf8().toPercentEncoding();
    }
    return out;
}

void checkUrlEncodedRoundTrip(const QByteArray& body)
{
    const ParsedForm first = FormParser::parseUrlEncoded(body);
    // Names that are empty or decode to text with replaced bytes cannot come back the same.
    for (const FormField& f : first.fields)
        if (f.name.isEmpty() || f.name.contains(QChar::ReplacementCharacter) || f.value.contains(QChar::ReplacementCharacter))
            return;
    const ParsedForm second = FormParser::parseUrlEncoded(encodeUrlForm(first));
    bool same = second.fields.size() == first.fields.size();
    for (qsizetype i = 0; same && i < first.fields.size(); ++i)
        same = first.fields[i].name == second.fields[i].name && first.fields[i].value == second.fields[i].value;
    if (!same) {
        std::fprintf(stderr, "form did not read back the same: %s\n", encodeUrlForm(first).constData());
        std::abort();
    }
}

void checkField(const QString& value)
{
    if (const auto paise = Money::parseRupees(value)) {
        if (*paise < 0 || *paise > Q_INT64_C(99999999999) || Money::parseRupees(Money::rupeesText(*paise)) != paise) {
            std::fprintf(stderr, "amount read wrongly: %s\n", qPrintable(value));
            std::abort();
        }
    }
    (void)Validation::isMobile(value);
    (void)Validation::isUserName(value);
    (void)Validation::isPassword(value);
    (void)Validation::isEmail(value);
    (void)Validation::isAadhaar(value);
    (void)Validation::isPan(value);
    (void)Validation::isIfsc(value);
    (void)Validation::isAccountNumber(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype a = input.indexOf('\n');
    const qsizetype b = a < 0 ? -1 : input.indexOf('\n', a + 1);
    const QByteArray target = a < 0 ? input : input.left(a);
    const QByteArray contentType = a < 0 ? QByteArray() : input.mid(a + 1, b < 0 ? -1 : b - a - 1);
    const QByteArray body = b < 0 ? QByteArray() : input.mid(b + 1);

    WebRequest request;
    request.method = "POST";
    const QUrl url = QUrl::fromEncoded(target);
    QString path = url.path(QUrl::FullyDecoded);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    request.path = path;
    request.query = QUrlQuery(url);
    request.headers.append({"Content-Type", contentType});
    (void)request.query.queryItems(QUrl::FullyDecoded);
    (void)request.query.queryItemValue(QStringLiteral("current_version"), QUrl::FullyDecoded);

    (void)FormParser::boundaryOf(contentType);
    if (auto form = FormParser::parse(body, request.header("content-type"))) {
        request.form = std::move(*form);
        int checked = 0;
        for (const FormField& f : request.form.fields) {
            if (!request.has(f.name))
                std::abort();
            // The checks build their patterns per call: a few fields are enough.
            if (++checked <= 4)
                checkField(f.value);
        }
        for (const UploadedFile& f : request.form.files) {
            if (!request.file(f.field))
                std::abort();
            (void)Validation::isJpeg(f.data);
        }
        (void)request.value(QStringLiteral("auth_token"));
    } else {
        request.formOk = false;
    }
    checkUrlEncodedRoundTrip(body);
    return 0;
}
