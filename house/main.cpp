// rummy-house: the local house server (realtime game server, web API, payment page,
// SQLite database) on loopback.
#include "house/bots/Simulator.h"
#include "house/realtime/RealtimeServer.h"
#include "house/store/Store.h"
#include "house/web/Certificates.h"
#include "house/web/ClientIni.h"
#include "house/zone/Zone.h"
#include "house/web/HouseSettings.h"
#include "house/web/HouseWeb.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written by the signal handler at [1] and watched by the event loop at [0]. It is global because
// a signal handler gets no argument of its own to carry it.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed but write() is. One byte is enough to
// wake the notifier; its value is not read.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGINT/SIGTERM end the event loop, so the database closes cleanly.
void quitOnSignals(QCoreApplication& app)
{
    // The pipe must exist before the handlers are installed, since they write to it. If it cannot
    // be made, both signals keep their default action and end the process at once.
    if (::pipe(signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

// With XDG_DATA_HOME unset or empty, a home of /home/u gives /home/u/.local/share/rummy-house.
QString defaultDataDir()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/rummy-house");
}

int fail(const QString& why)
{
    std::fprintf(stderr, "rummy-house: %s\n", qPrintable(why));
    return 1;
}

// Parses as uint first, so that a value too big for quint16 is refused instead of wrapping: 70000
// would otherwise become 4464. *out is left untouched on failure.
bool portOption(const QCommandLineParser& p, const QString& name, quint16* out)
{
    bool ok = false;
    const uint v = p.value(name).toUInt(&ok);
    if (!ok || v > 65535) return false;
    *out = quint16(v);
    return true;
}

// The exit code carries the verdict: 0 when no error was counted and both money sums are zero,
// otherwise 1. The summary goes to stdout, the first error to stderr.
int simulate(const QCommandLineParser& p)
{
    bool ok = false;
    const int games = p.value(QStringLiteral("simulate")).toInt(&ok);
    if (!ok || games < 0) return fail(QStringLiteral("--simulate needs a number of games"));
    const quint64 seed = p.value(QStringLiteral("seed")).toULongLong();
    const house::SimulationSummary summary = house::Simulator::run(games, seed);
    std::printf("%s\n", qPrintable(summary.line()));
    std::fflush(stdout);
    if (!summary.firstError.isEmpty()) std::fprintf(stderr, "first error: %s\n", qPrintable(summary.firstError));
    return summary.errors == 0 && summary.chipsDrift == 0 && summary.cashDrift == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-house"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("The local rummy house server: realtime games, web API, payment page."));
    p.addHelpOption();
    // Without valueName the option is a plain switch. A fallback shows up in value() but not in
    // isSet(), so options without one, such as data, db and http-port, are tested with isSet()
    // before their value is used.
    const auto opt = [&](const char* name, const char* help, const char* valueName = nullptr, const char* fallback = nullptr) {
        QCommandLineOption o(QString::fromLatin1(name), QString::fromLatin1(help));
        if (valueName) o.setValueName(QString::fromLatin1(valueName));
        if (fallback) o.setDefaultValue(QString::fromLatin1(fallback));
        p.addOption(o);
    };
    opt("data", "Data folder (database, certificates, SMS outbox, client.ini, house.ini).", "DIR");
    opt("port", "Realtime TCP port (0: any free port).", "PORT", "9933");
    opt("ws-port", "Realtime WebSocket port (0: any free port).", "PORT", "8080");
    opt("https-port", "Web API HTTPS port (0: any free port).", "PORT", "8443");
    opt("http-port", "Also serve the web API over plain HTTP on loopback on this port.", "PORT");
    opt("db", "Database file (default DIR/house.sqlite).", "FILE");
    opt("seed", "Shuffle seed (0: random per table).", "N", "0");
    opt("time-scale", "Run table clocks this many times faster.", "X", "1");
    opt("bots", "Bots fill empty seats: on or off.", "on|off", "on");
    opt("bot-wait", "Seconds a lone player waits before bots sit down (table time).", "S", "5");
    opt("test-control", "Enable the loopback-only test-control endpoint.");
    opt("simulate", "Play N bot-only games at full speed, print a summary and exit.", "N");
    // Prints the help, or an error for an unknown option, and exits by itself, so the code below
    // sees only known option names.
    p.process(app);

    // Comes before main() touches the data folder, the database or a port, so a simulation needs
    // none of them set up here.
    if (p.isSet(QStringLiteral("simulate"))) return simulate(p);
    // Everything the house writes (database, keys, uploads, outbox) is the owner's alone.
    ::umask(077);

    const QString dataDir =
        QDir(p.isSet(QStringLiteral("data")) ? p.value(QStringLiteral("data")) : defaultDataDir()).absolutePath();
    if (!QDir().mkpath(dataDir)) return fail(QStringLiteral("cannot create the data folder %1").arg(dataDir));
    // The umask shapes just newly created entries; a folder that already existed keeps its old
    // mode, so it is set to 0700 here.
    QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir dir(dataDir);

    quint16 tcpPort = 0, wsPort = 0, httpsPort = 0, httpPort = 0;
    // http-port has no default, so its empty value would fail to parse; it is checked only when
    // given. The other three have defaults.
    if (!portOption(p, QStringLiteral("port"), &tcpPort) || !portOption(p, QStringLiteral("ws-port"), &wsPort) ||
        !portOption(p, QStringLiteral("https-port"), &httpsPort) ||
        (p.isSet(QStringLiteral("http-port")) && !portOption(p, QStringLiteral("http-port"), &httpPort)))
        return fail(QStringLiteral("ports are numbers from 0 to 65535"));
    bool ok = false;
    const double timeScale = p.value(QStringLiteral("time-scale")).toDouble(&ok);
    if (!ok || timeScale <= 0) return fail(QStringLiteral("--time-scale needs a positive number"));
    const QString bots = p.value(QStringLiteral("bots"));
    if (bots != QLatin1String("on") && bots != QLatin1String("off")) return fail(QStringLiteral("--bots is on or off"));

    QString error;
    house::HouseSettings settings = house::HouseSettings::loadOrCreate(dir.filePath(QStringLiteral("house.ini")), &error);
    if (!error.isEmpty()) return fail(error);
    // Declared ahead of the servers that use it: locals are destroyed in reverse order, so the
    // store outlives both.
    house::Store store;
    const QString dbPath = p.isSet(QStringLiteral("db")) ? p.value(QStringLiteral("db")) : dir.filePath(QStringLiteral("house.sqlite"));
    if (!store.open(dbPath, &error)) return fail(error);
    store.sessions().purgeExpired();
    store.tournaments().seedIfEmpty();
    // Copied on each start, so house.ini decides these two and the database follows.
    store.setSetting(QStringLiteral("cash_play"), settings.cashPlay ? QStringLiteral("1") : QStringLiteral("0"));
    store.setSetting(QStringLiteral("coin_price"), QString::number(settings.coinPriceRupees));
    house::CertificateFiles certificates;
    if (!house::Certificates::ensure(dataDir, &certificates, &error)) return fail(error);

    house::RealtimeConfig realtimeConfig;
    realtimeConfig.tcpPort = tcpPort;
    realtimeConfig.wsPort = wsPort;
    realtimeConfig.zonePassword = settings.zonePassword;
    realtimeConfig.timeScale = timeScale;
    realtimeConfig.bots = bots == QLatin1String("on");
    const double botWait = p.value(QStringLiteral("bot-wait")).toDouble(&ok);
    if (!ok || botWait < 0) return fail(QStringLiteral("--bot-wait needs a number of seconds"));
    // Seconds to whole milliseconds: 2.5 becomes 2500.
    realtimeConfig.botJoinWaitMs = qint64(botWait * 1000);
    realtimeConfig.seed = p.value(QStringLiteral("seed")).toULongLong();
    realtimeConfig.store = &store;
    house::RealtimeServer realtime(realtimeConfig);
    if (!realtime.listen(&error)) return fail(error);

    house::HouseWebConfig webConfig;
    webConfig.dataDir = dataDir;
    webConfig.httpsPort = httpsPort;
    // -1 stands for no plain HTTP, because 0 is already taken by "any free port".
    webConfig.httpPort = p.isSet(QStringLiteral("http-port")) ? int(httpPort) : -1;
    webConfig.testControl = p.isSet(QStringLiteral("test-control"));
    house::HouseWeb web(store, settings, webConfig);
    // The web side reaches the live sessions and tables through these hooks. They hold references
    // to realtime, which is declared earlier and so outlives web, and they are set before start()
    // so that the first request finds them.
    web.context().keys = &realtime.keys();
    web.context().kickSessions = [&realtime](const QString& token, const QString& message) {
        return realtime.kick(token, message);
    };
    web.context().kickUser = [&realtime](qint64 userId, const QString& keep, const QString& message) {
        return realtime.kickUser(userId, keep, message);
    };
    web.context().handOf = [&realtime](const QString& name) { return realtime.zone().handOf(name); };
    web.context().standingsOf = [&realtime](const QString& name) { return realtime.zone().standingsOf(name); };
    web.context().setTotal = [&realtime](const QString& name, int total) { return realtime.zone().setTotalOf(name, total); };
    if (!web.start(certificates, &error)) return fail(error);

    house::ClientIniValues client;
    // The ports come from the running servers, not the options: with port 0 the real number is
    // known only after listen() and start().
    client.tcpPort = realtime.tcpPort();
    client.httpsPort = web.httpsPort();
    client.zonePassword = settings.zonePassword;
    client.captcha = settings.captcha;
    client.caFile = certificates.caPem;
    client.googleClientId = settings.googleClientId;
    client.googleAuthUrl = web.chooserUrl();
    client.googleTokenUrl = web.context().siteUrl(QStringLiteral("oauth/token"));
    // The wheel the client draws is the one the house credits.
    const house::ZoneConfig zoneDefaults;
    // The built-in prizes become a comma-separated text, 10 and 20 giving 10,20, used as the
    // default for the stored setting.
    QStringList prizes;
    for (int prize : zoneDefaults.wheelPrizes) prizes << QString::number(prize);
    client.wheelPrizes = store.setting(QStringLiteral("wheel_prizes"), prizes.join(QLatin1Char(',')));
    client.maxDepositRupees = settings.maxDepositRupees;
    client.freeSpinSeconds = store.setting(QStringLiteral("free_spin_seconds"), QString::number(zoneDefaults.freeSpinSeconds)).toLongLong();
    if (!house::ClientIni::write(dir.filePath(QStringLiteral("client.ini")), client))
        return fail(QStringLiteral("cannot write client.ini in %1").arg(dataDir));

    // From here on a signal ends exec() instead of the process, and the locals are destroyed in
    // order when main() returns.
    quitOnSignals(app);
    if (web.httpPort()) std::fprintf(stderr, "rummy-house: plain HTTP on 127.0.0.1:%u\n", unsigned(web.httpPort()));
    // Printed once both servers listen, with the bound ports. The flush matters when stdout is a
    // pipe or file, where the line would otherwise sit in the buffer while exec() runs.
    std::printf("ready tcp=%u ws=%u https=%u\n", unsigned(realtime.tcpPort()), unsigned(realtime.wsPort()),
                unsigned(web.httpsPort()));
    std::fflush(stdout);
    return app.exec();
}
