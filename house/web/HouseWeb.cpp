#include "house/web/HouseWeb.h"

#include "house/web/AuthApi.h"
#include "house/web/ContentApi.h"
#include "house/web/GoogleSignInPages.h"
#include "house/web/KycApi.h"
#include "house/web/PaymentPage.h"
#include "house/web/ProfileApi.h"
#include "house/web/SitePages.h"
#include "house/web/TestControl.h"
#include "house/web/WalletApi.h"
#include "house/web/WebLog.h"
#include "house/web/WebServer.h"

namespace house {

HouseWeb::HouseWeb(Store& store, HouseSettings& settings, HouseWebConfig config)
    : config_(std::move(config)), context_(store, settings, config_.dataDir)
{
    AuthApi::install(router_, context_);
    WalletApi::install(router_, context_);
    KycApi::install(router_, context_);
    ProfileApi::install(router_, context_);
    ContentApi::install(router_, context_);
    PaymentPage::install(router_, context_);
    SitePages::install(router_, context_);
    GoogleSignInPages::install(router_, chooserRouter_, context_);
    if (config_.testControl) TestControl::install(router_, context_);
}

HouseWeb::~HouseWeb() = default;

bool HouseWeb::start(const CertificateFiles& certificates, QString* error)
{
    https_ = std::make_unique<WebServer>(router_, config_.limits);
    if (!https_->setupTls(certificates.serverCertificate, certificates.serverPrivateKey, error)) return false;
    httpsPort_ = https_->listenOn(config_.address, config_.httpsPort);
    if (httpsPort_ == 0) {
        if (error) *error = QStringLiteral("cannot listen for HTTPS on port %1").arg(config_.httpsPort);
        return false;
    }
    const QString host = config_.address == QHostAddress::LocalHostIPv6 ? QStringLiteral("[::1]") : QStringLiteral("127.0.0.1");
    context_.siteBase = QStringLiteral("https://%1:%2/").arg(host).arg(httpsPort_);
    if (config_.httpPort >= 0) {
        // Plain HTTP never leaves the machine.
        http_ = std::make_unique<WebServer>(router_, config_.limits);
        httpPort_ = http_->listenOn(QHostAddress::LocalHost, quint16(config_.httpPort));
        if (httpPort_ == 0) {
            if (error) *error = QStringLiteral("cannot listen for HTTP on port %1").arg(config_.httpPort);
            return false;
        }
    }
    // A browser opens the chooser; it trusts no house certificate authority, so the page
    // comes over plain HTTP, which never leaves the machine (as the redirect back does).
    chooser_ = std::make_unique<WebServer>(chooserRouter_, config_.limits);
    chooserPort_ = chooser_->listenOn(QHostAddress::LocalHost, config_.chooserPort);
    if (chooserPort_ == 0) {
        if (error) *error = QStringLiteral("cannot listen for the account chooser on port %1").arg(config_.chooserPort);
        return false;
    }
    qCInfo(lcHouseWeb) << "web API on https port" << httpsPort_ << "account chooser on http port" << chooserPort_;
    return true;
}

QString HouseWeb::chooserUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/oauth/authorize").arg(chooserPort_);
}

}  // namespace house
