#pragma once
// Where the scene put the things flights need: seats, decks, finish slot and the
// right-most hand card. QML reports scene positions; C++ reads them.
#include <QHash>
#include <QObject>
#include <QPointF>
#include <array>

namespace rummy {

class TableLayout : public QObject
{
    Q_OBJECT

public:
    enum class Place { OpenDeck, ClosedDeck, FinishSlot, CutJoker, RightMostCard, TableCentre };
    Q_ENUM(Place)

    explicit TableLayout(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void reportSeat(int slot, QPointF scenePos);
    void reportPlace(Place place, QPointF scenePos);
    // From QML, where the place comes as its number.
    Q_INVOKABLE void reportPlaceAt(int place, QPointF scenePos) { reportPlace(Place(place), scenePos); }

    // The slot's last reported position; (0, 0) before any report.
    QPointF seat(int slot) const;
    QPointF place(Place place) const { return m_places.value(place); }
    bool hasPlace(Place place) const { return m_places.contains(place); }

signals:
    void changed();

private:
    std::array<QPointF, 6> m_seats{};
    QHash<Place, QPointF> m_places;
};

} // namespace rummy
