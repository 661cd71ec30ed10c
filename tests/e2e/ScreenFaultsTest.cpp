// What a player met when the screens leaked into each other, each played again
// through the real window against the house: a tap on the game room's empty felt
// must not reach the table list under it, typed text lands on the screen on top
// (not in a closed pop-up), Return answers the alert over a form, the code pop-up
// takes the digits at once, an abandoned verification leaves nothing for the next
// road, and the next account meets nothing of the last one.
#include "foundation/RequestJournal.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "screens/account/VerificationPopUpview.h"
#include "screens/account/LoginView.h"
#include "table/GameTableEventHandler.h"
#include "tests/e2e/WindowRun.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace rummy;

namespace {

class ScreenFaults : public test::WindowRun
{
protected:
    QList<RequestJournal::Entry> sent;

    void SetUp() override
    {
        WindowRun::SetUp();
        RequestJournal::setListener([this](const RequestJournal::Entry& e) { sent << e; });
        ASSERT_TRUE(load(QSize(1280, 720))) << view->errors().value(0).toString().toStdString();
        session->start();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
    }
    void TearDown() override
    {
        RequestJournal::setListener({});
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        WindowRun::TearDown();
    }

    int sentCount(const QString& name) const
    {
        return int(std::count_if(sent.cbegin(), sent.cend(), [&](const RequestJournal::Entry& e) { return e.name == name; }));
    }

    // Key presses through the window, with no click first: they go where the focus is.
    void keys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
        frames.step();
    }
    // The shell gives the focus once the frame's queued calls have run.
    void settle(double seconds = 0.5)
    {
        frames.advance(seconds);
        QCoreApplication::processEvents();
        draw();
    }

    bool showsAndSettles(const QString& screen)
    {
        if (!pump([&] { return ui().isScreenShowing(screen) && !ui().isLoaderShowing(); }))
            return false;
        settle();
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

    void logOut()
    {
        ASSERT_TRUE(click("menuBtn"));
        ASSERT_TRUE(showsAndSettles(Screens::accountMenuView));
        ASSERT_TRUE(click("logoutBtn"));
        ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }));
        frames.advance(0.5);
        ASSERT_TRUE(clickTopmost("alertAccept"));
        ASSERT_TRUE(pump([&] {
            return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::lobbyView)
                   && !ui().isLoaderShowing();
        })) << why();
        settle(1);
    }
};

// A tap on the room's felt where the table list lay under it seats nobody elsewhere.
TEST_F(ScreenFaults, ATapOnTheRoomOverTheTableListJoinsNoOtherTable)
{
    ASSERT_TRUE(click("guestBtn"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty()
                                  && !ui().isLoaderShowing(); })) << why();
    settle(0.8);
    lobby().FunAndCashToggle(Constants::GAME_TYPE::PRACTICE);
    ASSERT_TRUE(click("allTablesBtn"));
    ASSERT_TRUE(showsAndSettles(Screens::gameListView));
    QList<QPoint> joins;
    for (int i = 0; i < 12; ++i)
        if (QQuickItem* b = test::findItem(view.get(), QStringLiteral("JoinTableBtn%1").arg(i)))
            joins << b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    ASSERT_GE(joins.size(), 3);
    ASSERT_TRUE(click("JoinTableBtn0"));
    ASSERT_TRUE(pump([&] { return seated() && client().table().snapshot(); })) << why();
    const QString table = CacheMemory::RunningTableId;
    ASSERT_EQ(sentCount("JOIN_TABLE"), 1);
    settle(1);
    for (const QPoint& at : std::as_const(joins)) {
        draw();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
        frames.step();
    }
    pump([] { return false; }, 500);
    EXPECT_EQ(sentCount("JOIN_TABLE"), 1) << "a tap on the room joined another table";
    EXPECT_EQ(CacheMemory::RunningTableId, table);
}

// Digits typed after a pop-up closed land in the screen now on top, and the closed
// pop-up keeps nothing of them; the code pop-up takes the digits with no tap first.
TEST_F(ScreenFaults, TypedTextLandsOnTheScreenOnTop)
{
    ASSERT_TRUE(type("mobileNumberField", "9811100022"));
    ASSERT_TRUE(click("loginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    settle();
    keys(lastTextedCode());
    ASSERT_TRUE(inLobby()) << "the code typed with no tap signs in: " << why();
    nameNewAccount("typist_22");
    settle(1);

    ASSERT_TRUE(click("CashDetails"));
    ASSERT_TRUE(showsAndSettles(Screens::withdrawPanelView));
    ui().showScreen(Screens::withdrawConfirmationPanel);
    ASSERT_TRUE(showsAndSettles(Screens::withdrawConfirmationPanel));
    ASSERT_TRUE(type("amountInputField", "500"));
    ASSERT_TRUE(click("withdrawCloseBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::withdrawConfirmationPanel); }));
    settle();
    ASSERT_TRUE(click("kycBtn"));
    ASSERT_TRUE(showsAndSettles(Screens::kycPanelView));
    keys("123412341234");
    Screen* kyc = ui().screen(Screens::kycPanelView);
    Screen* withdraw = ui().screen(Screens::withdrawConfirmationPanel);
    EXPECT_EQ(kyc->property("aadharField").toString(), "123412341234") << "the KYC screen's first field has the focus";
    EXPECT_EQ(withdraw->property("amountInputField").toString(), "500") << "the closed pop-up took the digits";
}

// Return with the alert over the contact form answers the alert, and adds nothing to
// the message under it.
TEST_F(ScreenFaults, ReturnUnderAnAlertAnswersTheAlert)
{
    ASSERT_TRUE(click("guestBtn"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !ui().isLoaderShowing(); })) << why();
    settle(0.8);
    ASSERT_TRUE(click("supportBtn"));
    ASSERT_TRUE(showsAndSettles(Screens::contactUsForm));
    QQuickItem* message = test::findItem(view.get(), "messageField");
    ASSERT_TRUE(message);
    ASSERT_TRUE(click("messageField"));
    keys("Hello");
    ASSERT_EQ(message->property("text").toString(), "Hello");
    ASSERT_TRUE(click("SubmitBtn"));
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); })) << "no category chosen: the form says so";
    settle();
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(pump([&] { return !ui().isAlertShowing(); }, 3000)) << "Return did not answer the alert";
    EXPECT_EQ(message->property("text").toString(), "Hello") << "Return reached the form under the alert";
    EXPECT_TRUE(ui().isScreenShowing(Screens::contactUsForm));
}

// A sign-in held for its number's verification and abandoned leaves no token for the
// next road: another number's code signs in at once.
TEST_F(ScreenFaults, AnAbandonedVerificationLeavesNothingForTheNextRoad)
{
    ASSERT_EQ(webCall("api/register", {"username=arjun_p", "mobile_number=9844455566", "password=secret12"})["status"]
                  .toString(),
              "valid");
    if (!session->login().passwordRoad())
        ASSERT_TRUE(click("passwordRoadLink"));
    ASSERT_TRUE(type("usernameField", "arjun_p"));
    ASSERT_TRUE(type("passwordField", "secret12"));
    ASSERT_TRUE(click("passwordLoginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(client().api().hasPendingToken());
    ASSERT_TRUE(click("verificationCloseBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView); }));
    EXPECT_FALSE(client().api().hasPendingToken()) << "the closed pop-up left its held sign-in";
    settle();
    if (session->login().passwordRoad())
        ASSERT_TRUE(click("passwordRoadLink"));
    settle();
    ASSERT_TRUE(type("mobileNumberField", "9811100033"));
    ASSERT_TRUE(click("loginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    EXPECT_FALSE(session->verification().asksForNumber());
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    EXPECT_TRUE(inLobby()) << why();
    EXPECT_NE(ui().alertPopUp().descriptionText(), "Please request an OTP first.");
}

// After a logout the next account meets nothing of the first: not its avatar choice,
// its last-game line, its number, nor what its verification pop-up held.
TEST_F(ScreenFaults, TheNextAccountMeetsNothingOfTheLast)
{
    ASSERT_TRUE(type("mobileNumberField", "9811100044"));
    ASSERT_TRUE(click("loginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    ASSERT_TRUE(inLobby()) << why();
    UpdateUsernamePopUp& names = session->usernamePopUp();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView) && names.AvatarOptions().size() > 2
                                  && !ui().isLoaderShowing(); })) << why();
    settle();
    names.setSelectedAvatar(2); // the player's pick (the strip's own taps are the sign-in tests')
    ASSERT_EQ(names.selectedAvatar(), 2);
    ASSERT_TRUE(type("UsernameText", "first_44"));
    ASSERT_TRUE(click("usernameSubmitBtn"));
    takeAlert();
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::usernameupdateView); })) << why();
    // The line a finished deal leaves in the lobby (its road is the game-end tests').
    lobby().setLastResult(QStringLiteral("You won!  ·  Your points: 20"));
    settle(1);
    const auto firstToken = StoredSettingsManager::GetAuthToken();
    ASSERT_TRUE(firstToken);

    logOut();
    EXPECT_TRUE(CacheMemory::MobileNumber.isEmpty());
    EXPECT_FALSE(CacheMemory::userModel);
    EXPECT_TRUE(lobby().lastResult().isEmpty());
    EXPECT_TRUE(lobby().usernameText().isEmpty());
    EXPECT_TRUE(session->verification().mobileNumber().isEmpty());

    ASSERT_TRUE(type("mobileNumberField", "9811100055")) << why();
    ASSERT_TRUE(click("loginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    ASSERT_TRUE(inLobby()) << why();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView) && !names.AvatarOptions().isEmpty()
                                  && !ui().isLoaderShowing(); }));
    settle();
    EXPECT_EQ(names.selectedAvatar(), 0) << "the first account's avatar choice is offered to the second";
    EXPECT_TRUE(names.property("username").toString().isEmpty());
    ASSERT_TRUE(type("UsernameText", "second_55"));
    ASSERT_TRUE(click("usernameSubmitBtn"));
    takeAlert();
    ASSERT_TRUE(pump([&] { return lobby().usernameText() == "second_55"; })) << why();
    EXPECT_TRUE(lobby().lastResult().isEmpty()) << "the first account's last game shows for the second";
    EXPECT_EQ(CacheMemory::MobileNumber, "9811100055");
    EXPECT_NE(StoredSettingsManager::GetAuthToken(), firstToken);
}

} // namespace
