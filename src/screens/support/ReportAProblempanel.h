#pragma once
// The problem report of the table menu: an issue type (the reasons the server
// lists) and a comment, sent to support. A valid answer closes the panel; every
// answer is shown. It opens and closes with the table menu's report entry.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

#include <QStringList>
#include <functional>

namespace rummy {

class UiServices;

class ReportAProblempanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ scalingEffect CONSTANT)
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY changed)
    Q_PROPERTY(QString issueTypeText READ issueTypeText WRITE setIssueTypeText NOTIFY changed)
    Q_PROPERTY(QString commentField READ commentField WRITE setCommentField NOTIFY changed)

public:
    static inline const QStringList fallbackReasons{QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Game stuck")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Wrong result")),
                                                    QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Connection problem")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Other"))};

    ReportAProblempanel(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the table menu's panel closed (Back, or a valid answer).
    std::function<void()> closed;

    QObject* scalingEffect() const { return m_scaling; }
    QStringList reasons() const { return m_reasons; }
    QString issueTypeText() const { return m_issue; }
    void setIssueTypeText(const QString& text);
    QString commentField() const { return m_comment; }
    void setCommentField(const QString& text);
    int versionCode = 1;

    Q_INVOKABLE void OnReportClick();
    Q_INVOKABLE void DisableReportPanelPanelView();
    Q_INVOKABLE void closeBtn();

signals:
    void changed();

protected:
    void onShown() override;

private:
    Task fetchReasons();
    Task send();

    UiServices& m_ui;
    ScalingEffect* m_scaling;
    QStringList m_reasons = fallbackReasons;
    QString m_issue = fallbackReasons.first();
    QString m_comment;
    bool m_sending = false;
    ScopedTask m_fetch, m_send;
};

} // namespace rummy
