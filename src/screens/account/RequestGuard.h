#pragma once
// Runs a web call and makes sure the player hears of a failure. The web calls
// alert every refusal themselves, but a transport failure or a reply that is not
// JSON ends some of them silently; then the loader goes and one alert says so.
#include "platform/Task.h"

#include <QString>

#include <functional>

namespace rummy {

class UiServices;

class RequestGuard
{
public:
    static inline const QString failed = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "The request failed. Please check your connection and try again."));

    // `succeeded` is asked once the call is over.
    static Task run(UiServices& ui, Task call, std::function<bool()> succeeded);
};

} // namespace rummy
