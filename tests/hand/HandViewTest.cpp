// The hand view over a real GamePlayManager in an offscreen window: its hit
// tests report the typed targets the drop rules need, and a drag done through
// the view moves the card in the C++ model.
#include "HandFixture.h"
#include "platform/QmlImports.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace rummy::test {

class HandViewTest : public HandTest
{
protected:
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* view = nullptr;

    void SetUp() override
    {
        HandTest::SetUp();
        dealThirteen();
        anim->ShrinkOrStrechCards();
        frames.advance(0.6);
        addQmlImportPaths(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Hand/HandView.qml")));
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        QObject* object = component.createWithInitialProperties(
            {{QStringLiteral("manager"), QVariant::fromValue<QObject*>(hand.get())}});
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
        window = std::make_unique<QQuickWindow>();
        window->resize(1280, 720);
        view = qobject_cast<QQuickItem*>(object);
        view->setParentItem(window->contentItem());
        window->show();
        settle();
    }
    void TearDown() override
    {
        delete view;
        window.reset();
        HandTest::TearDown();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        window->grabWindow(); // lays out and renders once
    }
    // [kind, card id] of the top-most element at a point of the view.
    QPair<int, int> hit(QPointF p)
    {
        QVariant result;
        QMetaObject::invokeMethod(view, "hitAt", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, QVariant(p)));
        const QVariantList pair = result.toList();
        return {pair.value(0).toInt(), pair.value(1).toInt()};
    }
    // The right-most point along the hand where a card is hit, scanning from the right.
    QPair<int, int> rightMostHit(double y, double* x = nullptr)
    {
        for (double px = 1279; px > 0; px -= 2)
            if (const auto h = hit({px, y}); h.first == HitTarget::CardTarget) {
                if (x)
                    *x = px;
                return h;
            }
        return {0, -1};
    }
};

TEST_F(HandViewTest, HitTestsReportTypedTargets)
{
    EXPECT_EQ(hit({583, 249}).first, int(HitTarget::OpenDeck));
    EXPECT_EQ(hit({805, 249}).first, int(HitTarget::FinishSlot));
    EXPECT_EQ(hit({640, 400}).first, int(HitTarget::Nothing));
    EXPECT_EQ(rightMostHit(570), qMakePair(int(HitTarget::CardTarget), 44)) << "the last slot's right-most card";
}

TEST_F(HandViewTest, DragThroughTheViewMovesTheCardAfterTheOneUnderTheLeftProbe)
{
    double x = 0;
    ASSERT_EQ(rightMostHit(570, &x).second, 44);
    ASSERT_TRUE(hand->beginDrag(32, 1, {100, 100}));
    // The copy's left edge over card 44: its centre is half a card to the right.
    hand->dragTo({x - 10 + 35, 570});
    settle();
    QMetaObject::invokeMethod(view, "probeLeft");
    EXPECT_EQ(hand->LastestHitCard, find(44));
    QMetaObject::invokeMethod(view, "drop");
    EXPECT_EQ(rowIds().last(), (QList<int>{44, 32}));
    EXPECT_FALSE(hand->dragging());
}

// The view counts the fingers down, and a card's drag asks with that count, so a
// second finger keeps a drag from starting (the manager refuses any count but one).
TEST_F(HandViewTest, TheFingersDownAreCountedForTheDrag)
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    double x = 0;
    ASSERT_EQ(rightMostHit(570, &x).second, 44);
    const QPoint onCard(int(x) - 8, 570), elsewhere(1100, 80);
    const auto fingers = [&] { return view->property("touchPoints").toInt(); };
    EXPECT_EQ(fingers(), 0) << "a mouse counts as one";
    QTest::touchEvent(window.get(), screen).press(0, onCard, window.get());
    QTest::touchEvent(window.get(), screen).release(0, onCard, window.get());
    EXPECT_TRUE(find(44)->IsCardSelected) << "the card under the counting layer still takes the tap";
    hand->DeselectAllCards();
    settle();
    QTest::touchEvent(window.get(), screen).press(0, onCard, window.get());
    EXPECT_EQ(fingers(), 1);
    QTest::touchEvent(window.get(), screen).stationary(0).press(1, elsewhere, window.get());
    EXPECT_EQ(fingers(), 2);
    EXPECT_FALSE(hand->beginDrag(44, fingers(), QPointF(onCard)));
    QTest::touchEvent(window.get(), screen).release(0, onCard, window.get()).release(1, elsewhere, window.get());
    EXPECT_EQ(fingers(), 0);
    EXPECT_FALSE(hand->dragging());
}

} // namespace rummy::test
