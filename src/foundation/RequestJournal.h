#pragma once
// Every request the client sends to either server, as it leaves, tagged with
// who had the input then (the top screen's name, "alert", "loader", or empty
// for none). Nothing is kept; a listener (an exerciser, a test) sees each one.
#include <QString>
#include <functional>

namespace rummy {

class RequestJournal
{
public:
    struct Entry
    {
        QString channel; // "web" or "realtime"
        QString name;    // the path or the command (with its table event)
        QString owner;
    };
    using Listener = std::function<void(const Entry&)>;

    static inline const QString web = QStringLiteral("web");
    static inline const QString realtime = QStringLiteral("realtime");

    static void record(const QString& channel, const QString& name);
    // One listener at a time; an empty one stops listening.
    static void setListener(Listener listener);
};

} // namespace rummy
