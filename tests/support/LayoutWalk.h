#pragma once
// Reads a drawn window the way a player's eye does: every text that is on screen with
// the size it is painted at (its font size times every scale above it), and the
// rectangle an item covers in the window.
#include <QFont>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>

namespace rummy::test {

// An item's rectangle in window coordinates, with every scale above it.
inline QRectF drawnRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// One text as it is painted.
struct PaintedText
{
    QString text;
    QString path;   // the names of the named items above it, and its own name or type
    double pixels;  // the painted font size
    QRectF rect;    // where it is drawn, clipped to the window and clipping parents
};

namespace detail {

inline bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

inline double fontPixels(const QQuickItem* item)
{
    // What the text item really draws with (it differs from `font` when the text shrinks to fit).
    const QVariantMap info = item->property("fontInfo").toMap();
    if (info.value(QStringLiteral("pixelSize")).toDouble() > 0)
        return info.value(QStringLiteral("pixelSize")).toDouble();
    const QFont font = item->property("font").value<QFont>();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

inline QString label(const QQuickItem* item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0)
                                         : item->objectName();
}

inline void walk(const QQuickItem* item, qreal opacity, QRectF clip, const QString& path, QList<PaintedText>& out)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.05)
        return;
    const QRectF rect = drawnRect(item);
    if (item->clip())
        clip = clip.intersected(rect);
    const QString here = item->objectName().isEmpty() ? path : path + QLatin1Char('/') + item->objectName();
    if (isTextItem(item)) {
        const QString text = item->property("text").toString().trimmed();
        const QRectF shown = rect.intersected(clip);
        if (!text.isEmpty() && shown.width() > 0.5 && shown.height() > 0.5) {
            const double scale = QLineF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(0, 1))).length();
            out.append({text, path + QLatin1Char('/') + label(item), fontPixels(item) * scale, shown});
        }
    }
    for (const QQuickItem* child : item->childItems())
        walk(child, opacity, clip, here, out);
}

} // namespace detail

// Every text the window shows: visible, not faded out, and at least partly inside the
// window and its clipping parents.
inline QList<PaintedText> paintedTexts(QQuickWindow* window)
{
    QList<PaintedText> out;
    const QRectF all(QPointF(0, 0), QSizeF(window->size()));
    detail::walk(window->contentItem(), 1.0, all, QString(), out);
    return out;
}

// The texts painted under `least` pixels, one a line, for a failure message.
inline QStringList textsUnder(QQuickWindow* window, double least)
{
    QStringList small;
    for (const PaintedText& t : paintedTexts(window))
        if (t.pixels < least - 0.01)
            small << QStringLiteral("%1 px \"%2\" at %3").arg(t.pixels, 0, 'f', 1).arg(t.text.left(40), t.path);
    return small;
}

} // namespace rummy::test
