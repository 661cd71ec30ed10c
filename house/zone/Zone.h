#pragma once
// The GameZone extension: every command a client sends over the realtime connection,
// the tables with their bots, and the pushes. Transport-free: the realtime endpoint
// feeds it log-ins and requests and delivers what it posts to the outbox.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

namespace house {

class Store;

struct ZoneConfig {
    double timeScale = 1.0;
    bool bots = true;
    quint64 seed = 0;             // 0: a random seed per table
    qint64 botJoinWaitMs = 5000;  // an empty seat waits this long for a human before a bot takes it
    qint64 botDelayMs = 1200;     // a bot's thinking time, plus up to botJitterMs
    qint64 botJitterMs = 1500;
    int gameWaitingTime = 10;     // seconds of the start countdown
    bool cashPlay = true;         // "CONFIG" answers "YES"
    QString coinPrice = QStringLiteral("10");
    QList<int> wheelPrizes = {10, 20, 50, 100, 200, 500, 1000, 2000};
    qint64 freeSpinSeconds = 4 * 3600;
    qint64 chipRefillLevel = 10000;
};

// One reply or push for a session: the command name and the "packet" text (a JSON Response).
struct ZoneMessage {
    int sessionId = 0;
    QString command;
    QByteArray packet;
};

struct LoginOutcome {
    bool ok = false;
    QString errorMessage;  // shown to the player on failure
    QByteArray packet;     // Response with the UserModel on success
    QString uniqueName;
    int userId = 0;
};

class Zone {
public:
    using Outbox = std::function<void(const ZoneMessage&)>;
    Zone(ZoneConfig config, Store* store, Outbox outbox);
    ~Zone();

    // The zone log-in: the user name is an auth token issued by the web side.
    LoginOutcome login(int sessionId, const QString& authToken);
    // The session logged out or its connection ended; a seated player stays on auto play.
    void sessionEnded(int sessionId);
    // The player signed out: the session ends and so does its sign-in on the web side.
    void signOut(int sessionId);
    // An extension request of a logged-in session.
    void request(int sessionId, const QString& command, const QVariantMap& params);
    // Moves every table clock by ms of real time (scaled by the time scale).
    void advance(qint64 ms);

    // Closes every table at once without settling anything and sets the clocks back, for
    // a harness that puts the store back itself; logged-in sessions stay.
    void dropTables();

    // What keeping the running tables has cost: writes, their time and their size.
    struct KeepStats {
        int writes = 0;
        qint64 nanos = 0;
        qint64 bytes = 0;
    };
    KeepStats keepStats() const;

    QString authTokenOf(int sessionId) const;
    int tableCount() const;
    // For tests: the named player's hand at a running table (card ids).
    std::optional<QList<int>> handOf(const QString& uniqueName) const;
    std::optional<QJsonObject> standingsOf(const QString& uniqueName) const;
    bool setTotalOf(const QString& uniqueName, int total);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace house
