/*
 * Appends each message as one UTC-stamped line to a local text file and returns the result of the
 * final flush; the log line for a delivery carries just the last two digits of the mobile.
 */
#include "house/web/SmsOutbox.h"

#include "house/web/WebLog.h"

#include <QDateTime>
#include <QFile>

namespace house {

bool SmsOutbox::send(const QString& mobile, const QString& text)
{
    QFile f(path_);
    const bool existed = f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcHouseWeb) << "cannot write the SMS outbox" << path_;
        return false;
    }
    // Runs before the write, so a new file, or one that group or others can read, is set to
    // owner-only before the text goes in.
    if (!existed || (f.permissions() & (QFile::ReadGroup | QFile::ReadOther)))
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QString line = QStringLiteral("%1 to +91%2: %3\n")
                             .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate), mobile, text);
    f.write(line.toUtf8());
    qCInfo(lcHouseWeb).noquote() << "SMS delivered to the outbox for a mobile ending" << mobile.right(2);
    return f.flush();
}

}  // namespace house
