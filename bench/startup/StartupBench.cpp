// Times rummy's real start, the shell with its whole session (settings, web and
// realtime clients, every screen's model) against a house on loopback, from launch
// to its first rendered frame (written as a PNG, offscreen), and reads its peak
// resident memory, beside a bare Qt Quick window that also writes its first frame, in
// the same run; prints the medians and the ratios. A child that fails, or writes no
// frame, fails the bench.
//   bench_startup [runs]
#include "ChildRun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

using bench::Run;
using bench::launch;

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The child ran to its end and wrote its frame.
bool drew(const char* who, const Run& run, const std::string& picture)
{
    if (!run.ok()) {
        std::fprintf(stderr, "bench_startup: %s failed: %s\n", who, run.why().c_str());
        return false;
    }
    if (QFileInfo(QString::fromStdString(picture)).size() <= 0) {
        std::fprintf(stderr, "bench_startup: %s wrote no frame to %s\n", who, picture.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    QTemporaryDir dir;
    // The client keeps its settings and caches in the user's folders: here, fresh ones.
    setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", dir.filePath("cache").toLocal8Bit().constData(), 1);

    // The house the client's start reaches (its settings file comes from it).
    QProcess house;
    house.start(QStringLiteral(RUMMY_HOUSE_BINARY),
                {"--data", dir.filePath("house"), "--port", "0", "--ws-port", "0", "--https-port", "0", "--bots", "off"});
    if (!house.waitForStarted(10000) || !house.waitForReadyRead(30000)
        || !house.readLine().startsWith("ready ")) {
        std::fprintf(stderr, "bench_startup: the house did not start\n");
        return 1;
    }
    house.setStandardErrorFile(QProcess::nullDevice());
    const std::string settings = dir.filePath("house/client.ini").toStdString();

    const std::string bin = RUMMY_BIN_DIR;
    const std::string rummyShot = dir.filePath("rummy.png").toStdString();
    const std::string bareShot = dir.filePath("bare.png").toStdString();
    std::vector<double> appMs, bareMs;
    std::vector<long> appKb, bareKb;
    int status = 0;
    for (int i = 0; i < runs && status == 0; ++i) {
        QFile::remove(QString::fromStdString(bareShot));
        QFile::remove(QString::fromStdString(rummyShot));
        const Run bare = launch({bin + "/bench_bare_window", bareShot});
        const Run client = launch({bin + "/rummy", "--settings", settings, "--screenshot", rummyShot, "--scene", "shell",
                                   "--frames", "1"});
        if (!drew("the bare window", bare, bareShot) || !drew("rummy", client, rummyShot)) {
            status = 1;
            break;
        }
        bareMs.push_back(bare.ms);
        bareKb.push_back(bare.rssKb);
        appMs.push_back(client.ms);
        appKb.push_back(client.rssKb);
    }
    ::kill(pid_t(house.processId()), SIGTERM);
    house.waitForFinished(10000);
    if (status)
        return status;
    const double a = median(appMs), b = median(bareMs);
    const long am = median(appKb), bm = median(bareKb);
    std::printf("runs %d (medians)\n", runs);
    std::printf("start-up to first frame: rummy %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.5)\n", a, b, a / b);
    std::printf("peak resident memory:    rummy %ld KiB, bare window %ld KiB, ratio %.2f (goal <= 2.0)\n", am, bm,
                double(am) / double(bm));
    return 0;
}
