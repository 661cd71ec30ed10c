#pragma once
// The first byte of every frame.
#include <QtGlobal>

namespace rummy::sfs2x::PacketHeader {

inline constexpr quint8 Binary = 0x80;      // always set; a frame without it is refused
inline constexpr quint8 Encrypted = 0x40;   // body is AES-128-CBC ciphertext
inline constexpr quint8 Compressed = 0x20;  // body (after decryption) is a zlib stream
inline constexpr quint8 BlueBoxed = 0x10;   // HTTP tunnel only; never set over TCP
inline constexpr quint8 BigSized = 0x08;    // 4-byte length field

}  // namespace rummy::sfs2x::PacketHeader
