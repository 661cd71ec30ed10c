/*
 * Holds the SQL that builds the house database, as lists of statements grouped by schema version.
 * version1 creates the core tables for accounts, money, identity papers, notices and game history;
 * version2 adds hosted games, tournaments and support messages; version3 clears sessions; version4
 * widens withdrawals. Nothing here touches a database: migrations() only hands the texts over, in
 * the order they must run. Later steps assume the tables of earlier ones, so a new database passes
 * through the same steps as an old one and both end with the same columns.
 */
#include "house/store/Schema.h"

namespace house::Schema {

namespace {

// Most tables hang off users(id) with ON DELETE CASCADE, so deleting a user also removes the
// wallet, sessions, transactions, payments and the rest. SQLite acts on these references only on a
// connection that has foreign_keys switched on. withdrawals.transaction_id has no cascade of its
// own: a transaction that a withdrawal still points to can't be deleted alone. Tables keyed by
// user_id alone (wallets, kyc, bank_details) hold at most one row per user, while otps holds one
// code per mobile number and purpose.
QStringList version1()
{
    // NOCASE on unique_name makes "Ravi" and "ravi" collide, for ASCII letters only. mobile_number
    // and the payment_id of transactions are UNIQUE but may be NULL: SQLite accepts many NULLs
    // there, yet two empty strings would clash, so a missing value has to be stored as NULL. The
    // wallet CHECKs make a statement fail when it would take a balance below zero, so 300 chips
    // less 500 is an error and not -200. In the raw strings the last bracket before the quote
    // belongs to the literal, not to the SQL.
    return {
        R"(CREATE TABLE users (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            unique_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
            mobile_number TEXT UNIQUE,
            email TEXT,
            password_hash TEXT NOT NULL DEFAULT '',
            first_name TEXT NOT NULL DEFAULT '',
            last_name TEXT NOT NULL DEFAULT '',
            gender TEXT NOT NULL DEFAULT '',
            date_of_birth TEXT NOT NULL DEFAULT '',
            address TEXT NOT NULL DEFAULT '',
            city TEXT NOT NULL DEFAULT '',
            state TEXT NOT NULL DEFAULT '',
            pincode TEXT NOT NULL DEFAULT '',
            avatar_id INTEGER NOT NULL DEFAULT 1,
            refer_code TEXT NOT NULL UNIQUE,
            referred_by TEXT NOT NULL DEFAULT '',
            guest INTEGER NOT NULL DEFAULT 0,
            blocked INTEGER NOT NULL DEFAULT 0,
            mobile_verified INTEGER NOT NULL DEFAULT 0,
            email_verified INTEGER NOT NULL DEFAULT 0,
            username_chosen INTEGER NOT NULL DEFAULT 0,
            source TEXT NOT NULL DEFAULT '',
            created_at INTEGER NOT NULL))",
        R"(CREATE TABLE sessions (
            token TEXT PRIMARY KEY,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            created_at INTEGER NOT NULL,
            expires_at INTEGER NOT NULL))",
        "CREATE INDEX sessions_user ON sessions(user_id)",
        R"(CREATE TABLE otps (
            mobile_number TEXT NOT NULL,
            purpose TEXT NOT NULL,
            code_hash TEXT NOT NULL,
            expires_at INTEGER NOT NULL,
            tries_left INTEGER NOT NULL,
            PRIMARY KEY (mobile_number, purpose)))",
        R"(CREATE TABLE wallets (
            user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
            chips INTEGER NOT NULL DEFAULT 0 CHECK (chips >= 0),
            in_play_chips INTEGER NOT NULL DEFAULT 0 CHECK (in_play_chips >= 0),
            deposit_paise INTEGER NOT NULL DEFAULT 0 CHECK (deposit_paise >= 0),
            winnings_paise INTEGER NOT NULL DEFAULT 0 CHECK (winnings_paise >= 0),
            bonus_paise INTEGER NOT NULL DEFAULT 0 CHECK (bonus_paise >= 0),
            in_play_paise INTEGER NOT NULL DEFAULT 0 CHECK (in_play_paise >= 0),
            coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0)))",
        R"(CREATE TABLE transactions (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            kind TEXT NOT NULL,
            payment_id TEXT UNIQUE,
            status TEXT NOT NULL,
            chips_delta INTEGER NOT NULL DEFAULT 0,
            in_play_chips_delta INTEGER NOT NULL DEFAULT 0,
            deposit_delta INTEGER NOT NULL DEFAULT 0,
            winnings_delta INTEGER NOT NULL DEFAULT 0,
            bonus_delta INTEGER NOT NULL DEFAULT 0,
            in_play_delta INTEGER NOT NULL DEFAULT 0,
            coins_delta INTEGER NOT NULL DEFAULT 0,
            note TEXT NOT NULL DEFAULT '',
            created_at INTEGER NOT NULL))",
        "CREATE INDEX transactions_user ON transactions(user_id, kind)",
        R"(CREATE TABLE payments (
            payment_id TEXT PRIMARY KEY,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            kind TEXT NOT NULL,
            amount_paise INTEGER NOT NULL,
            coins INTEGER NOT NULL DEFAULT 0,
            status TEXT NOT NULL,
            created_at INTEGER NOT NULL))",
        R"(CREATE TABLE withdrawals (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            amount_paise INTEGER NOT NULL,
            tds_paise INTEGER NOT NULL,
            service_charge_paise INTEGER NOT NULL,
            net_paise INTEGER NOT NULL,
            status TEXT NOT NULL,
            transaction_id INTEGER NOT NULL REFERENCES transactions(id),
            created_at INTEGER NOT NULL))",
        R"(CREATE TABLE kyc (
            user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
            aadhaar_number TEXT NOT NULL,
            pan_number TEXT NOT NULL,
            aadhaar_front TEXT NOT NULL,
            aadhaar_back TEXT NOT NULL,
            pan_picture TEXT NOT NULL,
            status TEXT NOT NULL,
            updated_at INTEGER NOT NULL))",
        R"(CREATE TABLE bank_details (
            user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
            account_holder TEXT NOT NULL,
            account_number TEXT NOT NULL,
            ifsc TEXT NOT NULL,
            bank_name TEXT NOT NULL,
            branch TEXT NOT NULL DEFAULT '',
            proof_picture TEXT NOT NULL DEFAULT '',
            status TEXT NOT NULL,
            updated_at INTEGER NOT NULL))",
        R"(CREATE TABLE notifications (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER REFERENCES users(id) ON DELETE CASCADE,
            title TEXT NOT NULL,
            message TEXT NOT NULL,
            created_at INTEGER NOT NULL))",
        R"(CREATE TABLE notification_reads (
            notification_id INTEGER NOT NULL REFERENCES notifications(id) ON DELETE CASCADE,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            PRIMARY KEY (notification_id, user_id)))",
        R"(CREATE TABLE game_history (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            table_id TEXT NOT NULL,
            game_type TEXT NOT NULL,
            game_name TEXT NOT NULL DEFAULT '',
            cash_game INTEGER NOT NULL DEFAULT 0,
            entry_fee_paise INTEGER NOT NULL DEFAULT 0,
            won_paise INTEGER NOT NULL DEFAULT 0,
            points REAL NOT NULL DEFAULT 0,
            result TEXT NOT NULL DEFAULT '',
            played_at INTEGER NOT NULL))",
        "CREATE INDEX game_history_user ON game_history(user_id, played_at)",
        R"(CREATE TABLE settings (
            key TEXT PRIMARY KEY,
            value TEXT NOT NULL))",
    };
}

// Private tables, tournaments and what players send to support.
QStringList version2()
{
    // The paired primary key of tournament_registrations lets a player into a tournament once,
    // even if a caller skips its own check. Deleting a tournament row takes its registrations
    // along, which is why tournaments are updated in place. support_messages.user_id is a plain
    // nullable column with no reference, so a message may come from nobody known and stays after
    // its user is deleted. A max_players of 0 means no limit, and a starts_at of 0 means no
    // schedule.
    return {
        R"(CREATE TABLE hosted_games (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            host_user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            table_id TEXT NOT NULL,
            bet_amount TEXT NOT NULL,
            game_sub_type TEXT NOT NULL,
            created_at INTEGER NOT NULL))",
        R"(CREATE TABLE tournaments (
            id TEXT PRIMARY KEY,
            title TEXT NOT NULL,
            entry_fee_paise INTEGER NOT NULL DEFAULT 0,
            cash INTEGER NOT NULL DEFAULT 0,
            status TEXT NOT NULL,
            max_players INTEGER NOT NULL DEFAULT 0,
            starts_at INTEGER NOT NULL DEFAULT 0))",
        R"(CREATE TABLE tournament_registrations (
            tournament_id TEXT NOT NULL REFERENCES tournaments(id) ON DELETE CASCADE,
            user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            created_at INTEGER NOT NULL,
            PRIMARY KEY (tournament_id, user_id)))",
        R"(CREATE TABLE support_messages (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER,
            kind TEXT NOT NULL,
            body TEXT NOT NULL,
            created_at INTEGER NOT NULL))",
    };
}

// Sessions are now kept by the hash of their token; tokens kept in the clear end.
QStringList version3()
{
    // Sessions look rows up by hash, so a row still holding a clear token could never match again.
    // Emptying the table signs everyone out once; on a new database it has nothing to delete. The
    // column keeps the name token although it now holds the hash.
    return {QStringLiteral("DELETE FROM sessions")};
}

// Paid-out withdrawals carry the bank transfer's reference and kind.
QStringList version4()
{
    // SQLite adds one column per ALTER TABLE, and a NOT NULL column needs a default that is not
    // NULL so that existing rows have a value. Older withdrawals therefore read as an empty
    // reference, an empty type and a completion time of 0. Listing these columns in version1 as
    // well would make this step fail on a new database with a duplicate column.
    return {QStringLiteral("ALTER TABLE withdrawals ADD COLUMN transfer_utr TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE withdrawals ADD COLUMN transfer_type TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE withdrawals ADD COLUMN completed_at INTEGER NOT NULL DEFAULT 0")};
}

}  // namespace

// The position in the outer list is the version a step starts from. A database at user_version 2
// still needs entries 2 and 3, and ends at 4.
QList<QStringList> migrations()
{
    // The order is part of the stored format: inserting or swapping an entry would shift the
    // meaning of versions already saved.
    return {version1(), version2(), version3(), version4()};
}

}  // namespace house::Schema
