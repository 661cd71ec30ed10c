// The platform keychain behind SecretVault, when this build links one. Its jobs run
// asynchronously, one at a time, each bounded in time (VaultQueue).
#include "platform/settings/SecretVault.h"

#include "platform/Logging.h"
#include "platform/settings/VaultQueue.h"

#ifdef RUMMY_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace rummy {

#ifdef RUMMY_HAVE_KEYCHAIN
namespace {

// All three job types file their entry under this service name. With another name, tokens stored
// earlier would read as absent.
const QString kService = QStringLiteral("rummy");

// Starts `job` (which deletes itself once it finished, late or not) and reports its end.
void startJob(QKeychain::Job* job, const VaultQueue::Finish& finish, const std::function<bool(QKeychain::Job&)>& ok)
{
    job->setAutoDelete(true);
    // The check runs before finish, so whatever it records is in place when the queue calls done.
    // It also runs for a job that answers after its time is up; finish then drops that result.
    QObject::connect(job, &QKeychain::Job::finished, job, [finish, ok](QKeychain::Job* j) { finish(ok(*j)); });
    job->start();
}

// Each operation only queues a job and returns. The job's error code becomes the bool given to the
// queue, and the queue's done callback passes the outcome to the caller.
class KeychainVault final : public SecretVault
{
public:
    explicit KeychainVault(int timeoutMs) : m_jobs(timeoutMs) {}

    void read(const QString& key, std::function<void(ReadAnswer)> answered) override
    {
        // Shared by the job's check, which fills it, and the done callback, which reads it. Both
        // run after read() has returned, so it cannot live on the stack.
        auto answer = std::make_shared<ReadAnswer>();
        answer->usable = false; // until the keychain says otherwise
        m_jobs.run(
            [key, answer](VaultQueue::Finish finish) {
                auto* job = new QKeychain::ReadPasswordJob(kService);
                job->setKey(key);
                startJob(job, finish, [answer](QKeychain::Job& j) {
                    if (j.error() == QKeychain::NoError)
                        answer->value = static_cast<QKeychain::ReadPasswordJob&>(j).textData();
                    else if (j.error() != QKeychain::EntryNotFound)
                        qCInfo(lcPlatform).nospace() << "keychain unavailable (" << j.errorString() << ")";
                    // A missing entry still proves that the keychain works: the caller gets usable
                    // true with no value. Any other error gives usable false.
                    answer->usable = j.error() == QKeychain::NoError || j.error() == QKeychain::EntryNotFound;
                    return answer->usable;
                });
            },
            [answer, answered](bool) {
                // The bool is not needed here: after a timeout the answer still holds its initial
                // usable = false.
                if (answered)
                    answered(*answer);
            });
    }

    void write(const QString& key, const QString& value, std::function<void(bool stored)> answered) override
    {
        m_jobs.run(
            [key, value](VaultQueue::Finish finish) {
                auto* job = new QKeychain::WritePasswordJob(kService);
                job->setKey(key);
                job->setTextData(value);
                startJob(job, finish, [key](QKeychain::Job& j) {
                    if (j.error() != QKeychain::NoError)
                        qCWarning(lcPlatform) << "keychain: cannot store" << key << j.errorString();
                    // A false, from an error here or from the queue's timeout, is what makes the
                    // caller fall back.
                    return j.error() == QKeychain::NoError;
                });
            },
            std::move(answered));
    }

    void remove(const QString& key) override
    {
        m_jobs.run(
            [key](VaultQueue::Finish finish) {
                auto* job = new QKeychain::DeletePasswordJob(kService);
                job->setKey(key);
                startJob(job, finish, [](QKeychain::Job& j) {
                    // Removing a key that was never stored counts as done, so it logs no warning.
                    return j.error() == QKeychain::NoError || j.error() == QKeychain::EntryNotFound;
                });
            },
            [key](bool ok) {
                if (!ok)
                    qCWarning(lcPlatform) << "keychain: cannot remove" << key;
            });
    }

private:
    // One queue for reads, writes and removes keeps them in call order. Once it is destroyed with
    // the vault, callbacks still outstanding are not called.
    VaultQueue m_jobs;
};

} // namespace

// The limit applies to each job from its own start. With 3000 ms, three queued jobs that get no
// answer take about 9 seconds to fail.
std::unique_ptr<SecretVault> makeKeychainVault(int timeoutMs)
{
    return std::make_unique<KeychainVault>(timeoutMs);
}

#else

std::unique_ptr<SecretVault> makeKeychainVault(int)
{
    return nullptr;
}

#endif

} // namespace rummy
