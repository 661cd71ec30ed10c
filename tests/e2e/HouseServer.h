#pragma once
// The house server as a child process on ports the OS picks, for a whole run
// of the client against it: started with its own data folder, found by its
// "ready" line, stopped with SIGTERM.
#include "foundation/DeploymentSettings.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QStringList>
#include <csignal>

namespace rummy::test {

class HouseServer
{
public:
    ~HouseServer()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000))
            process.kill();
    }

    // Starts the server on `dataDir` and waits for its ready line.
    bool start(const QString& dataDir, const QStringList& extra = {})
    {
        data = dataDir;
        QStringList args{"--data", dataDir, "--port", "0", "--ws-port", "0", "--https-port", "0", "--bots", "on"};
        process.start(QStringLiteral(RUMMY_HOUSE_BINARY), args + extra);
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(20000))
                return false;
        ready = QString::fromUtf8(process.readLine()).trimmed();
        return QRegularExpression(QStringLiteral("^ready tcp=\\d+ ws=\\d+ https=\\d+$")).match(ready).hasMatch();
    }

    // The client settings the server wrote for its real ports.
    DeploymentSettings clientSettings() const { return DeploymentSettings::fromFile(data + "/client.ini"); }
    QByteArray log() { return process.readAllStandardError(); }

    // The rows of a query on the house's database, opened read-only beside the running
    // server; each row's columns in order.
    QList<QVariantList> peek(const QString& sql, const QVariantList& binds = {}) const
    {
        QList<QVariantList> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(data + QStringLiteral("/house.sqlite"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(sql);
                for (const QVariant& b : binds)
                    q.addBindValue(b);
                if (q.exec())
                    while (q.next()) {
                        QVariantList row;
                        for (int c = 0; c < q.record().count(); ++c)
                            row << q.value(c);
                        rows << row;
                    }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        return rows;
    }

    QProcess process;
    QString data;
    QString ready;
};

} // namespace rummy::test
