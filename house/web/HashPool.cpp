#include "house/web/HashPool.h"

#include "house/web/PasswordHasher.h"

#include <QThread>

namespace house {

// Half the cores at idle priority: a flood of sign-ins gets what the games leave over,
// never the other way round.
HashPool::HashPool()
{
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    pool_.setThreadPriority(QThread::IdlePriority);
}

// Finish what is running before the object goes, so no result meets a dead receiver.
HashPool::~HashPool() { pool_.waitForDone(); }

void HashPool::run(std::function<std::function<void()>()> work)
{
    pool_.start([this, work = std::move(work)] {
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
