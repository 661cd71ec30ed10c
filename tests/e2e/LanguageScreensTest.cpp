// The languages through the real QML window offscreen against the house server: the
// account menu's choice changes the texts of the screen in view at once (those QML
// writes and those C++ makes) and back, and is kept; and every screen's texts fit
// their boxes in English and in Hindi at 1280x720, 800x400 and 2400x1080.
// Pictures land in <build>/screenshots/language-*.png.
#include "foundation/CacheMemory.h"
#include "foundation/LanguageChoice.h"
#include "platform/settings/MemorySettingsStore.h"
#include "tests/e2e/WindowRun.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/TextFit.h"

using namespace rummy;

namespace {

// Runs a real window and session, switches the language through the shared LanguageChoice and
// reads back the texts of the visible item tree. SetUp ties the language's retranslate hook to the
// window's engine, so a change reaches the QML in view; the tests then sign in, open screens, and
// compare or measure what is drawn. The language object outlives the window, so the helpers that
// switch it return to English, and TearDown does so again for the next test. The hook uses the
// view and must be cleared before the view goes.
class LanguageScreens : public test::WindowRun
{
protected:
    // The same object serves before and after restart(), which therefore has to put it back to its
    // starting state by hand.
    LanguageChoice& language = LanguageChoice::instance();

    void SetUp() override
    {
        WindowRun::SetUp();
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        // The hook looks up the view when it is called, not when it is set. It is in place before
        // the session starts, so a language applied during the start reaches the QML too.
        language.retranslate = [this] { view->engine()->retranslate(); };
        session->start();
        // The sign-in screen can be up while the splash still covers it, so both conditions are
        // needed before a click can land.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
    }
    void TearDown() override
    {
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        // The hook goes first: applying English below must not call into the engine of a window
        // that is about to be torn down.
        language.retranslate = nullptr;
        language.apply(LanguageChoice::english);
        WindowRun::TearDown();
    }

    // Every text drawn in the window now.
    QStringList drawnTexts()
    {
        draw();
        QStringList texts;
        collectTexts(view->contentItem(), texts);
        return texts;
    }
    // Walks the tree depth first, so the list follows item order. An invisible child is skipped
    // with everything under it, but an item that is merely covered still counts as visible, which
    // is how lobby texts are found while the menu lies over them.
    static void collectTexts(QQuickItem* item, QStringList& texts)
    {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            // The class is compared by its whole name because QQuickText is private to Qt Quick
            // and has no public type to cast to.
            if (qstrcmp(child->metaObject()->className(), "QQuickText") == 0)
                texts << child->property("text").toString();
            collectTexts(child, texts);
        }
    }

    // The texts that do not fit on the screen in view, at each shape and in each language.
    QStringList misfits(const QString& where)
    {
        QStringList found;
        // Three shapes by two languages give six measurements of the same screen. A fault is
        // recorded with its place, for example "lobby 800x400", then the language code and the
        // text at fault.
        for (const QSize size : {QSize(1280, 720), QSize(800, 400), QSize(2400, 1080)}) {
            resizeWindow(size);
            for (const QString& code : {LanguageChoice::english, LanguageChoice::hindi}) {
                language.apply(code);
                // The new texts have to be laid out in the new window size before their boxes are
                // measured.
                frames.step();
                draw();
                for (const QString& fault : test::textsThatDoNotFit(view.get()))
                    found << QStringLiteral("%1 %2x%3 %4: %5").arg(where).arg(size.width()).arg(size.height()).arg(code, fault);
            }
        }
        // Callers go on clicking and opening screens after this, so they get back the language and
        // the shape they had before.
        language.apply(LanguageChoice::english);
        resizeWindow({1280, 720});
        return found;
    }

    // What a restart keeps: the settings store alone. The new process's window starts
    // from it (in English until the store says otherwise).
    void restart()
    {
        // The values are copied out first because the session owns the store, and `store` dangles
        // once the session is reset below.
        QHash<QString, QString> kept;
        for (const QString& k : store->keys())
            kept.insert(k, store->getString(k).value_or(QString()));
        language.retranslate = nullptr;
        // The view goes before the session whose objects it shows. The cache and the language live
        // outside both and are reset by hand, so Hindi after the restart can come from nowhere but
        // the store.
        view.reset();
        session.reset();
        CacheMemory::resetForTest();
        language.apply(LanguageChoice::english);
        auto owned = std::make_unique<MemorySettingsStore>();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            owned->setString(it.key(), it.value());
        // The plain pointer is taken before ownership moves into the layers; it stays good as long
        // as the new session does.
        store = owned.get();
        ShellSession::Layers layers;
        layers.store = std::move(owned);
        layers.sounds = std::make_unique<test::RecordingSoundFactory>();
        session = std::make_unique<ShellSession>(frames.loop, std::move(layers));
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        language.retranslate = [this] { view->engine()->retranslate(); };
        session->start();
    }

    // The window's picture in Hindi, at the reference shape.
    void shootInHindi(const QString& name)
    {
        language.apply(LanguageChoice::hindi);
        frames.advance(0.2);
        shoot(name);
        language.apply(LanguageChoice::english);
    }

    // Shows `screen` over the lobby as its button would, lets its fetch land.
    bool showScreen(const QString& screen)
    {
        ui().showScreen(screen);
        const bool shown = pump([&] { return ui().isScreenShowing(screen) && !ui().isLoaderShowing(); });
        // The extra time runs even when the wait failed, and the result tells the caller which it
        // was.
        frames.advance(0.8);
        return shown;
    }
};

TEST_F(LanguageScreens, TheMenuChoiceChangesTheScreenInViewAtOnceAndBack)
{
    signInByCode(QStringLiteral("9876505151"));
    frames.advance(0.8);
    EXPECT_EQ(shown(QStringLiteral("allTablesBtn")), QStringLiteral("All Tables"));
    EXPECT_TRUE(drawnTexts().contains(QStringLiteral("Points Rummy"))); // a tile C++ names
    ASSERT_TRUE(click(QStringLiteral("menuBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountMenuView); }));
    frames.advance(0.6);
    EXPECT_EQ(shown(QStringLiteral("logoutBtn")), QStringLiteral("Log out"));

    ASSERT_TRUE(click(QStringLiteral("language_hi")));
    EXPECT_EQ(language.code(), LanguageChoice::hindi);
    EXPECT_EQ(shown(QStringLiteral("logoutBtn")), QString::fromUtf8("लॉग आउट"));
    EXPECT_EQ(shown(QStringLiteral("allTablesBtn")), QString::fromUtf8("सभी टेबल"));
    // One snapshot serves the next three checks: a lobby tile and a menu entry are there in Hindi,
    // and the English of the logout entry is gone.
    const QStringList hindi = drawnTexts();
    EXPECT_TRUE(hindi.contains(QString::fromUtf8("पॉइंट्स रमी"))) << hindi.join('|').toStdString();
    EXPECT_TRUE(hindi.contains(QString::fromUtf8("मेरी प्रोफ़ाइल"))) << "a menu entry the menu's C++ table names";
    EXPECT_FALSE(hindi.contains(QStringLiteral("Log out")));
    EXPECT_EQ(store->getString(LanguageChoice::settingKey).value_or(QString()), LanguageChoice::hindi);
    shoot(QStringLiteral("language-menu-hindi.png"));

    // A confirmation made by C++ in English shows in Hindi, and follows a change while up.
    ASSERT_TRUE(click(QStringLiteral("logoutBtn")));
    frames.advance(0.5);
    const QStringList asking = drawnTexts();
    EXPECT_TRUE(asking.contains(QString::fromUtf8("क्या आप सच में लॉग आउट करना चाहते हैं?"))) << asking.join('|').toStdString();
    // The question is still up here, so this shows that an alert's text is translated again in
    // place and not just when it opens.
    language.choose(LanguageChoice::english);
    EXPECT_TRUE(drawnTexts().contains(QStringLiteral("Are you Sure, Do you want to Logout?")));
    ui().closeAlert();
    frames.advance(0.6);

    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountMenuView); }));
    // English was chosen while the alert was up. Without going back to Hindi first, the click on
    // English would change nothing and the checks after it would pass regardless.
    language.choose(LanguageChoice::hindi);
    ASSERT_TRUE(click(QStringLiteral("language_en")));
    EXPECT_EQ(language.code(), LanguageChoice::english);
    EXPECT_EQ(shown(QStringLiteral("logoutBtn")), QStringLiteral("Log out"));
    EXPECT_EQ(shown(QStringLiteral("allTablesBtn")), QStringLiteral("All Tables"));
    EXPECT_TRUE(drawnTexts().contains(QStringLiteral("Points Rummy")));
    EXPECT_EQ(store->getString(LanguageChoice::settingKey).value_or(QString()), LanguageChoice::english);
}

TEST_F(LanguageScreens, TheChoiceIsThereAtTheNextStart)
{
    signInByCode(QStringLiteral("9876505353"));
    ASSERT_TRUE(click(QStringLiteral("menuBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountMenuView); }));
    frames.advance(0.6);
    ASSERT_TRUE(click(QStringLiteral("language_hi")));
    restart();
    // An ASSERT inside restart() leaves that function alone, so the test has to stop itself before
    // it uses a half-built session.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(language.code(), LanguageChoice::hindi);
    // No sign-in is made after the restart: the kept store brings the player back to the lobby.
    ASSERT_TRUE(inLobby()) << why();
    frames.advance(0.8);
    EXPECT_EQ(shown(QStringLiteral("allTablesBtn")), QString::fromUtf8("सभी टेबल"));
    EXPECT_TRUE(drawnTexts().contains(QString::fromUtf8("पॉइंट्स रमी")));
}

TEST_F(LanguageScreens, EveryScreenFitsItsTextsInBothLanguagesAtEveryShape)
{
    QStringList faults;
    faults << misfits(QStringLiteral("sign-in"));
    // These two belong to a player who is not signed in, so they are measured before the sign-in
    // below.
    for (const QString& screen : {Screens::registerView, Screens::forgotPasswordView}) {
        ASSERT_TRUE(showScreen(screen)) << screen.toStdString() << why();
        faults << misfits(screen);
        ui().hideScreen(screen);
    }
    signInByCode(QStringLiteral("9876505252"));
    frames.advance(0.8);
    faults << misfits(QStringLiteral("lobby"));
    shootInHindi(QStringLiteral("lobby-hindi.png"));
    lobby().FunAndCashToggle(Constants::GAME_TYPE::PRACTICE);
    frames.advance(0.5);
    faults << misfits(QStringLiteral("lobby practice"));
    const QString screens[] = {Screens::accountMenuView, Screens::pointRummyView, Screens::gameListView,
                               Screens::tournamentView, Screens::privateTableView, Screens::privateTableGameSelectionView,
                               Screens::onGoingGameList, Screens::withdrawPanelView, Screens::addCashPanelView,
                               Screens::purchaseController, Screens::kycPanelView, Screens::bankStatementRequestPanelView,
                               Screens::depositTransactionsPanel, Screens::gameHistoryPanel, Screens::accountPanelView,
                               Screens::notificationPanel, Screens::referFriendPanel, Screens::playTimePanel,
                               Screens::profilePanelView, Screens::changePasswordPanelView, Screens::contactUsForm,
                               Screens::inquiryFormView, Screens::fortuneWheelPanel};
    for (const QString& screen : screens) {
        // A screen that does not open is reported and passed over, so the remaining screens are
        // still measured in the same run.
        if (!showScreen(screen)) {
            ADD_FAILURE() << screen.toStdString() << " did not show: " << why();
            continue;
        }
        faults << misfits(screen);
        if (screen == Screens::withdrawPanelView)
            shootInHindi(QStringLiteral("wallet-hindi.png"));
        ui().hideScreen(screen);
        frames.advance(0.3);
    }
    // The table, seated for a practice deal.
    ASSERT_TRUE(playPracticePointsForTwo());
    // Waits for all 13 cards to be dealt and at rest, so the table is measured as it looks in play
    // and not in mid-deal.
    ASSERT_TRUE(pump([&] { return seated() && client().hand().handCardCount() == 13 && client().hand().animationFinished(); },
                     60000))
        << why();
    frames.advance(0.5);
    faults << misfits(QStringLiteral("table"));
    shootInHindi(QStringLiteral("table-hindi.png"));
    // Misfits from all the screens are gathered into this one check, so a single run lists them
    // together.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts do not fit:\n" << faults.join('\n').toStdString();
}

} // namespace
