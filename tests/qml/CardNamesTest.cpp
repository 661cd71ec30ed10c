// A card says what it is to a screen reader: rank and suit, a joker, a back.
#include "platform/QmlImports.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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

} // namespace
