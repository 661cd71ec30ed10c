#pragma once
// The house's own settings (DIR/house.ini), made at first start with generated secrets
// and read on every start. Secrets live here, never in code.
#include <QString>
#include <QStringList>

namespace house {

struct HouseSettings {
    QString zonePassword;     // six random digits
    QString captcha;          // 18 random characters, the inquiry form's expected value
    QString idTokenKey;       // hex key signing the e-mail sign-in ID tokens
    QString googleClientId;   // the client id of the local Google sign-in stand-in
    QStringList sources{QStringLiteral("android"), QStringLiteral("ios"), QStringLiteral("web")};
    QString latestVersion = QStringLiteral("1.0.0");
    QString paymentSuccessPath = QStringLiteral("payment/payment_success");
    QString paymentFailurePath = QStringLiteral("payment/payment_failed");
    qint64 startingChips = 10000;
    qint64 guestChips = 5000;
    qint64 coinPriceRupees = 1;  // rupees per coin
    qint64 minDepositRupees = 100;
    qint64 maxDepositRupees = 100000;
    qint64 minWithdrawRupees = 100;
    double tdsPercent = 30.0;           // on the part of a withdrawal above the threshold
    qint64 tdsThresholdRupees = 10000;
    double serviceChargePercent = 2.0;
    qint64 tokenLifetimeSeconds = 30LL * 24 * 3600;
    bool cashPlay = true;               // CONFIG.is_paid
    bool ads = true;                    // the lobby's banners: api/ads lists them
    QString referMessage = QStringLiteral("Play 13-card rummy with me and win real cash!");
    // Sign-in limits, per quarter hour: wrong passwords per account and per peer before a
    // growing lock, one-time codes sent per number and per peer, wrong codes per number.
    int passwordFreeTries = 5;
    int peerFreeTries = 20;
    int otpSendsPerNumber = 5;
    int otpSendsPerPeer = 20;
    int otpWrongPerNumber = 10;
    // New accounts per peer address in the same window: registrations and guests.
    int signUpsPerPeer = 30;
    int guestsPerPeer = 100;
    qint64 limitWindowSeconds = 900;

    // Reads DIR/house.ini, writing the missing keys (new secrets on first start).
    static HouseSettings loadOrCreate(const QString& path, QString* error = nullptr);
    bool save(const QString& path) const;

    static QString randomDigits(int count);
    static QString randomText(int count);
};

}  // namespace house
