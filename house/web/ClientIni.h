#pragma once
// Writes DIR/client.ini: the client's deployment settings pointing at this house.
// The house's own keys are rewritten at every start; a player's other keys and the
// [location] section, once there, are kept.
#include <QString>

namespace house {

struct ClientIniValues {
    QString host = QStringLiteral("127.0.0.1");
    quint16 tcpPort = 9933;
    quint16 httpsPort = 8443;
    QString zonePassword;
    QString captcha;
    QString caFile;
    QString version = QStringLiteral("1.0.0");
    QString googleClientId;  // the house's Google sign-in stand-in
    QString googleAuthUrl;
    QString googleTokenUrl;
    QString wheelPrizes;          // the fortune wheel's prizes the house accepts, "10,20,50"
    qint64 freeSpinSeconds = 0;   // between two free spins
    qint64 maxDepositRupees = 0;  // the largest deposit the house takes (0: not written)
};

namespace ClientIni {
bool write(const QString& path, const ClientIniValues& values);
}

}  // namespace house
