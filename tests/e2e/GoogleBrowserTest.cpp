// The Google road with a real browser: headless Chromium opens the house's account
// chooser (it must load without a certificate warning), a name and an e-mail are typed
// into it and sent, the browser hands the sign-in back to the app, whose code pop-up
// then asks the new account for its number, and the tab says it can be closed. The
// browser is driven over its DevTools protocol. Without Chromium the test says so and
// is skipped.
#include "platform/google/DesktopGoogleSignIn.h"
#include "screens/account/GoogleLogin.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "screens/account/VerificationPopUpview.h"
#include "tests/e2e/WindowRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebSocket>
#include <unistd.h>

using namespace rummy;

namespace {

QString findChromium()
{
    const QString configured = qEnvironmentVariable("RUMMY_CHROMIUM");
    if (!configured.isEmpty())
        return configured;
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// One page of a headless browser, driven by its DevTools protocol.
class HeadlessPage
{
public:
    using Pump = std::function<bool(const std::function<bool()>&, int)>;

    HeadlessPage(QString binary, Pump pump) : m_binary(std::move(binary)), m_pump(std::move(pump)) {}
    ~HeadlessPage()
    {
        m_socket.close();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool open(const QUrl& url)
    {
        QStringList args{"--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + m_profile.path(), "--remote-debugging-port=0"};
        if (geteuid() == 0)
            args << "--no-sandbox"; // Chromium will not start as root otherwise
        args << url.toString(QUrl::FullyEncoded);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(m_binary, args);
        return m_process.waitForStarted(10000);
    }

    // Waits for the browser's DevTools address, then attaches to its page.
    bool attach()
    {
        QString endpoint;
        const QRegularExpression listening(QStringLiteral("DevTools listening on (ws://[^\\s]+)"));
        if (!m_pump([&] {
                m_log += QString::fromUtf8(m_process.readAllStandardError());
                const auto match = listening.match(m_log);
                if (match.hasMatch())
                    endpoint = match.captured(1);
                return !endpoint.isEmpty();
            }, 20000))
            return false;
        const QUrl browser(endpoint);
        QProcess curl;
        curl.start("curl", {"-s", QStringLiteral("http://%1:%2/json/list").arg(browser.host()).arg(browser.port())});
        if (!m_pump([&] { return curl.state() == QProcess::NotRunning; }, 10000))
            return false;
        QString pageSocket;
        for (const QJsonValue& target : QJsonDocument::fromJson(curl.readAllStandardOutput()).array())
            if (target[QStringLiteral("type")].toString() == QLatin1String("page"))
                pageSocket = target[QStringLiteral("webSocketDebuggerUrl")].toString();
        if (pageSocket.isEmpty())
            return false;
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("id")))
                m_answers.insert(message[QStringLiteral("id")].toInt(), message);
        });
        m_socket.open(QUrl(pageSocket));
        return m_pump([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000);
    }

    // The value of a script run in the page, as text.
    QString evaluate(const QString& expression)
    {
        const int id = ++m_lastId;
        const QJsonObject call{{"id", id},
                               {"method", "Runtime.evaluate"},
                               {"params", QJsonObject{{"expression", expression}, {"returnByValue", true}}}};
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
        if (!m_pump([&] { return m_answers.contains(id); }, 10000))
            return {};
        return m_answers.take(id)[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")].toVariant().toString();
    }

    // Waits until a script's value satisfies `done`.
    bool waitFor(const QString& expression, const std::function<bool(const QString&)>& done, int timeoutMs = 20000)
    {
        return m_pump([&] { return done(evaluate(expression)); }, timeoutMs);
    }

    QString log() const { return m_log; }

private:
    QString m_binary;
    Pump m_pump;
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_socket;
    QHash<int, QJsonObject> m_answers;
    int m_lastId = 0;
    QString m_log;
};

class GoogleBrowser : public test::WindowRun
{
protected:
    void SetUp() override
    {
        m_chromium = findChromium();
        if (m_chromium.isEmpty())
            GTEST_SKIP() << "no Chromium found (install Debian's chromium, or set RUMMY_CHROMIUM): the chooser is "
                            "not opened in a real browser in this run";
        WindowRun::SetUp();
        ASSERT_TRUE(load(QSize(540, 960))) << view->errors().value(0).toString().toStdString();
        session->start();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
    }
    void TearDown() override
    {
        if (!m_chromium.isEmpty())
            EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        WindowRun::TearDown();
    }

    QString m_chromium;
};

TEST_F(GoogleBrowser, TheChooserOpensWithoutAWarningAndHandsTheSignInBack)
{
    auto* desktop = dynamic_cast<DesktopGoogleSignIn*>(&session->googleLayer());
    ASSERT_TRUE(desktop);
    HeadlessPage browser(m_chromium, [this](const std::function<bool()>& done, int timeoutMs) { return pump(done, timeoutMs); });
    QUrl opened;
    desktop->openBrowser = [&](const QUrl& url) {
        opened = url;
        return browser.open(url);
    };
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(pump([&] { return opened.isValid(); })) << why();
    ASSERT_TRUE(browser.attach()) << browser.log().toStdString();

    // A certificate warning would stand in the chooser's place with a title of its own.
    ASSERT_TRUE(browser.waitFor("document.title", [](const QString& t) { return t == "Choose an account"; }))
        << "the page's title: " << browser.evaluate("document.title").toStdString();
    EXPECT_EQ(browser.evaluate("location.protocol"), "http:");
    browser.evaluate("document.getElementById('email').value = 'meera.browser@example.com';"
                     "document.getElementById('name').value = 'Meera B';"
                     "document.querySelector('form button[type=submit]').click(); 'sent'");

    ASSERT_TRUE(pump([&] { return session->verification().showing() && session->verification().asksForNumber(); }, 30000))
        << why() << "\n" << session->google().statusText().toStdString();
    EXPECT_TRUE(session->verification().isGoogleSignIn());
    EXPECT_TRUE(browser.waitFor("document.body ? document.body.innerText : ''",
                                [](const QString& text) { return text.contains(DesktopGoogleSignIn::callbackPage); }))
        << browser.evaluate("document.body.innerText").toStdString();
    EXPECT_FALSE(session->google().waitingForBrowser());

    // The new account's number and code, then its name: the one given to Google is offered.
    frames.advance(0.5);
    ASSERT_TRUE(type("verifyMobileField", "9870002233"));
    ASSERT_TRUE(click("sendCodeBtn"));
    ASSERT_TRUE(pump([&] { return !session->verification().asksForNumber() && !ui().isLoaderShowing(); })) << why();
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView)
                                  && !ui().isScreenShowing(Screens::verificationPopUpView); }))
        << why();
    frames.advance(0.5);
    EXPECT_EQ(session->usernamePopUp().username(), "Meera_B");
    EXPECT_EQ(shown("UsernameText"), "Meera_B");
}

// While the browser holds the road the button says so and offers Cancel; a cancelled
// road ignores a browser that comes back late.
TEST_F(GoogleBrowser, WhileTheBrowserHoldsTheRoadItCanBeCancelled)
{
    auto* desktop = dynamic_cast<DesktopGoogleSignIn*>(&session->googleLayer());
    ASSERT_TRUE(desktop);
    QUrl opened;
    desktop->openBrowser = [&](const QUrl& url) {
        opened = url;
        return true;
    };
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(pump([&] { return opened.isValid(); })) << why();
    frames.advance(0.3);
    EXPECT_TRUE(session->google().waitingForBrowser());
    EXPECT_TRUE(shown("gmailLoginBtn").contains(QString::fromUtf8("Continue in your browser…")))
        << shown("gmailLoginBtn").toStdString();
    shoot(QStringLiteral("signin-google-waiting.png"));
    ASSERT_TRUE(click("googleCancelBtn"));
    frames.advance(0.3);
    EXPECT_FALSE(session->google().waitingForBrowser());
    EXPECT_EQ(shown("googleProblem"), "Google sign-in was cancelled.");

    // The browser finishes anyway: its way back to the app is closed.
    const QString redirect = QUrlQuery(opened).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    QProcess curl;
    curl.start("curl", {"-s", "-m", "3", "-o", "/dev/null", "-w", "%{http_code}", redirect + "?code=late&state=x"});
    ASSERT_TRUE(pump([&] { return curl.state() == QProcess::NotRunning; }, 10000));
    frames.advance(1.0);
    EXPECT_FALSE(session->verification().showing());
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
}

} // namespace
