/*
 * Builds a whole PNG in memory: encode asks its callback for each pixel, row by row from the top
 * left, packs the answers into raw scanlines and deflates them, then frames header, data and end
 * marker as chunks.
 */
#include "house/web/PngWriter.h"

#include <QtEndian>

namespace house::PngWriter {

namespace {

quint32 crc32(const QByteArray& data)
{
    static quint32 table[256] = {};
    // table[1] marks the table as filled: it is nonzero afterwards, while table[0] stays 0 and
    // could not serve.
    if (!table[1]) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    }
    quint32 c = 0xffffffffu;
    for (char byte : data) c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(v, out.data());
    return out;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    // The checksum covers type and data, but the length counts the data alone.
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

}  // namespace

QByteArray encode(int width, int height, const std::function<quint32(int, int)>& pixel)
{
    QByteArray raw;
    // One filter byte per row plus three bytes per pixel: 96 by 96 pixels need 96 * 289 = 27744.
    raw.reserve(height * (1 + width * 3));
    for (int y = 0; y < height; ++y) {
        raw.append('\0');  // no filter
        for (int x = 0; x < width; ++x) {
            const quint32 rgb = pixel(x, y);
            raw.append(char(rgb >> 16)).append(char(rgb >> 8)).append(char(rgb));
        }
    }
    QByteArray header = be32(quint32(width)) + be32(quint32(height));
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    // qCompress prefixes the zlib stream with a 4-byte length PNG does not want.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

}  // namespace house::PngWriter
