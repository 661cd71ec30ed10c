#pragma once
// The sign-in screens of a fresh client in the real window (portrait), against the
// house: accounts made over the web API as another device would, the password road,
// and the house's Google account chooser played as the browser would.
#include "foundation/StoredSettingsManager.h"
#include "platform/google/DesktopGoogleSignIn.h"
#include "screens/account/LoginView.h"
#include "tests/e2e/WindowRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrlQuery>

namespace rummy::test {

class SignInRun : public WindowRun
{
protected:
    void SetUp() override
    {
        WindowRun::SetUp();
        ASSERT_TRUE(load(QSize(540, 960))) << view->errors().value(0).toString().toStdString();
        session->start();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        if (auto* desktop = dynamic_cast<DesktopGoogleSignIn*>(&session->googleLayer()))
            desktop->openBrowser = [this](const QUrl& url) {
                chooserPage = url;
                return true;
            };
    }

    void TearDown() override
    {
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        WindowRun::TearDown();
    }

    // An account made over the web API, as another device would.
    void registerElsewhere(const QString& name, const QString& mobile, const QString& password)
    {
        const QJsonObject reply = webCall("api/register", {"username=" + name, "mobile_number=" + mobile, "password=" + password});
        ASSERT_EQ(reply["status"].toString(), "valid");
        madeToken = reply["data"]["auth_token"].toString();
    }

    // One made elsewhere with its number verified and its table name chosen.
    void verifiedAccountElsewhere(const QString& name, const QString& mobile, const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(registerElsewhere(name, mobile, password));
        ASSERT_EQ(webCall("api/login/send_verification_otp", {"auth_token=" + madeToken, "mobile_number=" + mobile})["status"]
                      .toString(),
                  "valid");
        ASSERT_EQ(webCall("api/login/verification_otp",
                          {"auth_token=" + madeToken, "mobile_number=" + mobile, "otp_code=" + lastTextedCode()})["status"]
                      .toString(),
                  "valid");
        nameElsewhere(name);
    }

    // The account made last keeps `name` as its table name (no name pop-up then).
    void nameElsewhere(const QString& name)
    {
        ASSERT_EQ(webCall("api/profile/update_username", {"auth_token=" + madeToken, "unique_name=" + name})["status"].toString(),
                  "valid");
    }

    bool profileShown()
    {
        if (!click("profileButton"))
            return false;
        if (!pump([&] { return ui().isScreenShowing(Screens::profilePanelView) && !ui().isLoaderShowing()
                               && !session->profile().usernameText().isEmpty(); }))
            return false;
        frames.advance(0.5);
        return true;
    }

    QJsonObject webCall(const QString& path, const QStringList& fields)
    {
        const DeploymentSettings s = house.clientSettings();
        QStringList args{"-s", "--cacert", s.caFile, "-H", "Requesting-Source: android", "-X", "POST", s.api + path};
        for (const QString& f : fields)
            args << "--data-urlencode" << f;
        QProcess curl;
        curl.start("curl", args);
        curl.waitForFinished(10000);
        return QJsonDocument::fromJson(curl.readAllStandardOutput()).object();
    }

    void passwordSignIn(const QString& name, const QString& password)
    {
        if (!session->login().passwordRoad())
            ASSERT_TRUE(click("passwordRoadLink"));
        ASSERT_TRUE(type("usernameField", name));
        ASSERT_TRUE(type("passwordField", password));
        ASSERT_TRUE(click("passwordLoginBtn"));
    }

    // A curl call through the house's CA, the client's events flowing meanwhile (its own
    // loopback listener answers in this process).
    QString browse(const QStringList& args)
    {
        QProcess p;
        p.start("curl", QStringList{"-s", "--cacert", house.clientSettings().caFile} + args);
        pump([&] { return p.state() == QProcess::NotRunning; }, 15000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The browser on the house's account chooser: the page, then Continue with an e-mail
    // and a name (or Cancel), then back to the app. Three taps of the player's: the two
    // fields and the button.
    bool chooseInBrowser(const QString& email, const QString& name, bool cancel = false)
    {
        if (!pump([&] { return chooserPage.isValid(); }))
            return false;
        if (!browse({chooserPage.toString(QUrl::FullyEncoded)}).contains("Choose an account"))
            return false;
        const QString action = chooserPage.resolved(QUrl(QStringLiteral("/oauth/authorize"))).toString();
        QStringList form{"-o", "/dev/null", "-w", "%{redirect_url}", "-X", "POST", action};
        for (const auto& [key, value] : QUrlQuery(chooserPage).queryItems(QUrl::FullyDecoded))
            form << "--data-urlencode" << key + "=" + value;
        if (cancel)
            form << "--data-urlencode" << "cancel=1";
        else
            form << "--data-urlencode" << "email=" + email << "--data-urlencode" << "name=" + name;
        const QString back = browse(form);
        if (!back.startsWith("http://127.0.0.1:"))
            return false;
        chooserPage = QUrl();
        taps += cancel ? 1 : 3;
        browse({back});
        return true;
    }

    QUrl chooserPage;  // where the app sent the browser last
    QString madeToken; // the token of the account made last over the web API
};

} // namespace rummy::test
