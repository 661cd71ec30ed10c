#pragma once
// Runs a program to its end and reads its wall time and peak resident memory
// (the bare-window yardstick of the benchmarks), its error output discarded.
#include <QElapsedTimer>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct Run
{
    double ms = 0;
    long rssKb = 0;
};

inline Run launch(const std::vector<std::string>& args)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        (void)freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {double(timer.nsecsElapsed()) / 1e6, usage.ru_maxrss};
}

} // namespace bench
