/*
 * Builds and parses the envelope around a parameter object. The factories fill an SfsMessage,
 * encode() wraps it in an outer object for SfsCodec, and decode() takes the reverse path, checking
 * the types of controller and action. An extension call nests its own "c" and "p" inside the
 * envelope's "p", so the same letters mean a command name at one level and a controller byte at
 * the other.
 */
#include "platform/sfs2x/SfsMessage.h"

#include <QCryptographicHash>

namespace rummy::sfs2x {

namespace {
// The position is the wire value, so "manual" must stay at 3; inserting a name in the middle would
// shift the later ones.
const char* const kReasons[] = {"idle", "kick", "ban", "manual", "unknown"};
}

QString disconnectionReason(int dr)
{
    if (dr < 0 || dr >= int(std::size(kReasons)))
        return QStringLiteral("unknown");
    return QString::fromLatin1(kReasons[dr]);
}

int disconnectionReasonIndex(const QString& reason)
{
    for (int i = 0; i < int(std::size(kReasons)); ++i)
        if (reason == QLatin1String(kReasons[i]))
            return i;
    return -1;
}

SfsMessage SfsMessage::system(qint16 action, SfsObject params)
{
    return {Controller::System, action, std::move(params)};
}

SfsMessage SfsMessage::extensionRequest(const QString& command, const SfsObject& params, qint32 room)
{
    SfsObject p;
    p.putUtfString("c", command);
    p.putInt("r", room);
    p.putObject("p", params);
    return {Controller::Extension, Action::CallExtension, std::move(p)};
}

SfsMessage SfsMessage::extensionResponse(const QString& command, const SfsObject& params)
{
    SfsObject p;
    p.putUtfString("c", command);
    p.putObject("p", params);
    return {Controller::Extension, Action::CallExtension, std::move(p)};
}

SfsResult<QByteArray> SfsMessage::encode() const
{
    SfsObject envelope;
    envelope.reserve(3);
    envelope.putByte("c", controller);
    envelope.putShort("a", action);
    envelope.putObject("p", params);
    return SfsCodec::encode(envelope);
}

SfsResult<SfsMessage> SfsMessage::decode(QByteArrayView payload, const DecodeLimits& limits)
{
    auto decoded = SfsCodec::decodeObject(payload, limits);
    if (!decoded)
        return decoded.failure();
    SfsObject& envelope = decoded.value();
    const SfsValue* c = envelope.find("c");
    const SfsValue* a = envelope.find("a");
    // The type must match exactly: an action sent as INT is refused even when its number would fit
    // a SHORT.
    if (!c || c->type() != SfsType::Byte || !a || a->type() != SfsType::Short)
        return SfsFailure{SfsError::BadEnvelope, 0};
    // The casts lose nothing, because the check above limits the values to a BYTE and a SHORT.
    SfsMessage msg{quint8(c->toInteger()), qint16(a->toInteger()), {}};
    if (const SfsObject* p = envelope.getObject("p"))
        msg.params = *p;
    return msg;
}

QString securePassword(const QString& sessionToken, const QString& password)
{
    if (password.isEmpty())
        return {};
    const QByteArray digest =
        QCryptographicHash::hash((sessionToken + password).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

}  // namespace rummy::sfs2x
