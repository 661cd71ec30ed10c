// The app's window as every run sets it up: a pop-up layer (the picture dialog is
// drawn in one on a desktop) stands upright in it, its text level.
#include "app/App.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

namespace {

TEST(AppWindow, APopUpLayerIsNotTurnedOnItsSide)
{
    QQuickView view;
    rummy::App::prepareWindow(view);
    view.setSource(QUrl(QStringLiteral("data:text/plain,")));
    QQmlComponent popUp(view.engine());
    popUp.setData("import QtQuick\nimport QtQuick.Controls\n"
                  "Item { width: 1280; height: 720\n"
                  "  Popup { visible: true; width: 400; height: 200; contentItem: Item { objectName: \"content\" } } }",
                  QUrl());
    std::unique_ptr<QObject> root(popUp.create());
    ASSERT_TRUE(root) << popUp.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(view.contentItem());
    view.show();
    (void)view.grabWindow();
    QQuickItem* content = root->findChild<QQuickItem*>(QStringLiteral("content"));
    ASSERT_TRUE(content);
    int layers = 0;
    for (QQuickItem* it = content; it; it = it->parentItem(), ++layers)
        EXPECT_EQ(it->rotation(), 0.0) << it->metaObject()->className();
    EXPECT_GE(layers, 3) << "the pop-up sits in the window's pop-up layer";
    const QPointF corner = content->mapToScene(QPointF(0, 0));
    const QPointF across = content->mapToScene(QPointF(100, 0));
    EXPECT_DOUBLE_EQ(across.y(), corner.y()) << "a line of its text runs level";
}

} // namespace
