// The deployment values of Constants, read from the loaded settings.
#include "foundation/Constants.h"

#include "foundation/DeploymentSettings.h"

namespace rummy::Constants {
namespace {
// Looked up on each call, so a later setCurrent() shows in every getter below without any refresh.
const DeploymentSettings& cfg()
{
    return DeploymentSettings::current();
}
} // namespace

QString SERVER_DETAILS::Host() { return cfg().host; }
int SERVER_DETAILS::TcpPort() { return cfg().port; }
QString SERVER_DETAILS::API() { return cfg().api; }
QString SERVER_DETAILS::Mobile_Url() { return cfg().site; }
// The path has no leading slash because fromFile() ends a non-empty site with one; a second slash
// here would double it.
QString SERVER_DETAILS::APK_LINK() { return cfg().site + QStringLiteral("apk/Rummy.apk"); }
QString SERVER_DETAILS::ZonePassword() { return cfg().zonePassword; }
QString URL::HOW_TO_PLAY() { return cfg().site + QStringLiteral("help/mobile"); }
QString DEVICE_TYPE::Android() { return cfg().sourceAndroid; }
// The tag comes from the settings, not from the platform the program runs on.
QString DEVICE_TYPE::IOS() { return cfg().sourceIos; }
QString DEVICE_TYPE::Web() { return cfg().sourceWeb; }
QString CLIENT::Version() { return cfg().version; }
QString CLIENT::GoogleClientId() { return cfg().googleClientId; }
QString CLIENT::Captcha() { return cfg().captcha; }

} // namespace rummy::Constants
