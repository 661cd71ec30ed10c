#pragma once
// The house SQLite database: one named Qt Sql connection, opened and migrated.
// Every statement goes through bound parameters. Use it from one thread (the house
// runs its web and realtime sides on the main thread).
//
//   house::Database db;
//   if (!db.open(dir + "/house.sqlite", &error)) ...
//   auto q = db.exec("SELECT id FROM users WHERE unique_name = ?", {name});
//   if (q && q->next()) ...
//   db.transaction([&] { ...; return true; });   // false rolls back
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QHash>
#include <functional>
#include <optional>

namespace house {

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) and brings the schema to the latest version.
    // ":memory:" gives a private in-memory database.
    bool open(const QString& path, QString* error = nullptr);
    void close();
    bool isOpen() const;

    QSqlDatabase connection() const;
    int schemaVersion() const;
    static int latestSchemaVersion();

    // Prepares, binds in order and runs; nullopt (and the cause logged) on failure.
    std::optional<QSqlQuery> exec(const QString& sql, const QVariantList& binds = {}) const;
    // A read of at most one row whose statement is prepared once per text and kept: the
    // hot lookups (a token, a user, a wallet). `read` sees the row and must not use the
    // database; false when there is no row or the statement failed.
    bool readOne(const QString& sql, const QVariantList& binds, const std::function<void(const QSqlQuery&)>& read) const;
    // Runs work inside one SQL transaction; commits when it returns true. Nested calls
    // join the outer transaction.
    bool transaction(const std::function<bool()>& work);
    QString lastError() const { return lastError_; }

private:
    bool migrate(QString* error);

    QString name_;
    mutable QString lastError_;
    mutable QHash<QString, QSqlQuery> prepared_;
    int depth_ = 0;
    bool failedInside_ = false;
};

}  // namespace house
