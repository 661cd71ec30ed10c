#pragma once
// The inquiry form (a request for a quote): name, mobile and WhatsApp numbers,
// e-mail, budget, timing, the kind of solution, and more details. The numbers need
// ten characters and the e-mail an at sign; the deployment's captcha travels with
// the form. A valid answer empties the form and closes it; every answer is shown.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

#include <QStringList>

namespace rummy {

class UiServices;

class InquiryFormView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString Name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString Mobile MEMBER m_mobile NOTIFY changed)
    Q_PROPERTY(QString WhatsAppNum MEMBER m_whatsApp NOTIFY changed)
    Q_PROPERTY(QString Email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString MoreDetails MEMBER m_details NOTIFY changed)
    Q_PROPERTY(QStringList budgets READ budgets CONSTANT)
    Q_PROPERTY(QStringList times READ times CONSTANT)
    Q_PROPERTY(QStringList solutions READ solutions CONSTANT)
    Q_PROPERTY(QString SelectedBudget READ selectedBudget NOTIFY changed)
    Q_PROPERTY(QString SelectedTime READ selectedTime NOTIFY changed)
    Q_PROPERTY(QString SelectedSolution READ selectedSolution NOTIFY changed)

public:
    InquiryFormView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QStringList budgets() const;
    QStringList times() const;
    QStringList solutions() const;
    QString selectedBudget() const { return m_budget; }
    QString selectedTime() const { return m_time; }
    QString selectedSolution() const { return m_solution; }
    void setFields(const QString& name, const QString& mobile, const QString& whatsApp, const QString& email,
                   const QString& details);

    Q_INVOKABLE void SelectBudget(int index);
    Q_INVOKABLE void SelectTime(int index);
    Q_INVOKABLE void SelectSolution(int index);
    Q_INVOKABLE void OnSubmit();
    Q_INVOKABLE void ResetFields();
    Q_INVOKABLE void backBtn();

signals:
    void changed();

protected:
    void onShown() override { ResetFields(); }

private:
    Task send();

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QString m_name, m_mobile, m_whatsApp, m_email, m_details;
    QString m_budget, m_time, m_solution;
    bool m_sending = false;
    ScopedTask m_send;
};

} // namespace rummy
