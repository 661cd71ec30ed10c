// The hand preview with one group of each kind, drawn in a window at the reference
// size and at a small landscape window: every label under its own group, inside
// the window, the count beside the hand, no QML warning; the pictures land in
// <build>/screenshots/.
#include "hand/GamePlayManager.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/HandScene.h"
#include "platform/QmlImports.h"
#include "platform/settings/MemorySettingsStore.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/WarningCapture.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

using namespace rummy;
using rummy::test::ManualFrames;
using rummy::test::WarningCapture;

namespace {

// Walks the visual children depth first and appends matches to `found`, which the caller passes in
// empty. An invisible item is skipped with its whole subtree, so a label or card that is in the
// tree but hidden is never found.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found << child;
        collect(child, name, found);
    }
}

// Maps both corners to the scene, so scaling by a parent shows in the size as well as in the
// position. Using the item's own width and height would compare unscaled sizes with the window.
QRectF drawn(const QQuickItem* item)
{
    return QRectF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(item->width(), item->height())));
}

class HandHintsScene : public ::testing::TestWithParam<QSize>
{
protected:
    ManualFrames frames;
};

TEST_P(HandHintsScene, EachGroupIsLabelledUnderItsCardsWithTheCountBeside)
{
    const QSize size = GetParam();
    MemorySettingsStore store; // the app's, which the preview sets aside for its own
    SettingsStore::setInstance(&store);
    // Starts before the scene is built and is read only after the inner block has closed, so
    // messages from loading, drawing and tearing down the view all count.
    WarningCapture capture(WarningCapture::anyWarning, false);
    {
        // Declared before the view, so it is destroyed after it: the QML keeps plain pointers to
        // this scene's hand and animations.
        HandScene scene(frames.loop, QStringLiteral("hints"));
        ASSERT_TRUE(scene.error().isEmpty()) << scene.error().toStdString();
        QQuickView view;
        addQmlImportPaths(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        // These have to be in place before `setSource`, which creates the root object with them.
        view.setInitialProperties({{QStringLiteral("manager"), QVariant::fromValue<QObject*>(scene.hand())},
                                   {QStringLiteral("animations"), QVariant::fromValue<QObject*>(scene.animations())}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Hand/HandScene.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready);
        view.show();
        frames.advance(1.0);
        (void)view.grabWindow();

        QList<QQuickItem*> labels;
        collect(view.contentItem(), QStringLiteral("groupLabel"), labels);
        // The order in the item tree need not be the order on screen, so the labels are sorted by
        // their drawn left edge before their texts are compared.
        std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return drawn(a).x() < drawn(b).x(); });
        QStringList texts;
        for (QQuickItem* l : labels)
            texts << l->property("text").toString();
        EXPECT_EQ(texts, (QStringList{"Pure sequence", "Sequence", "Set", "Invalid"}));

        const QRectF window(QPointF(0, 0), QSizeF(size));
        QList<QQuickItem*> cards;
        collect(view.contentItem(), QStringLiteral("handCard"), cards);
        ASSERT_EQ(cards.size(), 13);
        // The lowest edge of all thirteen cards, so each label has to clear the whole hand and not
        // only its own group.
        double cardsBottom = 0;
        for (QQuickItem* c : cards)
            cardsBottom = std::max(cardsBottom, drawn(c).bottom());
        for (QQuickItem* l : labels) {
            EXPECT_TRUE(window.contains(drawn(l))) << l->property("text").toString().toStdString();
            // Scene y grows downwards. The half pixel allows for rounding: with the cards ending
            // at 300, a label starting at 299.5 passes and one at 299 fails.
            EXPECT_GE(drawn(l).top(), cardsBottom - 0.5) << "under the cards";
        }
        QList<QQuickItem*> count;
        collect(view.contentItem(), QStringLiteral("pointsNow"), count);
        ASSERT_EQ(count.size(), 1);
        EXPECT_EQ(count[0]->property("text").toString(), QStringLiteral("Points now: 26"));
        EXPECT_TRUE(window.contains(drawn(count[0])));
        for (QQuickItem* c : cards)
            EXPECT_FALSE(drawn(c).intersects(drawn(count[0]))) << "beside the hand, not over it";

        const QImage image = view.grabWindow();
        const QString dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/screenshots");
        // `QImage::save` creates no folders, so the directory has to exist first.
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + QStringLiteral("/hand-hints-%1x%2.png").arg(size.width()).arg(size.height())));
    }
    // The store is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope, and after the scene and view are gone.
    SettingsStore::setInstance(nullptr);
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandHintsScene, ::testing::Values(QSize(1280, 720), QSize(800, 400)),
                         [](const auto& info) {
                             // Names the cases 1280x720 and 800x400, the same form as in the
                             // picture files.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
