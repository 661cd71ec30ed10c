/*
 * Finds the settings file, lays its values over the struct's defaults and keeps the result as one
 * process-wide object. load() runs these steps in order; until it or setCurrent() has run,
 * current() gives the defaults. Problems with the file are logged and end in defaults, so the
 * caller gets no error to handle.
 */
#include "foundation/DeploymentSettings.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace rummy {
namespace {

DeploymentSettings& currentSettings()
{
    // Built on first use, so current() works even during static initialisation.
    static DeploymentSettings settings;
    return settings;
}

// A base URL that endpoint paths are appended to must end with '/'.
QString withTrailingSlash(QString url)
{
    // An empty URL stays empty; a lone "/" would look like a configured base.
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

int portValue(const QSettings& ini, const QString& key, int fallback)
{
    bool ok = false;
    const int port = ini.value(key).toString().trimmed().toInt(&ok);
    // A missing key falls back silently; a present but bad one also warns. For server/port, 70000
    // or "abc" keeps 9933, while 0 is accepted.
    if (!ini.contains(key))
        return fallback;
    if (!ok || port < 0 || port > 65535) {
        qCWarning(lcFoundation) << "settings: bad port in" << key << "- keeping" << fallback;
        return fallback;
    }
    return port;
}

} // namespace

DeploymentSettings DeploymentSettings::fromFile(const QString& path)
{
    DeploymentSettings s;
    if (path.isEmpty())
        return s;
    // Checked up front because QSettings treats a missing file as an empty one and reports no
    // error.
    if (!QFileInfo(path).isReadable()) {
        qCWarning(lcFoundation) << "settings: cannot read" << path << "- using local defaults";
        return s;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcFoundation) << "settings: malformed file" << path << "- using local defaults";
        return s;
    }
    auto text = [&ini](const char* key, const QString& fallback) {
        const QString k = QString::fromLatin1(key);
        // A key that is present but empty replaces the default with empty text.
        return ini.contains(k) ? ini.value(k).toString().trimmed() : fallback;
    };
    s.host = text("server/host", s.host);
    s.port = portValue(ini, QStringLiteral("server/port"), s.port);
    s.httpsPort = portValue(ini, QStringLiteral("server/https_port"), s.httpsPort);
    s.zonePassword = text("server/zone_password", s.zonePassword);
    s.api = withTrailingSlash(text("web/api", s.api));
    s.site = withTrailingSlash(text("web/site", s.site));
    s.caFile = text("web/ca_file", s.caFile);
    s.rateUsUrl = text("web/rate_us", s.rateUsUrl);
    s.sourceAndroid = text("client/source_android", s.sourceAndroid);
    s.sourceIos = text("client/source_ios", s.sourceIos);
    s.sourceWeb = text("client/source_web", s.sourceWeb);
    s.version = text("client/version", s.version);
    s.googleClientId = text("client/google_client_id", s.googleClientId);
    s.googleAuthUrl = text("client/google_auth_url", s.googleAuthUrl);
    s.googleTokenUrl = text("client/google_token_url", s.googleTokenUrl);
    s.captcha = text("client/captcha", s.captcha);
    s.wheelPrizes = text("wheel/prizes", s.wheelPrizes);
    bool hoursOk = false;
    const double hours = text("wheel/free_spin_hours", QString()).toDouble(&hoursOk);
    // A missing key gives empty text, which fails to parse, so the default of 4 stands, as it does
    // for zero or negative hours.
    if (hoursOk && hours > 0)
        s.freeSpinHours = hours;
    s.wheelPrizeAmount = text("wheel/prize_amount", s.wheelPrizeAmount);
    bool maxOk = false;
    const qint64 maxDeposit = text("wallet/max_deposit", QString()).toLongLong(&maxOk);
    if (maxOk && maxDeposit > 0)
        s.maxDeposit = maxDeposit;
    s.locationPermission = text("location/permission", s.locationPermission);
    // Just the word "false", in either case, turns this off; "0" leaves it on.
    s.locationEnabled = text("location/enabled", QStringLiteral("true")).toLower() != QLatin1String("false");
    s.latitude = text("location/latitude", s.latitude);
    s.longitude = text("location/longitude", s.longitude);
    s.nmeaFile = text("location/nmea_file", s.nmeaFile);
    // Set last, so the early returns above leave it empty.
    s.loadedFrom = path;
    return s;
}

QString DeploymentSettings::locate(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // As the final argument, without a value, it is passed over and the search goes on.
        if (arg == QLatin1String("--settings") && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // sizeof counts the terminating null: 12 - 1 = 11 characters are cut. An empty remainder
        // is returned as it is and selects the defaults.
        if (arg.startsWith(QLatin1String("--settings=")))
            return arg.mid(int(sizeof("--settings=") - 1));
    }
    const QString fromEnv = qEnvironmentVariable("RUMMY_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = QDir(dir).filePath(QStringLiteral("rummy.ini"));
    // Tested here so that an absent optional file causes no warning; paths from the arguments or
    // environment go unchecked to fromFile().
    return QFileInfo::exists(path) ? path : QString();
}

const DeploymentSettings& DeploymentSettings::current()
{
    return currentSettings();
}

void DeploymentSettings::setCurrent(const DeploymentSettings& settings)
{
    // Assigns in place, so references obtained from current() see the new values.
    currentSettings() = settings;
}

const DeploymentSettings& DeploymentSettings::load(const QStringList& arguments)
{
    const QString path = locate(arguments);
    setCurrent(fromFile(path));
    const auto& s = current();
    // Never the zone password or captcha values: only whether they are set.
    qCInfo(lcFoundation) << "settings:" << (path.isEmpty() ? QStringLiteral("local defaults") : path)
                         << "host" << s.host << "port" << s.port << "api" << s.api
                         << "zone_password" << (s.zonePassword.isEmpty() ? "unset" : "set");
    return s;
}

} // namespace rummy
