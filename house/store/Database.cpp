#include "house/store/Database.h"

#include "house/store/Schema.h"
#include "house/store/StoreLog.h"

#include <QAtomicInt>
#include <QSqlError>

namespace house {

namespace {
// Numbers the connections, because Qt looks them up by name and two objects sharing one would
// replace each other's connection.
QAtomicInt nextConnection;
}

Database::Database() : name_(QStringLiteral("house-store-%1").arg(nextConnection.fetchAndAddRelaxed(1))) {}

Database::~Database() { close(); }

bool Database::open(const QString& path, QString* error)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    if (!db.open()) {
        const QString why = db.lastError().text();
        qCWarning(lcHouseStore) << "cannot open database" << path << why;
        if (error) *error = QStringLiteral("cannot open %1: %2").arg(path, why);
        return false;
    }
    // These run before the migration and outside a transaction, since SQLite ignores a
    // foreign_keys change inside one.
    for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA busy_timeout = 5000"})
        exec(QString::fromLatin1(pragma));
    return migrate(error);
}

void Database::close()
{
    // Cached queries hold on to the connection, so they are released before it is removed.
    prepared_.clear();
    if (!QSqlDatabase::contains(name_)) return;
    {
        // The inner scope destroys this handle before removeDatabase, which warns and leaves
        // queries unusable while a handle is still around. Copies obtained through connection()
        // must be gone by then too.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Database::connection() const { return QSqlDatabase::database(name_, false); }

int Database::schemaVersion() const
{
    // SQLite reports 0 for a new file; -1 here means the read itself failed.
    auto q = exec(QStringLiteral("PRAGMA user_version"));
    return q && q->next() ? q->value(0).toInt() : -1;
}

int Database::latestSchemaVersion() { return int(Schema::migrations().size()); }

std::optional<QSqlQuery> Database::exec(const QString& sql, const QVariantList& binds) const
{
    QSqlQuery q(connection());
    if (!q.prepare(sql)) {
        lastError_ = q.lastError().text();
        qCWarning(lcHouseStore).noquote() << "prepare failed:" << lastError_ << "in" << sql.left(80);
        return std::nullopt;
    }
    for (const QVariant& value : binds) {
        // A null QString is empty text here; SQL NULL is bound as an invalid QVariant.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            q.addBindValue(QStringLiteral(""));
        else
            q.addBindValue(value);
    }
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        qCDebug(lcHouseStore).noquote() << "statement failed:" << lastError_ << "in" << sql.left(80);
        return std::nullopt;
    }
    return q;
}

bool Database::readOne(const QString& sql, const QVariantList& binds,
                       const std::function<void(const QSqlQuery&)>& read) const
{
    auto it = prepared_.find(sql);
    if (it == prepared_.end()) {
        QSqlQuery q(connection());
        if (!q.prepare(sql)) {
            lastError_ = q.lastError().text();
            qCWarning(lcHouseStore).noquote() << "prepare failed:" << lastError_ << "in" << sql.left(80);
            return false;
        }
        it = prepared_.insert(sql, q);
    }
    // This refers into the hash, which is why the callback must stay off the database: a nested
    // lookup could insert and move the entry, or rerun this very statement.
    QSqlQuery& q = *it;
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& value = binds[i];
        // A null QString is empty text here; SQL NULL is bound as an invalid QVariant.
        q.bindValue(i, value.typeId() == QMetaType::QString && value.toString().isNull() ? QVariant(QStringLiteral(""))
                                                                                          : value);
    }
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        qCDebug(lcHouseStore).noquote() << "statement failed:" << lastError_ << "in" << sql.left(80);
        q.finish();
        return false;
    }
    const bool found = q.next();
    if (found) read(q);
    q.finish();  // the statement is free again for the next lookup
    return found;
}

bool Database::transaction(const std::function<bool()>& work)
{
    // A nested call opens no transaction of its own. Its failure is remembered, so the outer one
    // rolls back even when its own work ignores the result and returns true; a nested success is
    // not durable until the outer commit.
    if (depth_ > 0) {
        ++depth_;
        const bool ok = work();
        --depth_;
        if (!ok) failedInside_ = true;
        return ok;
    }
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        lastError_ = db.lastError().text();
        qCWarning(lcHouseStore) << "cannot begin transaction" << lastError_;
        return false;
    }
    depth_ = 1;
    failedInside_ = false;
    const bool ok = work() && !failedInside_;
    depth_ = 0;
    if (ok && db.commit()) return true;
    db.rollback();
    return false;
}

// The stored version is the number of steps already applied: with 3 steps and version 1, steps[1]
// and steps[2] run and the version ends at 3. New steps therefore go at the end of the list, and
// existing ones keep their position.
bool Database::migrate(QString* error)
{
    const QList<QStringList> steps = Schema::migrations();
    int version = schemaVersion();
    if (version > steps.size()) {
        if (error) *error = QStringLiteral("database schema %1 is newer than this house (%2)").arg(version).arg(steps.size());
        return false;
    }
    for (; version < steps.size(); ++version) {
        const QStringList& statements = steps[version];
        const int target = version + 1;
        const bool ok = transaction([&] {
            for (const QString& sql : statements)
                if (!exec(sql)) return false;
            return bool(exec(QStringLiteral("PRAGMA user_version = %1").arg(target)));
        });
        if (!ok) {
            if (error) *error = QStringLiteral("migration to schema %1 failed: %2").arg(target).arg(lastError_);
            return false;
        }
        qCInfo(lcHouseStore) << "database schema now at version" << target;
    }
    return true;
}

}  // namespace house
