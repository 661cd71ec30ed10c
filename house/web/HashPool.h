#pragma once
// Password hashing off the event loop. Each hash costs tens of milliseconds by design;
// run on the one loop, a flood of sign-ins would stall every game. The work runs on
// worker threads and its result comes back on the thread that owns the pool.
//
//   ctx.hashes.verify(password, stored, [=](bool ok) { ... on the main thread ... });
#include <QObject>
#include <QThreadPool>
#include <functional>

namespace house {

class HashPool : public QObject {
public:
    HashPool();
    ~HashPool() override;

    void verify(const QString& password, const QString& stored, std::function<void(bool)> done);
    void hash(const QString& password, std::function<void(QString)> done);

private:
    void run(std::function<std::function<void()>()> work);

    QThreadPool pool_;
};

}  // namespace house
