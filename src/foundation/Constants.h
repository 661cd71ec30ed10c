/*
 * Gathers the fixed strings and numbers the client shares with its servers, its storage and its
 * screens, grouped in nested namespaces so that one short name can serve several groups. Values
 * fixed at build time are inline constants, one object for the whole program; values that depend
 * on the deployment are functions, so callers get what the settings hold at the time of the call.
 * The strings are compared as exact text, and equal text in two groups compares equal, so the
 * namespace written at the call site is what keeps one kind of state apart from another.
 * CONFIG::is_paid is the one value here that changes while running.
 */
#pragma once
// Every name the client puts on the wire or into storage, every state string it
// compares (exact, case-sensitive), and every fixed user message.
// The deployment values (hosts, links, tags, zone password, captcha) are read
// from the settings file by DeploymentSettings and reached here as functions.
#include <QString>

namespace rummy::Constants {

namespace SERVER_DETAILS {
// Call it when the value is needed. A copy taken into a static during start-up would be made
// before DeploymentSettings::load() has seen the command line and would keep the default.
QString Host();
int TcpPort();
// The two web ports are compiled in and have no key in the settings file, so changing them takes a
// rebuild, unlike TcpPort().
inline constexpr int WsPort = 8080;  // web build only
inline constexpr int WssPort = 8443; // web build only
// The zone's name is fixed in the build while its password comes from the settings, so a
// deployment can change the password but has to serve a zone of exactly this name.
inline const QString Zone = QStringLiteral("GameZone");
// DeploymentSettings::fromFile() makes a non-empty base end in '/', so endpoint paths are appended
// without a leading slash. A value put in place through setCurrent() does not get that treatment
// and has to bring its own slash.
QString API();        // web API base; endpoint paths are appended
QString Mobile_Url(); // web site base
QString APK_LINK();   // site + "apk/Rummy.apk"
// Empty unless the settings supply one, as there is no built-in default. Keep the value out of the
// log; load() reports just whether it is set.
QString ZonePassword();
} // namespace SERVER_DETAILS

namespace URL {
QString HOW_TO_PLAY(); // site + "help/mobile"
} // namespace URL

// Client-source tags; this client sends its Android tag.
namespace DEVICE_TYPE {
// The three tags default to "android", "ios" and "web", but a settings file may replace each, so
// compare with these functions and not with literals.
QString Android();
QString IOS();
QString Web();
} // namespace DEVICE_TYPE

// Other deployment values.
namespace CLIENT {
QString Version();
QString GoogleClientId();
QString Captcha();
} // namespace CLIENT

namespace Country {
// The Indian rupee sign, written as an escape so that the result does not depend on the encoding
// of the source file. It is for display; currency_code is the ISO code in plain letters.
inline const QString currency_symbol = QStringLiteral("\u20B9");
inline const QString currency_code = QStringLiteral("INR");
} // namespace Country

namespace CONFIG {
// Set from the realtime CONFIG reply: cash play offered. UI thread only.
inline bool is_paid = false;
} // namespace CONFIG

namespace GAME_CONFIG {
// A compile-time constant, so a branch on it is settled when the client is built, whereas
// CONFIG::is_paid follows the server at run time.
inline constexpr bool bonus = false;
} // namespace GAME_CONFIG

namespace GAME_TYPE {
inline const QString CASH = QStringLiteral("Cash");
// CacheMemory::GameType starts as a copy of this string. Both are inline variables set up at
// program start, and the copy works because this header is included ahead of that member, which
// puts this one first in the initialisation order.
inline const QString PRACTICE = QStringLiteral("Practice");
} // namespace GAME_TYPE

namespace GAME_SUB_TYPE {
// The text is the plural "Points" although the constant is singular, and these three are in mixed
// case where most state strings are in capitals. Use the constant instead of deriving the text
// from its name.
inline const QString POINT = QStringLiteral("Points");
inline const QString POOL = QStringLiteral("Pool");
inline const QString DEALS = QStringLiteral("Deals");
} // namespace GAME_SUB_TYPE

namespace POOL_TYPE {
// Pool types are integers while the game types and sub types above are text, so a value that
// arrives as a string has to be converted before it is compared.
inline constexpr int POOL_101 = 101;
inline constexpr int POOL_201 = 201;
} // namespace POOL_TYPE

namespace SEAT {
inline constexpr int PLAYER_2 = 2;
inline constexpr int PLAYER_4 = 4;
// The largest table matches the six entries of the Users enum at the end of this header; a larger
// one would need more entries there too.
inline constexpr int PLAYER_6 = 6;
} // namespace SEAT

namespace CARD_SUIT {
inline const QString HEART = QStringLiteral("HEART");
inline const QString CLUB = QStringLiteral("CLUB");
inline const QString DIAMOND = QStringLiteral("DIAMOND");
inline const QString SPADE = QStringLiteral("SPADE");
// Stands in the suit field of a printed joker. A cut joker is marked by CardModel::cutJoker
// instead, so testing the suit alone does not find it. The CardSuit enum has no matching entry, so
// a conversion must deal with this text before it looks up a suit.
inline const QString JOKER = QStringLiteral("JOKER");
} // namespace CARD_SUIT

// Layout units of the hand row; used as negative spacings.
namespace CARD_SPACE {
// The numbers are positive and the layout negates them, so a larger value means more overlap. With
// OTHER_CARD at 25, each card after the first moves 25 units back over its neighbour, and a row of
// 13 cards becomes 12 * 25 = 300 units shorter.
inline constexpr int OTHER_SLOT = 100;
inline constexpr int OTHER_CARD = 25;
// Compared with the pair above, slots overlap less (90 against 100) and cards more (35 against
// 25), so the two pairs should not be mixed within one row.
inline constexpr int WEBGL_SLOT = 90; // web build only
inline constexpr int WEBGL_CARD = 35; // web build only
} // namespace CARD_SPACE

namespace TOURNAMENT_STATUS {
inline const QString CREATED = QStringLiteral("CREATED");
inline const QString REGISTRATION_START = QStringLiteral("REGISTRATION_START");
inline const QString REGISTRATION_CLOSE = QStringLiteral("REGISTRATION_CLOSE");
// A tournament under way is "RUNNING", whereas a table with a game on is TABLE_ENUM's
// "GAME_RUNNING"; neither text matches the other.
inline const QString RUNNING = QStringLiteral("RUNNING");
inline const QString COMPLETED = QStringLiteral("COMPLETED");
inline const QString REJECTED = QStringLiteral("REJECTED");
inline const QString CALL_OFF = QStringLiteral("CALL_OFF");
} // namespace TOURNAMENT_STATUS

namespace SCENE_NAMES {
inline const QString Game_Lobby = QStringLiteral("GameLobby");
// Starts with a small letter, unlike "GameLobby". Names are matched with case, so "GameRoom" would
// not be found equal.
inline const QString Game_Room = QStringLiteral("gameRoom");
} // namespace SCENE_NAMES

namespace TABLE_ENUM {
// The same text "NONE" also opens GAME_ENUM, TURN_ENUM and PLAYER_ENUM. A comparison against the
// wrong group therefore compiles and even succeeds; write the group's name to keep the meaning
// clear.
inline const QString NONE = QStringLiteral("NONE");
// A state string for comparing. MESSAGE::WAITING_FOR_PLAYER shares the name but holds the sentence
// shown to the user.
inline const QString WAITING_FOR_PLAYER = QStringLiteral("WAITING_FOR_PLAYER");
inline const QString WAITING_FOR_GAME = QStringLiteral("WAITING_FOR_GAME");
inline const QString GAME_RUNNING = QStringLiteral("GAME_RUNNING");
inline const QString END_TABLE = QStringLiteral("END_TABLE");
} // namespace TABLE_ENUM

namespace GAME_ENUM {
inline const QString NONE = QStringLiteral("NONE");
inline const QString TOSS = QStringLiteral("TOSS");
inline const QString RE_ARRANGE = QStringLiteral("RE_ARRANGE");
// The matching table event has another text, "CARD_DEALING", while TOSS, RE_ARRANGE and GAME_END
// read the same as state and as event. Do not use a state constant to test an event, even where it
// happens to match.
inline const QString GAME_DEALING = QStringLiteral("GAME_DEALING");
inline const QString PLAYER_TURN = QStringLiteral("PLAYER_TURN");
inline const QString GAME_DECLARE = QStringLiteral("GAME_DECLARE");
inline const QString GAME_RESULT = QStringLiteral("GAME_RESULT");
inline const QString GAME_END = QStringLiteral("GAME_END");
} // namespace GAME_ENUM

namespace TURN_ENUM {
inline const QString NONE = QStringLiteral("NONE");
// The endings vary between TIMER and TIME within this group, so a turn state cannot be put
// together from a pattern.
inline const QString PLAYER_TURN_INITIAL_TIMER = QStringLiteral("PLAYER_TURN_INITIAL_TIMER");
inline const QString PLAYER_TURN_EXTRA_TIME = QStringLiteral("PLAYER_TURN_EXTRA_TIME");
inline const QString PLAYER_TURN_AUTO_PLAY_CONFIRMATION_TIME = QStringLiteral("PLAYER_TURN_AUTO_PLAY_CONFIRMATION_TIME");
inline const QString PLAYER_DECLARE_TIMER = QStringLiteral("PLAYER_DECLARE_TIMER");
} // namespace TURN_ENUM

namespace PLAYER_ENUM {
inline const QString NONE = QStringLiteral("NONE");
inline const QString DROP = QStringLiteral("DROP");
// Not equal to DROP, so code that treats both kinds of drop alike has to test both. A substring
// search for "DROP" would match either, and the event "PLAYER_DROP" as well.
inline const QString MIDDLE_DROP = QStringLiteral("MIDDLE_DROP");
inline const QString WRONG_SHOW = QStringLiteral("WRONG_SHOW");
inline const QString WINNER = QStringLiteral("WINNER");
} // namespace PLAYER_ENUM

// Parameter, form and storage keys: each value is its own name, but two.
namespace KEYS {
// One of the two keys whose text differs from its name: it is sent as "params". The other is
// requesting_source, whose text has a hyphen and so could not be a C++ identifier.
inline const QString parameter = QStringLiteral("params");
inline const QString requesting_source = QStringLiteral("Requesting-Source");
inline const QString cmd = QStringLiteral("cmd");
inline const QString packet = QStringLiteral("packet");
inline const QString valid = QStringLiteral("valid");
inline const QString invalid = QStringLiteral("invalid");
inline const QString auth_token = QStringLiteral("auth_token");
inline const QString game_id = QStringLiteral("game_id");
inline const QString table_id = QStringLiteral("table_id");
inline const QString table_event_type = QStringLiteral("table_event_type");
inline const QString is_turbo = QStringLiteral("is_turbo");
inline const QString is_private_table = QStringLiteral("is_private_table");
inline const QString discarded_card = QStringLiteral("discarded_card");
inline const QString is_declare = QStringLiteral("is_declare");
inline const QString is_close_deck = QStringLiteral("is_close_deck");
inline const QString card_group = QStringLiteral("card_group");
inline const QString coins = QStringLiteral("coins");
inline const QString is_accept = QStringLiteral("is_accept");
// A different key from `mobile` further down, just as `new_email` differs from `email`. Swapping
// them compiles, but sends the value under a name the receiver may not look for.
inline const QString mobile_number = QStringLiteral("mobile_number");
inline const QString otp_code = QStringLiteral("otp_code");
inline const QString unique_name = QStringLiteral("unique_name");
inline const QString avatar_path = QStringLiteral("avatar_path");
inline const QString new_email = QStringLiteral("new_email");
inline const QString first_name = QStringLiteral("first_name");
inline const QString last_name = QStringLiteral("last_name");
inline const QString gender = QStringLiteral("gender");
inline const QString date_of_birth = QStringLiteral("date_of_birth");
inline const QString email = QStringLiteral("email");
inline const QString username = QStringLiteral("username");
inline const QString current_password = QStringLiteral("current_password");
inline const QString new_password = QStringLiteral("new_password");
inline const QString confirm_new_password = QStringLiteral("confirm_new_password");
inline const QString amount = QStringLiteral("amount");
inline const QString bonus_code = QStringLiteral("bonus_code");
inline const QString aadhar = QStringLiteral("aadhar");
inline const QString pan = QStringLiteral("pan");
inline const QString aadhar_front_image = QStringLiteral("aadhar_front_image");
inline const QString aadhar_back_image = QStringLiteral("aadhar_back_image");
inline const QString pan_card_image = QStringLiteral("pan_card_image");
inline const QString account_number = QStringLiteral("account_number");
inline const QString account_holder_name = QStringLiteral("account_holder_name");
inline const QString ifsc_code = QStringLiteral("ifsc_code");
inline const QString bank_name = QStringLiteral("bank_name");
inline const QString branch_name = QStringLiteral("branch_name");
inline const QString bank_proof = QStringLiteral("bank_proof");
inline const QString file = QStringLiteral("file");
inline const QString refer_code = QStringLiteral("refer_code");
inline const QString tournament_id = QStringLiteral("tournament_id");
inline const QString display_in = QStringLiteral("display_in");
// Short names such as id, name, file and status are easily hidden by a local variable or parameter
// of the same name; write KEYS:: in front to be sure of getting the key.
inline const QString id = QStringLiteral("id");
inline const QString message = QStringLiteral("message");
inline const QString version_code = QStringLiteral("version_code");
inline const QString device_type = QStringLiteral("device_type");
inline const QString type_of_issue = QStringLiteral("type_of_issue");
inline const QString name = QStringLiteral("name");
inline const QString mobile = QStringLiteral("mobile");
inline const QString whats_app_number = QStringLiteral("whats_app_number");
inline const QString how_soon_required = QStringLiteral("how_soon_required");
inline const QString budget = QStringLiteral("budget");
inline const QString type_of_solutions = QStringLiteral("type_of_solutions");
inline const QString captcha = QStringLiteral("captcha");
inline const QString is_splash_shown = QStringLiteral("is_splash_shown");
// This key and Block begin with capitals. Values already stored or sent under them depend on that
// spelling, so bringing them into line with the lower-case keys would lose the match.
inline const QString Selection_Counter = QStringLiteral("Selection_Counter");
inline const QString Block = QStringLiteral("Block");
inline const QString status = QStringLiteral("status");
inline const QString wallet = QStringLiteral("wallet");
inline const QString chips = QStringLiteral("chips");
} // namespace KEYS

// Realtime commands: the name of an extension request and of its reply.
namespace REQUEST {
// Since a reply bears the name of its request, one constant serves both for sending and for
// picking the handler.
inline const QString GAMES = QStringLiteral("GAMES");
inline const QString JOIN_TABLE = QStringLiteral("JOIN_TABLE");
inline const QString CREATE_PRIVATE_TABLE = QStringLiteral("CREATE_PRIVATE_TABLE");
inline const QString JOIN_PRIVATE_TABLE = QStringLiteral("JOIN_PRIVATE_TABLE");
inline const QString COINS_VALUE = QStringLiteral("COINS_VALUE");
// Its reply sets CONFIG::is_paid. Until that has come the flag keeps its initial false, so cash
// play reads as not offered.
inline const QString CONFIG = QStringLiteral("CONFIG");
inline const QString GAME_PLAY_EVENT = QStringLiteral("GAME_PLAY_EVENT");
inline const QString USER_INFORMATION = QStringLiteral("USER_INFORMATION");
inline const QString UPDATE_CHIPS = QStringLiteral("UPDATE_CHIPS");
// The reply's data is read as CoinCredit. When the server leaves out the wait for the next spin,
// that record says -1, which must not be taken for a spin that is due now.
inline const QString UPDATE_COINS = QStringLiteral("UPDATE_COINS");
inline const QString CLIENT_PINGING = QStringLiteral("CLIENT_PINGING");
inline const QString SPLIT = QStringLiteral("SPLIT");
inline const QString REJOIN_GAME = QStringLiteral("REJOIN_GAME");
inline const QString ON_GOING_GAME_LIST = QStringLiteral("ON_GOING_GAME_LIST");
inline const QString LAST_ROUND_RESULT = QStringLiteral("LAST_ROUND_RESULT");
inline const QString SCORE_BOARD = QStringLiteral("SCORE_BOARD");
inline const QString LIVE_PLAYERS = QStringLiteral("LIVE_PLAYERS");
inline const QString REGISTERED_PLAYERS = QStringLiteral("REGISTERED_PLAYERS");
inline const QString TOURNAMENT_LIST = QStringLiteral("TOURNAMENT_LIST");
inline const QString TOURNAMENT_JOINED_PLAYERS_COUNT = QStringLiteral("TOURNAMENT_JOINED_PLAYERS_COUNT");
inline const QString TOURNAMENT_DATA = QStringLiteral("TOURNAMENT_DATA");
} // namespace REQUEST

// Table events: `table_event_type` sent, `eventType` received.
namespace GAME_TABLE_EVENT {
// Events sent and events received share this group, so a name's presence here does not tell its
// direction.
inline const QString PLAYER_TAKE_SEAT = QStringLiteral("PLAYER_TAKE_SEAT");
inline const QString PLAYER_LEAVE_TABLE = QStringLiteral("PLAYER_LEAVE_TABLE");
inline const QString PLAYER_SWITCH_TABLE = QStringLiteral("PLAYER_SWITCH_TABLE");
inline const QString PLAYER_DISCONNECTED = QStringLiteral("PLAYER_DISCONNECTED");
inline const QString PLAYER_REMOVED = QStringLiteral("PLAYER_REMOVED");
// Close to the table state "WAITING_FOR_PLAYER" but a different text, as WAITING_FOR_GAME_START is
// to "WAITING_FOR_GAME".
inline const QString WAITING_FOR_OTHER_PLAYER = QStringLiteral("WAITING_FOR_OTHER_PLAYER");
inline const QString WAITING_FOR_GAME_START = QStringLiteral("WAITING_FOR_GAME_START");
inline const QString TOSS = QStringLiteral("TOSS");
inline const QString RE_ARRANGE = QStringLiteral("RE_ARRANGE");
inline const QString CARD_DEALING = QStringLiteral("CARD_DEALING");
inline const QString PLAYER_DROP = QStringLiteral("PLAYER_DROP");
inline const QString PLAYER_EXTRA_TIME = QStringLiteral("PLAYER_EXTRA_TIME");
// Three events concern auto play: this one, TOGGLE_AUTO_PLAY and UPDATE_AUTO_PLAY. They are
// separate texts, so a handler for one does not receive the others.
inline const QString PLAYER_AUTO_PLAY = QStringLiteral("PLAYER_AUTO_PLAY");
inline const QString REQUEST_MELD_CARD = QStringLiteral("REQUEST_MELD_CARD");
inline const QString CARD_PICKED = QStringLiteral("CARD_PICKED");
inline const QString PLAYER_TURN_FINISH = QStringLiteral("PLAYER_TURN_FINISH");
inline const QString RECEIVED_MELD_CARD = QStringLiteral("RECEIVED_MELD_CARD");
inline const QString GROUP_HAND_CARDS = QStringLiteral("GROUP_HAND_CARDS");
inline const QString TOGGLE_AUTO_PLAY = QStringLiteral("TOGGLE_AUTO_PLAY");
inline const QString GAME_PLAY_RESULT = QStringLiteral("GAME_PLAY_RESULT");
inline const QString GAME_END = QStringLiteral("GAME_END");
inline const QString INFO_MESSAGE = QStringLiteral("INFO_MESSAGE");
inline const QString EXISTING_PLAYER_JOIN_TABLE = QStringLiteral("EXISTING_PLAYER_JOIN_TABLE");
inline const QString UPDATE_RESULT_TIMER = QStringLiteral("UPDATE_RESULT_TIMER");
inline const QString UPDATE_AUTO_PLAY = QStringLiteral("UPDATE_AUTO_PLAY");
inline const QString UPDATE_DECK_CARDS = QStringLiteral("UPDATE_DECK_CARDS");
inline const QString REFRESH_TABLE = QStringLiteral("REFRESH_TABLE");
} // namespace GAME_TABLE_EVENT

// User messages, shown character for character.
namespace MESSAGE {
// QT_TRANSLATE_NOOP only marks the text for extraction under the context "Texts"; the constant
// itself stays English. Whoever shows it has to look up the translation with that context, and the
// English text is the key, so changing a single character here detaches the existing translations.
inline const QString CONNECTING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Connecting"));
inline const QString WAITING_FOR_PLAYER = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Waiting for other players"));
// Ends with a space so that the remaining time can follow directly: with 5 appended it reads "Game
// will start in 5".
inline const QString WAITING_FOR_GAME = QStringLiteral("Game will start in ");
inline const QString LEAVE_TABLE_CONFIRMATION = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure, You want to leave the table?"));
inline const QString DROP_CONFIRMATION = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure, you want to drop?"));
inline const QString INVALID_TURN = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait for your turn"));
inline const QString SHOW_CONFIRMATION = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure you want to place the show?"));
// For a drop that takes effect on the player's next turn, where DROP_CONFIRMATION asks about
// dropping without mentioning a delay.
inline const QString AUTO_DROP_CONFIRMATION = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure, you want to drop? You will drop on your next turn"));
inline const QString BANK_PRROF_WARNING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Sorry! Please upload proof to perform this action. Right now there is no proof exist into system releated to your bank details"));
inline const QString ENTER_ACCOUNT_HOLDER = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter account holder name for authorization purpose"));
inline const QString ENTER_ACCOUNT_NUMBER = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter account number. It is mandatory"));
inline const QString ENTER_IFSC = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter ifsc code for authorization purpose"));
inline const QString ENTER_VALID_EMAIL = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a valid email address to proceed with the profile update"));
inline const QString ENTER_VALID_INFO = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a valid information to proceed with the profile update"));
// The minimum of 100 is part of the sentence and this header has no number for it, so a changed
// limit means editing this text and its translations too.
inline const QString WITHDRAW_AMOUNT_WARNING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "The minimum withdrawal amount must be at least INR100"));
inline const QString TRANSACTION_ERROR = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Sorry! There is no transaction found in your wallet history"));
inline const QString CONTACT_US_ERROR = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter message, So that our support team can get back to you!"));
inline const QString MELD_CONFIRMATION = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Highlighted groups have been auto melded. Do you want to re-check?"));
inline const QString ENTER_BANK_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter bank name for authorization purpose"));
inline const QString ENTER_BRANCH_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter branch name for authorization purpose"));
inline const QString WITHDRAW_WARNING = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure do you want to proceed with the withdrawal request?"));
// Not a newer wording of WITHDRAW_WARNING: that one asks the user to confirm, while this one turns
// down an amount above what can be withdrawn.
inline const QString WITHDRAW_WARNING_V2 = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please correct your requested amount. Your requested amount must be less or equal to your withdrawal amount"));
} // namespace MESSAGE

// The order differs from the strings in CARD_SUIT, where HEART comes first; here it is 3. Convert
// by name and not by position, and keep the explicit numbers, since code that sorts or casts by
// suit depends on them.
enum class CardSuit { SPADE = 0, DIAMOND = 1, CLUB = 2, HEART = 3 };
// Counts from zero although the names count from one: User1 is 0 and User6 is 5, so a cast gives
// the number in the name minus one.
enum class Users { User1 = 0, User2, User3, User4, User5, User6 };

} // namespace rummy::Constants
