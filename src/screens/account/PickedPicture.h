#pragma once
// A picture the player picked from the gallery, decoded from the file's bytes
// (JPEG or PNG). Phone photos larger than the server takes are scaled down so
// that the longest side is at most `maxSide`, before the upload encodes them.
#include <QImage>
#include <QString>
#include <optional>

namespace rummy {

class PickedPicture
{
public:
    static constexpr int maxSide = 2048;
    static inline const QString notAPicture = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "That file is not a picture. Please choose a JPEG or PNG photo."));

    // nullopt when the file is missing or not a picture; `why` then says so.
    static std::optional<QImage> load(const QString& path, QString* why = nullptr);
};

} // namespace rummy
