/*
 * Collects the packets of one running game in memory and writes them to a file on a worker thread.
 * The first event of a table starts a recording, offers and requests join only a running one, and
 * an event of another table closes it. Each result stores the whole game so far under the same
 * path, so a later store replaces the earlier. The worker gets copies of the data, which lets the
 * recorder go on or reset at once.
 */
#include "table/GameRecorder.h"

#include "foundation/Constants.h"
#include "platform/Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace rummy {

namespace E = Constants::GAME_TABLE_EVENT;

namespace {
// The table id comes from the server: only its plain characters reach a file name.
QString safeName(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out.append(c);
    return out.left(40);
}

} // namespace

GameRecorder::GameRecorder(QString folder)
    : now([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
    // One thread runs the stores in turn: two writes to the same path never overlap, the latest
    // result wins, and pruning does not race a save.
    m_writer.setMaxThreadCount(1);
}

QString GameRecorder::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/replays");
}

GameRecorder::~GameRecorder()
{
    m_writer.waitForDone();
}

QStringList GameRecorder::storedGames() const
{
    // Blocks the caller until queued stores are written, so the list includes a game just
    // finished.
    waitForStored();
    return listed(m_folder);
}

QStringList GameRecorder::listed(const QString& folder)
{
    QDir dir(folder);
    // Names begin with a zero-padded start time, so reversed name order is newest first, which
    // prune() relies on.
    QStringList names = dir.entryList({QLatin1Char('*') + fileSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
    for (QString& name : names)
        name = dir.filePath(name);
    return names;
}

QStringList GameRecorder::storedGamesOf(const QString& tableId) const
{
    const QString name = safeName(tableId);
    if (name.isEmpty())
        return {};
    QStringList games;
    // The part after the first hyphen is compared: "001700000000000-abc12" gives "abc12".
    // safeName() drops hyphens, so the id adds none of its own.
    for (const QString& path : storedGames())
        if (QFileInfo(path).completeBaseName().section(QLatin1Char('-'), 1) == name)
            games << path;
    return games;
}

void GameRecorder::start(const QString& tableId)
{
    m_current.emplace();
    m_current->tableId = tableId;
    m_current->startedMs = now();
    m_resultSeen = false;
    m_clock.start();
    // Millisecond start times, zero-padded, so that names sort by age.
    m_currentPath = QDir(m_folder).filePath(QString::number(m_current->startedMs).rightJustified(15, QLatin1Char('0'))
                                            + QLatin1Char('-') + safeName(tableId) + fileSuffix);
}

quint32 GameRecorder::elapsed() const
{
    // Capped at the 32-bit limit, about 49.7 days, instead of wrapping: the reader refuses entries
    // whose times run backwards.
    return quint32(qMin<qint64>(m_clock.elapsed(), std::numeric_limits<quint32>::max()));
}

void GameRecorder::recordTableEvent(const QByteArray& packet, const QString& tableId, const QString& eventType,
                                    const QString& ownToken)
{
    if (tableId.isEmpty())
        return;
    if (m_current && m_current->tableId != tableId)
        finish();
    if (!m_current)
        start(tableId);
    noteToken(ownToken);
    // Appended before the event type is looked at, so the stored file contains the result or end
    // event that caused the store.
    append(GameRecording::Kind::TableEvent, packet);
    if (eventType == E::GAME_PLAY_RESULT) {
        m_resultSeen = true;
        store();
    } else if (eventType == E::GAME_END) {
        finish();
    }
}

void GameRecorder::recordOffer(GameRecording::Kind kind, const QByteArray& packet, const QString& ownToken)
{
    if (!m_current)
        return;
    noteToken(ownToken);
    append(kind, packet);
}

void GameRecorder::recordRequest(const QString& name)
{
    if (m_current)
        append(GameRecording::Kind::Request, name.toUtf8());
}

void GameRecorder::noteToken(const QString& ownToken)
{
    // Each different token seen during the game is kept, since earlier packets may hold an earlier
    // one. The last one is compared first because it is the usual match.
    if (!ownToken.isEmpty() && (m_tokens.isEmpty() || m_tokens.constLast() != ownToken) && !m_tokens.contains(ownToken))
        m_tokens.append(ownToken);
}

void GameRecorder::append(GameRecording::Kind kind, const QByteArray& payload)
{
    // Grows to at least double, or by the payload plus 1 MiB: a first payload of 500 bytes
    // reserves 1,049,076. Most events then cost no allocation.
    if (m_bytes.capacity() - m_bytes.size() < payload.size())
        m_bytes.reserve(qMax<qsizetype>(m_bytes.capacity() * 2, m_bytes.size() + payload.size() + (1 << 20)));
    // The mark takes the offset before the payload is appended, so it points at the payload's
    // first byte.
    m_marks.append({kind, elapsed(), m_bytes.size(), payload.size()});
    m_bytes.append(payload);
}

std::optional<GameRecording> GameRecorder::current() const
{
    if (!m_current)
        return std::nullopt;
    GameRecording out = *m_current;
    out.entries.reserve(m_marks.size());
    // Cuts the shared buffer back into entries; mid() copies the bytes, so the result does not
    // depend on later appends.
    for (const Mark& m : m_marks)
        out.append(m.kind, m.ms, m_bytes.mid(m.at, m.size));
    return out;
}

GameRecording GameRecorder::withoutTokens(GameRecording recording, const QStringList& tokens)
{
    for (GameRecording::Entry& e : recording.entries)
        for (const QString& token : tokens)
            e.payload.replace(token.toUtf8(), GameRecording::ownTokenMark);
    return recording;
}

void GameRecorder::waitForStored() const
{
    m_writer.waitForDone();
}

void GameRecorder::finish()
{
    // Storing comes before the resets because it reads the game, marks, tokens and path. A game
    // without a result is dropped unwritten.
    if (m_current && m_resultSeen)
        store();
    m_current.reset();
    m_marks.clear();
    m_bytes.truncate(0); // the buffer's room stays for the next game
    m_tokens.clear();
    m_currentPath.clear();
    m_resultSeen = false;
}

// Scrubbing, compressing and writing a game takes tens of ms: the event that
// brought the result does not wait for it. The game is copied as it stands (a
// copy of the kept bytes) and written by the recorder's own thread, one game after
// another.
void GameRecorder::store()
{
    // Needs a running game, which both callers ensure. The shared pointer keeps the lambda
    // copyable while its game can still be moved out.
    auto game = std::make_shared<GameRecording>(*current());
    m_writer.start([game, tokens = m_tokens, path = m_currentPath, folder = m_folder] {
        // Tokens are replaced here on the worker, before save() sees the game. The lambda uses
        // only its captures, never the recorder's members.
        if (!QDir().mkpath(folder) || !withoutTokens(std::move(*game), tokens).save(path)) {
            qCWarning(lcTable) << "game recording not stored in" << folder;
            return;
        }
        prune(folder);
    });
}

void GameRecorder::prune(const QString& folder)
{
    qint64 total = 0;
    int kept = 0;
    for (const QString& path : listed(folder)) {
        const qint64 size = QFileInfo(path).size();
        // Newest files claim the room first. A file that does not fit is removed but the walk goes
        // on: with 30, 25 and 15 MB, the 25 goes and the 15 stays, for 45 in total.
        if (kept < maxGames && total + size <= maxBytes) {
            ++kept;
            total += size;
        } else {
            QFile::remove(path);
        }
    }
}

} // namespace rummy
