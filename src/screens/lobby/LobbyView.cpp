/*
 * Keeps the lobby header current, builds the variant tiles and turns button presses into screens,
 * server requests or app callbacks. The selected game type lives in CacheMemory, so the tiles and
 * the restriction check read the same value. A showing asks for the user profile, and the reply
 * fills the cache, name, picture and wallet before headerChanged makes the screen read them again.
 * Play on a row goes through RestrictBlockPlayer first, then joinTable or confirmPrivateTable.
 * Button handlers test ready(), so a press during the closing animation does nothing.
 */
#include "screens/lobby/LobbyView.h"

#include "foundation/LanguageChoice.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/lobby/GameListFilter.h"
#include "screens/lobby/OnGoingGameList.h"
#include "screens/lobby/PoolRummyView.h"
#include "session/ServerManager.h"
#include "session/WalletModel.h"
#include "shell/PictureCache.h"
#include "foundation/Formatter.h"
#include "webapi/APIManager.h"

#include <QUrl>
#include <algorithm>
#include <QCoreApplication>

namespace rummy {

namespace Type = Constants::GAME_TYPE;
namespace Sub = Constants::GAME_SUB_TYPE;

namespace {
const QString kRestricted = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Your Account Is Restricted Kindly Contact Us"));
const QString kCreateConfirm = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you sure, do you want to Create Private Table?"));

// "₹0.1 – ₹5 a point", "₹10 – ₹250 entry", or the same in chips.
QString feeRange(const QList<GameListModel>& games, const QString& subType, bool cash)
{
    // The empty list must leave here: minmax_element would return end iterators, and reading
    // through them below is undefined.
    if (games.isEmpty())
        return QCoreApplication::translate("Texts", "No tables open");
    const bool points = subType == Sub::POINT;
    // Points games are ranged by point value, the others by entry fee. A fee with no numeric form
    // counts as 0 and so becomes the low end of the range.
    auto value = [&](const GameListModel& g) {
        return points ? g.point_value : g.getEntryFeesInNumericFormat().value_or(0);
    };
    const auto [lo, hi] = std::minmax_element(games.begin(), games.end(),
                                              [&](const auto& a, const auto& b) { return value(a) < value(b); });
    auto money = [&](double v) { return cash ? Formatter::cash(v) : Formatter::number(v); };
    // Equal ends collapse into one figure: a single cash fee of 10 reads "₹10 entry", while fees
    // of 10, 50 and 250 read "₹10 – ₹250 entry".
    const QString range = value(*lo) == value(*hi) ? money(value(*lo)) : money(value(*lo)) + QStringLiteral(" – ") + money(value(*hi));
    if (points)
        return cash ? QCoreApplication::translate("Texts", "%1 a point").arg(range) : QCoreApplication::translate("Texts", "%1 chips a point").arg(range);
    return cash ? QCoreApplication::translate("Texts", "%1 entry").arg(range) : QCoreApplication::translate("Texts", "%1 chips entry").arg(range);
}

// Distinct seat counts in ascending order: tables for 6, 2 and 6 players give "2 · 6 players". An
// empty list gives an empty string, leaving the "No tables open" text to feeRange.
QString seatRange(const QList<GameListModel>& games)
{
    QList<int> seats;
    for (const GameListModel& g : games)
        if (!seats.contains(g.number_of_players_per_table))
            seats << g.number_of_players_per_table;
    std::sort(seats.begin(), seats.end());
    QStringList parts;
    for (int n : seats)
        parts << QString::number(n);
    return parts.isEmpty() ? QString() : QCoreApplication::translate("Texts", "%1 players").arg(parts.join(QStringLiteral(" · ")));
}

// Folds "no manager" and "not active" into one null, so callers test a single pointer. Active does
// not stand for connected: UpdateHeader asks for that separately.
ServerManager* session()
{
    ServerManager* sm = ServerManager::instance();
    return sm && sm->isActive() ? sm : nullptr;
}
} // namespace

LobbyView::LobbyView(FrameLoop& loop, UiServices& ui, APIManager& api, PictureCache& pictures, QObject* parent)
    : Screen(loop, Screens::lobbyView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/LobbyView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_api(api)
    , m_pictures(pictures)
{
    m_sliding = new SlidingEffect(loop, QPointF(0, -260), QPointF(0, 0), this);
    m_scaling = new ScalingEffect(loop, 1.0, this);
    // A wanted picture may arrive long after the profile reply, so its arrival has to announce the
    // header again for avatarShown to turn true.
    connect(&m_pictures, &PictureCache::picturesChanged, this, &LobbyView::headerChanged);
    // The tiles' texts are made here, in the chosen language.
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &LobbyView::variantsChanged);
    // The header getters use m_wallet without a null check, so it must be set here, before
    // anything can read the properties.
    m_wallet = WalletModel::forScreen(this);
    connect(m_wallet, &WalletModel::changed, this, &LobbyView::headerChanged);
}

QString LobbyView::CashText() const
{
    return m_wallet->cashText();
}

QString LobbyView::avatarSource() const { return m_pictures.source(m_avatar); }

bool LobbyView::avatarShown() const { return !m_avatar.isEmpty() && m_pictures.has(m_avatar); }

bool LobbyView::cashOffered() const { return Constants::CONFIG::is_paid; }

bool LobbyView::cashSelected() const { return CacheMemory::GameType == Type::CASH; }

// Nothing is stored: each read filters the cached game list again. Whoever changes the list, the
// game type or the language must therefore have variantsChanged emitted, or the tiles stay as they
// were.
QVariantList LobbyView::variants() const
{
    struct Tile { const char* key; const char* title; QString subType; QString pool; };
    // The titles are only marked for translation in this table; the loop translates them on each
    // read, which is what lets a language change show at once.
    const Tile tiles[] = {{"points", QT_TRANSLATE_NOOP("Texts", "Points Rummy"), Sub::POINT, {}},
                          {"pool101", QT_TRANSLATE_NOOP("Texts", "101 Pool"), Sub::POOL, QStringLiteral("101")},
                          {"pool201", QT_TRANSLATE_NOOP("Texts", "201 Pool"), Sub::POOL, QStringLiteral("201")},
                          {"deals", QT_TRANSLATE_NOOP("Texts", "Deals Rummy"), Sub::DEALS, {}}};
    const bool cash = cashSelected();
    QVariantList out;
    for (const Tile& t : tiles) {
        const QList<GameListModel> games = GameListFilter::GetGames(CacheMemory::GameType, t.subType, t.pool);
        out << QVariantMap{{QStringLiteral("key"), QLatin1String(t.key)},
                           {QStringLiteral("title"), QCoreApplication::translate("Texts", t.title)},
                           {QStringLiteral("seats"), seatRange(games)},
                           {QStringLiteral("fees"), feeRange(games, t.subType, cash)},
                           {QStringLiteral("tables"), games.size()}};
    }
    return out;
}

void LobbyView::onShown()
{
    // Done on the first showing only. Later showings keep the cash or practice choice the player
    // made, and refresh just the header.
    if (!m_firstShown) {
        m_firstShown = true;
        m_api.CheckVersion();
        if (ServerManager* sm = session())
            sm->GetConfig();
        FunAndCashToggle(Type::CASH);
    }
    UpdateHeader();
}

void LobbyView::playEntry()
{
    m_sliding->playEntry();
    m_scaling->playEntry();
}

void LobbyView::Toggle_Changed(bool isPaid)
{
    // The flag is written before the toggle because gameTypeChanged makes the screen read
    // cashOffered again, which returns this flag.
    Constants::CONFIG::is_paid = isPaid;
    FunAndCashToggle(isPaid ? Type::CASH : Type::PRACTICE);
}

void LobbyView::FunAndCashToggle(const QString& gameType)
{
    // Any text other than the cash type becomes practice, so only these two values are cached
    // here. The cache is set before the signals, as cashSelected and variants read it when they
    // fire.
    CacheMemory::GameType = gameType == Type::CASH ? Type::CASH : Type::PRACTICE;
    qCDebug(lcScreens) << "Selected Game type == " << gameType;
    emit gameTypeChanged();
    emit variantsChanged();
}

void LobbyView::UpdateHeader()
{
    if (ServerManager* sm = session(); sm && sm->isConnected())
        sm->UserProfileRequest([this](const Response<UserModel>& reply) { UpdateHeaderData(reply); });
}

void LobbyView::UpdateHeaderData(const Response<UserModel>& response)
{
    // A failed reply changes nothing: the name, picture, wallet and cached user stay as last
    // known.
    if (!response.isValid()) {
        m_ui.showAlert(response.message);
        return;
    }
    const UserModel& u = response.data;
    CacheMemory::userModel = u;
    // A reply without a status keeps the earlier one, so a blocked player is not unblocked by a
    // missing field.
    if (!u.player_status.isEmpty())
        CacheMemory::PlayerStatus = u.player_status;
    m_usernameText = u.unique_name;
    if (!m_wallet->fedElsewhere(this))
        m_wallet->take(u.wallet);
    // A reply that lands while the lobby is hidden still updates the name but requests no picture;
    // the next showing asks for the profile again. An empty path keeps the current picture.
    if (showing() && !u.avatar_path.isEmpty()) {
        m_avatar = absolute(u.avatar_path);
        m_pictures.want(m_avatar);
    }
    emit headerChanged();
    // Called last and for valid replies only, so the listener finds the cache and the header
    // already updated.
    if (headerUpdated)
        headerUpdated(response);
}

void LobbyView::addCashBtn()
{
    // The callback is tested too, as calling an empty std::function throws.
    if (ready() && cashOffered() && addCash)
        addCash();
}

void LobbyView::TorunamentView()
{
    if (ready())
        m_ui.showScreen(Screens::tournamentView);
}

void LobbyView::AllTablesView()
{
    if (ready())
        m_ui.showScreen(Screens::gameListView);
}

void LobbyView::fortuneWheelBtn()
{
    if (ready())
        m_ui.showScreen(Screens::fortuneWheelPanel);
}

void LobbyView::menuBtn()
{
    if (ready() && menu)
        menu();
}

void LobbyView::notificationButton()
{
    if (ready() && notifications)
        notifications();
}

void LobbyView::EnableContactUs()
{
    if (ready() && contactUs)
        contactUs();
}

void LobbyView::setUnreadNotifications(int count)
{
    if (m_unread == count)
        return;
    m_unread = count;
    emit unreadNotificationsChanged();
}

void LobbyView::CashDetails()
{
    if (ready() && cashOffered() && cashDetails)
        cashDetails();
}

QString LobbyView::absolute(const QString& path) const
{
    // A relative path such as "img/a.png" is resolved against the deployment's site; a full
    // address is returned unchanged.
    const QUrl url(path);
    return url.isRelative() ? QUrl(DeploymentSettings::current().site).resolved(url).toString() : path;
}

void LobbyView::RefreshChips()
{
    if (!ready())
        return;
    if (ServerManager* sm = session())
        sm->RefreshFunChips([this](const Response<json::NoPayload>& reply) {
            // The message is shown on success and failure alike, but the header is asked for again
            // only once the chips were granted.
            m_ui.showAlert(reply.message);
            if (reply.isValid())
                UpdateHeader();
        });
}

bool LobbyView::RefreshCoins(int coins, std::function<void(const Response<CoinCredit>&)> answered)
{
    ServerManager* sm = session();
    if (!sm)
        return false;
    // The callback is copied into the lambda because the reply can come after this call has
    // returned. It runs for both outcomes, after the message. When false is returned above, it is
    // never called.
    return sm->RefreshGoldCoins(QString::number(coins), [this, answered](const Response<CoinCredit>& reply) {
        if (reply.isValid())
            m_wallet->refresh();
        m_ui.showAlert(reply.message);
        if (answered)
            answered(reply);
    });
}

void LobbyView::RestrictBlockPlayer(const std::function<void()>& playGame)
{
    // No alert is needed here, since tablesClosed has already told the player.
    if (tablesClosed && tablesClosed())
        return;
    // Both conditions must hold: a "Block" status with practice selected still reaches playGame.
    if (CacheMemory::PlayerStatus == QLatin1String("Block") && CacheMemory::GameType == Type::CASH) {
        m_ui.showAlert(kRestricted);
        return;
    }
    playGame();
}

void LobbyView::CheckforActivepanels()
{
    // Only the screens listed here are closed, so a new panel that must go with the others has to
    // be added.
    static const QString panels[] = {
        Screens::profilePanelView, Screens::changePasswordPanelView, Screens::addCashPanelView,
        Screens::purchaseController, Screens::withdrawPanelView, Screens::withdrawConfirmationPanel,
        Screens::kycPanelView, Screens::bankStatementRequestPanelView, Screens::depositTransactionsPanel,
        Screens::withdrawTransactionsPanel, Screens::bonusTransactionsPanel, Screens::gameHistoryPanel,
        Screens::accountPanelView, Screens::readOnlyPanel, Screens::notificationPanel, Screens::contactUsForm,
        Screens::referFriendPanel, Screens::inquiryFormView, Screens::playTimePanel, Screens::hostedPrivateGamesPanel, Screens::tournamentView};
    for (const QString& panel : panels)
        if (m_ui.isScreenShowing(panel))
            m_ui.hideScreen(panel);
    m_joiner.DeactivateSubGameView();
}

void LobbyView::setPrivateTable(bool on)
{
    if (m_isPrivateTable == on)
        return;
    m_isPrivateTable = on;
    emit isPrivateTableChanged();
}

void LobbyView::openGameType(const QString& screen, const QString& poolType)
{
    if (!ready())
        return;
    // Leaves private-table mode, so Play on the screen about to open joins a table instead of
    // creating one.
    setPrivateTable(false);
    // The pool type is set before the screen shows, because its title and rows are taken from it.
    // Points and deals pass no type and leave the pool choice alone.
    if (m_pool && !poolType.isEmpty())
        m_pool->setSelectedPoolType(poolType);
    m_ui.showScreen(screen);
}

void LobbyView::pointRummyBtn() { openGameType(Screens::pointRummyView); }
void LobbyView::poolRummyBtn101() { openGameType(Screens::poolRummyView, QStringLiteral("101")); }
void LobbyView::poolRummyBtn201() { openGameType(Screens::poolRummyView, QStringLiteral("201")); }
void LobbyView::dealRummyBtn() { openGameType(Screens::dealRummyView); }

void LobbyView::privateTableBtn()
{
    if (!ready())
        return;
    m_ui.showScreen(Screens::privateTableView);
    setPrivateTable(true);
}

void LobbyView::FetchOnGoingGameList()
{
    if (!ready() || !m_onGoing)
        return;
    if (clickSound)
        clickSound();
    m_onGoing->Fetch();
}

void LobbyView::howToPlayBtn()
{
    if (ready() && howToPlay)
        howToPlay();
}

void LobbyView::profileButton()
{
    if (ready())
        m_ui.showScreen(Screens::profilePanelView);
}

void LobbyView::joinTable(const GameListModel& record)
{
    CacheMemory::NumberOfPlayers = QString::number(record.number_of_players_per_table);
    setLastResult({});
    // A new join passes the record and no table id; OnGoingGameList does the reverse, with a null
    // record and the id of the running table.
    m_joiner.JoinTable(&record, {}, {});
    if (resetTable)
        resetTable();
    m_ui.showScreen(Screens::lobbyView);
}

void LobbyView::clearAccount()
{
    m_usernameText.clear();
    m_avatar.clear();
    setUnreadNotifications(0);
    setLastResult({});
    // Covers the name and picture cleared above; the two setters emit their own signals, and only
    // if their value changed.
    emit headerChanged();
}

void LobbyView::setLastResult(const QString& text)
{
    if (m_lastResult == text)
        return;
    m_lastResult = text;
    emit lastResultChanged();
}

void LobbyView::confirmPrivateTable(const GameListModel& record)
{
    // The id is copied because the confirmation is answered later, when the record behind the
    // reference may be gone.
    const QString gameId = record.id;
    m_ui.showConfirmation(kCreateConfirm, [this, gameId] { m_joiner.CreatePrivateTableResponseHandler(gameId); });
}

} // namespace rummy
