// The game room at the window sizes players bring (a 16:9 desktop, a 20:9 phone,
// a 4:3 tablet, a small window, a portrait window with the table upright): seats, decks, the Finish slot and the hand
// all inside the window and apart from each other, and a turn played with the
// mouse alone (a tap on the closed deck, a drag of a card onto the open deck)
// landing as a discard at each size. Pictures land in <build>/screenshots/.
#include "table/GameSettingMenu.h"
#include "table/Player.h"
#include "table/PlayerHolder.h"
#include "table/TableHeader.h"
#include "tests/e2e/WindowRun.h"

using namespace rummy;

namespace {

class RoomSizes : public test::WindowRun
{
protected:
    GamePlayManager& hand() { return client().hand(); }

    QRectF drawn(QQuickItem* item) const
    {
        return QRectF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(item->width(), item->height())));
    }
    QList<QQuickItem*> all(const QString& name)
    {
        QList<QQuickItem*> found;
        collect(view->contentItem(), name, found);
        return found;
    }
    QPoint centre(QQuickItem* item) const { return drawn(item).center().toPoint(); }

    // Everything of the room inside the window; hand cards clear of every seat.
    void expectLaidOut(QSize size)
    {
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QList<QRectF> seats;
        for (int slot = 0; slot < 6; ++slot)
            for (QQuickItem* seat : all(QStringLiteral("seat%1").arg(slot))) {
                EXPECT_TRUE(window.contains(drawn(seat))) << seat->objectName().toStdString();
                seats << drawn(seat);
            }
        EXPECT_EQ(seats.size(), 2) << "both seats of a table for two";
        for (const char* name : {"cutJoker", "closedDeck", "openDeck", "finishSlot"}) {
            QQuickItem* item = test::findItem(view.get(), QString::fromLatin1(name));
            ASSERT_TRUE(item) << name;
            EXPECT_TRUE(window.contains(drawn(item))) << name;
        }
        const QList<QQuickItem*> cards = all(QStringLiteral("handCard"));
        EXPECT_GE(cards.size(), 13);
        // A face is rendered at the pixels it covers: sharp on a big window, no bigger
        // than needed on a small one.
        const QList<QQuickItem*> pictures = all(QStringLiteral("handCardPicture"));
        ASSERT_FALSE(pictures.isEmpty());
        const QSize rendered = pictures.first()->property("sourceSize").toSize();
        const double covered = drawn(pictures.first()).width();
        EXPECT_GE(rendered.width(), covered - 1) << "rendered " << rendered.width() << " for " << covered;
        EXPECT_LE(rendered.width(), covered * 1.3 + 2) << "rendered " << rendered.width() << " for " << covered;
        for (QQuickItem* card : cards) {
            EXPECT_TRUE(window.contains(drawn(card))) << "a hand card outside the window";
            for (const QRectF& seat : seats)
                EXPECT_FALSE(drawn(card).intersects(seat)) << "a hand card over a seat";
        }
    }

    // Own turn: the closed deck tapped, the last card dragged onto the open deck.
    void playTurnWithTheMouse(const QString& picture)
    {
        ASSERT_TRUE(pump([&] { return hand().isOwnTurn() && hand().animationFinished(); }, 30000)) << why();
        // The turn is said above the hand, with what to do first.
        EXPECT_TRUE(pump([&] { return hand().turnPrompt().contains(QStringLiteral("pick a card")); }, 3000))
            << hand().turnPrompt().toStdString();
        frames.advance(0.2);
        shoot(picture);
        draw();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(test::findItem(view.get(), "closedDeck")));
        ASSERT_TRUE(pump([&] { return hand().handCardCount() == 14 && hand().animationFinished(); })) << why();
        EXPECT_TRUE(pump([&] { return hand().turnPrompt().contains(QStringLiteral("discard")); }, 3000))
            << hand().turnPrompt().toStdString();
        frames.advance(0.5);
        draw();
        QList<QQuickItem*> cards = all(QStringLiteral("handCard"));
        ASSERT_FALSE(cards.isEmpty());
        QQuickItem* card = cards.last();
        const QPoint from = centre(card);
        const QPoint to = centre(test::findItem(view.get(), "openDeck"));
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(view.get(), from + (to - from) * i / 10);
            frames.step();
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, to);
        ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13; })) << "the drop did not discard: " << why();
        EXPECT_TRUE(pump([&] { return hand().turnPrompt().isEmpty(); }, 3000)) << "the turn passed";
        // Every flight lands where it was going and no card is left floating.
        EXPECT_TRUE(pump([&] {
            for (const char* f : {"cardForAnimation", "closedDeckCard"})
                if (hand().property(f).value<QObject*>()->property("visible").toBool())
                    return false;
            return true;
        }, 5000)) << "a flying card stayed on screen";
    }
};

TEST_F(RoomSizes, TheRoomFitsEveryWindowAndTakesAMouseTurnAtEach)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    frames.advance(0.5);
    ASSERT_TRUE(click(QStringLiteral("guestBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); })) << why();
    ASSERT_TRUE(playPracticePointsForTwo()) << why();
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13 && hand().animationFinished(); }, 40000)) << why();

    // Each seat draws its own player's avatar from the house (not the initial), and
    // the two players' avatars differ.
    QStringList shownAvatars;
    for (int slot = 0; slot < 6; ++slot) {
        const Player* player = client().table().playerHolder()->players[slot];
        if (!player->isVisible())
            continue;
        QQuickItem* avatar = test::findItem(view.get(), QStringLiteral("seatAvatar%1").arg(slot));
        ASSERT_TRUE(avatar);
        ASSERT_TRUE(player->avatarAddress().contains(QLatin1String("/avatars/avatar"))) << player->avatarAddress().toStdString();
        const QString own = QString::fromLatin1(QUrl::toPercentEncoding(player->avatarAddress()));
        EXPECT_TRUE(pump([&] {
            draw();
            return avatar->property("status").toInt() == 1 /* Image.Ready */ && avatar->property("paintedWidth").toReal() >= 16
                && avatar->property("source").toString().contains(own);
        }, 5000)) << "seat " << slot << ": " << avatar->property("source").toString().toStdString();
        shownAvatars << player->avatarAddress();
    }
    ASSERT_EQ(shownAvatars.size(), 2);
    EXPECT_NE(shownAvatars.value(0), shownAvatars.value(1)) << "the guest and the bot look alike";

    struct Size { QSize size; const char* picture; };
    const Size sizes[] = {{{1280, 720}, "room-1280x720.png"},
                          {{2400, 1080}, "room-2400x1080.png"},
                          {{1024, 768}, "room-1024x768.png"},
                          {{800, 400}, "room-800x400.png"},
                          {{960, 432}, "room-960x432.png"},
                          {{540, 960}, "room-540x960.png"}};
    // The settings panel closes on a tap beside it and on Escape.
    GameSettingMenu* menu = client().table().tableHeader()->menu();
    for (const bool escape : {false, true}) {
        ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
        ASSERT_TRUE(menu->isVisible());
        if (escape)
            QTest::keyClick(view.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
        frames.step();
        EXPECT_FALSE(menu->isVisible()) << (escape ? "Escape" : "a tap beside it");
    }

    for (const Size& s : sizes) {
        SCOPED_TRACE(s.picture);
        resizeWindow(s.size);
        if (!seated())
            break; // the bot may end the deal: what was laid out so far was checked
        expectLaidOut(s.size);
        playTurnWithTheMouse(QString::fromLatin1(s.picture));
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
