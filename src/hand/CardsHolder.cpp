/*
 * Turns a face name into the path of its picture (base, optional suit folder, name) after an exact
 * match against a fixed list of names. again() first works the other way, cutting the name out of
 * a path, so that pictures already handed out can follow a change of suit folder.
 */
#include "hand/CardsHolder.h"

namespace rummy {

namespace {
QStringList standardFaces()
{
    QStringList names;
    for (const char* suit : {"SPADE", "HEART", "DIAMOND", "CLUB"})
        for (int rank = 1; rank <= 13; ++rank)
            names << QStringLiteral("%1_%2").arg(QLatin1String(suit)).arg(rank);
    // Printed jokers come with rank 0, 1 or 2 from the server.
    names << QStringLiteral("JOKER_0") << QStringLiteral("JOKER_1") << QStringLiteral("JOKER_2");
    names << QStringLiteral("EMPTY_CARD") << QStringLiteral("BACK") << QStringLiteral("BACK_RED"); // the backs of the themes
    return names;
}
} // namespace

CardsHolder::CardsHolder() : CardsHolder(standardFaces(), QStringLiteral("qrc:/rummy/cards/")) {}

CardsHolder::CardsHolder(QStringList names, QString base) : m_names(std::move(names)), m_base(std::move(base)) {}

QString CardsHolder::GetSprite(const QString& name) const
{
    for (const QString& n : m_names)
        if (n == name) {
            const bool suitFace = !n.startsWith(QLatin1String("JOKER")) && !n.startsWith(QLatin1String("BACK"))
                && n != QLatin1String("EMPTY_CARD");
            return m_base + (suitFace ? m_suitFolder : QString()) + n + QStringLiteral(".svg");
        }
    return {};
}

QString CardsHolder::again(const QString& sprite) const
{
    if (!sprite.startsWith(m_base) || !sprite.endsWith(QLatin1String(".svg")))
        return sprite;
    const QString file = sprite.mid(sprite.lastIndexOf(QLatin1Char('/')) + 1);
    // The four characters dropped are ".svg": a path ending in "large/HEART_7.svg" leaves HEART_7,
    // which is then looked up under the folder in use now.
    return GetSprite(file.chopped(4));
}

} // namespace rummy
