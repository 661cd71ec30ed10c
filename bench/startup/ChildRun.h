#pragma once
// Runs a program to its end and reads its wall time, peak resident memory and exit
// status (the bare-window yardstick of the benchmarks). Its error output goes to a
// file, kept to say why when the program fails.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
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
    int status = 0;      // as wait() gives it
    std::string errors;  // the end of its error output

    bool ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::string why() const
    {
        const std::string how = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                                  : "killed by signal " + std::to_string(WTERMSIG(status));
        return how + (errors.empty() ? std::string() : ":\n" + errors);
    }
};

inline Run launch(const std::vector<std::string>& args)
{
    QTemporaryFile errorFile;
    errorFile.open();
    const std::string errorPath = errorFile.fileName().toStdString();
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        (void)freopen(errorPath.c_str(), "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.rssKb = usage.ru_maxrss;
    if (!run.ok()) {
        QFile errors(errorFile.fileName());
        if (errors.open(QIODevice::ReadOnly))
            run.errors = errors.readAll().right(2000).toStdString();
    }
    return run;
}

} // namespace bench
