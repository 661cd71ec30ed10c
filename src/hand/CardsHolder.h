#pragma once
// The face set shared by the hand, the decks and the flights: one picture per
// face name. A name with no picture gives no picture (an empty source).
#include <QString>
#include <QStringList>

namespace rummy {

class CardsHolder
{
public:
    // The faces packed with the table's QML module (qrc:/rummy/cards/NAME.svg).
    CardsHolder();
    explicit CardsHolder(QStringList names, QString base);

    // The first picture whose name equals `name` exactly; empty when none does.
    QString GetSprite(const QString& name) const;
    // The suit faces (SUIT_RANK) from this folder of the set ("" for the standard faces,
    // or "four/", "large/", "four-large/"); jokers, backs and the empty card stay.
    void setSuitFolder(const QString& folder) { m_suitFolder = folder; }
    // A picture given before, from the folder in use now.
    QString again(const QString& sprite) const;
    const QStringList& CardSprite() const { return m_names; }

private:
    QStringList m_names;
    QString m_base;
    QString m_suitFolder;
};

} // namespace rummy
