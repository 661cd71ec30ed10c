#pragma once
// Where and how the realtime client connects.
#include <QString>

namespace rummy::sfs2x {

struct SfsConfig {
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 9933;
    QString zone = QStringLiteral("GameZone");
    quint16 httpsPort = 8443;  // key endpoint for the encryption set-up
    QString caFile;            // PEM added to the trusted set for that endpoint
    bool debug = false;        // command names and sizes to the log
    QString apiVersion = QStringLiteral("1.8.6");
    QString clientDetails = QStringLiteral("Qt C++");
};

}  // namespace rummy::sfs2x
