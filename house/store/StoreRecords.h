#pragma once
// Plain rows of the house database. Money is integer paise; times are Unix seconds.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace house {

struct UserRow {
    qint64 id = 0;
    QString uniqueName;
    QString mobileNumber;
    QString email;
    QString passwordHash;
    QString firstName;
    QString lastName;
    QString gender;
    QString dateOfBirth;
    QString address;
    QString city;
    QString state;
    QString pincode;
    int avatarId = 1;
    QString referCode;
    QString referredBy;
    bool guest = false;
    bool blocked = false;
    bool mobileVerified = false;
    bool emailVerified = false;
    bool usernameChosen = false;
    QString source;
    qint64 createdAt = 0;
};

struct NewUser {
    QString uniqueName;
    QString mobileNumber;  // empty: none (guests, e-mail accounts)
    QString email;
    QString passwordHash;
    QString referredBy;
    QString source;
    bool guest = false;
    bool mobileVerified = false;
    bool emailVerified = false;
    bool usernameChosen = false;
    int avatarId = 1;  // one of the site's default avatars
};

struct SessionRow {
    QString token;
    qint64 userId = 0;
    qint64 createdAt = 0;
    qint64 expiresAt = 0;
};

struct WalletRow {
    qint64 userId = 0;
    qint64 chips = 0;
    qint64 inPlayChips = 0;
    qint64 depositPaise = 0;
    qint64 winningsPaise = 0;  // withdrawable
    qint64 bonusPaise = 0;
    qint64 inPlayPaise = 0;
    qint64 coins = 0;
    qint64 cashPaise() const { return depositPaise + winningsPaise; }
};

// One movement of money: every non-zero delta changes that balance; all in one row.
struct WalletChange {
    QString kind;       // "deposit", "withdrawal", "bonus", "game_entry", "game_win", ...
    QString paymentId;  // unique when set: a second change with the same id is refused
    QString status = QStringLiteral("success");
    QString note;
    qint64 chips = 0;
    qint64 inPlayChips = 0;
    qint64 depositPaise = 0;
    qint64 winningsPaise = 0;
    qint64 bonusPaise = 0;
    qint64 inPlayPaise = 0;
    qint64 coins = 0;
};

struct TransactionRow {
    qint64 id = 0;
    qint64 userId = 0;
    QString kind;
    QString paymentId;
    QString status;
    QString note;
    qint64 chips = 0;
    qint64 inPlayChips = 0;
    qint64 depositPaise = 0;
    qint64 winningsPaise = 0;
    qint64 bonusPaise = 0;
    qint64 inPlayPaise = 0;
    qint64 coins = 0;
    qint64 createdAt = 0;
};

struct PaymentRow {
    QString paymentId;
    qint64 userId = 0;
    QString kind;  // "deposit" or "coins"
    qint64 amountPaise = 0;
    qint64 coins = 0;
    QString status;  // "pending", "success", "failed"
    qint64 createdAt = 0;
};

struct WithdrawalRow {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 amountPaise = 0;
    qint64 tdsPaise = 0;
    qint64 serviceChargePaise = 0;
    qint64 netPaise = 0;
    QString status;  // "pending", "completed"
    qint64 transactionId = 0;
    qint64 createdAt = 0;
    QString transferUtr;
    QString transferType;
    qint64 completedAt = 0;
};

struct KycRow {
    qint64 userId = 0;
    QString aadhaarNumber;
    QString panNumber;
    QString aadhaarFront;  // stored file names under the uploads folder
    QString aadhaarBack;
    QString panPicture;
    QString status;  // "pending", "verified", "rejected"
    qint64 updatedAt = 0;
};

struct BankRow {
    qint64 userId = 0;
    QString accountHolder;
    QString accountNumber;
    QString ifsc;
    QString bankName;
    QString branch;
    QString proofPicture;
    QString status;
    qint64 updatedAt = 0;
};

struct NotificationRow {
    qint64 id = 0;
    qint64 userId = 0;  // 0: for every player
    QString title;
    QString message;
    bool read = false;
    qint64 createdAt = 0;
};

struct GameHistoryRow {
    qint64 id = 0;
    qint64 userId = 0;
    QString tableId;
    QString gameType;   // "Points", "Pool 101", "Pool 201", "Deals", ...
    QString gameName;
    bool cashGame = false;
    qint64 entryFeePaise = 0;  // chips for practice games
    qint64 wonPaise = 0;
    double points = 0;
    QString result;  // "won", "lost", "drop", ...
    qint64 playedAt = 0;
};

struct HostedGameRow {
    qint64 id = 0;
    qint64 hostUserId = 0;
    QString tableId;
    QString betAmount;    // as the table shows it
    QString gameSubType;  // "Points", "Pool" or "Deals"
    qint64 createdAt = 0;
};

struct TournamentRow {
    QString id;
    QString title;
    qint64 entryFeePaise = 0;  // chips when not cash
    bool cash = false;
    QString status;  // "created", "registering", "closed", "running", "finished", "cancelled"
    int maxPlayers = 0;
    qint64 startsAt = 0;
};

}  // namespace house
