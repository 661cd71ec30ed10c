#pragma once
// The per-deployment values of the client: where the servers are, the links
// formed from the web site, the client-source tags and the secrets the servers
// expect. Read once at start from an INI file; defaults point at a local house
// server on loopback. No secret has a built-in value.
//
//   [server]  host port https_port zone_password
//   [web]     api site ca_file rate_us
//   [client]  source_android source_ios source_web version google_client_id captcha
//   [wheel]   prizes (comma list of whole coins) free_spin_hours prize_amount
//   [wallet]  max_deposit (whole rupees)
//   [location] permission (granted|denied|denied_dont_ask, or a comma list answered in
//              turn) enabled latitude longitude nmea_file: the desktop's position service
#include <QString>
#include <QStringList>

namespace rummy {

struct DeploymentSettings
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 9933;
    int httpsPort = 8443;
    QString zonePassword;
    QString api = QStringLiteral("https://127.0.0.1:8443/");
    QString site = QStringLiteral("https://127.0.0.1:8443/");
    QString caFile; // PEM added to the trusted set; empty for none
    QString sourceAndroid = QStringLiteral("android");
    QString sourceIos = QStringLiteral("ios");
    QString sourceWeb = QStringLiteral("web");
    QString version = QStringLiteral("1.0.0");
    QString googleClientId;
    QString googleAuthUrl;  // the sign-in page (the house's stand-in for local builds)
    QString googleTokenUrl;
    QString captcha;
    // The store or web page "Rate us" opens; empty: no rate-us entry.
    QString rateUsUrl;
    // The fortune wheel: its slices' prizes, the time between free spins, and the
    // prize a spin lands on (empty: a random slice).
    QString wheelPrizes = QStringLiteral("10,20,50,100,200,500,1000,2000");
    double freeSpinHours = 4;
    QString wheelPrizeAmount;
    // The largest deposit the server takes, in whole rupees (0: the screen does not judge it).
    qint64 maxDeposit = 0;
    QString locationPermission = QStringLiteral("granted");
    bool locationEnabled = true;
    QString latitude;  // empty: none fixed
    QString longitude;
    QString nmeaFile;
    QString loadedFrom; // the file read, empty when the defaults stand

    // Values of `path` over the defaults; a missing key keeps its default.
    // A file that cannot be read gives the defaults and a warning in the log.
    static DeploymentSettings fromFile(const QString& path);

    // The settings file to use: `--settings FILE` (or --settings=FILE) in
    // `arguments`, else $RUMMY_SETTINGS, else rummy.ini in the app config folder.
    static QString locate(const QStringList& arguments);

    // The values every part of the client reads (through Constants).
    static const DeploymentSettings& current();
    static void setCurrent(const DeploymentSettings& settings);
    // locate() + fromFile() + setCurrent(); returns what was loaded.
    static const DeploymentSettings& load(const QStringList& arguments);
};

} // namespace rummy
