#pragma once
// The message line under the table: a standing text, a timed text, or a
// countdown, and the declare button that lives on it.
#include "platform/Task.h"
#include "foundation/LanguageChoice.h"

#include <QObject>
#include <functional>
#include <optional>

namespace rummy {

class MessageInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool declareButtonVisible READ isDeclareButtonVisible NOTIFY changed)

public:
    explicit MessageInfo(QObject* parent = nullptr);

    QString messageText() const;
    bool isVisible() const { return m_visible; }
    bool isDeclareButtonVisible() const { return m_declareVisible; }

    // Shows `message` until replaced or hidden; ends a running countdown at its next step.
    void ShowWithMessage(const QString& message);
    // Countdown: `message` + timer, timer - 1, ... 0, one second each, then hidden.
    Task ShowWithMessage(QString message, int timer);
    // `message` for `timer` seconds, then the line and the declare button hide.
    Task ShowMessage(QString message, double timer);

    void DeclareButton(bool status);
    Q_INVOKABLE void pressDeclare();
    void hide();

    // Run by the declare button; set by the hand.
    std::function<void()> declareAction;
    // Set to end a running countdown at its next step.
    bool isCounterStart = false;

signals:
    void changed();

private:
    void show(const QString& text, std::optional<int> number = std::nullopt);

    QString m_text;  // in English; a countdown's number follows it
    std::optional<int> m_number;
    bool m_visible = false;
    bool m_declareVisible = false;
};

} // namespace rummy
