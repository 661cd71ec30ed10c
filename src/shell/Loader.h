#pragma once
// The one busy overlay: a caption under a spinner turning clockwise at
// rotateSpeed degrees a second. A later ShowLoader replaces the caption; one
// HideLoader hides it, whoever showed it.
#include "platform/FrameLoop.h"
#include "foundation/LanguageChoice.h"

#include <QObject>

namespace rummy {

class Loader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoTextChanged)
    Q_PROPERTY(double rotation READ rotation NOTIFY rotationChanged)

public:
    explicit Loader(FrameLoop& loop, QObject* parent = nullptr);
    ~Loader() override;

    double rotateSpeed = 200.0;

    void ShowLoader(const QString& message);
    void HideLoader();

    bool showing() const { return m_duty != 0; }
    QString infoText() const { return LanguageChoice::shown(m_infoText); }
    double rotation() const { return m_rotation; }

signals:
    void showingChanged();
    void infoTextChanged();
    void rotationChanged();

private:
    FrameLoop& m_loop;
    FrameLoop::DutyId m_duty = 0;
    QString m_infoText;
    double m_rotation = 0;
};

} // namespace rummy
