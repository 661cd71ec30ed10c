#pragma once
// A client run drawn in the real QML window offscreen, driven as a player would: click
// items by objectName, type into fields through the window, read what an item shows,
// grab pictures into <build>/screenshots/, and fail on any QML warning on the way.
#include "platform/QmlImports.h"
#include "foundation/StoredSettingsManager.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "tests/e2e/ClientRun.h"
#include "tests/support/WarningCapture.h"
#include "tests/support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>

namespace rummy::test {

class WindowRun : public ClientRun
{
protected:
    void SetUp() override
    {
        ClientRun::SetUp();
        capture = std::make_unique<WarningCapture>(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) -> std::optional<QString> {
                if (type != QtWarningMsg || (!WarningCapture::fromQml(context) && !text.contains(QStringLiteral(".qml"))))
                    return std::nullopt;
                return text;
            });
    }
    void TearDown() override
    {
        view.reset();
        capture.reset();
        ClientRun::TearDown();
    }

    // What QML has warned of since the run began.
    const QStringList& qmlWarnings() const { return capture->messages(); }

    bool load(QSize size = {1280, 720})
    {
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        session->prepare(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setInitialProperties(session->sceneProperties());
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
        view->show();
        return view->status() == QQuickView::Ready;
    }

    // Writes the window's picture and checks it is a whole, drawn frame.
    void shoot(const QString& name)
    {
        const QImage image = view->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), view->size());
        EXPECT_NE(image.pixel(20, 20), image.pixel(image.width() / 2, image.height() / 2))
            << "the picture is not one flat colour";
        const QString dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + "/" + name, "PNG"));
    }

    // A player taps what was drawn: lay the scene out and draw it before each tap,
    // since the manual clock alone runs no polish.
    void draw() { (void)view->grabWindow(); }

    // As a window manager would: the new size reaches the scene, then it settles.
    void resizeWindow(QSize size)
    {
        view->resize(size);
        QTest::qWait(50);
        frames.advance(0.3);
        draw();
    }

    bool click(const QString& objectName)
    {
        draw();
        const bool clicked = clickItem(view.get(), objectName);
        taps += clicked ? 1 : 0;
        frames.step();
        return clicked;
    }

    // Clicks into the field, empties it and types `text` key by key.
    bool type(const QString& fieldName, const QString& text)
    {
        draw();
        QQuickItem* field = findItem(view.get(), fieldName);
        if (!field || !clickItem(view.get(), fieldName))
            return false;
        ++taps;
        field->forceActiveFocus();
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view.get(), Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
        frames.step();
        return true;
    }

    // Of several visible items of that name (an alert leaving while the next arrives),
    // clicks the one drawn last.
    bool clickTopmost(const QString& objectName)
    {
        draw();
        QList<QQuickItem*> found;
        collect(view->contentItem(), objectName, found);
        if (found.isEmpty())
            return false;
        QQuickItem* item = found.last();
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre);
        ++taps;
        frames.step();
        return true;
    }

    static void collect(QQuickItem* root, const QString& objectName, QList<QQuickItem*>& found)
    {
        for (QQuickItem* child : root->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == objectName)
                found << child;
            collect(child, objectName, found);
        }
    }

    QString shown(const QString& objectName)
    {
        QQuickItem* item = findItem(view.get(), objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Waits for the alert, returns its text and presses its button.
    QString takeAlert()
    {
        if (!pump([&] { return ui().isAlertShowing() && findItem(view.get(), QStringLiteral("alertAccept")); }))
            return QStringLiteral("(no alert)");
        frames.advance(0.5);
        QList<QQuickItem*> messages;
        collect(view->contentItem(), QStringLiteral("alertMessage"), messages);
        const QString text = messages.isEmpty() ? QString() : messages.last()->property("text").toString();
        // The button may still be settling under a screen change: press until it goes
        // (the player's one tap).
        const int before = taps;
        for (int i = 0; i < 10 && ui().isAlertShowing(); ++i) {
            clickTopmost(QStringLiteral("alertAccept"));
            pump([&] { return !ui().isAlertShowing(); }, 300);
        }
        taps = before + 1;
        return text;
    }

    bool inLobby()
    {
        return pump([&] { return ui().isScreenShowing(Screens::lobbyView) && StoredSettingsManager::GetAuthToken(); });
    }

    bool popUpShown()
    {
        if (!pump([&] { return ui().isScreenShowing(Screens::verificationPopUpView) && !ui().isLoaderShowing(); }))
            return false;
        frames.advance(0.5);
        return true;
    }

    // A new account meets the name pop-up: give it a name (the first avatar stays on).
    void nameNewAccount(const QString& name)
    {
        if (!pump([&] { return ui().isScreenShowing(Screens::usernameupdateView); }, 3000))
            return;
        ASSERT_TRUE(pump([&] { return !session->usernamePopUp().AvatarOptions().isEmpty() && !ui().isLoaderShowing(); }))
            << "loader " << ui().isLoaderShowing();
        // The code pop-up may still be leaving under it: a tap then goes astray.
        ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView); }));
        frames.advance(0.5);
        ASSERT_TRUE(type("UsernameText", name));
        ASSERT_TRUE(click("usernameSubmitBtn"));
        EXPECT_EQ(takeAlert(), "Your user name has been updated.");
        ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::usernameupdateView); })) << why();
        // The header follows the next profile reply; tests name the player by it.
        ASSERT_TRUE(pump([&] { return lobby().usernameText() == name; })) << why() << " header: " << lobby().usernameText().toStdString();
    }

    // The main road, start to lobby.
    void signInByCode(const QString& mobile)
    {
        ASSERT_TRUE(type("mobileNumberField", mobile));
        ASSERT_TRUE(click("loginBtn"));
        ASSERT_TRUE(popUpShown()) << why();
        ASSERT_TRUE(type("OTPField", lastTextedCode()));
        ASSERT_TRUE(inLobby()) << why();
        nameNewAccount("player_" + mobile.right(4));
    }

    // The house's texts so far, one a line.
    QStringList textsSent() const
    {
        QFile f(house.data + QStringLiteral("/sms-outbox.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The last code or temporary password the house texted.
    QString lastTextedCode() const
    {
        const QStringList lines = textsSent();
        static const QRegularExpression code(QStringLiteral("(\\d{6}) is your"));
        return lines.isEmpty() ? QString() : code.match(lines.last()).captured(1);
    }

    // The ten digits the last text went to.
    QString lastTextedTo() const
    {
        const QStringList lines = textsSent();
        static const QRegularExpression to(QStringLiteral(" to \\+91(\\d{10}): "));
        return lines.isEmpty() ? QString() : to.match(lines.last()).captured(1);
    }

    std::unique_ptr<WarningCapture> capture;
    std::unique_ptr<QQuickView> view;
    // The player's taps so far: clicks, taps into a field, an alert's button.
    int taps = 0;
};

} // namespace rummy::test
