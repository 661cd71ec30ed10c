#pragma once
// Keychain jobs one after another, each given a time to finish: a job that has not
// finished by then has failed, its late answer is dropped and the next job starts.
// So a write, then a remove, reach the keychain in that order, and a keychain that
// never answers costs a failure, not a hang. Outcomes come from the event loop,
// never inside run().
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

namespace rummy {

class VaultQueue : public QObject
{
public:
    // A job's start gets the one call that says it finished, and whether it went well.
    using Finish = std::function<void(bool ok)>;
    using Start = std::function<void(Finish)>;

    explicit VaultQueue(int timeoutMs, QObject* parent = nullptr) : QObject(parent), m_timeoutMs(timeoutMs) {}

    // `done` gets false for a failed job and for one that did not finish in time.
    void run(Start start, std::function<void(bool ok)> done);
    int waiting() const { return int(m_jobs.size()) + (m_busy ? 1 : 0); }

private:
    struct Job
    {
        Start start;
        std::function<void(bool)> done;
    };
    void next();

    int m_timeoutMs;
    QList<Job> m_jobs;
    bool m_busy = false;
};

} // namespace rummy
