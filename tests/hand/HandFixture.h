/*
 * Wires a table handler, a hand manager and an animation controller to one manual frame loop, so
 * their time moves only when a test steps the frames. Cards go in as JSON: seat() patches the
 * snapshot, feed() passes it to the handler, and StartDealing() then lays out the row. What the
 * hand sends is kept in a list, and tests compare that list and the row's card ids with what they
 * expect. The settings store and cache are shared by the whole process, so SetUp fills them before
 * building the objects and TearDown resets them after the objects are gone.
 */
#pragma once
// The own hand at a game room on a manual clock: the real dispatcher and the
// real GamePlayManager, deal animator and flights, with the table's snapshot
// fixtures, recording what goes to the server.
#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/HandRequests.h"
#include "hand/Slot.h"
#include "table/TableLayout.h"
#include "tests/table/TableFixture.h"

namespace rummy::test {

// Every request the hand sent, in order.
class RecordingHandRequests : public HandRequests
{
public:
    // Tests clear this to start counting from a chosen moment.
    QList<sfs2x::SfsObject> sent;
    void SendGameTableRequest(const sfs2x::SfsObject& request) override { sent << request; }

    // Builds a separate list, so clearing sent afterwards does not empty the result.
    QList<sfs2x::SfsObject> of(const QString& type) const
    {
        QList<sfs2x::SfsObject> found;
        for (const auto& r : sent)
            if (r.getText(QStringLiteral("table_event_type")) == type)
                found << r;
        return found;
    }
    int count(const QString& type) const { return int(of(type).size()); }
    // Gives the newest request's groups, or an empty string if none was sent, which groupsOf turns
    // into an empty list.
    QString lastGroup(const QString& type = QStringLiteral("GROUP_HAND_CARDS")) const
    {
        const auto list = of(type);
        return list.isEmpty() ? QString() : list.last().getText(QStringLiteral("card_group"));
    }
};

// The group decides the slot when dealing: cards with the same group end up side by side in one
// slot, and a new group starts another.
inline CardModel card(int id, const char* suit, int rank, int group = 0, bool cut = false)
{
    CardModel c;
    c.id = id;
    c.suit = QString::fromLatin1(suit);
    c.rank = rank;
    c.groupId = group;
    c.cutJoker = cut;
    return c;
}

class HandTest : public ::testing::Test
{
protected:
    ManualFrames frames;
    MemorySettingsStore store;
    ScopedRecordingUiServices ui;
    CallLog log;
    // Built from log, so log has to be declared above it: members are initialised in declaration
    // order.
    RecordingAudio audio{log};
    RecordingHandRequests requests;
    std::unique_ptr<GameTableEventHandler> table;
    std::unique_ptr<GamePlayManager> hand;
    std::unique_ptr<GameRoomAnimationController> anim;
    // As the last member this is destroyed first, yet the manager is given its address. TearDown
    // therefore drops the manager before the members go.
    TableLayout layout;

    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        // Comes before the table id and player count are set; a reset after them would lose both.
        CacheMemory::resetForTest();
        StoredSettingsManager::SetAuthToken(kOwnToken);
        CacheMemory::RunningTableId = kTableId;
        CacheMemory::NumberOfPlayers = QStringLiteral("6");
        ui.showing.insert(Screens::gameRoom);
        table = std::make_unique<GameTableEventHandler>(frames.loop);
        hand = std::make_unique<GamePlayManager>(frames.loop);
        // Needs the manager's row, so the manager has to be built first.
        anim = std::make_unique<GameRoomAnimationController>(frames.loop, hand->handRow());
        hand->gameTableEventHandler = table.get();
        hand->setRequests(&requests);
        hand->setAnimationController(anim.get());
        hand->setLayout(&layout);
        table->setGamePlayManager(hand.get());
        table->setAnimationController(anim.get());
        table->setAudio(&audio);
        // Places are reported by hand because most tests run without a view, and flights still
        // need start and end points.
        layout.reportPlace(TableLayout::Place::OpenDeck, {400, 200});
        layout.reportPlace(TableLayout::Place::FinishSlot, {600, 200});
        layout.reportPlace(TableLayout::Place::ClosedDeck, {300, 200});
        layout.reportPlace(TableLayout::Place::RightMostCard, {700, 500});
    }

    void TearDown() override
    {
        // The handler outlives the manager by two lines, so it must let go of the pointer first.
        table->setGamePlayManager(nullptr);
        hand.reset();
        anim.reset();
        table.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    // The own-turn table, as a seat event (no hand operation runs).
    QJsonObject ownTurn() const
    {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TAKE_SEAT");
        return e;
    }
    void feed(const QJsonObject& event)
    {
        // Goes in as packet bytes, so the handler's own parsing is part of what is tested.
        table->onGamePlayEventPacket(QJsonDocument(event).toJson(QJsonDocument::Compact));
    }
    void set(QJsonObject& e, const QString& path, const QJsonValue& v) { setAt(e, path, v); }
    static QJsonValue json(const CardModel& c)
    {
        // Writes the card with the program's own writer and parses the text back, so the snapshot
        // holds cards in that writer's format.
        return QJsonDocument::fromJson(rummy::json::write(c)).object();
    }
    static QJsonArray json(const QList<CardModel>& cards)
    {
        QJsonArray a;
        for (const auto& c : cards)
            a.append(json(c));
        return a;
    }
    // The snapshot with the own hand and turn set as given.
    void seat(const QList<CardModel>& ownCards, bool ownTurn_ = true, const QString& event = QStringLiteral("PLAYER_TAKE_SEAT"))
    {
        // Starts from a freshly loaded snapshot, so nothing set by an earlier call carries over.
        QJsonObject e = ownTurn();
        e[QStringLiteral("eventType")] = event;
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(ownCards));
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), ownTurn_);
        feed(e);
    }
    // Thirteen cards in groups 0..3, the fixture's own hand without its pick.
    static QList<CardModel> thirteen()
    {
        // Ids run from 32 to 44 in row order with groups of 4, 4, 4 and 1, so a moved card stands
        // out in rowIds().
        return {card(32, "CLUB", 6, 0), card(33, "CLUB", 5, 0), card(34, "SPADE", 2, 0), card(35, "CLUB", 3, 0),
                card(36, "DIAMOND", 3, 1), card(37, "CLUB", 7, 1), card(38, "SPADE", 11, 1), card(39, "SPADE", 13, 1),
                card(40, "DIAMOND", 6, 2), card(41, "DIAMOND", 10, 2), card(42, "CLUB", 10, 2), card(43, "CLUB", 2, 2),
                card(44, "SPADE", 5, 3)};
    }
    void dealThirteen(bool ownTurn_ = true)
    {
        // The table has to know the cards and the turn before the same cards are dealt to the row.
        seat(thirteen(), ownTurn_);
        hand->StartDealing(thirteen());
    }
    // Each slot's card ids, left to right.
    QList<QList<int>> rowIds() const
    {
        QList<QList<int>> out;
        const HandRow& row = hand->handRow();
        // Slots start at position 1, so rowIds()[0] is position 1. The meld panel's
        // GetMeldedCards(2) therefore takes the cards in rowIds()[1].
        for (int p = 1; p < row.childCount(); ++p) {
            QList<int> ids;
            for (int i = 0; i < row.slotAtPosition(p)->count(); ++i)
                ids << row.slotAtPosition(p)->at(i)->cardModel.id;
            out << ids;
        }
        return out;
    }
    // Null once the card has left the hand, which tests use to check that it is gone.
    Card* find(int id) const { return hand->handRow().findCard(id); }
    // The id must be in the hand, as the result of find is used unchecked.
    void tap(int id) { find(id)->tap(); }
    // Reads 0 for a missing key as well; use store.hasKey to tell the two apart.
    int counter() const { return store.getInt(QStringLiteral("Selection_Counter"), 0); }
    QString line() const
    {
        // The marker keeps a hidden message apart from a visible one with empty text.
        return table->messageInfo()->isVisible() ? table->messageInfo()->messageText() : QStringLiteral("<hidden>");
    }
    // (id, groupId) pairs of a "card_group" text.
    static QList<QPair<int, int>> groupsOf(const QString& text)
    {
        // Keeps the order of the text, so tests can check positions; text that is not a JSON array
        // gives an empty list.
        QList<QPair<int, int>> out;
        for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array())
            out << qMakePair(v[QStringLiteral("id")].toInt(), v[QStringLiteral("groupId")].toInt());
        return out;
    }
};

} // namespace rummy::test
