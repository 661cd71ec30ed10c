#pragma once
// zlib streams (RFC 1950: header, DEFLATE, Adler-32) for frame compression.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace rummy::sfs2x::Zlib {

QByteArray compress(QByteArrayView data);
// Fails on a bad or incomplete stream, or when the output would pass maxOut bytes.
std::optional<QByteArray> inflate(QByteArrayView data, qsizetype maxOut);

}  // namespace rummy::sfs2x::Zlib
