#pragma once
// One game as this client saw it: the table events, split and rejoin offers it
// received (payloads as they arrived, with their arrival time) and the names of
// the requests it sent. Stored compressed; the reader trusts nothing in a file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace rummy {

class GameRecording
{
public:
    enum class Kind : quint8 { TableEvent = 1, Split = 2, Rejoin = 3, Request = 4 };
    struct Entry
    {
        Kind kind = Kind::TableEvent;
        quint32 ms = 0; // since the recording started
        QByteArray payload;
        bool operator==(const Entry&) const = default;
    };

    // Stands in the files for the own player's sign-in token, which is never stored.
    static inline const QByteArray ownTokenMark = QByteArrayLiteral("@own-seat");
    // A file's decompressed body never exceeds this (a game is a few hundred kB).
    static constexpr qsizetype maxBodySize = 64 * 1024 * 1024;

    QString tableId;
    qint64 startedMs = 0; // wall clock, ms since the epoch
    QList<Entry> entries;

    void append(Kind kind, quint32 ms, QByteArray payload) { entries.append({kind, ms, std::move(payload)}); }
    qsizetype tableEventCount() const;

    QByteArray serialize() const;
    // The file bytes around an entry body as serialize() lays it out (header, CRC, deflate).
    static QByteArray pack(const QByteArray& body);
    // Nothing when the bytes are not a whole, intact recording of this format.
    static std::optional<GameRecording> parse(const QByteArray& bytes, QString* why = nullptr);
    static std::optional<GameRecording> load(const QString& path, QString* why = nullptr);
    bool save(const QString& path) const;

    bool operator==(const GameRecording&) const = default;
};

} // namespace rummy
