/*
 * Gives the web calls one shared string per endpoint, so that a path is spelled in a single place.
 * The calling code passes the same constant twice: to ApiRequest to build the request, and to
 * WebReply::read along with the answer. The strings are relative, with no leading slash, and are
 * sent as they stand, so tidying the spelling of one changes the address that is requested. The
 * inline definitions let many source files include the header and still share one object per name.
 */
#pragma once
// The web API's endpoint paths, appended to the configured origin. Two paths
// end in a blank that belongs to them; it goes out percent-encoded.
#include <QString>

namespace rummy::Constants::API_METHODS {

inline const QString LOGIN_WITH_MOBILE = QStringLiteral("api/login/with_mobile");
inline const QString LOGIN = QStringLiteral("api/login");
inline const QString EMAIL_LOGIN = QStringLiteral("api/email_login");
inline const QString REGISTER = QStringLiteral("api/register");
// Easily confused with OTP_VERIFICATION: this one serves VerifyMobileNumber, which signs in with a
// number and a code alone.
inline const QString VERIFY_OTP = QStringLiteral("api/login/verify_mobile_number");
inline const QString SEND_OTP = QStringLiteral("api/login/send_verification_otp");
// Used by VerifyOTP, which sends a token as well as the number and the code.
inline const QString OTP_VERIFICATION = QStringLiteral("api/login/verification_otp");
inline const QString GUEST_LOGIN = QStringLiteral("api/create_guest_login");
inline const QString FORGOT_PASSWORD = QStringLiteral("api/forgot_password");
inline const QString CHANGE_PASSWORD = QStringLiteral("api/change_password");
// "deposite" is part of the address here and in the validation path, whereas DEPOSIT_LIST has
// "deposit"; the two spellings are not interchangeable.
inline const QString DEPOSIT = QStringLiteral("api/deposite");
inline const QString DEPOSIT_VALIDATION = QStringLiteral("api/deposite_validation");
inline const QString ADD_COINS = QStringLiteral("api/add_coins");
inline const QString VERIFY_WITHDRAW = QStringLiteral("api/verfie_withdraw");
inline const QString WITHDRAW_REQUEST = QStringLiteral("api/withdraw_request");
inline const QString DEPOSIT_LIST = QStringLiteral("api/deposit_list");
inline const QString WITHDRAW_LIST = QStringLiteral("api/withdraw_list");
inline const QString BONUS_LIST = QStringLiteral("api/bonus_list");
inline const QString GAME_HISTORY = QStringLiteral("api/game_history");
inline const QString ADD_KYC = QStringLiteral("api/kyc");
inline const QString FETCH_KYC_DETAILS = QStringLiteral("api/kyc_details");
inline const QString UPLOAD_BANK_PROOF = QStringLiteral("api/bank_account_proof_upload");
inline const QString ADD_BANK_DETAILS = QStringLiteral("api/bank_details");
inline const QString FETCH_BANK_DETAILS = QStringLiteral("api/get_bank_details");
inline const QString PROFILE = QStringLiteral("api/profile");
// Not complete by itself: it ends in an open query value, and the caller must append the version
// directly.
inline const QString CHECK_VERSION = QStringLiteral("api/check_for_version_update?current_version=");
inline const QString REFER_FRIEND_MESSAGE = QStringLiteral("api/refer_friend/info");
inline const QString CONTACT = QStringLiteral("api/contact");
// Despite the path, VerifyReferCode sends a referral code to it and no e-mail address.
inline const QString EMAIL_REFER = QStringLiteral("api/email_refer");
inline const QString TOURNAMENT_REGISTER = QStringLiteral("api/tournament_register");
inline const QString HOSTED_PRIVATE_GAMES_DETAILS = QStringLiteral("api/hosted_private_games_details");
inline const QString CHECK_LOCATION = QStringLiteral("api/check_location");
// The words run "profile/update_username" here but "update_profile/..." in the avatar and e-mail
// paths, so one cannot be derived from another.
inline const QString UPDATE_USERNAME = QStringLiteral("api/profile/update_username");
inline const QString UPDATE_AVATAR = QStringLiteral("api/update_profile/avatar");
inline const QString DEFAULT_AVATARS = QStringLiteral("api/avatars");
inline const QString UPDATE_PROFILE = QStringLiteral("api/update_profile");
inline const QString UPDATE_EMAIL = QStringLiteral("api/update_profile/email");
inline const QString ADS_IMAGES = QStringLiteral("api/ads");
inline const QString FETCH_NOTIFICATIONS = QStringLiteral("api/notifications");
inline const QString NOTIFICATION_MARK_READ = QStringLiteral("api/notifications/mark_as_read");
inline const QString TERMS_CONDITIONS = QStringLiteral("api/cms_pages/terms_and_conditions");
inline const QString PRIVATE_POLICY = QStringLiteral("api/cms_pages/privacy_policy");
inline const QString ABOUT_US = QStringLiteral("api/cms_pages/about_us");
inline const QString REPORT_A_PROBLEM = QStringLiteral("api/report_a_problem ");
inline const QString ENQUIRY_FORM = QStringLiteral("api/submit_get_quote_request ");
// Has no closing blank, although it extends the wording of REPORT_A_PROBLEM; building it from that
// constant would put a blank in the middle of the path.
inline const QString REPORT_A_PROBLEM_REASON = QStringLiteral("api/report_a_problem/reasons");

} // namespace rummy::Constants::API_METHODS
