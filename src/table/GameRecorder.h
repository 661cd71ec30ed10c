#pragma once
// Keeps the game the player sits in as a GameRecording and stores it in the
// app's data folder once a deal's result came (again at every later result and
// at the game's end; written by a thread of its own), keeping the newest 50 games within 50 MB. The own sign-in
// token is replaced by a mark before anything is written; requests keep their
// name only, never their parameters.
#include "table/GameRecording.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <optional>

namespace rummy {

class GameRecorder
{
public:
    static constexpr int maxGames = 50;
    static constexpr qint64 maxBytes = 50LL * 1024 * 1024;
    static inline const QString fileSuffix = QStringLiteral(".rgame");

    // An empty folder is the app's data folder's "replays".
    explicit GameRecorder(QString folder = {});
    ~GameRecorder();

    static QString defaultFolder();
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    // The stored games, newest first (once every store under way is written).
    QStringList storedGames() const;
    // Returns once every game handed to the writer is on disk.
    void waitForStored() const;
    // A result of the game being recorded came: it is (being) stored.
    bool resultSeen() const { return m_current && m_resultSeen; }
    // The stored games of one table, newest first (a Points table plays a game a deal).
    QStringList storedGamesOf(const QString& tableId) const;

    // A table event the dispatcher took for the running table.
    void recordTableEvent(const QByteArray& packet, const QString& tableId, const QString& eventType,
                          const QString& ownToken);
    // A split or rejoin offer for the game being recorded.
    void recordOffer(GameRecording::Kind kind, const QByteArray& packet, const QString& ownToken);
    // The name of a realtime request that went out ("GAME_PLAY_EVENT/CARD_PICKED").
    void recordRequest(const QString& name);
    // The player left the table: store what a result was seen for, and stop.
    void finish();

    bool recording() const { return m_current.has_value(); }
    // The game being recorded as it was received (the own token still in it).
    std::optional<GameRecording> current() const;
    // Where the game being recorded is (or will be) stored.
    QString currentPath() const { return m_currentPath; }

    // The wall clock for new recordings (tests pin it).
    std::function<qint64()> now;

private:
    void start(const QString& tableId);
    quint32 elapsed() const;
    void noteToken(const QString& ownToken);
    // What is stored: the recording with every own token seen replaced by the mark.
    static GameRecording withoutTokens(GameRecording recording, const QStringList& tokens);
    void store();
    static QStringList listed(const QString& folder);
    static void prune(const QString& folder);

    QString m_folder;
    // Tracks the game: its id and start; the entries sit in m_bytes, one mark
    // each, so that keeping an event costs a copy into a buffer kept from game
    // to game rather than an allocation per event.
    struct Mark
    {
        GameRecording::Kind kind;
        quint32 ms;
        qsizetype at;
        qsizetype size;
    };
    void append(GameRecording::Kind kind, const QByteArray& payload);
    std::optional<GameRecording> m_current;
    QList<Mark> m_marks;
    QByteArray m_bytes;
    QString m_currentPath;
    QStringList m_tokens;
    QElapsedTimer m_clock;
    bool m_resultSeen = false;
    mutable QThreadPool m_writer;
};

} // namespace rummy
