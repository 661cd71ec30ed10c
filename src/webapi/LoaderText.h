/*
 * Keeps the captions and texts as inline constants, so every source file that includes them shares
 * one object for each. QT_TRANSLATE_NOOP only marks a text for extraction under the "Texts"
 * context and leaves the string as it is.
 */
#pragma once
// Loader captions and fixed texts of the web calls, shown exactly as written.
#include <QString>

namespace rummy::LoaderText {

inline const QString VALIDATING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "validating"));
inline const QString SENDING_OTP = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Sending OTP..."));
inline const QString SUBMITTING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Submitting..."));

} // namespace rummy::LoaderText

namespace rummy::WebText {

inline const QString OTP_SENT = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "OTP sent to +91 "));
inline const QString DEPOSIT_TITLE = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Deposit"));
inline const QString COINS_TITLE = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Purchase Coins"));
inline const QString ACCEPT = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Accept"));
// Shown by WebReply::judge when a call sets its unreadable rule to Alert.
inline const QString UNREADABLE_REPLY = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "The server's answer could not be read. Please try again."));
inline const QString CANCEL = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Cancel"));
// Carries no translation mark, unlike the others.
inline const QString REFER_CODE_HINT = QStringLiteral(" \nWhile SignUp, don't forget to enter referral code - ");

} // namespace rummy::WebText
