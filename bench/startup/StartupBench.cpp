// Times rummy from launch to its first rendered splash frame (written as a
// PNG, offscreen) and reads its peak resident memory, beside a bare Qt Quick
// window in the same run; prints the medians and the ratios.
//   bench_startup [runs]
#include "ChildRun.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    QTemporaryDir dir;
    const std::string bin = RUMMY_BIN_DIR;
    const std::string rummyShot = dir.filePath("rummy.png").toStdString();
    const std::string bareShot = dir.filePath("bare.png").toStdString();
    std::vector<double> appMs, bareMs;
    std::vector<long> appKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        const Run bare = launch({bin + "/bench_bare_window", bareShot});
        const Run client = launch({bin + "/rummy", "--screenshot", rummyShot, "--scene", "splash", "--frames", "1"});
        bareMs.push_back(bare.ms);
        bareKb.push_back(bare.rssKb);
        appMs.push_back(client.ms);
        appKb.push_back(client.rssKb);
    }
    const double a = median(appMs), b = median(bareMs);
    const long am = median(appKb), bm = median(bareKb);
    std::printf("runs %d (medians)\n", runs);
    std::printf("start-up to first frame: rummy %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.5)\n", a, b, a / b);
    std::printf("peak resident memory:    rummy %ld KiB, bare window %ld KiB, ratio %.2f (goal <= 2.0)\n", am, bm,
                double(am) / double(bm));
    return 0;
}
