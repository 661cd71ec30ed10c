// Starts the real rummy-house binary on ports the OS picks and checks what other
// programs rely on: the one ready line, the data folder it writes, HTTPS under its own
// CA, secrets kept out of stderr, a clean stop on SIGTERM and a restart on the same data.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Stays at zero until House::start() has matched the ready line.
struct Ports {
    int tcp = 0, ws = 0, https = 0;
};

// Owns one child process but not its data folder. The destructor stops the child, so a test that
// returns early on a failed ASSERT leaves nothing running. Tests declare the QTemporaryDir before
// the House, so the process ends before its folder is removed.
class House {
public:
    explicit House(const QString& dataDir) : dataDir_(dataDir) {}
    ~House() { stop(); }

    // Fails when the program does not launch, ends or stays silent for 15 s before a full line, or
    // prints a first line of another shape. Port 0 lets the OS choose, so parallel runs do not
    // collide.
    bool start(const QStringList& extra = {})
    {
        process_.setProgram(QStringLiteral(RUMMY_HOUSE_BINARY));
        process_.setArguments(QStringList{QStringLiteral("--data"), dataDir_, QStringLiteral("--port"), QStringLiteral("0"),
                                          QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--https-port"),
                                          QStringLiteral("0"), QStringLiteral("--bots"), QStringLiteral("off")} + extra);
        process_.start();
        if (!process_.waitForStarted(10000)) return false;
        // One read may bring half a line, so it waits until a whole one is buffered. The 15 s
        // apply to each wait, not to the loop.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(15000)) return false;
        readyLine_ = QString::fromUtf8(process_.readLine()).trimmed();
        // trimmed() has dropped the newline, so both anchors hold and extra text on the line is
        // refused. "ready tcp=4001 ws=4002 https=4003" becomes {4001, 4002, 4003}.
        static const QRegularExpression ready(QStringLiteral("^ready tcp=(\\d+) ws=(\\d+) https=(\\d+)$"));
        const auto m = ready.match(readyLine_);
        if (!m.hasMatch()) return false;
        ports_ = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
        return true;
    }

    // Returns the exit code, or -1 if the process had to be killed or did not exit normally. A
    // second call sends nothing and returns the recorded code, as happens in the destructor after
    // a test has called stop().
    int stop()
    {
        // processId() is 0 once the process is gone, and kill(0, SIGTERM) would signal the test's
        // own process group, so this check comes first.
        if (process_.state() == QProcess::NotRunning) return process_.exitCode();
        ::kill(pid_t(process_.processId()), SIGTERM);
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
            return -1;
        }
        // Death by an unhandled SIGTERM counts as a crash exit and gives -1, so 0 shows that the
        // program shut itself down.
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    // Reading empties the buffer, so each call returns just the text not handed out before. It
    // still works after stop().
    QByteArray stderrText() { return process_.readAllStandardError(); }
    QByteArray stdoutRest() { return process_.readAllStandardOutput(); }
    const Ports& ports() const { return ports_; }
    QString readyLine() const { return readyLine_; }

private:
    QString dataDir_;
    QProcess process_;
    QString readyLine_;
    Ports ports_;
};

// Blocks in a local event loop until the reply finishes or 15 s pass. A network or HTTP error is
// recorded as a non-fatal failure; a body that is not a JSON object comes back as an empty object,
// so callers must check its fields.
QJsonObject postForm(const QString& caFile, int port, const QString& path, const QByteArray& body)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(port).arg(path)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The server certificate is signed by the house's own CA, which the system store does not
    // hold.
    tls.addCaCertificates(caFile);
    request.setSslConfiguration(tls);
    request.setRawHeader("Requesting-Source", "android");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = nam.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return out;
}

// Tests the read and write bits of group and others: 0600 passes, 0640 fails on ReadGroup. It does
// not tell whether the file exists.
bool ownerOnly(const QString& path)
{
    const auto p = QFileInfo(path).permissions();
    return (p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) == 0;
}

}  // namespace

TEST(HouseProcessTest, ReadyLineDataFolderHttpsAndRestart)
{
    QTemporaryDir tmp;
    // This subfolder does not exist yet, so the first start has to create it.
    const QString data = tmp.filePath(QStringLiteral("house-data"));
    House house(data);
    ASSERT_TRUE(house.start()) << house.readyLine().toStdString() << house.stderrText().constData();
    const Ports ports = house.ports();
    EXPECT_GT(ports.tcp, 0);
    EXPECT_GT(ports.ws, 0);
    EXPECT_GT(ports.https, 0);

    const QDir dir(data);
    for (const char* secret : {"ca.key", "server.key", "client.ini", "house.ini", "house.sqlite"})
        EXPECT_TRUE(ownerOnly(dir.filePath(QLatin1String(secret)))) << secret;
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("house.sqlite"))));

    // Read straight after the ready line, so the house must have finished writing both files
    // before it prints that line.
    QSettings client(dir.filePath(QStringLiteral("client.ini")), QSettings::IniFormat);
    QSettings houseIni(dir.filePath(QStringLiteral("house.ini")), QSettings::IniFormat);
    const QString origin = QStringLiteral("https://127.0.0.1:%1/").arg(ports.https);
    EXPECT_EQ(client.value(QStringLiteral("server/host")).toString(), QStringLiteral("127.0.0.1"));
    // The command line asked for port 0, so the file has to hold the port really bound.
    EXPECT_EQ(client.value(QStringLiteral("server/port")).toInt(), ports.tcp);
    EXPECT_EQ(client.value(QStringLiteral("server/https_port")).toInt(), ports.https);
    EXPECT_EQ(client.value(QStringLiteral("web/api")).toString(), origin);
    EXPECT_EQ(client.value(QStringLiteral("web/site")).toString(), origin);
    EXPECT_EQ(client.value(QStringLiteral("web/ca_file")).toString(), dir.filePath(QStringLiteral("ca.pem")));
    const QString zonePassword = houseIni.value(QStringLiteral("zone/password")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}$")).match(zonePassword).hasMatch());
    EXPECT_EQ(client.value(QStringLiteral("server/zone_password")).toString(), zonePassword);
    EXPECT_EQ(client.value(QStringLiteral("client/captcha")).toString().size(), 18);

    QTcpSocket realtime;
    realtime.connectToHost(QStringLiteral("127.0.0.1"), quint16(ports.tcp));
    EXPECT_TRUE(realtime.waitForConnected(5000));
    realtime.close();

    const QString ca = dir.filePath(QStringLiteral("ca.pem"));
    const QJsonObject guest = postForm(ca, ports.https, QStringLiteral("api/create_guest_login"), {});
    ASSERT_EQ(guest.value(QStringLiteral("status")).toString(), QStringLiteral("valid"));
    const QString token = guest.value(QStringLiteral("data")).toObject().value(QStringLiteral("auth_token")).toString();
    // Fatal because the token is searched for in the log below, and contains() is true for an
    // empty string.
    ASSERT_EQ(token.size(), 64);
    EXPECT_EQ(postForm(ca, ports.https, QStringLiteral("api/login/with_mobile"), "mobile_number=9811122233")
                  .value(QStringLiteral("status")).toString(), QStringLiteral("valid"));
    const QString outbox = dir.filePath(QStringLiteral("sms-outbox.txt"));
    EXPECT_TRUE(ownerOnly(outbox));
    QFile sms(outbox);
    ASSERT_TRUE(sms.open(QIODevice::ReadOnly));
    // Needs a colon and blank before the six digits and a blank after them, so a ten-digit mobile
    // number cannot match.
    const QString code = QRegularExpression(QStringLiteral(": (\\d{6}) ")).match(QString::fromUtf8(sms.readAll())).captured(1);
    ASSERT_EQ(code.size(), 6);

    // Stopping first makes the log complete, shutdown messages included, before the secrets are
    // looked for.
    EXPECT_EQ(house.stop(), 0);
    const QByteArray log = house.stderrText();
    EXPECT_FALSE(log.contains(token.toLatin1()));
    EXPECT_FALSE(log.contains(code.toLatin1()));
    EXPECT_FALSE(log.contains(zonePassword.toLatin1()));
    EXPECT_TRUE(house.stdoutRest().trimmed().isEmpty());  // stdout carries the ready line only

    // The same data folder: same secrets, same CA, same accounts and sessions.
    QFile caFile(ca);
    ASSERT_TRUE(caFile.open(QIODevice::ReadOnly));
    const QByteArray caBefore = caFile.readAll();
    House again(data);
    ASSERT_TRUE(again.start()) << again.stderrText().constData();
    QSettings houseAgain(dir.filePath(QStringLiteral("house.ini")), QSettings::IniFormat);
    EXPECT_EQ(houseAgain.value(QStringLiteral("zone/password")).toString(), zonePassword);
    QFile caAfter(ca);
    ASSERT_TRUE(caAfter.open(QIODevice::ReadOnly));
    // A new CA would lock out clients that kept a copy of the old ca.pem.
    EXPECT_EQ(caAfter.readAll(), caBefore);
    // The token came from the first process, so a valid answer shows that sessions are kept in the
    // data folder. The ports are new after a restart.
    const QJsonObject profile = postForm(ca, again.ports().https, QStringLiteral("api/profile"), "auth_token=" + token.toLatin1());
    EXPECT_EQ(profile.value(QStringLiteral("status")).toString(), QStringLiteral("valid"));
    EXPECT_EQ(again.stop(), 0);
}

namespace {

// Returns the HTTP status, or 0 if no response came. Unlike postForm() it records no failure on an
// HTTP error, since 404 is an expected answer here.
int statusOf(const QUrl& url, const QString& caFile, QByteArray* body = nullptr)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(caFile);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = nam.post(request, QByteArrayLiteral("email=me@example.com"));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (body) *body = reply->readAll();
    delete reply;
    return status;
}

}  // namespace

TEST(HouseProcessTest, TestControlAndPlainHttpOnlyWhenAskedFor)
{
    QTemporaryDir tmp;
    const QString ca = tmp.filePath(QStringLiteral("ca.pem"));
    {
        // The inner scope ends this process before the second one starts on the same folder.
        House house(tmp.path());
        ASSERT_TRUE(house.start());
        EXPECT_EQ(statusOf(QUrl(QStringLiteral("https://127.0.0.1:%1/test-control/id_token").arg(house.ports().https)), ca), 404);
        EXPECT_EQ(house.stop(), 0);
        EXPECT_FALSE(house.stderrText().contains("plain HTTP"));
    }
    House house(tmp.path());
    // The ready line does not name the plain HTTP port, so it is taken from stderr below.
    ASSERT_TRUE(house.start({QStringLiteral("--test-control"), QStringLiteral("--http-port"), QStringLiteral("0")}));
    QByteArray log;
    QRegularExpressionMatch m;
    // Up to 50 tries 20 ms apart, about one second. The pieces are joined in `log` because
    // stderrText() does not repeat text and the message may arrive split.
    for (int i = 0; i < 50 && !m.hasMatch(); ++i) {
        log += house.stderrText();
        m = QRegularExpression(QStringLiteral("plain HTTP on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(log));
        if (!m.hasMatch()) QThread::msleep(20);
    }
    ASSERT_TRUE(m.hasMatch()) << log.constData();
    QByteArray body;
    EXPECT_EQ(statusOf(QUrl(QStringLiteral("http://127.0.0.1:%1/test-control/id_token").arg(m.captured(1))), ca, &body), 200);
    EXPECT_TRUE(QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject().contains(QStringLiteral("id_token")));
    EXPECT_EQ(house.stop(), 0);
}

// Each bad value must make the program exit by itself; had it been accepted, the house would keep
// running and waitForFinished() would time out. Stdout must stay empty so that a caller waiting
// for the ready line is not misled.
TEST(HouseProcessTest, BadOptionsFailWithAMessage)
{
    QTemporaryDir tmp;
    for (const QStringList& args : {QStringList{QStringLiteral("--port"), QStringLiteral("70000")},
                                    QStringList{QStringLiteral("--bots"), QStringLiteral("maybe")},
                                    QStringList{QStringLiteral("--time-scale"), QStringLiteral("-1")}}) {
        QProcess p;
        p.start(QStringLiteral(RUMMY_HOUSE_BINARY), QStringList{QStringLiteral("--data"), tmp.path()} + args);
        ASSERT_TRUE(p.waitForFinished(15000));
        EXPECT_NE(p.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(p.readAllStandardError().isEmpty());
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
    QProcess help;
    help.start(QStringLiteral(RUMMY_HOUSE_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(15000));
    EXPECT_EQ(help.exitCode(), 0);
    // Help that was asked for goes to stdout with exit code 0, while option errors go to stderr.
    const QByteArray text = help.readAllStandardOutput();
    for (const char* option : {"--data", "--port", "--ws-port", "--https-port", "--db", "--seed", "--time-scale", "--bots",
                               "--test-control", "--http-port", "--simulate"})
        EXPECT_TRUE(text.contains(option)) << option;
}
