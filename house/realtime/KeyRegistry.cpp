/*
 * Keeps one random key and IV for each open session, under a mutex so that several threads can use
 * it. A token must be opened before issue gives out anything; the pair is made on the first issue,
 * repeated until close, and read back through keyFor.
 */
#include "KeyRegistry.h"

#include <openssl/rand.h>

namespace house {

namespace {
QByteArray randomBytes(int n)
{
    QByteArray out(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n) != 1)
        qFatal("no secure random source for session keys");
    return out;
}
}  // namespace

void KeyRegistry::open(const QString& sessionToken)
{
    QMutexLocker lock(&mutex_);
    // Opening a token again drops its old pair, so the next issue makes a new one.
    sessions_.insert(sessionToken, std::nullopt);
}

void KeyRegistry::close(const QString& sessionToken)
{
    QMutexLocker lock(&mutex_);
    sessions_.remove(sessionToken);
}

QByteArray KeyRegistry::issue(const QString& sessionToken)
{
    QMutexLocker lock(&mutex_);
    auto it = sessions_.find(sessionToken);
    if (sessionToken.isEmpty() || it == sessions_.end())
        return {};
    if (!it->has_value())
        *it = SessionKey{randomBytes(16), randomBytes(16)};
    return (*it)->key + (*it)->iv;
}

QByteArray KeyRegistry::issueBase64(const QString& sessionToken)
{
    const QByteArray raw = issue(sessionToken);
    return raw.isEmpty() ? QByteArray() : raw.toBase64();
}

std::optional<SessionKey> KeyRegistry::keyFor(const QString& sessionToken) const
{
    QMutexLocker lock(&mutex_);
    auto it = sessions_.constFind(sessionToken);
    if (it == sessions_.constEnd())
        return std::nullopt;
    // An open session without a pair also gives nullopt; isOpen tells the two cases apart.
    return *it;
}

bool KeyRegistry::isOpen(const QString& sessionToken) const
{
    QMutexLocker lock(&mutex_);
    return sessions_.contains(sessionToken);
}

}  // namespace house
