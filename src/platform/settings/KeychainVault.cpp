// The platform keychain behind SecretVault, when this build links one.
#include "platform/settings/SecretVault.h"

#include "platform/Logging.h"

#ifdef RUMMY_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#endif

namespace rummy {

#ifdef RUMMY_HAVE_KEYCHAIN
namespace {

const QString kService = QStringLiteral("rummy");

// Keychain jobs are asynchronous; the store needs answers now, and they are short.
void runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit); // a keychain that never answers
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

class KeychainVault final : public SecretVault
{
public:
    std::optional<QString> read(const QString& key) override
    {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        runJob(job);
        if (job.error() != QKeychain::NoError)
            return std::nullopt;
        return job.textData();
    }

    bool write(const QString& key, const QString& value) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(value);
        runJob(job);
        if (job.error() != QKeychain::NoError) {
            qCWarning(lcPlatform) << "keychain: cannot store" << key << job.errorString();
            return false;
        }
        return true;
    }

    void remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        runJob(job);
    }
};

} // namespace

std::unique_ptr<SecretVault> makeKeychainVault()
{
    // A read of an unknown key tells whether a keychain answers at all.
    QKeychain::ReadPasswordJob probe(kService);
    probe.setKey(QStringLiteral("probe"));
    runJob(probe);
    const auto error = probe.error();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
        qCInfo(lcPlatform).nospace() << "keychain unavailable (" << probe.errorString()
                                     << "); the auth token stays in the user-only settings file";
        return nullptr;
    }
    return std::make_unique<KeychainVault>();
}

#else

std::unique_ptr<SecretVault> makeKeychainVault()
{
    return nullptr;
}

#endif

} // namespace rummy
