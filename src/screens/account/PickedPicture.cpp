/*
 * Reads a picked file into memory, checks its format and decodes it, scaled down if needed. Each
 * failure goes through one helper that fills the caller's text, if given, and returns nullopt.
 */
#include "screens/account/PickedPicture.h"

#include "platform/Logging.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace rummy {

std::optional<QImage> PickedPicture::load(const QString& path, QString* why)
{
    auto fail = [why](const QString& text) -> std::optional<QImage> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "That picture could not be opened. Please choose another one.")));
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The format is found from the content, as the reader sees only a buffer and no file name.
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return fail(notAPicture);
    // The scaled size must be set before read(). A 4000 x 3000 photo is decoded as 2048 x 1536; a
    // smaller one keeps its size.
    const QSize size = reader.size();
    if (size.isValid() && qMax(size.width(), size.height()) > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCInfo(lcScreens) << "picked picture not decoded:" << reader.errorString();
        return fail(notAPicture);
    }
    return picture;
}

} // namespace rummy
