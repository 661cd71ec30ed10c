// Where the client finds its servers: the settings file over local defaults.
#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rummy;
namespace C = rummy::Constants;

namespace {

// Checks how server addresses and client values are found and reach the rest of the program. Tests
// write a small ini file, turn it into settings with fromFile or load, and read the result
// directly or through the Constants accessors, which look at the current settings. Those settings
// and the environment variable belong to the whole process, so both are put back after every test.
// Each test has a temporary folder of its own, removed together with the fixture.
class DeploymentSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        DeploymentSettings::setCurrent(DeploymentSettings{});
        qunsetenv("RUMMY_SETTINGS");
    }
    QString writeFile(const char* name, const QByteArray& text)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The file is closed, and so flushed, when f goes out of scope, before
        // the caller reads it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(DeploymentSettingsTest, DefaultsPointAtALocalHouseServer)
{
    const DeploymentSettings s;
    EXPECT_EQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 9933);
    EXPECT_EQ(s.api, "https://127.0.0.1:8443/");
    EXPECT_EQ(s.sourceAndroid, "android");
    EXPECT_TRUE(s.zonePassword.isEmpty()); // a secret has no built-in value
    EXPECT_TRUE(s.captcha.isEmpty());
    // Read through the current settings, not through s, so this also relies on the reset after
    // each test.
    EXPECT_EQ(C::SERVER_DETAILS::Host(), "127.0.0.1");
    EXPECT_EQ(C::SERVER_DETAILS::TcpPort(), 9933);
}

TEST_F(DeploymentSettingsTest, FileOverridesAndMissingKeysKeepDefaults)
{
    // Leaves out the iOS source and the client version on purpose; both must come back as defaults
    // below. The api value lacks a closing slash while the site value has one.
    const QString path = writeFile("c.ini", "[server]\nhost=10.0.0.5\nport=19933\nzone_password=123456\n"
                                            "[web]\napi=https://h:1/x\nsite=https://s:2/\n"
                                            "[client]\nsource_android=AND\ncaptcha=abcdefghijklmnopqr\n");
    DeploymentSettings::setCurrent(DeploymentSettings::fromFile(path));
    EXPECT_EQ(C::SERVER_DETAILS::Host(), "10.0.0.5");
    EXPECT_EQ(C::SERVER_DETAILS::TcpPort(), 19933);
    EXPECT_EQ(C::SERVER_DETAILS::ZonePassword(), "123456");
    EXPECT_EQ(C::SERVER_DETAILS::API(), "https://h:1/x/"); // paths are appended to it
    // A slash that is already there is not doubled, and the two links below are built on this
    // address.
    EXPECT_EQ(C::SERVER_DETAILS::Mobile_Url(), "https://s:2/");
    EXPECT_EQ(C::SERVER_DETAILS::APK_LINK(), "https://s:2/apk/Rummy.apk");
    EXPECT_EQ(C::URL::HOW_TO_PLAY(), "https://s:2/help/mobile");
    EXPECT_EQ(C::DEVICE_TYPE::Android(), "AND");
    EXPECT_EQ(C::DEVICE_TYPE::IOS(), "ios");
    EXPECT_EQ(C::CLIENT::Captcha(), "abcdefghijklmnopqr");
    EXPECT_EQ(C::CLIENT::Version(), "1.0.0");
    EXPECT_EQ(DeploymentSettings::current().loadedFrom, path);
}

// 99999 is above the highest port, 65535, and abc is not a number, so each port falls back to its
// own default. A missing file gives defaults too, and its empty loadedFrom tells it apart from a
// file that was read.
TEST_F(DeploymentSettingsTest, BadPortOrMissingFileKeepsDefaults)
{
    const QString path = writeFile("bad.ini", "[server]\nport=99999\nhttps_port=abc\n");
    const auto s = DeploymentSettings::fromFile(path);
    EXPECT_EQ(s.port, 9933);
    EXPECT_EQ(s.httpsPort, 8443);
    const auto missing = DeploymentSettings::fromFile(dir.filePath("none.ini"));
    EXPECT_EQ(missing.host, "127.0.0.1");
    EXPECT_TRUE(missing.loadedFrom.isEmpty());
}

TEST_F(DeploymentSettingsTest, CommandLineThenEnvironmentThenConfigFolder)
{
    // Set before the first lookups, so the two command line forms have to win over it. The third
    // call has only an unrelated option and falls through to the variable.
    qputenv("RUMMY_SETTINGS", "/env/rummy.ini");
    EXPECT_EQ(DeploymentSettings::locate({"rummy", "--settings", "/a.ini"}), "/a.ini");
    EXPECT_EQ(DeploymentSettings::locate({"rummy", "--settings=/b.ini"}), "/b.ini");
    EXPECT_EQ(DeploymentSettings::locate({"rummy", "--frames", "3"}), "/env/rummy.ini");
    qunsetenv("RUMMY_SETTINGS");
    // The last resort depends on the machine, so the test only checks that the removed variable is
    // no longer used.
    EXPECT_FALSE(DeploymentSettings::locate({"rummy"}).endsWith("/env/rummy.ini"));
}

TEST_F(DeploymentSettingsTest, LoadReadsTheLocatedFile)
{
    const QString path = writeFile("l.ini", "[server]\nhost=example.test\n");
    DeploymentSettings::load({"rummy", "--settings", path});
    // Read through the accessor to show that load also makes the file's settings the current ones.
    EXPECT_EQ(C::SERVER_DETAILS::Host(), "example.test");
}
