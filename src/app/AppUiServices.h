#pragma once
// The app's screens, alert pop-up and loader as observable state: which screens
// show, the alert on screen with its buttons, the loader's caption. The QML
// overlay draws it and calls accept()/reject(); C++ decides what follows.
#include "foundation/UiServices.h"

#include <QObject>
#include <QQueue>
#include <QSet>
#include <QStringList>

namespace rummy {

class AppUiServices : public QObject, public UiServices
{
    Q_OBJECT
    Q_PROPERTY(QStringList shownScreens READ shownScreens NOTIFY screensChanged)
    Q_PROPERTY(bool alertShowing READ isAlertShowing NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString acceptTitle READ acceptTitle NOTIFY alertChanged)
    Q_PROPERTY(QString rejectTitle READ rejectTitle NOTIFY alertChanged)
    Q_PROPERTY(bool hasReject READ hasReject NOTIFY alertChanged)
    Q_PROPERTY(bool loaderShowing READ isLoaderShowing NOTIFY loaderChanged)
    Q_PROPERTY(QString loaderCaption READ loaderCaption NOTIFY loaderChanged)

public:
    // Installs itself as the process's UiServices; the previous one comes back when it goes.
    explicit AppUiServices(QObject* parent = nullptr);
    ~AppUiServices() override;

    void showScreen(const QString& name) override;
    void hideScreen(const QString& name) override;
    bool isScreenShowing(const QString& name) const override { return m_showing.contains(name); }
    void playExit(const QString& name) override;

    void showAlert(const QString& message) override;
    void showAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject = {},
                   const QString& rejectTitle = {}) override;
    void closeAlert() override { reject(); }
    bool isAlertShowing() const override { return !m_alerts.isEmpty(); }

    void showLoader(const QString& caption) override;
    void hideLoader() override;
    bool isLoaderShowing() const override { return m_loaderShowing; }

    // The pop-up's buttons: it closes, then the chosen action runs.
    Q_INVOKABLE void accept() { close(true); }
    Q_INVOKABLE void reject() { close(false); }

    QStringList shownScreens() const;
    QString alertMessage() const { return m_alerts.isEmpty() ? QString() : m_alerts.head().message; }
    QString acceptTitle() const { return m_alerts.isEmpty() ? QString() : m_alerts.head().acceptTitle; }
    QString rejectTitle() const { return m_alerts.isEmpty() ? QString() : m_alerts.head().rejectTitle; }
    bool hasReject() const { return !m_alerts.isEmpty() && bool(m_alerts.head().reject); }
    QString loaderCaption() const { return m_loaderCaption; }

signals:
    void screensChanged();
    void alertChanged();
    void loaderChanged();

private:
    struct Alert
    {
        QString message;
        Action accept;
        QString acceptTitle;
        Action reject;
        QString rejectTitle;
    };
    void close(bool accepted);

    UiServices* m_previous;
    QSet<QString> m_showing;
    // One pop-up on screen; alerts raised meanwhile wait their turn instead of being lost.
    QQueue<Alert> m_alerts;
    bool m_loaderShowing = false;
    QString m_loaderCaption;
};

} // namespace rummy
