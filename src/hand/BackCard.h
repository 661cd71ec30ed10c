#pragma once
// One face-down card of the deal animation's pool, and the records that say
// where it flies: a deal target per seat and the back card template.
#include "platform/Task.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointF>

namespace rummy {

class FrameLoop;

// One deal target: where a card lands for a seat, turned and sized.
struct BackCardAnim
{
    QPointF CardEndTarget;
    bool targetShown = false; // a hidden target (an empty chair) gets no cards
    double CardEndRotation = 0;
    double CardEndSize = 0.5;
};

// The back card template.
struct DeckCard
{
    QString sprite = QStringLiteral("qrc:/rummy/cards/BACK.svg");
};

class BackCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ position NOTIFY moved)
    Q_PROPERTY(double rotation READ rotation NOTIFY moved)
    Q_PROPERTY(double scale READ scale NOTIFY moved)
    Q_PROPERTY(bool visible READ isVisible NOTIFY moved)

public:
    BackCard(FrameLoop* loop, QPointF spawn, QObject* parent = nullptr);

    double animationTime = 0.15;

    QPointF position() const { return m_origin + m_local; }
    double rotation() const { return m_rotation; }
    double scale() const { return m_scale; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void setOrigin(QPointF origin);

    // From the local origin, rotation 0, to the target over `animationTime`.
    void OnCardSpawn(const BackCardAnim& target, const QEasingCurve& ease);
    // Local position 0, rotation 0, hidden.
    void reset();
    bool flying() const { return m_flight.running(); }

signals:
    void moved();

private:
    FrameLoop* m_loop;
    QPointF m_origin;
    QPointF m_local;
    double m_rotation = 0;
    double m_scale = 1;
    bool m_visible = false;
    ScopedTask m_flight;
};

} // namespace rummy
