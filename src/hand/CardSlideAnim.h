#pragma once
// A flying card: towards a target while taking (a pick, or a card flying to a
// seat), home to its resting place while discarding. Critically damped
// smoothing; it lands when the distance, rounded half to even, is 0.
#include <QObject>
#include <QPointF>
#include <functional>

namespace rummy {

class CardSlideAnim : public QObject
{
    Q_OBJECT
    // What is drawn: the place to whole scene units and the size to hundredths. A
    // flight's last frames creep by less than that; they change nothing on screen,
    // so the window draws nothing for them.
    Q_PROPERTY(QPointF position READ drawnPosition NOTIFY moved)
    Q_PROPERTY(double scale READ drawnScale NOTIFY moved)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString sprite READ GetOpenCardSprite NOTIFY changed)

public:
    explicit CardSlideAnim(QString defaultSprite, bool isFinishCard = false, QObject* parent = nullptr);

    QPointF TargetPos;
    QPointF offset;
    double EndingScale = 1.0;
    double time = 0.25;
    QPointF velocity;
    bool TakingAnim = false;
    bool DiscardAnim = false;
    const QString DefaultSprite;
    const bool IsFinishCard;

    // Controller hooks: its `isAnimationFinish`, and the pick landing.
    std::function<void(bool)> setAnimationFinish;
    std::function<void()> onTakeLanded;
    // Hidden when it lands (the controller's own flying card).
    bool hideOnLanding = false;

    void TakeOpenCard(QPointF target);
    void DiscardAnimation(QPointF source);
    void CheckForDiscardAnimStatus();
    QString GetOpenCardSprite() const { return m_sprite; }
    void SetOpenCardSprite(const QString& sprite);

    // One frame of whichever flight runs.
    void step(double dt);
    bool inFlight() const { return TakingAnim || DiscardAnim; }
    // Landing test: the distance rounded half to even is 0 or less (0.5 lands, 0.6 does not).
    static bool hasLanded(double distance);

    // Where it rests (scene position reported by the layout).
    QPointF home() const { return m_home; }
    void setHome(QPointF home);
    QPointF position() const { return m_home + m_local; }
    void setWorldPosition(QPointF world);
    double scale() const { return m_scale; }
    QPointF drawnPosition() const { return m_drawnPosition; }
    double drawnScale() const { return m_drawnScale; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Called from the discard flight path so the group is reported (set by the controller).
    std::function<void()> reportGrouping;

signals:
    void moved();
    void changed();

private:
    void setFinish(bool finish);
    // Tells QML when what it draws changed.
    void publish();

    QPointF m_home;
    QPointF m_local;
    double m_scale = 1.0;
    QPointF m_drawnPosition;
    double m_drawnScale = 1.0;
    bool m_visible = false;
    QString m_sprite;
};

} // namespace rummy
