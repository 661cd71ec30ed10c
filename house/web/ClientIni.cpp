#include "house/web/ClientIni.h"

#include <QFile>
#include <QSettings>

namespace house::ClientIni {

bool write(const QString& path, const ClientIniValues& v)
{
    {
        // The house owns the keys that point at it and rewrites them at every start (its
        // ports may change); everything else in the file is the player's and stays.
        QSettings ini(path, QSettings::IniFormat);
        const QString origin = QStringLiteral("https://%1:%2/").arg(v.host).arg(v.httpsPort);
        ini.setValue(QStringLiteral("server/host"), v.host);
        ini.setValue(QStringLiteral("server/port"), v.tcpPort);
        ini.setValue(QStringLiteral("server/https_port"), v.httpsPort);
        ini.setValue(QStringLiteral("server/zone_password"), v.zonePassword);
        ini.setValue(QStringLiteral("web/api"), origin);
        ini.setValue(QStringLiteral("web/site"), origin);
        ini.setValue(QStringLiteral("web/ca_file"), v.caFile);
        ini.setValue(QStringLiteral("client/source_android"), QStringLiteral("android"));
        ini.setValue(QStringLiteral("client/source_ios"), QStringLiteral("ios"));
        ini.setValue(QStringLiteral("client/source_web"), QStringLiteral("web"));
        ini.setValue(QStringLiteral("client/version"), v.version);
        ini.setValue(QStringLiteral("client/google_client_id"), v.googleClientId);
        ini.setValue(QStringLiteral("client/google_auth_url"), v.googleAuthUrl);
        ini.setValue(QStringLiteral("client/google_token_url"), v.googleTokenUrl);
        ini.setValue(QStringLiteral("client/captcha"), v.captcha);
        ini.setValue(QStringLiteral("wheel/prizes"), v.wheelPrizes);
        ini.setValue(QStringLiteral("wheel/free_spin_hours"), QString::number(v.freeSpinSeconds / 3600.0));
        if (v.maxDepositRupees > 0)
            ini.setValue(QStringLiteral("wallet/max_deposit"), QString::number(v.maxDepositRupees));
        // A desktop has no position of its own: a fixed one inside the house's region
        // lets cash seats pass the location check locally.
        // Written once: a player who moves it or tries another permission keeps their edit.
        if (!ini.childGroups().contains(QStringLiteral("location"))) {
            ini.setValue(QStringLiteral("location/permission"), QStringLiteral("granted"));
            ini.setValue(QStringLiteral("location/latitude"), QStringLiteral("19.076"));
            ini.setValue(QStringLiteral("location/longitude"), QStringLiteral("72.8777"));
        }
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    // It carries the zone password.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace house::ClientIni
