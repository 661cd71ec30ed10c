#pragma once
// Finds the drawn texts of a window that do not fit: a text whose painted width is
// wider than its own box (unless it elides), or that runs out of the nearest
// rectangle around it (a button's face, a chip, a panel). Texts hidden, fully
// transparent or scrolled out of a clipping view are not drawn and not judged.
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace rummy::test {

namespace textfit {

inline bool isText(const QQuickItem* item) { return qstrcmp(item->metaObject()->className(), "QQuickText") == 0; }
inline bool isBox(const QQuickItem* item)
{
    return qstrcmp(item->metaObject()->className(), "QQuickRectangle") == 0 || item->clip();
}

inline QString describe(const QQuickItem* text, const QString& why)
{
    QStringList path;
    for (const QQuickItem* i = text; i; i = i->parentItem())
        if (!i->objectName().isEmpty())
            path.prepend(i->objectName());
    return QStringLiteral("\"%1\" %2 (%3)").arg(text->property("text").toString(), why, path.join(QLatin1Char('/')));
}

inline void judge(const QQuickItem* text, const QRectF& clip, QStringList& faults)
{
    const QString shown = text->property("text").toString().trimmed();
    if (shown.isEmpty() || text->width() <= 0)
        return;
    const qreal painted = text->property("contentWidth").toReal();
    const qreal width = text->width();
    const int align = text->property("horizontalAlignment").toInt();
    const qreal left = align & Qt::AlignRight ? width - painted : align & Qt::AlignHCenter ? (width - painted) / 2 : 0;
    const QRectF drawn = text->mapRectToScene(QRectF(left, 0, painted, text->height()));
    if (!clip.intersects(drawn))
        return; // scrolled away
    const bool elides = text->property("elide").toInt() != 0; // Text.ElideNone
    if (!elides && painted > width + 1.0) {
        faults << describe(text, QStringLiteral("paints %1 px in a %2 px box").arg(painted, 0, 'f', 1).arg(width, 0, 'f', 1));
        return;
    }
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
        if (!isBox(up))
            continue;
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        if (drawn.left() < box.left() - 1.0 || drawn.right() > box.right() + 1.0)
            faults << describe(text, QStringLiteral("runs out of its %1 px wide %2 \"%3\"")
                                          .arg(box.width(), 0, 'f', 1)
                                          .arg(QString::fromLatin1(up->metaObject()->className()), up->objectName()));
        return;
    }
}

inline void walk(const QQuickItem* item, qreal opacity, const QRectF& clip, QStringList& faults)
{
    for (const QQuickItem* child : item->childItems()) {
        const qreal seen = opacity * child->opacity();
        if (!child->isVisible() || seen < 0.01)
            continue;
        const QRectF own = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        const QRectF inner = child->clip() ? clip.intersected(own) : clip;
        if (isText(child))
            judge(child, clip, faults);
        walk(child, seen, inner, faults);
    }
}

} // namespace textfit

// The texts of the window that do not fit, one line each.
inline QStringList textsThatDoNotFit(QQuickWindow* window)
{
    QStringList faults;
    QQuickItem* root = window->contentItem();
    textfit::walk(root, 1.0, QRectF(QPointF(0, 0), window->size()), faults);
    return faults;
}

} // namespace rummy::test
