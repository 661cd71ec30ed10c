// A card says what it is to a screen reader: rank and suit, a joker, a back; and the
// deck options draw the faces they promise (four suit colours, a larger corner).
#include "platform/QmlImports.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

TEST(CardNames, AreSpokenAsRankOfSuit)
{
    QQmlEngine engine;
    rummy::addQmlImportPaths(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Rummy.Table\nCard {}\n", QUrl());
    struct Case { const char* face; const char* name; };
    const Case cases[] = {{"HEART_12", "Queen of hearts"}, {"SPADE_1", "Ace of spades"}, {"CLUB_10", "10 of clubs"},
                          {"JOKER_2", "Joker"}, {"BACK_RED", "Card face down"}, {"EMPTY_CARD", ""}};
    for (const Case& c : cases) {
        std::unique_ptr<QObject> card(component.createWithInitialProperties({{"face", QString::fromLatin1(c.face)}}));
        ASSERT_TRUE(card) << component.errorString().toStdString();
        EXPECT_EQ(card->property("spokenName").toString(), QString::fromLatin1(c.name)) << c.face;
    }
}

// The face a table card shows for a folder of the deck options, as the resource it loads.
QString sourceOf(QQmlEngine& engine, const QString& folder, const QString& face)
{
    QQmlComponent setter(&engine);
    setter.setData("import QtQuick\nimport Rummy.Table\nQtObject { Component.onCompleted: CardFaces.folder = \""
                       + folder.toUtf8() + "\" }\n",
                   QUrl());
    std::unique_ptr<QObject> set(setter.create());
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Rummy.Table\nCard {}\n", QUrl());
    std::unique_ptr<QObject> card(component.createWithInitialProperties({{"face", face}}));
    const auto* image = card ? card->findChild<QObject*>() : nullptr;
    return image ? image->property("source").toUrl().toString() : QString();
}

// The mean colour of the inked pixels of a face: what its suit is drawn in.
QColor inkOf(const QString& resource, QRect area = {})
{
    QSvgRenderer svg(resource);
    QImage picture(200, 280, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    if (area.isNull())
        area = picture.rect();
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.saturationF() > 0.4 || c.valueF() < 0.3) {
                r += c.redF(), g += c.greenF(), b += c.blueF();
                ++n;
            }
        }
    return n ? QColor::fromRgbF(r / n, g / n, b / n, n / double(area.width() * area.height())) : QColor();
}

TEST(DeckOptions, FourColoursGiveEachSuitItsOwnInk)
{
    QQmlEngine engine;
    rummy::addQmlImportPaths(engine);
    struct Case { const char* face; const char* folder; int hue; };
    // Hue: red about 0, blue about 210, green about 120; spades stay black (no hue).
    const Case cases[] = {{"HEART_5", "", 0}, {"DIAMOND_5", "", 0}, {"CLUB_5", "", -1}, {"SPADE_5", "", -1},
                          {"HEART_5", "four/", 0}, {"DIAMOND_5", "four/", 210}, {"CLUB_5", "four/", 120},
                          {"SPADE_5", "four/", -1}, {"DIAMOND_12", "four-large/", 210}, {"CLUB_1", "four-large/", 120}};
    for (const Case& c : cases) {
        const QString url = sourceOf(engine, QString::fromLatin1(c.folder), QString::fromLatin1(c.face));
        ASSERT_TRUE(url.startsWith(QLatin1String("qrc:/rummy/cards/") + c.folder)) << url.toStdString();
        const QColor ink = inkOf(QLatin1Char(':') + QUrl(url).path());
        ASSERT_TRUE(ink.isValid()) << url.toStdString();
        if (c.hue < 0) {
            EXPECT_LT(ink.saturationF(), 0.2) << url.toStdString();
        } else {
            const int distance = std::abs(((ink.hue() - c.hue) % 360 + 540) % 360 - 180);
            EXPECT_LT(distance, 20) << url.toStdString() << " hue " << ink.hue();
        }
    }
    // Jokers, backs and the empty card are one set whatever the options.
    EXPECT_EQ(sourceOf(engine, "four-large/", "JOKER_1"), "qrc:/rummy/cards/JOKER_0.svg");
    EXPECT_EQ(sourceOf(engine, "four/", "BACK_RED"), "qrc:/rummy/cards/BACK_RED.svg");
    EXPECT_EQ(sourceOf(engine, "large/", "EMPTY_CARD"), "qrc:/rummy/cards/EMPTY_CARD.svg");
}

TEST(DeckOptions, LargeCornersInkMoreOfTheCorner)
{
    const QRect corner(0, 0, 56, 112); // the corner the large index takes, beside the pips and the court frame
    for (const char* face : {"HEART_12", "SPADE_7", "CLUB_10"}) {
        const double standard = inkOf(QStringLiteral(":/rummy/cards/%1.svg").arg(face), corner).alphaF();
        const double large = inkOf(QStringLiteral(":/rummy/cards/large/%1.svg").arg(face), corner).alphaF();
        EXPECT_GT(large, standard * 1.25) << face << ": " << large << " against " << standard;
    }
}

// A face as the table draws it: the SVG rendered by the image reader at the size of
// the device pixels it covers.
QImage faceAt(const QString& resource, QSize size)
{
    QImageReader reader(resource);
    reader.setScaledSize(size);
    QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
    QImage onWhite(picture.size(), QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, picture);
    return onWhite;
}

bool inked(QColor c) { return c.saturationF() > 0.4 || c.valueF() < 0.3; }

// Every suit face of every deck option, at the hand's size at 1280 x 720 and at
// 2400 x 1080: the index in the bottom corner is the top one turned half round (a
// picture cut at its edge differs), and it keeps clear of the card's border.
TEST(DeckFaces, EveryIndexIsWholeAtTwoSizes)
{
    const QStringList folders = {QString(), QStringLiteral("four/"), QStringLiteral("large/"), QStringLiteral("four-large/")};
    for (const QSize size : {QSize(70, 98), QSize(105, 147)}) {
        // The index column: left of the pips and of a court card's frame.
        const int columnW = size.width() * 20 / 100, columnH = size.height() * 36 / 100;
        const int border = std::max(2, size.width() * 3 / 100);
        for (const QString& folder : folders)
            for (const char* suit : {"SPADE", "HEART", "DIAMOND", "CLUB"})
                for (int rank = 1; rank <= 13; ++rank) {
                    const QString name = QStringLiteral(":/rummy/cards/%1%2_%3.svg").arg(folder, QLatin1String(suit)).arg(rank);
                    const QImage face = faceAt(name, size);
                    ASSERT_EQ(face.size(), size) << name.toStdString();
                    int ink = 0, differing = 0, nearEdge = 0;
                    for (int y = 0; y < columnH; ++y)
                        for (int x = 0; x < columnW; ++x) {
                            const QColor top = face.pixelColor(x, y);
                            const QColor bottom = face.pixelColor(size.width() - 1 - x, size.height() - 1 - y);
                            ink += inked(top);
                            differing += inked(top) != inked(bottom);
                            if (y < border || x < border)
                                nearEdge += inked(top) + inked(bottom);
                        }
                    const int area = columnW * columnH;
                    EXPECT_GT(ink, area / 20) << name.toStdString() << " at " << size.width() << ": no index";
                    EXPECT_LT(differing, std::max(4, ink / 8)) << name.toStdString() << " at " << size.width();
                    EXPECT_EQ(nearEdge, 0) << name.toStdString() << " at " << size.width() << ": index on the border";
                }
    }
}

} // namespace
