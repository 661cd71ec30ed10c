#pragma once
// The house server as a child process on ports the OS picks, for a whole run
// of the client against it: started with its own data folder, found by its
// "ready" line, stopped with SIGTERM.
#include "foundation/DeploymentSettings.h"

#include <QProcess>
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

    QProcess process;
    QString data;
    QString ready;
};

} // namespace rummy::test
