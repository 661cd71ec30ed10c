#pragma once
// A hint panel whose root is a button: a tap closes it.
#include <QObject>

namespace rummy {

class HintScript : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)

public:
    explicit HintScript(QObject* parent = nullptr) : QObject(parent) {}
    bool isVisible() const { return m_visible; }
    Q_INVOKABLE void show() { set(true); }
    Q_INVOKABLE void tap() { set(false); }

signals:
    void changed();

private:
    void set(bool v)
    {
        if (m_visible != v) {
            m_visible = v;
            emit changed();
        }
    }
    bool m_visible = false;
};

} // namespace rummy
