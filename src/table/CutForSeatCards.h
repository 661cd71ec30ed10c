#pragma once
// One toss card: its face, the winner's glow, and the moving card's flight
// from its start place to the card's centre (0 = start, 1 = landed).
#include <QObject>

namespace rummy {

class CutForSeatCards : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool cardGlow READ cardGlow NOTIFY changed)
    Q_PROPERTY(QString card READ card NOTIFY changed)
    Q_PROPERTY(double flight READ flight NOTIFY flightChanged)

public:
    explicit CutForSeatCards(QObject* parent = nullptr) : QObject(parent) {}

    bool isVisible() const { return m_visible; }
    bool cardGlow() const { return m_glow; }
    QString card() const { return m_face; }
    double flight() const { return m_flight; }

    // Shown at its start place with this face.
    void show(const QString& face, bool glow);
    void hide();
    void setFlight(double progress);

signals:
    void changed();
    void flightChanged();

private:
    bool m_visible = false;
    bool m_glow = false;
    QString m_face;
    double m_flight = 0;
};

} // namespace rummy
