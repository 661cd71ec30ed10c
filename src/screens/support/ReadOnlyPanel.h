#pragma once
// The information pages (terms, privacy, about us) in one panel: the title changes
// at once, the text when the page's reply arrives (the old text stays until then).
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class ReadOnlyPanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString TitleText READ TitleText NOTIFY pageChanged)
    Q_PROPERTY(QString DescriptionText READ DescriptionText NOTIFY pageChanged)

public:
    explicit ReadOnlyPanel(FrameLoop& loop, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QString TitleText() const { return m_title; }
    QString DescriptionText() const { return m_text; }

    void SetTermsConditionsText();
    void SetPrivatePolicyText();
    void SetAboutUsText();
    Q_INVOKABLE void backBtn();

signals:
    void pageChanged();

private:
    void load(const QString& title, const QString& path);
    Task fetch(QString path);

    SlidingEffect* m_sliding;
    QString m_title, m_text;
    ScopedTask m_fetch;
};

} // namespace rummy
