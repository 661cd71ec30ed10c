/*
 * Builds a working hand and table without a server and brings them to one of four moments. The
 * constructor swaps the global settings store and UI services for preview ones, wires table, hand
 * and animator together and calls load(), which replays a stored table reply, sets the layout
 * positions and deals cards. The destructor puts the previous globals back, so scenes that overlap
 * must end in the reverse order of their creation.
 */
#include "hand/HandScene.h"

#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "hand/GamePlayManager.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/HandRequests.h"
#include "hand/MeldCards.h"
#include "platform/Logging.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/PreviewUiServices.h"
#include "table/GameTableEventHandler.h"
#include "table/TableLayout.h"

#include <QFile>
#include <QSet>

namespace rummy {

namespace {

// A preview talks to no server.
class LoggedRequests final : public HandRequests
{
public:
    // Only writes the event type to the log, so the hand can send as usual but gets no answer.
    void SendGameTableRequest(const sfs2x::SfsObject& r) override
    {
        qCDebug(lcHand) << "preview request" << r.getText(QStringLiteral("table_event_type"));
    }
};

const QString kFixture = QStringLiteral(":/rummy/hand/hand-scene.json");

CardModel handCard(int id, const char* suit, int rank, int group, bool wild = false)
{
    CardModel c;
    c.id = id;
    c.suit = QString::fromLatin1(suit);
    c.rank = rank;
    c.groupId = group;
    c.cutJoker = wild;
    return c;
}

// One group of each kind: a pure run, a run with a wild eight, a set of kings and
// four loose cards.
QList<CardModel> hintsHand()
{
    // Groups 0 to 3 hold 3 + 3 + 3 + 4 = 13 cards, the number a show needs. In group 1 the wild
    // eight of diamonds fills the ten between the nine and the jack of spades.
    return {handCard(201, "HEART", 5, 0),   handCard(202, "HEART", 6, 0),     handCard(203, "HEART", 7, 0),
            handCard(204, "SPADE", 9, 1),   handCard(205, "DIAMOND", 8, 1, true), handCard(206, "SPADE", 11, 1),
            handCard(207, "DIAMOND", 13, 2), handCard(208, "CLUB", 13, 2),     handCard(209, "HEART", 13, 2),
            handCard(210, "CLUB", 2, 3),    handCard(211, "DIAMOND", 4, 3),   handCard(212, "SPADE", 10, 3),
            handCard(213, "HEART", 1, 3)};
}

} // namespace

HandScene::HandScene(FrameLoop& loop, const QString& moment, QObject* parent)
    : QObject(parent),
      m_store(std::make_unique<MemorySettingsStore>()),
      m_ui(std::make_unique<PreviewUiServices>()),
      m_previousStore(&SettingsStore::instance()),
      m_previousUi(UiServices::instance()),
      m_requests(std::make_unique<LoggedRequests>()),
      m_layout(std::make_unique<TableLayout>())
{
    // The previous instances were saved in the initialiser list. The swap comes before the table
    // and the hand are built, so whatever they look up through instance() is the preview version.
    SettingsStore::setInstance(m_store.get());
    UiServices::setInstance(m_ui.get());
    m_table = std::make_unique<GameTableEventHandler>(loop);
    m_hand = std::make_unique<GamePlayManager>(loop);
    m_anim = std::make_unique<GameRoomAnimationController>(loop, m_hand->handRow());
    m_hand->gameTableEventHandler = m_table.get();
    m_hand->setRequests(m_requests.get());
    m_hand->setLayout(m_layout.get());
    m_hand->setAnimationController(m_anim.get());
    m_table->setGamePlayManager(m_hand.get());
    m_table->setAnimationController(m_anim.get());
    // load() has no special case for "sorted": it is what remains when no other name matches, so
    // an unknown moment gives the same picture.
    load(moment.isEmpty() ? QStringLiteral("sorted") : moment);
}

HandScene::~HandScene()
{
    // The table lets go of the hand before the hand is destroyed, and the globals are put back
    // last, so the destructors still find the preview instances.
    m_table->setGamePlayManager(nullptr);
    m_hand.reset();
    m_anim.reset();
    m_table.reset();
    UiServices::setInstance(m_previousUi);
    SettingsStore::setInstance(m_previousStore);
}

SceneSetup HandScene::scene(SceneContext& context)
{
    auto* scene = new HandScene(context.loop, context.fixture, context.owner);
    SceneSetup setup;
    setup.error = scene->error();
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Hand/HandScene.qml"));
    setup.initialProperties = {
        {QStringLiteral("manager"), QVariant::fromValue<QObject*>(scene->hand())},
        {QStringLiteral("animations"), QVariant::fromValue<QObject*>(scene->animations())},
                {QStringLiteral("layout"), QVariant::fromValue<QObject*>(scene->m_layout.get())},
    };
    return setup;
}

// Each failure leaves a message for error() and returns before any card is dealt.
void HandScene::load(const QString& moment)
{
    QFile file(kFixture);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The hand scene's snapshot is missing");
        return;
    }
    const auto reply = json::parse<GameTableReply>(file.readAll());
    if (!reply || !reply->data) {
        m_error = QStringLiteral("The hand scene's snapshot holds no table");
        return;
    }
    // Stored as the auth token and used below to find the own player, so it must match a player in
    // the snapshot.
    const QString viewer = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
    StoredSettingsManager::SetAuthToken(viewer);
    CacheMemory::RunningTableId = reply->data->id;
    GameTableReply seated = *reply;
    seated.eventType = Constants::GAME_TABLE_EVENT::PLAYER_TAKE_SEAT;
    m_table->GameTableResponseHandler(seated);
    m_table->buttonStats()->isGameSarted = true;

    const PlayerModel* own = reply->data->GetPlayer(viewer);
    if (!own) {
        m_error = QStringLiteral("The hand scene's snapshot has no own player");
        return;
    }
    // Layout positions as the scene draws them (1280 x 720).
    m_layout->reportPlace(TableLayout::Place::ClosedDeck, {515, 249});
    m_layout->reportPlace(TableLayout::Place::OpenDeck, {625, 249});
    m_layout->reportPlace(TableLayout::Place::FinishSlot, {847, 249});
    m_layout->reportPlace(TableLayout::Place::RightMostCard, {1010, 569});
    for (int i = 0; i < 6; ++i)
        m_layout->reportSeat(i, QPointF(140 + 200 * i, 70));

    QList<CardModel> cards = own->inHandCardList.mid(0, 13);
    if (moment == QLatin1String("hints")) {
        m_hand->StartDealing(hintsHand());
        m_anim->ShrinkOrStrechCards();
        // Hints start switched off for a cash table, so they are turned on here; the value lands
        // in the in-memory store, not in the user's settings.
        m_hand->groupHints().setEnabled(true);
        return;
    }
    if (moment == QLatin1String("meld")) {
        // The server's groups, the first one merged into the panel.
        m_hand->StartDealing(cards);
        m_anim->ShrinkOrStrechCards();
        m_hand->UpdateTimer();
        m_hand->OpenMeldPanel();
        // This needs the merge buttons that OpenMeldPanel() has just put on the slots; without one
        // GetMeldedCards() returns before merging.
        m_hand->meldPanel->GetMeldedCards(1);
        return;
    }
    for (CardModel& c : cards)
        c.groupId = 0;
    m_hand->StartDealing(cards);
    m_anim->ShrinkOrStrechCards();
    m_hand->SortCards();
    if (moment == QLatin1String("drag")) {
        const QList<Card*> inHand = m_hand->inHandCards();
        // value(2) gives null with fewer than three cards, and the id passed is then -1.
        m_hand->beginDrag(inHand.value(2) ? inHand.value(2)->cardModel.id : -1, 1, {560, 440});
        m_hand->dragTo({600, 430});
        m_hand->closedDeckFlight().TakeOpenCard({140, 70});
        m_hand->flyingCard().SetOpenCardSprite(m_hand->GetSprite(QStringLiteral("HEART_9")));
        m_hand->flyingCard().setVisible(true);
        m_hand->flyingCard().DiscardAnimation({1140, 70});
    }
}

} // namespace rummy
