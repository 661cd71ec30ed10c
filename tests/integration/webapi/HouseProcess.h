/*
 * Runs one rummy-house child for a group of tests and gives them its HTTPS port and the paths of
 * files in its data folder. start() has to succeed before httpsPort means anything; otherwise
 * `failure` holds the reason. The destructor calls stop() before the members are destroyed, so the
 * process has been told to end before its folder is removed.
 */
#pragma once
// Starts build/bin/rummy-house on ports the OS picks, with a throwaway data
// folder, and reads its ready line.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace rummy::test {

class HouseProcess
{
public:
    ~HouseProcess() { stop(); }

    // False (with `failure` set) when it did not print its ready line in time.
    bool start(const QStringList& extra = {})
    {
        const QString binary = QStringLiteral(RUMMY_BINARY_DIR "/bin/rummy-house");
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        // Nothing here reads stderr, so it goes to a file in the data folder instead of piling up
        // in the QProcess buffer.
        m_process->setStandardErrorFile(m_data.filePath(QStringLiteral("house-stderr.txt")));
        m_process->start(binary, QStringList{QStringLiteral("--data"), m_data.path(), QStringLiteral("--port"),
                                             QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0"),
                                             QStringLiteral("--https-port"), QStringLiteral("0"),
                                             QStringLiteral("--bots"), QStringLiteral("off"),
                                             QStringLiteral("--test-control")} + extra);
        if (!m_process->waitForStarted(10000)) {
            failure = QStringLiteral("cannot start ") + binary;
            return false;
        }
        static const QRegularExpression ready(QStringLiteral("^ready tcp=(\\d+) ws=(\\d+) https=(\\d+)"));
        QByteArray out;
        // Output is gathered in `out` and matched as a whole, because one read may bring part of
        // the line. Silence for 20 s or an early exit ends the loop.
        while (m_process->waitForReadyRead(20000) || m_process->canReadLine()) {
            out += m_process->readAll();
            const auto match = ready.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                httpsPort = match.captured(3).toInt();
                return true;
            }
        }
        failure = QStringLiteral("no ready line; got: ") + QString::fromUtf8(out);
        return false;
    }

    void stop()
    {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        // Asks politely first, and kills after 5 s so that a hanging house cannot block the test
        // run.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }

    QString dataPath(const QString& name) const { return m_data.filePath(name); }

    int httpsPort = 0;
    QString failure;

private:
    QTemporaryDir m_data;
    std::unique_ptr<QProcess> m_process;
};

} // namespace rummy::test
