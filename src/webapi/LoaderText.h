#pragma once
// Loader captions and fixed texts of the web calls, shown exactly as written.
#include <QString>

namespace rummy::LoaderText {

inline const QString VALIDATING = QStringLiteral("validating");
inline const QString SENDING_OTP = QStringLiteral("Sending OTP...");
inline const QString SUBMITTING = QStringLiteral("Submitting...");

} // namespace rummy::LoaderText

namespace rummy::WebText {

inline const QString OTP_SENT = QStringLiteral("OTP sent to +91 ");
inline const QString DEPOSIT_TITLE = QStringLiteral("Deposit");
inline const QString COINS_TITLE = QStringLiteral("Purchase Coins");
inline const QString WITHDRAW_ASK_START = QStringLiteral("Would you like to proceed for ");
inline const QString WITHDRAW_ASK_END = QStringLiteral(" withdraw?");
inline const QString ACCEPT = QStringLiteral("Accept");
inline const QString UNREADABLE_REPLY = QStringLiteral("The server's answer could not be read. Please try again.");
inline const QString CANCEL = QStringLiteral("Cancel");
inline const QString REFER_CODE_HINT = QStringLiteral(" \nWhile SignUp, don't forget to enter referral code - ");

} // namespace rummy::WebText
