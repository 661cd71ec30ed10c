#pragma once
// A screen whose own issue has not landed yet: it says what it is and offers
// the one road that already works there (a primary action), so the app's road
// never dead-ends. Its view is the same for every placeholder.
#include "shell/Screen.h"

#include <functional>

namespace rummy {

class PlaceholderScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString actionText READ actionText CONSTANT)

public:
    PlaceholderScreen(FrameLoop& loop, const QString& name, Orientation orientation, QString title,
                      QString description, QString actionText = {}, std::function<void()> action = {},
                      QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString actionText() const { return m_action ? m_actionText : QString(); }
    Q_INVOKABLE void runAction();

private:
    QString m_title;
    QString m_description;
    QString m_actionText;
    std::function<void()> m_action;
};

} // namespace rummy
