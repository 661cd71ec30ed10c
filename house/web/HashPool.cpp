#include "house/web/HashPool.h"

#include "house/web/PasswordHasher.h"

#include <QThread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace house {

namespace {

// A tenth of a normal thread's share when the processor is contended: a flood of
// sign-ins yields to the games, yet a sign-in on a busy machine still ends in seconds.
// (The idle scheduling class left it waiting for as long as anything else wanted the
// processor: a sign-in during a build never came back.)
void lowerThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
}

}  // namespace

// Half the cores, each worker at a low share.
HashPool::HashPool() { pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2)); }

// Finish what is running before the object goes, so no result meets a dead receiver.
HashPool::~HashPool() { pool_.waitForDone(); }

void HashPool::run(std::function<std::function<void()>()> work)
{
    pool_.start([this, work = std::move(work)] {
        lowerThisThread();
        auto deliver = work();
        QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
    });
}

void HashPool::verify(const QString& password, const QString& stored, std::function<void(bool)> done)
{
    run([password, stored, done = std::move(done)]() -> std::function<void()> {
        const bool ok = PasswordHasher::verify(password, stored);
        return [done, ok] { done(ok); };
    });
}

void HashPool::hash(const QString& password, std::function<void(QString)> done)
{
    run([password, done = std::move(done)]() -> std::function<void()> {
        const QString h = PasswordHasher::hash(password);
        return [done, h] { done(h); };
    });
}

}  // namespace house
