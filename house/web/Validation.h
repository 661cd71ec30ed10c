#pragma once
// Format checks for what players type, shared by the endpoint families.
#include <QString>

namespace house::Validation {

bool isMobile(const QString& text);       // ten digits, first 6-9
bool isUserName(const QString& text);     // 3-20 letters, digits, '_' or '.'
bool isPassword(const QString& text);     // 6-64 characters
bool isEmail(const QString& text);
bool isAadhaar(const QString& text);      // twelve digits, first 2-9
bool isPan(const QString& text);          // AAAAA9999A
bool isIfsc(const QString& text);         // AAAA0XXXXXX
bool isAccountNumber(const QString& text);  // 9-18 digits
bool isJpeg(const QByteArray& bytes);
// What is wrong with a form field as sent ("" when nothing): control characters outside
// the multi-line fields, or a length past the field's cap.
QString fieldProblem(const QString& name, const QString& value);

}  // namespace house::Validation
