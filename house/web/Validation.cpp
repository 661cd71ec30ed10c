#include "house/web/Validation.h"

#include <QByteArray>
#include <QRegularExpression>

namespace house::Validation {

namespace {
bool matches(const char* pattern, const QString& text)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    return re.match(text).hasMatch();
}
}  // namespace

bool isMobile(const QString& t) { return matches("^[6-9]\\d{9}$", t); }
bool isUserName(const QString& t) { return matches("^[A-Za-z0-9_.]{3,20}$", t); }
bool isPassword(const QString& t) { return t.size() >= 6 && t.size() <= 64; }
bool isEmail(const QString& t) { return t.size() <= 120 && matches("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$", t); }
bool isAadhaar(const QString& t) { return matches("^[2-9]\\d{11}$", t); }
bool isPan(const QString& t) { return matches("^[A-Z]{5}\\d{4}[A-Z]$", t); }
bool isIfsc(const QString& t) { return matches("^[A-Z]{4}0[A-Z0-9]{6}$", t); }
bool isAccountNumber(const QString& t) { return matches("^\\d{9,18}$", t); }
bool isJpeg(const QByteArray& b) { return b.size() > 4 && b.startsWith("\xFF\xD8\xFF"); }

}  // namespace house::Validation
