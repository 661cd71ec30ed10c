#pragma once
// UiServices for tests: records every call in order, keeps which screens show,
// and lets a test press the alert's buttons. ScopedRecordingUiServices installs one.
#include "foundation/UiServices.h"

#include <QSet>
#include <QStringList>

namespace rummy {

class RecordingUiServices : public UiServices
{
public:
    struct Alert
    {
        QString message;
        Action accept;
        QString acceptTitle; // "Ok" when the caller gave none
        Action reject;
        QString rejectTitle; // empty: no reject button
        bool hasRejectButton() const { return static_cast<bool>(reject); }
    };

    // Every call as one line: "show lobbyView", "hide loginView", "exit lobbyView",
    // "alert <message>", "closeAlert", "loader <caption>", "hideLoader".
    QStringList calls;
    QSet<QString> showing;
    std::optional<Alert> alert; // the alert on screen, if any
    QList<Alert> alerts;        // every alert shown, in order
    std::optional<QString> loaderCaption;

    void showScreen(const QString& name) override
    {
        calls << QStringLiteral("show ") + name;
        showing.insert(name);
    }
    void hideScreen(const QString& name) override
    {
        calls << QStringLiteral("hide ") + name;
        showing.remove(name);
    }
    bool isScreenShowing(const QString& name) const override { return showing.contains(name); }
    void playExit(const QString& name) override { calls << QStringLiteral("exit ") + name; }

    void showAlert(const QString& message) override { showAlert(message, {}, {}, {}, {}); }
    void showAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject,
                   const QString& rejectTitle) override
    {
        calls << QStringLiteral("alert ") + message;
        Alert a{message, std::move(accept), acceptTitle.isEmpty() ? QStringLiteral("Ok") : acceptTitle,
                std::move(reject), rejectTitle};
        if (!a.reject)
            a.rejectTitle.clear();
        alert = a;
        alerts << a;
    }
    void closeAlert() override
    {
        calls << QStringLiteral("closeAlert");
        pressReject();
    }
    bool isAlertShowing() const override { return alert.has_value(); }

    void showLoader(const QString& caption) override
    {
        calls << QStringLiteral("loader ") + caption;
        loaderCaption = caption;
    }
    void hideLoader() override
    {
        calls << QStringLiteral("hideLoader");
        loaderCaption.reset();
    }
    bool isLoaderShowing() const override { return loaderCaption.has_value(); }

    // Closes the alert and runs its action, as the pop-up does once it has gone.
    void pressAccept() { close(true); }
    void pressReject() { close(false); }

private:
    void close(bool accepted)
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

// A recorder installed as the process's UiServices for as long as it lives.
class ScopedRecordingUiServices : public RecordingUiServices
{
public:
    ScopedRecordingUiServices() { UiServices::setInstance(this); }
    ~ScopedRecordingUiServices() override { UiServices::setInstance(nullptr); }
    ScopedRecordingUiServices(const ScopedRecordingUiServices&) = delete;
    ScopedRecordingUiServices& operator=(const ScopedRecordingUiServices&) = delete;
};

} // namespace rummy
