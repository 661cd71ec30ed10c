#pragma once
// Per-session AES keys for the realtime encryption.
//
// The realtime endpoint opens an entry for every session token it hands out in the
// handshake reply; the HTTPS endpoint POST /BlueBox/CryptoManager (form SessToken=<tk>)
// calls issue() and answers with the Base64 of the 32 bytes it returns (key then IV),
// or refuses when the result is empty (unknown or closed token). The session encrypts
// its frames from the moment a key exists. Thread-safe: the HTTPS server may run on
// another thread.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

namespace house {

struct SessionKey {
    QByteArray key;  // 16 bytes, AES-128
    QByteArray iv;   // 16 bytes, the same IV starts every frame
};

class KeyRegistry {
public:
    // Makes a new live session token entry (no key yet).
    void open(const QString& sessionToken);
    // Forgets the token and its key (the session ended).
    void close(const QString& sessionToken);
    // Creates the key for a live token (once; a second call returns the same key) and
    // returns key + IV, 32 bytes. Empty for an unknown token.
    QByteArray issue(const QString& sessionToken);
    // issue() in the endpoint's reply form: Base64 text, empty for an unknown token.
    QByteArray issueBase64(const QString& sessionToken);
    // The key of the token, when one was issued.
    std::optional<SessionKey> keyFor(const QString& sessionToken) const;
    bool isOpen(const QString& sessionToken) const;

private:
    mutable QMutex mutex_;
    QHash<QString, std::optional<SessionKey>> sessions_;
};

}  // namespace house
