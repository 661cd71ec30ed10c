// The group labels and "Points now" through the real window against the house: a
// dealt hand sorted and regrouped by mouse drags shows, after every move, the
// labels and count the house's own judge gives that grouping; melds grouped, loose
// cards gathered by drags, picks and discards keep them true; the table menu's
// "Group hints" switch hides and shows them; and when a bot's show ends the deal,
// the count shown as the player declares is the house's count of that hand in the
// deal's result.
#include "house/rules/MeldValidator.h"
#include "table/GameResult.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

using namespace rummy;
using rummy::test::GameCase;

namespace {

class HandHints : public test::GamePlayer<test::WindowRun>
{
protected:
    struct Judged
    {
        QStringList labels; // per group that holds cards, left to right
        int points = 0;
        bool ready = false;
    };

    static house::Card houseCard(const CardModel& c)
    {
        house::Card h;
        h.id = c.id;
        h.rank = c.rank;
        h.suit = c.suit == "SPADE" ? house::Suit::Spade
            : c.suit == "HEART"    ? house::Suit::Heart
            : c.suit == "DIAMOND"  ? house::Suit::Diamond
            : c.suit == "CLUB"     ? house::Suit::Club
                                   : house::Suit::Joker;
        return h;
    }
    int wildRank()
    {
        const GameTableResponse* t = client().table().snapshot();
        if (!t || !t->liveGameModel || !t->liveGameModel->gamePlayCardModel || !t->liveGameModel->gamePlayCardModel->cutJoker)
            return 0;
        return house::MeldValidator::wildRankFor(houseCard(*t->liveGameModel->gamePlayCardModel->cutJoker));
    }
    static QString label(house::MeldKind kind)
    {
        switch (kind) {
        case house::MeldKind::PureSequence: return QStringLiteral("Pure sequence");
        case house::MeldKind::ImpureSequence: return QStringLiteral("Sequence");
        case house::MeldKind::Set: return QStringLiteral("Set");
        case house::MeldKind::Invalid: break;
        }
        return QStringLiteral("Invalid");
    }

    // The house's judge of the hand as the row groups it (slots past the sixth go with
    // the sixth, as the meld message sends them).
    Judged houseJudges()
    {
        const HandRow& row = hand().handRow();
        QList<house::CardList> groups;
        QList<int> groupOfSlot;
        for (int p = 1; p <= row.slotCount(); ++p) {
            const int g = std::min(p, 6) - 1;
            while (groups.size() <= g)
                groups.append(house::CardList());
            for (int i = 0; i < row.slotAtPosition(p)->count(); ++i)
                groups[g].append(houseCard(row.slotAtPosition(p)->at(i)->cardModel));
            groupOfSlot << (row.slotAtPosition(p)->isEmpty() ? -1 : g);
        }
        const int wild = wildRank();
        const house::HandCheck check = house::MeldValidator::check(groups, wild);
        Judged j;
        for (int g : groupOfSlot)
            if (g >= 0)
                j.labels << label(check.kinds[g]);
        j.points = check.deadwood;
        int cards = 0;
        for (const auto& g : groups)
            cards += int(g.size());
        if (cards == 13)
            j.ready = check.valid;
        for (qsizetype g = 0; cards == 14 && g < groups.size() && !j.ready; ++g)
            for (qsizetype i = 0; i < groups[g].size() && !j.ready; ++i) {
                QList<house::CardList> rest = groups;
                rest[g].removeAt(i);
                j.ready = house::MeldValidator::check(rest, wild).valid;
            }
        return j;
    }

    QList<QQuickItem*> drawnAll(const QString& name)
    {
        draw();
        QList<QQuickItem*> found;
        collect(view->contentItem(), name, found);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
        });
        return found;
    }
    QStringList drawnLabels()
    {
        QStringList texts;
        for (QQuickItem* l : drawnAll(QStringLiteral("groupLabel")))
            texts << l->property("text").toString();
        return texts;
    }
    QString drawnCount()
    {
        const QList<QQuickItem*> found = drawnAll(QStringLiteral("pointsNow"));
        return found.isEmpty() ? QString() : found.first()->property("text").toString();
    }
    bool drawnReady() { return !drawnAll(QStringLiteral("readyToDeclare")).isEmpty(); }

    // What the window shows is what the house's judge says of the grouping.
    void expectAsTheHouseJudges(const std::string& after)
    {
        frames.step(2);
        const Judged house = houseJudges();
        EXPECT_EQ(drawnLabels(), house.labels) << "after " << after;
        EXPECT_EQ(drawnCount(), QStringLiteral("Points now: %1").arg(house.points)) << "after " << after;
        EXPECT_EQ(drawnReady(), house.ready) << "after " << after;
        ++checks;
    }

    QQuickItem* cardItem(int id)
    {
        for (QQuickItem* item : drawnAll(QStringLiteral("handCard")))
            if (item->property("cardId").toInt() == id)
                return item;
        return nullptr;
    }

    // Drags the card with the mouse until the copy's left edge lies over `onto`: it
    // lands after that card, in its group.
    bool dragOnto(int id, int onto)
    {
        QQuickItem* from = cardItem(id);
        QQuickItem* target = cardItem(onto);
        if (!from || !target)
            return false;
        const QPoint start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2)).toPoint();
        // The copy is 70 wide and centred on the pointer; its left probe is 2 in.
        const QPoint end = target->mapToScene(QPointF(14, target->height() / 2)).toPoint() + QPoint(33, 0);
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(view.get(), start + (end - start) * i / 12);
            frames.step();
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, end);
        frames.step(3);
        return true;
    }
    Slot* slotOf(int id) { return hand().handRow().findCard(id) ? hand().handRow().findCard(id)->slot() : nullptr; }

    // The first card of each group in turn goes onto the last card of the next group.
    void regroupByDrags(int moves)
    {
        for (int m = 0; m < moves; ++m) {
            const HandRow& row = hand().handRow();
            const int slotsNow = row.slotCount();
            Slot* from = row.slotAtPosition(1 + m % slotsNow);
            Slot* to = row.slotAtPosition(1 + (m + 1) % slotsNow);
            if (!from || !to || from == to || from->isEmpty() || to->isEmpty())
                continue;
            const int moving = from->at(0)->cardId();
            ASSERT_TRUE(dragOnto(moving, to->last()->cardId())) << "drag " << m;
            moved += slotOf(moving) == to ? 1 : 0;
            expectAsTheHouseJudges("drag " + std::to_string(m));
        }
    }

    // Melds the house's judge finds among the cards of invalid groups (three cards each,
    // pure runs first), grouped as a player would: their cards tapped, then Group.
    void groupMeldsFound(const std::string& when)
    {
        const int wild = wildRank();
        QList<Card*> loose;
        const HandRow& row = hand().handRow();
        for (int p = 1; p <= row.slotCount(); ++p) {
            house::CardList group;
            for (int i = 0; i < row.slotAtPosition(p)->count(); ++i)
                group.append(houseCard(row.slotAtPosition(p)->at(i)->cardModel));
            if (house::MeldValidator::classify(group, wild) == house::MeldKind::Invalid)
                for (int i = 0; i < row.slotAtPosition(p)->count(); ++i)
                    loose << row.slotAtPosition(p)->at(i);
        }
        QList<QList<int>> found;
        QSet<int> used;
        for (house::MeldKind wanted : {house::MeldKind::PureSequence, house::MeldKind::ImpureSequence, house::MeldKind::Set})
            for (qsizetype a = 0; a < loose.size(); ++a)
                for (qsizetype b = a + 1; b < loose.size(); ++b)
                    for (qsizetype c = b + 1; c < loose.size() && found.size() < 2; ++c) {
                        const QList<int> ids{loose[a]->cardId(), loose[b]->cardId(), loose[c]->cardId()};
                        if (used.contains(ids[0]) || used.contains(ids[1]) || used.contains(ids[2]))
                            continue;
                        const house::CardList triple{houseCard(loose[a]->cardModel), houseCard(loose[b]->cardModel),
                                                     houseCard(loose[c]->cardModel)};
                        if (house::MeldValidator::classify(triple, wild) != wanted)
                            continue;
                        found << ids;
                        used.insert(ids[0]), used.insert(ids[1]), used.insert(ids[2]);
                    }
        for (const QList<int>& ids : found) {
            for (int id : ids)
                if (QQuickItem* item = cardItem(id))
                    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                                      item->mapToScene(QPointF(12, item->height() / 2)).toPoint());
            frames.step(2);
            if (!click(QStringLiteral("groupBtn")))
                hand().DeselectAllCards();
            frames.advance(0.6);
            ++grouped;
            expectAsTheHouseJudges("a group at " + when);
        }
    }

    // Every card of an invalid group dragged into the first invalid group, so the melds
    // stand apart and the six-group limit leaves room for more.
    void gatherLooseByDrags(const std::string& when)
    {
        const int wild = wildRank();
        for (int guard = 0; guard < 14; ++guard) {
            const HandRow& row = hand().handRow();
            Slot* junk = nullptr;
            Card* stray = nullptr;
            for (int p = 1; p <= row.slotCount() && !stray; ++p) {
                Slot* slot = row.slotAtPosition(p);
                house::CardList group;
                for (int i = 0; i < slot->count(); ++i)
                    group.append(houseCard(slot->at(i)->cardModel));
                if (slot->isEmpty() || house::MeldValidator::classify(group, wild) != house::MeldKind::Invalid)
                    continue;
                if (!junk)
                    junk = slot;
                else
                    stray = slot->at(0);
            }
            if (!stray)
                return;
            const int id = stray->cardId();
            ASSERT_TRUE(dragOnto(id, junk->last()->cardId()));
            moved += slotOf(id) == junk ? 1 : 0;
            expectAsTheHouseJudges("a drag at " + when);
            if (slotOf(id) != junk)
                return; // the drop missed: leave the rest as it is
        }
    }

    // The heaviest card of an invalid group, as a player keeps the melds made.
    Card* looseCardToThrow()
    {
        const int wild = wildRank();
        const HandRow& row = hand().handRow();
        Card* heaviest = hand().inHandCards().last();
        int most = -1;
        for (int p = 1; p <= row.slotCount(); ++p) {
            const Slot* slot = row.slotAtPosition(p);
            house::CardList group;
            for (int i = 0; i < slot->count(); ++i)
                group.append(houseCard(slot->at(i)->cardModel));
            if (house::MeldValidator::classify(group, wild) != house::MeldKind::Invalid)
                continue;
            for (int i = 0; i < slot->count(); ++i)
                if (const int points = group[i].points(wild); points > most) {
                    most = points;
                    heaviest = slot->at(i);
                }
        }
        return heaviest;
    }

    // The house's count of the hand: the own row of the deal's result.
    std::optional<int> ownResultPoints()
    {
        GameResult& result = client().results().result();
        for (const GameResult::Row& r : result.rows())
            if (r.own || r.name == m_name)
                return r.points.toInt();
        return std::nullopt;
    }

    int checks = 0, moved = 0, grouped = 0, declared = 0, declaredPoints = -1;
};

TEST_F(HandHints, ADealtHandRegroupedByDragsShowsTheHousesLabelsAndCount)
{
    ASSERT_TRUE(load({1280, 720})) << view->errors().value(0).toString().toStdString();
    signInAndSit(GameCase{"Hints", "pool101", 2});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13 && hand().animationFinished(); }, 30000)) << why();
    frames.advance(0.6);
    expectAsTheHouseJudges("the deal");

    ASSERT_TRUE(pump([&] { draw(); return test::findItem(view.get(), QStringLiteral("sortBtn")) != nullptr; }, 15000))
        << "no Sort button: " << why();
    ASSERT_TRUE(click(QStringLiteral("sortBtn")));
    frames.advance(0.6);
    ASSERT_GE(hand().handRow().slotCount(), 2);
    expectAsTheHouseJudges("the sort");
    regroupByDrags(6);
    EXPECT_GE(moved, 3) << "the drags moved cards between groups";
    groupMeldsFound("the deal");
    gatherLooseByDrags("the deal");

    // The switch in the table menu hides them and brings them back; the choice is kept.
    ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
    frames.advance(0.3);
    shoot(QStringLiteral("hand-hints-menu.png"));
    ASSERT_TRUE(click(QStringLiteral("groupHintsSwitch")));
    EXPECT_TRUE(drawnLabels().isEmpty());
    EXPECT_TRUE(drawnCount().isEmpty());
    EXPECT_EQ(store->getInt(QStringLiteral("hand/group_hints_practice"), -1), 0);
    ASSERT_TRUE(click(QStringLiteral("groupHintsSwitch")));
    EXPECT_EQ(store->getInt(QStringLiteral("hand/group_hints_practice"), -1), 1);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    frames.step(2);
    expectAsTheHouseJudges("the switch off and on");

    // Turns until a bot's show ends a deal: the labels follow each pick and discard, and
    // the count shown as the player declares is the house's count in the result.
    QDeadlineTimer deadline(150000);
    while (declared == 0 && !backInLobby() && !deadline.hasExpired()) {
        if (!pump([&] { answerOffers(); return myTurn() || hand().declareCountdownRunning() || backInLobby(); }, 60000))
            break;
        if (hand().declareCountdownRunning()) {
            frames.step(2);
            expectAsTheHouseJudges("a bot's show");
            shoot(QStringLiteral("hand-hints-room.png"));
            std::printf("[ hints ] at the show: %s, %s\n", qPrintable(drawnLabels().join(", ")), qPrintable(drawnCount()));
            const QString shown = drawnCount();
            hand().DeclareGameBeforeTimeOut();
            ASSERT_TRUE(pump([&] { return ownResultPoints().has_value(); }, 20000)) << why();
            EXPECT_EQ(QStringLiteral("Points now: %1").arg(*ownResultPoints()), shown)
                << "the house's count of the declared hand";
            declaredPoints = *ownResultPoints();
            ++declared;
            break;
        }
        if (!pick(false))
            continue;
        expectAsTheHouseJudges("a pick");
        groupMeldsFound("a turn");
        gatherLooseByDrags("a turn");
        Card* thrown = looseCardToThrow();
        thrown->tap();
        hand().DiscardButton();
        pump([&] { return hand().handCardCount() <= 13; }, 5000);
        if (hand().handCardCount() == 13)
            expectAsTheHouseJudges("a discard");
    }
    EXPECT_EQ(declared, 1) << "no bot's show ended a deal in time: " << why();
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
    std::printf("[ hints ] %d checks against the house's judge, %d drags between groups, %d melds grouped, declared at "
                "%d points\n",
                checks, moved, grouped, declaredPoints);
}

} // namespace
