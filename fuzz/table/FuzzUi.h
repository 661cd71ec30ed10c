#pragma once
// The screens and alerts around the table, kept in memory; a frame loop on a manual
// clock. Copies of what the table tests use, so the fuzzer links no test code.
#include "foundation/UiServices.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <QSet>
#include <optional>

namespace rummy::fuzz {

class FuzzUiServices : public UiServices
{
public:
    struct Alert
    {
        Action accept;
        Action reject;
    };
    QSet<QString> showing;
    std::optional<Alert> alert;
    bool loader = false;

    FuzzUiServices() { UiServices::setInstance(this); }
    ~FuzzUiServices() override { UiServices::setInstance(nullptr); }
    FuzzUiServices(const FuzzUiServices&) = delete;
    FuzzUiServices& operator=(const FuzzUiServices&) = delete;

    void showScreen(const QString& name) override { showing.insert(name); }
    void hideScreen(const QString& name) override { showing.remove(name); }
    bool isScreenShowing(const QString& name) const override { return showing.contains(name); }
    void playExit(const QString&) override {}
    void showAlert(const QString& message) override { showAlert(message, {}, {}, {}, {}); }
    void showAlert(const QString&, Action accept, const QString&, Action reject, const QString&) override
    {
        alert = Alert{std::move(accept), std::move(reject)};
    }
    void closeAlert() override { press(false); }
    bool isAlertShowing() const override { return alert.has_value(); }
    void showLoader(const QString&) override { loader = true; }
    void hideLoader() override { loader = false; }
    bool isLoaderShowing() const override { return loader; }

    // Closes the alert and runs the chosen button's action, as the pop-up does.
    void press(bool accepted)
    {
        if (!alert)
            return;
        const Alert a = *alert;
        alert.reset();
        const Action& action = accepted ? a.accept : a.reject;
        if (action)
            action();
    }
};

struct ManualFrames
{
    ManualClock clock;
    FrameLoop loop{clock};

    void advance(double seconds, double dt = 1.0 / 60.0)
    {
        const double end = clock.now() + seconds;
        while (clock.now() < end) {
            clock.set(std::min(clock.now() + dt, end));
            loop.step();
        }
    }
};

} // namespace rummy::fuzz
