/*
 * Loads the house's settings from an ini file, fills the gaps with defaults or fresh random
 * secrets, and writes the whole set back. loadOrCreate does both in one call, so the first start
 * creates the file and later starts read the same secrets from it. Its reads and the writes in
 * save must name the same keys.
 */
#include "house/web/HouseSettings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

namespace house {

// Gives text, not a number, so leading zeros stay: six digits may be "004217". The system
// generator is used because the result serves as a password.
QString HouseSettings::randomDigits(int count)
{
    QString out;
    for (int i = 0; i < count; ++i) out += QLatin1Char(char('0' + QRandomGenerator::system()->bounded(10)));
    return out;
}

QString HouseSettings::randomText(int count)
{
    // Leaves out I, O, l, o, 0 and 1, which are easily misread. That makes 24 capitals, 24 small
    // letters and 8 digits, 56 in all.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    QString out;
    // sizeof counts the terminating zero as well, 57 bytes here, so one is taken off and the index
    // runs from 0 to 55.
    for (int i = 0; i < count; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

// The returned settings are filled in even when the file cannot be written; the failure shows only
// in error, so a caller should pass it and look. Secrets made in such a run are not kept for the
// next start.
HouseSettings HouseSettings::loadOrCreate(const QString& path, QString* error)
{
    HouseSettings s;
    {
        QSettings ini(path, QSettings::IniFormat);
        // The fallback is used only when the key is absent. A key present with nothing after the
        // "=" gives an empty text.
        auto text = [&](const char* key, const QString& fallback) {
            return ini.value(QLatin1String(key), fallback).toString();
        };
        // A value that is no number, such as "abc", reads as 0 and not as the fallback.
        auto number = [&](const char* key, qint64 fallback) {
            return ini.value(QLatin1String(key), fallback).toLongLong();
        };
        // The random fallbacks are drawn on every start, even when the file has the key; they are
        // then thrown away.
        s.zonePassword = text("zone/password", randomDigits(6));
        s.captcha = text("web/captcha", randomText(18));
        // Left uninitialised because the loop sets all 32 bytes. In hex they become 64 characters,
        // which an ini file holds without escaping.
        QByteArray key(32, Qt::Uninitialized);
        for (char& c : key) c = char(QRandomGenerator::system()->bounded(256));
        s.idTokenKey = text("web/id_token_key", QString::fromLatin1(key.toHex()));
        s.googleClientId = text("google/client_id", QStringLiteral("rummy-local-") + randomText(16));
        s.sources = ini.value(QStringLiteral("web/sources"), s.sources).toStringList();
        s.latestVersion = text("client/latest_version", s.latestVersion);
        s.paymentSuccessPath = text("payment/success_path", s.paymentSuccessPath);
        s.paymentFailurePath = text("payment/failure_path", s.paymentFailurePath);
        s.startingChips = number("wallet/starting_chips", s.startingChips);
        s.guestChips = number("wallet/guest_chips", s.guestChips);
        s.coinPriceRupees = number("wallet/coin_price", s.coinPriceRupees);
        s.minDepositRupees = number("wallet/min_deposit", s.minDepositRupees);
        s.maxDepositRupees = number("wallet/max_deposit", s.maxDepositRupees);
        s.minWithdrawRupees = number("wallet/min_withdraw", s.minWithdrawRupees);
        // Percentages are read as double because number handles whole numbers only and would lose
        // a fraction such as 1.5.
        s.tdsPercent = ini.value(QStringLiteral("wallet/tds_percent"), s.tdsPercent).toDouble();
        s.tdsThresholdRupees = number("wallet/tds_threshold", s.tdsThresholdRupees);
        s.serviceChargePercent = ini.value(QStringLiteral("wallet/service_charge_percent"), s.serviceChargePercent).toDouble();
        s.tokenLifetimeSeconds = number("web/token_lifetime", s.tokenLifetimeSeconds);
        s.cashPlay = ini.value(QStringLiteral("game/cash_play"), s.cashPlay).toBool();
        s.ads = ini.value(QStringLiteral("site/ads"), s.ads).toBool();
        s.referMessage = text("web/refer_message", s.referMessage);
        // Read as 64 bits and narrowed, so the limits in the file must fit an int.
        s.passwordFreeTries = int(number("limits/password_tries", s.passwordFreeTries));
        s.peerFreeTries = int(number("limits/peer_tries", s.peerFreeTries));
        s.otpSendsPerNumber = int(number("limits/otp_sends_per_number", s.otpSendsPerNumber));
        s.otpSendsPerPeer = int(number("limits/otp_sends_per_peer", s.otpSendsPerPeer));
        s.otpWrongPerNumber = int(number("limits/otp_wrong_per_number", s.otpWrongPerNumber));
        s.signUpsPerPeer = int(number("limits/sign_ups_per_peer", s.signUpsPerPeer));
        s.guestsPerPeer = int(number("limits/guests_per_peer", s.guestsPerPeer));
        s.limitWindowSeconds = number("limits/window_seconds", s.limitWindowSeconds);
    }
    // Saving on every load adds keys an existing file lacks. It also fixes the defaults there:
    // once written, a value comes from the file, and changing the default in code no longer
    // affects that house.
    if (!s.save(path)) {
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return s;
    }
    return s;
}

// A new setting needs its line here and in loadOrCreate. A random secret left out here would be
// different after each start. False means the file could not be written or its permissions could
// not be set.
bool HouseSettings::save(const QString& path) const
{
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("zone/password"), zonePassword);
        ini.setValue(QStringLiteral("web/captcha"), captcha);
        ini.setValue(QStringLiteral("web/id_token_key"), idTokenKey);
        ini.setValue(QStringLiteral("google/client_id"), googleClientId);
        ini.setValue(QStringLiteral("web/sources"), sources);
        ini.setValue(QStringLiteral("web/token_lifetime"), tokenLifetimeSeconds);
        ini.setValue(QStringLiteral("web/refer_message"), referMessage);
        ini.setValue(QStringLiteral("client/latest_version"), latestVersion);
        ini.setValue(QStringLiteral("payment/success_path"), paymentSuccessPath);
        ini.setValue(QStringLiteral("payment/failure_path"), paymentFailurePath);
        ini.setValue(QStringLiteral("wallet/starting_chips"), startingChips);
        ini.setValue(QStringLiteral("wallet/guest_chips"), guestChips);
        ini.setValue(QStringLiteral("wallet/coin_price"), coinPriceRupees);
        ini.setValue(QStringLiteral("wallet/min_deposit"), minDepositRupees);
        ini.setValue(QStringLiteral("wallet/max_deposit"), maxDepositRupees);
        ini.setValue(QStringLiteral("wallet/min_withdraw"), minWithdrawRupees);
        ini.setValue(QStringLiteral("wallet/tds_percent"), tdsPercent);
        ini.setValue(QStringLiteral("wallet/tds_threshold"), tdsThresholdRupees);
        ini.setValue(QStringLiteral("wallet/service_charge_percent"), serviceChargePercent);
        ini.setValue(QStringLiteral("game/cash_play"), cashPlay);
        ini.setValue(QStringLiteral("site/ads"), ads);
        ini.setValue(QStringLiteral("limits/password_tries"), passwordFreeTries);
        ini.setValue(QStringLiteral("limits/peer_tries"), peerFreeTries);
        ini.setValue(QStringLiteral("limits/otp_sends_per_number"), otpSendsPerNumber);
        ini.setValue(QStringLiteral("limits/otp_sends_per_peer"), otpSendsPerPeer);
        ini.setValue(QStringLiteral("limits/otp_wrong_per_number"), otpWrongPerNumber);
        ini.setValue(QStringLiteral("limits/sign_ups_per_peer"), signUpsPerPeer);
        ini.setValue(QStringLiteral("limits/guests_per_peer"), guestsPerPeer);
        ini.setValue(QStringLiteral("limits/window_seconds"), limitWindowSeconds);
        // sync forces the write now, so status can report its failure; left to the destructor, the
        // error would go unseen.
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    // It holds the zone password and the signing key.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace house
