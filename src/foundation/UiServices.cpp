#include "foundation/UiServices.h"

#include "platform/Logging.h"

namespace rummy {
namespace {

// Used before the shell has set its services: logs what was asked, shows nothing.
class LoggingUiServices final : public UiServices
{
public:
    void showScreen(const QString& name) override { qCWarning(lcFoundation) << "ui not ready: show" << name; }
    void hideScreen(const QString& name) override { qCWarning(lcFoundation) << "ui not ready: hide" << name; }
    bool isScreenShowing(const QString&) const override { return false; }
    void playExit(const QString&) override {}
    void showAlert(const QString& message) override { qCWarning(lcFoundation) << "ui not ready: alert" << message; }
    // Both actions are dropped unrun, so a confirmation asked this early gets neither yes nor no.
    void showAlert(const QString& message, Action, const QString&, Action, const QString&) override
    {
        qCWarning(lcFoundation) << "ui not ready: alert" << message;
    }
    void closeAlert() override {}
    bool isAlertShowing() const override { return false; }
    void showLoader(const QString&) override {}
    void hideLoader() override {}
    bool isLoaderShowing() const override { return false; }
};

UiServices* g_services = nullptr;

} // namespace

UiServices* UiServices::instance()
{
    static LoggingUiServices fallback;
    return g_services ? g_services : &fallback;
}

void UiServices::setInstance(UiServices* services)
{
    g_services = services;
}

} // namespace rummy
