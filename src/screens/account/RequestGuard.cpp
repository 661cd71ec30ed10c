/*
 * Awaits a web call, then hides the loader and alerts only when it neither succeeded nor left an
 * alert showing.
 */
#include "screens/account/RequestGuard.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"

namespace rummy {

Task RequestGuard::run(UiServices& ui, Task call, std::function<bool()> succeeded)
{
    co_await std::move(call);
    if (succeeded() || ui.isAlertShowing())
        co_return;
    qCInfo(lcScreens) << "a call ended without an answer the player saw";
    ui.hideLoader();
    ui.showAlert(failed);
}

} // namespace rummy
