#pragma once
// The contact form: a category and a message to support. An empty message is
// refused; anything else (spaces too) is sent with the loader, and the server's
// answer shows in the alert. The form stays open with what was typed; Back empties
// the message.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

#include <QStringList>
#include <functional>

namespace rummy {

class UiServices;

class ContactUsForm : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QString categoryText READ categoryText WRITE setCategoryText NOTIFY changed)
    Q_PROPERTY(QString messageField READ messageField WRITE setMessageField NOTIFY changed)

public:
    static inline const QString emptyMessage =
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter message, So that our support team can get back to you!"));

    ContactUsForm(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the contact call (category, message) as a task.
    std::function<Task(QString category, QString message)> contact;

    QObject* slidingEffect() const { return m_sliding; }
    QStringList categories() const;
    QString categoryText() const { return m_category; }
    void setCategoryText(const QString& text);
    QString messageField() const { return m_message; }
    void setMessageField(const QString& text);

    Q_INVOKABLE void SubmitBtn();
    Q_INVOKABLE void backBtn();
    Q_INVOKABLE void DisableContactUsPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableContactUsPanelView(); }

signals:
    void changed();

private:
    Task send(QString category, QString message);

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QString m_category, m_message;
    bool m_sending = false;
    ScopedTask m_send;
};

} // namespace rummy
