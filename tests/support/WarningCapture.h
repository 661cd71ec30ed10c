#pragma once
// Records the messages logged while it lives, for the tests that ask for none. `keep`
// picks what is recorded and how it is worded (by default every warning, critical and
// fatal message as logged); with `passOn` every message also reaches the handler it
// replaced, so it still shows in the test's log.
//
//   test::WarningCapture capture;
//   ... load and drive the QML ...
//   EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
#include <QByteArray>
#include <QMessageLogContext>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace rummy::test {

class WarningCapture
{
public:
    using Keep = std::function<std::optional<QString>(QtMsgType, const QMessageLogContext&, const QString&)>;

    explicit WarningCapture(Keep keep = anyWarning, bool passOn = true)
        : m_keep(std::move(keep)), m_passOn(passOn), m_outer(current())
    {
        current() = this;
        m_previous = qInstallMessageHandler(handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = m_outer;
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    QStringList& messages() { return m_messages; }

    static std::optional<QString> anyWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return std::nullopt;
        return text;
    }

    // Logged under one of QML's own categories.
    static bool fromQml(const QMessageLogContext& context)
    {
        return context.category && QByteArray(context.category).startsWith("qml");
    }

private:
    static WarningCapture*& current()
    {
        static WarningCapture* capture = nullptr;
        return capture;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (WarningCapture* self = current())
            self->take(type, context, text);
    }

    // An enclosing capture is handed the message itself: its handler is this one.
    void take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (auto kept = m_keep(type, context, text))
            m_messages << *kept;
        if (!m_passOn)
            return;
        if (m_outer)
            m_outer->take(type, context, text);
        else if (m_previous)
            m_previous(type, context, text);
    }

    Keep m_keep;
    bool m_passOn;
    WarningCapture* m_outer;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

} // namespace rummy::test
