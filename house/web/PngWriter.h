#pragma once
// A tiny PNG encoder (8-bit RGB) over QtCore's zlib, for the pictures the house serves
// (avatars, ad banners) without a GUI library.
#include <QByteArray>
#include <functional>

namespace house::PngWriter {

// pixel(x, y) returns 0xRRGGBB.
QByteArray encode(int width, int height, const std::function<quint32(int x, int y)>& pixel);

}  // namespace house::PngWriter
