/*
 * Runs Node.js scripts built on the official sfs2x-api client against the house server and checks
 * the JSON report they print. Each test starts the house, makes a user, and passes the script the
 * WebSocket port, the user's token and a zone password. The script runs as a child process while
 * this process keeps handling events, because the house has to answer it in the meantime.
 */
#include "../../house/realtime/HouseFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

using namespace housetest;

namespace {

class OfficialClient : public HouseFixture {
protected:
    // Runs a script with node while the house keeps serving; its one-line JSON report.
    QJsonObject runScript(const QString& script, const QStringList& args, int expectedExit = 0)
    {
        const QString modules = QStringLiteral(RUMMY_BINARY_DIR "/npm/node_modules");
        EXPECT_TRUE(QFileInfo::exists(modules + QStringLiteral("/sfs2x-api")))
            << "install the official client: npm install sfs2x-api ws in " RUMMY_BINARY_DIR "/npm";
        EXPECT_TRUE(QFileInfo::exists(modules + QStringLiteral("/ws")));
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        EXPECT_FALSE(node.isEmpty()) << "node is not installed";
        // The EXPECT checks above record a failure but do not stop the function, so this returns
        // an empty report instead of starting a script that cannot run.
        if (node.isEmpty() || !QFileInfo::exists(modules + QStringLiteral("/sfs2x-api")))
            return {};
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NODE_PATH"), modules);
        proc.setProcessEnvironment(env);
        proc.start(node, QStringList{QStringLiteral(HOUSE_JS_DIR "/") + script} + args);
        EXPECT_TRUE(proc.waitForStarted(5000));
        QDeadlineTimer deadline(30000);
        // Event handling and short waits take turns, 20 ms and 5 ms at most. One long
        // waitForFinished() would leave the house unable to answer the script.
        while (proc.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            proc.waitForFinished(5);
        }
        if (proc.state() != QProcess::NotRunning) {
            // A script still running after 30 seconds is killed and waited for, so its output can
            // be read and the process object is not destroyed while the child runs.
            proc.kill();
            proc.waitForFinished();
        }
        const QByteArray output = proc.readAllStandardOutput();
        const QByteArray errors = proc.readAllStandardError();
        EXPECT_EQ(proc.exitCode(), expectedExit) << output.constData() << errors.right(300).constData();
        // Only the last line is parsed, so earlier output does not spoil the report. A line that
        // is not a JSON object gives an empty one.
        return QJsonDocument::fromJson(output.trimmed().split('\n').last()).object();
    }
};

TEST_F(OfficialClient, ConnectsLogsInAndReceivesTheGameList)
{
    startHouse();
    const TestUser user = makeUser(QStringLiteral("jsplayer"), 7000);
    const QJsonObject report =
        runScript(QStringLiteral("games.js"), {QString::number(server->wsPort()), user.token, QStringLiteral("482913")});
    // isNull() holds only for an explicit JSON null. A missing key is undefined, so an empty
    // report fails here too.
    EXPECT_TRUE(report["exception"].isNull()) << report["exception"].toString().toStdString();
    EXPECT_TRUE(report["connected"].toBool());
    EXPECT_TRUE(report["loginError"].isNull()) << QJsonDocument(report).toJson().constData();
    EXPECT_EQ(report["login"]["packet"]["status"].toString(), "valid");
    EXPECT_EQ(report["login"]["packet"]["data"]["unique_name"].toString(), "jsplayer");
    EXPECT_EQ(report["login"]["packet"]["data"]["wallet"]["chips"].toInt(), 7000);
    const QJsonArray games = report["games"]["data"].toArray();
    EXPECT_EQ(report["games"]["status"].toString(), "valid");
    EXPECT_GT(games.size(), 20);
    EXPECT_FALSE(games[0]["game_sub_type"].toString().isEmpty());
}

TEST_F(OfficialClient, WrongZonePasswordIsALoginError)
{
    startHouse();
    const TestUser user = makeUser(QStringLiteral("jsplayer"));
    // The script must exit with 1 this time, which runScript checks; the report is still printed
    // and parsed.
    const QJsonObject report = runScript(
        QStringLiteral("games.js"), {QString::number(server->wsPort()), user.token, QStringLiteral("000000")}, 1);
    EXPECT_EQ(report["loginError"]["code"].toInt(), 3);
}

}  // namespace
