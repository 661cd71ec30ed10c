/*
 * Compresses and expands whole buffers in memory. compress() reserves the worst-case size and
 * trims it afterwards, while inflate() cannot know the final size and grows its buffer in a loop.
 * Failure shows as an empty array from the first and nullopt from the second.
 */
#include "platform/sfs2x/Zlib.h"

#include <zlib.h>

#include <limits>

namespace rummy::sfs2x::Zlib {

QByteArray compress(QByteArrayView data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

std::optional<QByteArray> inflate(QByteArrayView data, qsizetype maxOut)
{
    // zlib counts input in a uInt, so a longer buffer would be cut short by the cast below.
    if (data.isEmpty() || data.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
    zs.avail_in = uInt(data.size());
    // Grow the output as it fills, never past maxOut: a small bomb stays small.
    QByteArray out(qMin<qsizetype>(qMax<qsizetype>(data.size() * 4, 1024), maxOut + 1), Qt::Uninitialized);
    int rc = Z_OK;
    while (rc == Z_OK) {
        // With 100 input bytes and maxOut 5000 the buffer goes 1024, 2048, 4096, 5001. The extra
        // byte tells output of exactly maxOut from output that passes it.
        if (zs.total_out >= uLong(out.size())) {
            if (out.size() > maxOut)
                break;
            out.resize(qMin<qsizetype>(out.size() * 2, maxOut + 1));
        }
        // Recomputed each round because resize() may move the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
        zs.avail_out = uInt(out.size() - qsizetype(zs.total_out));
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_BUF_ERROR && zs.avail_out != 0)
            break;  // input ended before the stream did
        if (rc == Z_BUF_ERROR)
            rc = Z_OK;
    }
    // Both tests count: a stream can end properly on the one byte past maxOut.
    const bool done = rc == Z_STREAM_END && qsizetype(zs.total_out) <= maxOut;
    const qsizetype produced = qsizetype(zs.total_out);
    inflateEnd(&zs);
    if (!done)
        return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace rummy::sfs2x::Zlib
