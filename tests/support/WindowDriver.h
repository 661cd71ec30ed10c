#pragma once
// Drives a real QML window offscreen as a player would: finds items by
// objectName, clicks their centre through the window, and grabs pictures.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace rummy::test {

// Walks the visual tree: views made by a Loader or a Repeater are not QObject children.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName, bool visibleOnly)
{
    for (QQuickItem* child : root->childItems()) {
        if (visibleOnly && !child->isVisible())
            continue;
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName, visibleOnly))
            return found;
    }
    return nullptr;
}

inline QQuickItem* findItem(QQuickWindow* window, const QString& objectName, bool visibleOnly = true)
{
    return findItem(window->contentItem(), objectName, visibleOnly);
}

// Clicks the centre of the item through the window; false when it is not there.
inline bool clickItem(QQuickWindow* window, const QString& objectName, int times = 1)
{
    QQuickItem* item = findItem(window, objectName);
    if (!item || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

} // namespace rummy::test
