/*
 * Turns a recorded game into a compact binary file and back. serialize() lays out the body and
 * pack() deflates it behind a header with size and checksum; parse() undoes both, checking each
 * claim before acting on it. Integers are big-endian, and strings and payloads carry a 32-bit
 * length in front. save() and load() add only the file handling, and a failed read gives nothing
 * plus an optional reason.
 */
#include "table/GameRecording.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <zlib.h>

namespace rummy {

namespace {

// "RMYREPLY", the format version, the body's size and CRC-32, then the deflated body.
constexpr char kMagic[8] = {'R', 'M', 'Y', 'R', 'E', 'P', 'L', 'Y'};
// parse() accepts this version alone, so a change to the layout needs a new number and a reader
// for the old one if old files are to stay readable.
constexpr quint16 kVersion = 1;
// 18 bytes: magic at 0, version at 8, body size at 10 and CRC at 14, the offsets parse() reads
// from.
constexpr qsizetype kHeaderSize = 8 + 2 + 4 + 4;
constexpr qsizetype kMaxFileSize = GameRecording::maxBodySize;

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void putU64(QByteArray& out, quint64 v)
{
    char b[8];
    qToBigEndian(v, b);
    out.append(b, 8);
}

void putBytes(QByteArray& out, const QByteArray& bytes)
{
    putU32(out, quint32(bytes.size()));
    out.append(bytes);
}

// A cursor over the body whose reads check the remaining length first and return false when it is
// too short. It holds a reference, so the body must outlive it.
struct BodyReader
{
    const QByteArray& body;
    qsizetype at = 0;

    // Comparing with what is left, rather than adding n to the position, cannot overflow on a huge
    // claimed length.
    bool has(qsizetype n) const { return n >= 0 && body.size() - at >= n; }
    bool u8(quint8& v)
    {
        if (!has(1))
            return false;
        v = quint8(body[at++]);
        return true;
    }
    bool u32(quint32& v)
    {
        if (!has(4))
            return false;
        v = qFromBigEndian<quint32>(body.constData() + at);
        at += 4;
        return true;
    }
    bool u64(quint64& v)
    {
        if (!has(8))
            return false;
        v = qFromBigEndian<quint64>(body.constData() + at);
        at += 8;
        return true;
    }
    bool bytes(QByteArray& v)
    {
        // The length is checked against the remaining body before mid() copies anything.
        quint32 n = 0;
        if (!u32(n) || !has(qsizetype(n)))
            return false;
        v = body.mid(at, n);
        at += n;
        return true;
    }
};

QByteArray deflateBody(const QByteArray& body)
{
    // compressBound gives the worst-case size, so one call is enough; compress2 then sets size to
    // the bytes really used, and the rest is cut off.
    uLongf size = compressBound(uLong(body.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    // The fastest level trades some file size for time. Failure returns an empty array, which no
    // valid zlib stream is.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(body.constData()),
                  uLong(body.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// Inflates exactly `expected` bytes and insists the stream ends there.
std::optional<QByteArray> inflateBody(const char* data, qsizetype size, qsizetype expected)
{
    QByteArray out(expected, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(expected);
    const int rc = inflate(&z, Z_FINISH);
    // All three must hold: the stream ended, it filled the output exactly, and no input is left
    // over. A body longer or shorter than the header claims fails here.
    const bool whole = rc == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
    // Runs on both outcomes, before the result is judged, to free zlib's state.
    inflateEnd(&z);
    if (!whole)
        return std::nullopt;
    return out;
}

std::optional<GameRecording> fail(QString* why, const char* text)
{
    // The reason is optional; returning nullopt here lets callers report and leave in one
    // statement.
    if (why)
        *why = QString::fromLatin1(text);
    return std::nullopt;
}

} // namespace

qsizetype GameRecording::tableEventCount() const
{
    return std::count_if(entries.cbegin(), entries.cend(), [](const Entry& e) { return e.kind == Kind::TableEvent; });
}

QByteArray GameRecording::serialize() const
{
    QByteArray body;
    body.reserve(1024);
    putBytes(body, tableId.toUtf8());
    putU64(body, quint64(startedMs));
    // The entry count goes ahead of the entries, each of which is a kind byte, a time and a
    // length-prefixed payload.
    putU32(body, quint32(entries.size()));
    for (const Entry& e : entries) {
        body.append(char(e.kind));
        putU32(body, e.ms);
        putBytes(body, e.payload);
    }
    return pack(body);
}

QByteArray GameRecording::pack(const QByteArray& body)
{
    const QByteArray packed = deflateBody(body);
    if (packed.isEmpty())
        return {};
    QByteArray out(kMagic, sizeof kMagic);
    char v[2];
    qToBigEndian(kVersion, v);
    out.append(v, 2);
    putU32(out, quint32(body.size()));
    // The checksum covers the body before compression, so parse() can compare it only after
    // inflating.
    putU32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    out.append(packed);
    return out;
}

std::optional<GameRecording> GameRecording::parse(const QByteArray& bytes, QString* why)
{
    // The size test comes first because the fixed offsets below read 18 bytes without further
    // checks.
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArray::fromRawData(kMagic, sizeof kMagic)))
        return fail(why, "not a game recording");
    if (qFromBigEndian<quint16>(bytes.constData() + 8) != kVersion)
        return fail(why, "unknown recording version");
    const quint32 bodySize = qFromBigEndian<quint32>(bytes.constData() + 10);
    const quint32 crc = qFromBigEndian<quint32>(bytes.constData() + 14);
    // Deflate packs at most about 1032 to 1: a larger claim is a lie, not a reason to allocate.
    const qint64 packedSize = bytes.size() - kHeaderSize;
    // A packed body of 1000 bytes may claim at most 1,032,064, and no body may pass maxBodySize.
    // This bounds the buffer that inflateBody allocates up front.
    if (bodySize == 0 || bodySize > quint32(maxBodySize) || qint64(bodySize) > packedSize * 1032 + 64)
        return fail(why, "recording body size out of range");
    const auto body = inflateBody(bytes.constData() + kHeaderSize, bytes.size() - kHeaderSize, qsizetype(bodySize));
    if (!body)
        return fail(why, "recording body is truncated or corrupted");
    if (crc32(0, reinterpret_cast<const Bytef*>(body->constData()), uInt(body->size())) != crc)
        return fail(why, "recording body fails its checksum");

    BodyReader in{*body};
    GameRecording r;
    QByteArray tableId;
    quint64 started = 0;
    quint32 count = 0;
    if (!in.bytes(tableId) || !in.u64(started) || !in.u32(count))
        return fail(why, "recording header fields are cut short");
    // Every entry takes at least 9 bytes: a count past that is a lie.
    if (!in.has(qsizetype(count) * 9))
        return fail(why, "recording entry count out of range");
    r.tableId = QString::fromUtf8(tableId);
    r.startedMs = qint64(started);
    r.entries.reserve(count);
    quint32 lastMs = 0;
    for (quint32 i = 0; i < count; ++i) {
        Entry e;
        quint8 kind = 0;
        if (!in.u8(kind) || !in.u32(e.ms) || !in.bytes(e.payload))
            return fail(why, "recording entry cut short");
        // Checked while still a plain number, so only declared kinds are cast to the enum.
        if (kind < quint8(Kind::TableEvent) || kind > quint8(Kind::Request))
            return fail(why, "recording entry of an unknown kind");
        // Equal times are allowed, as several packets can arrive in one millisecond; only a step
        // back is refused.
        if (e.ms < lastMs)
            return fail(why, "recording entries out of time order");
        lastMs = e.ms;
        e.kind = Kind(kind);
        r.entries.append(std::move(e));
    }
    // The entries must use up the body exactly, so a count that is too low is caught as well.
    if (in.at != body->size())
        return fail(why, "recording has bytes past its last entry");
    if (r.tableId.isEmpty() || r.tableEventCount() == 0)
        return fail(why, "recording holds no table event");
    return r;
}

std::optional<GameRecording> GameRecording::load(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(why, "recording cannot be opened");
    // Tested before readAll(), so an oversized file is never loaded into memory.
    if (file.size() > kMaxFileSize)
        return fail(why, "recording file too large");
    return parse(file.readAll(), why);
}

bool GameRecording::save(const QString& path) const
{
    const QByteArray bytes = serialize();
    // Leaves before opening the target, so a failed compression does not touch a file already
    // there.
    if (bytes.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed save
    // keeps the earlier one. commit() also reports an error from the write before it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace rummy
