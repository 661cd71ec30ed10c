#pragma once
// The envelope every frame body holds: controller "c" (BYTE), action "a"
// (SHORT) and parameters "p" (object), plus the action ids both peers use.
#include "platform/sfs2x/SfsCodec.h"

namespace rummy::sfs2x {

namespace Controller {
inline constexpr quint8 System = 0;
inline constexpr quint8 Extension = 1;
}  // namespace Controller

namespace Action {
inline constexpr qint16 Handshake = 0;
inline constexpr qint16 Login = 1;
inline constexpr qint16 Logout = 2;
inline constexpr qint16 GenericMessage = 7;
inline constexpr qint16 CallExtension = 13;
inline constexpr qint16 ManualDisconnection = 26;
inline constexpr qint16 PingPong = 29;
inline constexpr qint16 ClientDisconnection = 1005;
inline constexpr qint16 ReconnectionFailure = 1006;
}  // namespace Action

// Index of the "dr" byte of a ClientDisconnection: idle, kick, ban, manual, unknown.
QString disconnectionReason(int dr);
int disconnectionReasonIndex(const QString& reason);  // -1 when not one of them

struct SfsMessage {
    quint8 controller = Controller::System;
    qint16 action = 0;
    SfsObject params;

    static SfsMessage system(qint16 action, SfsObject params = {});
    // Extension request: command, room id (-1 = the zone), parameters.
    static SfsMessage extensionRequest(const QString& command, const SfsObject& params, qint32 room = -1);
    // Extension response/push: command and parameters.
    static SfsMessage extensionResponse(const QString& command, const SfsObject& params);

    SfsResult<QByteArray> encode() const;
    static SfsResult<SfsMessage> decode(QByteArrayView payload, const DecodeLimits& limits = {});
};

// The log-in "pw": lowercase hex MD5 of the UTF-8 of token + password; empty stays empty.
QString securePassword(const QString& sessionToken, const QString& password);

}  // namespace rummy::sfs2x
