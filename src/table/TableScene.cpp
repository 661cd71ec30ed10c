/*
 * Plays one snapshot file through the table's event handler and gathers the card faces a preview
 * shows. The constructor installs its own settings store and UI services, builds the handler, hand
 * and result panels, and then load() feeds the handler and calls drawDecks() for the faces.
 * scene() reads the finished object into the initial properties of the QML room. The installed
 * instances and the CacheMemory fields are process-wide, so the destructor has to undo the former
 * in order.
 */
#include "table/TableScene.h"

#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/PreviewUiServices.h"
#include "table/GamePlayManagerInterface.h"
#include "table/TableText.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace rummy {

namespace {

// What the button rules read of a hand, taken from the viewer's cards in the
// snapshot. A preview has no hand to deal into, so the operations change nothing.
class SnapshotHand final : public GamePlayManagerInterface
{
public:
    explicit SnapshotHand(const GameTableEventHandler& table) : m_table(table) {}

    void StartDealing(const QList<CardModel>&) override {}
    void ResetSlots() override {}
    void SetOpenDeckCards() override {}
    void SetAllDeck(bool) override {}
    void OtherPlayersCardPick() override {}
    void OtherPlayersDiscardCard() override {}
    void AutoDrop() override {}
    void ShrinkOrStrechForDrop(bool) override {}
    void ResetGameplay() override {}
    void ClearList() override {}
    void DeselectAllCards() override {}
    void UpdateTimer() override {}
    void SetHandAreaVisible(bool) override {}
    void FlyDiscardToFinishSlot(const CardModel&) override {}
    void SetFinishCardFace(const QString&) override {}
    void HideFinishCard() override {}
    void SettleOwnMove(bool) override {}
    // A hand of 14 counts as holding a picked card; 13 does not.
    bool isCardPicked() const override { return handCardCount() == 14; }
    void setIsCardPicked(bool) override {}
    void setIsGameFinish(bool) override {}
    int handCardCount() const override { return int(cards().size()); }
    int handSlotCount() const override { return int(groups().size()); }
    int firstSlotCardCount() const override
    {
        // Group ids 3, 3, 5 give the groups [3, 5] and a count of 2. Both cards() calls must
        // return the same list, since cbegin() and cend() are compared with each other; returning
        // a copy from cards() would break this.
        const QList<int> g = groups();
        return g.isEmpty() ? 0 : int(std::count_if(cards().cbegin(), cards().cend(),
                                                   [&](const CardModel& c) { return c.groupId == g.first(); }));
    }
    bool isFirstSlotVisible() const override { return handSlotCount() > 0; }
    bool isHandAreaVisible() const override { return handCardCount() > 0; }

private:
    const QList<CardModel>& cards() const
    {
        // The static empty list gives the returned reference something lasting to point to when
        // there is no snapshot or the viewer has no seat in it.
        static const QList<CardModel> none;
        const GameTableResponse* s = m_table.snapshot();
        // The viewer is found by the stored token, which load() sets before it feeds the handler.
        const PlayerModel* own = s ? s->GetPlayer(StoredSettingsManager::GetAuthToken().value_or(QString())) : nullptr;
        return own ? own->inHandCardList : none;
    }
    QList<int> groups() const
    {
        // Ids are listed in order of first appearance, not sorted: cards in groups 5, 2, 5 give
        // [5, 2], so the "first slot" is group 5.
        QList<int> ids;
        for (const CardModel& c : cards())
            if (!ids.contains(c.groupId))
                ids.append(c.groupId);
        return ids;
    }

    const GameTableEventHandler& m_table;
};

} // namespace

TableScene::TableScene(FrameLoop& loop, const QString& fixtureFile, QObject* parent)
    : QObject(parent),
      m_store(std::make_unique<MemorySettingsStore>()),
      m_ui(std::make_unique<PreviewUiServices>()),
      m_previousUi(UiServices::instance()),
      m_layout(new TableLayout(this))
{
    // Both instances are replaced before the handler is built and before load() writes the token,
    // so that write goes to the preview's store. The former UI services were already saved in the
    // initialiser list.
    SettingsStore::setInstance(m_store.get());
    UiServices::setInstance(m_ui.get());
    m_table = std::make_unique<GameTableEventHandler>(loop);
    m_hand = std::make_unique<SnapshotHand>(*m_table);
    // The handler gets a raw pointer while the hand keeps a reference back to the handler, so
    // m_hand must stay alive as long as m_table. It is set before load() sends the first event.
    m_table->setGamePlayManager(m_hand.get());
    m_results = std::make_unique<ResultPanels>(loop, *m_table);
    load(fixtureFile);
}

SceneSetup TableScene::scene(SceneContext& context)
{
    // The constructor loads the file at once, so the properties below are already final when they
    // are read. The owner in the context becomes the QObject parent.
    auto* scene = new TableScene(context.loop, context.fixture, context.owner);
    SceneSetup setup;
    // A failed load still yields a full setup: the error is filled, the hand groups are empty and
    // the decks stay hidden.
    setup.error = scene->error();
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Table/GameRoom.qml"));
    setup.initialProperties = {
        {QStringLiteral("table"), QVariant::fromValue<QObject*>(scene->table())},
        {QStringLiteral("layout"), QVariant::fromValue<QObject*>(scene->layout())},
        {QStringLiteral("handGroups"), scene->handGroups()},
        {QStringLiteral("openDeckFace"), scene->openDeckFace()},
        {QStringLiteral("cutJokerFace"), scene->cutJokerFace()},
        {QStringLiteral("finishFace"), scene->finishFace()},
        {QStringLiteral("decksVisible"), scene->decksVisible()},
        {QStringLiteral("results"), QVariant::fromValue<QObject*>(scene->m_results.get())},
    };
    return setup;
}

TableScene::~TableScene()
{
    // The panels were built on the handler and go first. m_hand is released only after this body,
    // so it outlives the handler that points to it.
    m_results.reset();
    m_table.reset();
    // Put back while m_ui still exists, so the global pointer does not refer to a destroyed object
    // once the members go.
    UiServices::setInstance(m_previousUi);
    // A preview runs on its own: nothing else of the process stores settings meanwhile.
    SettingsStore::setInstance(nullptr);
}

void TableScene::load(const QString& fixtureFile)
{
    QFile file(fixtureFile);
    if (fixtureFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The table scene needs a snapshot file (--fixture FILE): %1").arg(fixtureFile);
        return;
    }
    const QByteArray bytes = file.readAll();
    const auto reply = json::parse<GameTableReply>(bytes);
    if (!reply || !reply->data) {
        m_error = QStringLiteral("%1 holds no table snapshot").arg(fixtureFile);
        return;
    }
    const GameTableResponse& snapshot = *reply->data;
    // Read from the top-level JSON object; a missing or non-string value gives an empty string and
    // leads to the fallback below.
    QString viewer = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("viewer")).toString();
    // The inner isEmpty() check keeps the first token found: with seats empty, A, B the viewer is
    // A. A seated player with an empty token is passed over.
    if (viewer.isEmpty())
        for (const ChairModel& chair : snapshot.chairListModel.chairModels)
            if (const PlayerModel* p = chair.seated(); p && viewer.isEmpty())
                viewer = p->userModel->auth_token;

    StoredSettingsManager::SetAuthToken(viewer);
    CacheMemory::RunningTableId = snapshot.id;
    CacheMemory::GameType = snapshot.gameModel.game_type;
    CacheMemory::NumberOfPlayers = QString::number(snapshot.gameModel.number_of_players_per_table);

    // Works on a copy so that the original reply keeps its own event type for the second pass.
    GameTableReply seating = *reply;
    seating.eventType = Constants::GAME_TABLE_EVENT::PLAYER_TAKE_SEAT;
    m_table->GameTableResponseHandler(seating);
    // Set between the two passes, so the file's own event is handled with the flag matching
    // whether the snapshot has a live game.
    m_table->buttonStats()->isGameSarted = snapshot.liveGameModel.has_value();
    // Then the file's own event, as the server sends it after the seating.
    m_table->GameTableResponseHandler(*reply);
    drawDecks(snapshot, viewer);
}

void TableScene::drawDecks(const GameTableResponse& snapshot, const QString& viewer)
{
    const GamePlayCardModel* deck = snapshot.cards();
    if (deck) {
        // The last list entry is the card shown on the open deck; with no cards the face stays
        // EMPTY_CARD.
        if (!deck->openDeckCardList.isEmpty())
            m_openDeck = TableText::faceName(deck->openDeckCardList.last());
        if (deck->cutJoker)
            m_cutJoker = TableText::faceName(*deck->cutJoker);
        // A face appears in the finish slot only for a discard that was a declaration and carries
        // its card; an ordinary discard leaves it empty.
        if (deck->discarded && deck->discarded->declare && deck->discarded->cardModel)
            m_finish = TableText::faceName(*deck->discarded->cardModel);
    }
    const PlayerModel* own = snapshot.GetPlayer(viewer);
    // Without a seated viewer m_handGroups stays empty, which also makes decksVisible() false,
    // though the deck faces above are already set.
    if (!own)
        return;
    QList<int> ids;
    for (const CardModel& c : own->inHandCardList)
        if (!ids.contains(c.groupId))
            ids.append(c.groupId);
    // One list of faces per group, in order of first appearance, with the cards in hand order:
    // groups 1, 2, 1 give [first, third] and [second].
    for (int id : ids) {
        QStringList faces;
        for (const CardModel& c : own->inHandCardList)
            if (c.groupId == id)
                faces << TableText::faceName(c);
        m_handGroups.append(faces);
    }
}

} // namespace rummy
