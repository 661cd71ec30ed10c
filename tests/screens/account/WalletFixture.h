#pragma once
// A signed-in client's screens with nothing behind them but a loopback web API:
// the real screen manager on the manual clock, the real web calls, the in-app web
// page, and a picture picker that hands out the files a test queues.
#include "LoopbackHttpServer.h"

#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/device/Device.h"
#include "platform/device/ImagePicker.h"
#include "platform/http/QtHttpClient.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/CommonWebView.h"
#include "shell/PictureCache.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/QueuedPicker.h"
#include "webapi/APIManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace rummy::test {

class RecordingDevice : public Device
{
public:
    bool networkReachable() const override { return true; }
    void vibrate() override {}
    bool openInBrowser(const QUrl& url) override
    {
        browsed << url;
        return true;
    }
    void setOrientation(Orientation) override {}
    QList<QUrl> browsed;
};

// The payment page as the web calls open it: the real in-app web page.
class WebPageBridge : public InAppWebPage
{
public:
    explicit WebPageBridge(CommonWebView& page) : m_page(page) {}
    void open(const QString& title, const QString& url) override { m_page.WebViewPanelViewEntryEffect(title, QUrl(url)); }

private:
    CommonWebView& m_page;
};

class WalletFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        DeploymentSettings settings;
        settings.api = server.origin();
        settings.version = QStringLiteral("2.3.1");
        DeploymentSettings::setCurrent(settings);
        http = std::make_unique<QtHttpClient>();
        HttpClient::setInstance(http.get());
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        ui->registerScreen(new Screen(frames.loop, Screens::lobbyView, {}, Screen::Orientation::Landscape));
        api = std::make_unique<APIManager>();
        pictures = new PictureCache(frames.loop, *api, ui.get());
        webPage = new CommonWebView(frames.loop, *ui, ui.get());
        bridge = std::make_unique<WebPageBridge>(*webPage);
        StoredSettingsManager::SetAuthToken(QStringLiteral("tok-1"));
    }

    void TearDown() override
    {
        frames.loop.stopAllTasks();
        ui.reset();
        api.reset();
        HttpClient::setInstance(nullptr);
        SettingsStore::setInstance(nullptr);
        CacheMemory::resetForTest();
        DeploymentSettings::setCurrent(DeploymentSettings{});
    }

    // Registers the screens under test (and then the web page over them) and points the calls at them.
    void registerScreens(std::initializer_list<Screen*> screens, AddCashForm* addCash = nullptr,
                         GameHistoryList* games = nullptr)
    {
        for (Screen* s : screens)
            ui->registerScreen(s);
        ui->registerScreen(webPage);
        ApiScreens apiScreens;
        apiScreens.addCash = addCash;
        apiScreens.webPage = bridge.get();
        apiScreens.gameHistory = games;
        api->setScreens(apiScreens);
    }

    // Lets the sockets work and steps frames until `done` holds (false after 10 s).
    bool pump(const std::function<bool()>& done)
    {
        QElapsedTimer wall;
        wall.start();
        while (!done()) {
            if (wall.elapsed() > 10000)
                return false;
            QEventLoop events;
            QTimer::singleShot(2, &events, &QEventLoop::quit);
            events.exec();
            frames.step();
        }
        return true;
    }
    // Until every call and follow-up has ended, then the screens settle.
    bool settle()
    {
        const bool done = pump([&] { return frames.loop.runningTasks() == 0; });
        frames.advance(0.8);
        return done;
    }

    void show(Screen& screen)
    {
        screen.Show();
        frames.advance(0.3);
    }
    QString alertText() { return ui->isAlertShowing() ? ui->alertPopUp().descriptionText() : QString(); }
    // Presses the alert's accept button and lets its action run.
    void accept()
    {
        ui->alertPopUp().OnAccept();
        frames.advance(0.8);
    }
    void dismissAlert()
    {
        if (ui->isAlertShowing())
            accept();
    }

    // A picture file of this size in the test's folder.
    QString pictureFile(const QString& name, QSize size, const char* format = "JPEG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x2a, 0x80, 0x5e));
        const QString path = files.filePath(name);
        image.save(path, format);
        return path;
    }
    QString textFile(const QString& name)
    {
        const QString path = files.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("not a picture at all");
        return path;
    }

    ManualFrames frames;
    MemorySettingsStore store;
    LoopbackHttpServer server;
    std::unique_ptr<QtHttpClient> http;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<APIManager> api;
    PictureCache* pictures = nullptr;
    CommonWebView* webPage = nullptr;
    std::unique_ptr<WebPageBridge> bridge;
    QueuedPicker picker;
    RecordingDevice device;
    QTemporaryDir files;
};

} // namespace rummy::test
