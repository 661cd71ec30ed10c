// The real screens at the window shapes players bring: portrait windows (540x960,
// 720x1280), a small landscape one (800x400), a 20:9 phone held sideways (960x432),
// 4:3 (1024x768), 16:9 (1280x720) and a wide 2400x1080. At each, every text on the
// sign-in card, the lobby, the wallet and the table (mid-deal, then under its result
// panel) is painted at 10 px or more, the headers (those and the profile's and a table
// list's) span the window along its top, and the controls that share a corner stay apart. Pictures land in <build>/screenshots/shape-*.png.
#include "tests/e2e/WindowRun.h"
#include "tests/support/LayoutWalk.h"

#include <algorithm>
#include <cmath>

using namespace rummy;

namespace {

constexpr double leastTextPixels = 10.0;

const QSize shapes[] = {{540, 960}, {720, 1280}, {800, 400}, {960, 432}, {1024, 768}, {1280, 720}, {2400, 1080}};

QString sizeName(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

class WindowShapes : public test::WindowRun
{
protected:
    QRectF window() const { return QRectF(QPointF(0, 0), QSizeF(view->size())); }

    QQuickItem* item(const char* name) { return test::findItem(view.get(), QString::fromLatin1(name)); }

    // Every text of the window at 10 px or more.
    void expectReadable()
    {
        const QStringList small = test::textsUnder(view.get(), leastTextPixels);
        EXPECT_TRUE(small.isEmpty()) << small.size() << " texts under 10 px:\n" << small.join('\n').toStdString();
    }

    // The item is shown and drawn whole inside the window.
    void expectInside(const char* name)
    {
        QQuickItem* found = item(name);
        ASSERT_TRUE(found) << name << " is not shown";
        const QRectF r = test::drawnRect(found);
        EXPECT_TRUE(window().adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }

    // A header strip runs from the window's left edge to its right along its top.
    void expectSpansTop(const char* name)
    {
        QQuickItem* found = item(name);
        ASSERT_TRUE(found) << name << " is not shown";
        const QRectF r = test::drawnRect(found);
        EXPECT_LE(r.left(), 0.5) << name;
        EXPECT_GE(r.right(), view->width() - 0.5) << name;
        EXPECT_LE(r.top(), 0.5) << name << " floats " << r.top() << " px down";
    }

    // Two controls that must not cover each other.
    void expectApart(const char* a, const char* b)
    {
        QQuickItem* first = item(a);
        QQuickItem* second = item(b);
        ASSERT_TRUE(first && second) << a << " or " << b << " is not shown";
        const QRectF overlap = test::drawnRect(first).intersected(test::drawnRect(second));
        EXPECT_TRUE(overlap.isEmpty()) << a << " and " << b << " overlap by " << overlap.width() << "x" << overlap.height();
    }

    // The item is apart from every shown item of the other name (the cards of the hand).
    void expectApartFromEach(const char* name, const char* others)
    {
        QQuickItem* found = item(name);
        ASSERT_TRUE(found) << name << " is not shown";
        QList<QQuickItem*> all;
        collect(view->contentItem(), QString::fromLatin1(others), all);
        ASSERT_FALSE(all.isEmpty()) << others;
        for (QQuickItem* other : all)
            EXPECT_FALSE(test::drawnRect(found).intersects(test::drawnRect(other))) << name << " over a " << others;
    }

    // A control stays off the table's rail: the rim is drawn as a stadium (a rectangle
    // with fully rounded ends), so the test is the distance to its middle line.
    void expectOffTheRail(const char* name)
    {
        QQuickItem* found = item(name);
        QQuickItem* rim = item("tableRim");
        ASSERT_TRUE(found && rim) << name << " or the rim is not shown";
        const QRectF b = test::drawnRect(found);
        const QRectF r = test::drawnRect(rim);
        const double radius = std::min(r.width(), r.height()) / 2;
        const bool lying = r.width() >= r.height();
        const QPointF from = lying ? QPointF(r.left() + radius, r.center().y()) : QPointF(r.center().x(), r.top() + radius);
        const QPointF to = lying ? QPointF(r.right() - radius, r.center().y()) : QPointF(r.center().x(), r.bottom() - radius);
        const double dx = std::max({0.0, b.left() - to.x(), from.x() - b.right()});
        const double dy = std::max({0.0, b.top() - to.y(), from.y() - b.bottom()});
        EXPECT_GE(std::hypot(dx, dy), radius) << name << " lies on the rail";
    }

    // The window at each shape: `check` runs there, then its picture is taken.
    void atEveryShape(const char* screen, const std::function<void()>& check)
    {
        for (const QSize size : shapes) {
            SCOPED_TRACE(std::string(screen) + " at " + sizeName(size).toStdString());
            resizeWindow(size);
            check();
            shoot(QStringLiteral("shape-%1-%2.png").arg(QLatin1String(screen), sizeName(size)));
        }
        resizeWindow({1280, 720});
    }

    GamePlayManager& hand() { return client().hand(); }
};

TEST_F(WindowShapes, EveryScreenIsReadableWithItsHeadersAcrossAndItsControlsApartAtEveryShape)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    frames.advance(0.5);

    // The sign-in card reaches every road without scrolling.
    atEveryShape("sign-in", [&] {
        expectReadable();
        for (const char* road : {"mobileNumberField", "loginBtn", "gmailLoginBtn", "guestBtn", "registerLink"})
            expectInside(road);
    });

    signInByCode(QStringLiteral("9876505678"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return lobby().cashOffered() && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.8);
    atEveryShape("lobby", [&] {
        expectReadable();
        expectSpansTop("lobbyHeader");
        for (const char* control : {"CashDetails", "addCashBtn", "refreshChipsBtn", "notificationButton", "menuBtn",
                                    "pointRummyBtn", "dealRummyBtn", "allTablesBtn", "onGoingGameBtn"})
            expectInside(control);
        for (const char* pill : {"CashDetails", "coinsPill", "chipsPill"})
            for (const char* button : {"notificationButton", "fortuneWheelBtn", "supportBtn", "howToPlayBtn",
                                       "profileButton", "menuBtn", "lobbyUsernameText"})
                expectApart(pill, button);
        expectApart("CashDetails", "coinsPill");
        expectApart("coinsPill", "chipsPill");
    });

    ASSERT_TRUE(click(QStringLiteral("CashDetails")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::withdrawPanelView) && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.8);
    atEveryShape("wallet", [&] {
        expectReadable();
        expectSpansTop("panelHeader");
        expectInside("backBtn");
    });
    ASSERT_TRUE(click(QStringLiteral("backBtn")));
    frames.advance(0.8);
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView); })) << why();

    // The profile's header reaches the window's edges too; the list of a variant's tables
    // (the road to a seat) is read at every shape as the lobby is.
    ASSERT_TRUE(click(QStringLiteral("profileButton")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::profilePanelView) && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.8);
    atEveryShape("profile", [&] { expectSpansTop("panelHeader"); });
    ASSERT_TRUE(clickTopmost(QStringLiteral("backBtn")));
    frames.advance(0.8);
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !ui().isScreenShowing(Screens::profilePanelView); }))
        << why();
    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    ASSERT_TRUE(pump([&] { return session->points().showing() && !session->points().entryFees().isEmpty(); })) << why();
    frames.advance(0.8);
    atEveryShape("points", [&] {
        expectReadable();
        expectSpansTop("panelHeader");
        expectInside("twoPlayerBtn");
    });
    ASSERT_TRUE(clickTopmost(QStringLiteral("backBtn")));
    frames.advance(0.8);
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !session->points().showing(); })) << why();

    // Mid-deal, at the own turn: the hand, the seats with their balances, Drop and Sort.
    ASSERT_TRUE(playPracticePointsForTwo()) << why();
    ASSERT_TRUE(pump([&] {
        return hand().handCardCount() == 13 && hand().isOwnTurn() && hand().animationFinished()
               && client().table().buttonStats()->dropVisible();
    }, 60000)) << why();
    frames.advance(0.3);
    atEveryShape("table", [&] {
        expectReadable();
        expectSpansTop("tableHeader");
        for (const char* control : {"dropBtn", "sortBtn", "leaveTableBtn", "settingsBtn", "seat0", "seat3"})
            expectInside(control);
        for (const char* button : {"dropBtn", "sortBtn"}) {
            expectOffTheRail(button);
            expectApartFromEach(button, "handCard");
            expectApart(button, "pointsNow");
        }
        expectApartFromEach("pointsNow", "handCard");
    });

    // The deal ends on the own drop: its result panel over the table.
    ASSERT_TRUE(click(QStringLiteral("dropBtn")));
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }, 3000));
    frames.advance(0.5);
    ASSERT_TRUE(clickTopmost(QStringLiteral("alertAccept")));
    ASSERT_TRUE(pump([&] { return item("resultPanel") != nullptr; }, 30000)) << why();
    frames.advance(0.8);
    atEveryShape("result", [&] {
        expectReadable();
        expectInside("resultPanel");
    });
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

// The other screens of the lobby's roads, opened one by one at a portrait and a short
// landscape window: every text painted at 10 px or more, the frame's header across the top.
TEST_F(WindowShapes, EveryPanelIsReadableInAPortraitAndAShortWindow)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    frames.advance(0.5);
    signInByCode(QStringLiteral("9876505679"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return lobby().cashOffered() && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.8);

    struct Panel
    {
        QString screen;
        const char* picture;
    };
    const Panel panels[] = {
        {Screens::accountPanelView, "account"},
        {Screens::addCashPanelView, "add-cash"},
        {Screens::kycPanelView, "kyc"},
        {Screens::bankStatementRequestPanelView, "bank"},
        {Screens::depositTransactionsPanel, "deposits"},
        {Screens::withdrawTransactionsPanel, "withdrawals"},
        {Screens::bonusTransactionsPanel, "bonuses"},
        {Screens::gameHistoryPanel, "game-history"},
        {Screens::tournamentView, "tournaments"},
        {Screens::notificationPanel, "notifications"},
        {Screens::contactUsForm, "contact"},
        {Screens::inquiryFormView, "inquiry"},
        {Screens::referFriendPanel, "refer"},
        {Screens::reportAProblemPanel, "report"},
        {Screens::readOnlyPanel, "read-only"},
        {Screens::playTimePanel, "play-time"},
        {Screens::privateTableView, "private-table"},
        {Screens::privateTableGameSelectionView, "private-choice"},
        {Screens::hostedPrivateGamesPanel, "hosted-private"},
        {Screens::gameListView, "all-tables"},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.screen.toStdString());
        ui().showScreen(panel.screen);
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(panel.screen) && !ui().isLoaderShowing(); })) << why();
        frames.advance(0.8);
        // A page that slides in after its data arrives: until its frame is in place.
        pump([&] {
            frames.advance(0.1);
            QQuickItem* header = item("panelHeader");
            return !header || test::drawnRect(header).left() <= 0.5;
        }, 2000);
        for (const QSize size : {QSize(540, 960), QSize(800, 400)}) {
            SCOPED_TRACE(sizeName(size).toStdString());
            resizeWindow(size);
            expectReadable();
            if (item("panelHeader"))
                expectSpansTop("panelHeader");
            if (size.width() < size.height())
                shoot(QStringLiteral("shape-%1-%2.png").arg(QLatin1String(panel.picture), sizeName(size)));
        }
        resizeWindow({1280, 720});
        ui().hideScreen(panel.screen);
        frames.advance(0.3);
    }
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
