#include "platform/settings/VaultQueue.h"

#include "platform/Logging.h"

#include <QPointer>
#include <QTimer>

namespace rummy {

void VaultQueue::run(Start start, std::function<void(bool ok)> done)
{
    m_jobs.append(Job{std::move(start), std::move(done)});
    // Started from the event loop, so no answer ever lands inside the caller's call.
    QTimer::singleShot(0, this, [this] { next(); });
}

void VaultQueue::next()
{
    if (m_busy || m_jobs.isEmpty())
        return;
    m_busy = true;
    Job job = m_jobs.takeFirst();
    auto over = std::make_shared<bool>(false);
    QPointer<VaultQueue> self(this);
    auto finish = [self, over, done = job.done](bool ok) {
        if (*over || !self)
            return; // a late answer of a job already counted as failed
        *over = true;
        if (done)
            done(ok);
        self->m_busy = false;
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->next();
        });
    };
    QTimer::singleShot(m_timeoutMs, this, [finish, over] {
        if (!*over)
            qCWarning(lcPlatform) << "keychain: no answer in time";
        finish(false);
    });
    job.start(finish);
}

} // namespace rummy
