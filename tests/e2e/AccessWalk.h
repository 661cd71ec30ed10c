#pragma once
// Walks what a screen reader and a keyboard reach in the real window, and lists the
// faults: an actionable accessible item (button, check box, link, field, card the
// player can act on…) with no name; an item a pointer can act on that no accessible
// item names; an actionable item Tab never reaches. Cards of the own hand are
// reached with the arrow keys instead of Tab.
#include <QAccessible>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>

namespace rummy::test {

class AccessWalk
{
public:
    explicit AccessWalk(QQuickWindow* window) : m_window(window) {}

    // The faults of what the window shows now, each line prefixed with `where`.
    QStringList faults(const QString& where)
    {
        m_named.clear();
        m_actionable.clear();
        QStringList found;
        if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(m_window))
            walk(root, where, found, 0);
        const QSet<QQuickItem*> chain = tabChain();
        for (QQuickItem* item : std::as_const(m_actionable))
            if (item->isEnabled() && !reachedByTab(item, chain) && !isHandCard(item))
                found << where + QStringLiteral(": Tab never reaches ") + describe(item);
        pointerOnly(m_window->contentItem(), where, found);
        return found;
    }

    // Every actionable item seen by the last walk, with its name ("Button Sort").
    QStringList actionableNames() const
    {
        QStringList names;
        for (QQuickItem* item : m_actionable)
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item))
                names << iface->text(QAccessible::Name);
        return names;
    }

    static bool actionableRole(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Link:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
        }
    }

private:
    static bool isHandCard(const QQuickItem* item) { return item->objectName() == QLatin1String("handCard"); }

    void walk(QAccessibleInterface* iface, const QString& where, QStringList& found, int depth)
    {
        if (!iface || !iface->isValid() || depth > 80)
            return;
        if (iface->state().invisible)
            return;
        auto* item = qobject_cast<QQuickItem*>(iface->object());
        if (item && actionableRole(iface->role())) {
            const QString name = iface->text(QAccessible::Name).trimmed();
            if (name.isEmpty())
                found << where + QStringLiteral(": no accessible name on ") + describe(item);
            else
                m_named.insert(item);
            m_actionable << item;
        }
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), where, found, depth + 1);
    }

    QSet<QQuickItem*> tabChain() const
    {
        QSet<QQuickItem*> chain;
        QQuickItem* start = m_window->contentItem();
        QQuickItem* item = start;
        for (int i = 0; i < 4000; ++i) {
            item = item->nextItemInFocusChain(true);
            if (!item || item == start || chain.contains(item))
                break;
            chain.insert(item);
        }
        return chain;
    }

    // The item itself, or the control it is drawn in (a field's inner text input).
    static bool reachedByTab(QQuickItem* item, const QSet<QQuickItem*>& chain)
    {
        if (chain.contains(item))
            return true;
        for (QQuickItem* child : item->childItems())
            if (chain.contains(child))
                return true;
        return false;
    }

    // QObject::isSignalConnected is protected; its member pointer, taken here, is not.
    struct Peek : QObject
    {
        static auto isConnected() { return &Peek::isSignalConnected; }
    };
    static bool connected(QObject* object, const char* signal)
    {
        const int index = object->metaObject()->indexOfSignal(signal);
        return index >= 0 && (object->*Peek::isConnected())(object->metaObject()->method(index));
    }

    // A pointer handler with something listening, that no named actionable item owns.
    void pointerOnly(QQuickItem* item, const QString& where, QStringList& found)
    {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01)
            return;
        // A mouse area's own `enabled` (taking the mouse) is not the item's.
        if (QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("QQuickMouseArea"))
            && item->property("enabled").toBool()
            && (connected(item, "clicked(QQuickMouseEvent*)") || connected(item, "pressed(QQuickMouseEvent*)")
                || connected(item, "released(QQuickMouseEvent*)"))
            && !backdrop(item) && !ownedByNamed(item))
            found << where + QStringLiteral(": pointer only, no accessible control: ") + describe(item);
        for (QQuickItem* child : item->childItems())
            pointerOnly(child, where, found);
    }

    // A tap-outside area behind a pop-up (Escape is its key).
    bool backdrop(QQuickItem* item) const
    {
        const QRectF r = item->mapRectToScene(item->boundingRect());
        return r.width() * r.height() >= 0.6 * m_window->width() * m_window->height();
    }

    bool ownedByNamed(QQuickItem* item) const
    {
        QQuickItem* up = item;
        for (int i = 0; up && i < 4; ++i, up = up->parentItem())
            if (m_named.contains(up))
                return true;
        return false;
    }

public:
    static QString describe(QQuickItem* item)
    {
        QStringList path;
        for (QQuickItem* up = item; up && path.size() < 6; up = up->parentItem()) {
            QString part = up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className()) : up->objectName();
            part = part.section(QLatin1String("_QML"), 0, 0);
            const QString text = up->property("text").toString();
            if (!text.isEmpty())
                part += QStringLiteral("[\"") + text.left(30) + QStringLiteral("\"]");
            path.prepend(part);
        }
        return path.join(QLatin1Char('/'));
    }

private:
    QQuickWindow* m_window;
    QSet<QQuickItem*> m_named;
    QList<QQuickItem*> m_actionable;
};

} // namespace rummy::test
