/*
 * Builds the account menu, its panels, the play-time care and the report panel, and joins them to
 * the lobby, table and API objects handed in through Needs. The constructor creates the views and
 * then wires them; registerScreens and registerPopUps are separate steps that make them known to
 * the UIManager, where they are found by name. Most links are callbacks that hold references into
 * Needs, so those objects have to outlive this one. The destructor takes back the callbacks it
 * left in the lobby and tournament views. Logging out ends the account scope, which in turn
 * empties the account of the play time.
 */
#include "app/AccountScreens.h"

#include "app/LiveClient.h"
#include "foundation/LanguageChoice.h"
#include "app/PlayTimeCare.h"
#include "app/TableMenuPanel.h"
#include "app/WalletScreens.h"
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"
#include "screens/account/GameHistoryPanel.h"
#include "screens/lobby/HostedPrivateGamesPanel.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/PrivateTableView.h"
#include "screens/lobby/TournamentView.h"
#include "hand/GamePlayManager.h"
#include "table/GameTableEventHandler.h"
#include "screens/support/ContactUsForm.h"
#include "screens/support/InquiryFormView.h"
#include "screens/support/NotificationPanel.h"
#include "screens/support/ReadOnlyPanel.h"
#include "screens/support/ReferFriendPanel.h"
#include "screens/support/ReportAProblempanel.h"
#include "table/GameSettingMenu.h"
#include "session/ServerManager.h"
#include "shell/AccountMenuView.h"
#include "shell/AccountPanelView.h"
#include "shell/AudioController.h"
#include "shell/PlayTime.h"
#include "shell/ShareMessage.h"
#include "shell/PlayTimePanel.h"
#include "shell/UIManager.h"
#include "webapi/APIManager.h"

namespace rummy {

AccountScreens::AccountScreens(Needs needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
{
    UIManager& ui = m_needs.client.ui();
    FrameLoop& loop = m_needs.loop;
    // The views are children of the UIManager, not of this object, so the destructor deletes none
    // of them. Only the play time and its care are children of this object.
    m_menu = new AccountMenuView(loop, ui, &ui);
    m_accountPanel = new AccountPanelView(loop, &ui);
    m_pages = new ReadOnlyPanel(loop, &ui);
    m_notifications = new NotificationPanel(loop, ui, &ui);
    m_contact = new ContactUsForm(loop, ui, &ui);
    m_refer = new ReferFriendPanel(loop, m_needs.share, &ui);
    m_inquiry = new InquiryFormView(loop, ui, &ui);
    m_playTime = new PlayTime(SettingsStore::instance(), {}, this);
    m_playTimePanel = new PlayTimePanel(loop, *m_playTime, &ui);
    LiveClient& client = m_needs.client;
    PlayTimeCare::Probes probes;
    // The probes read live state at each call. With no user model the account is an empty string,
    // so the null check has to stay.
    probes.account = [] { return CacheMemory::userModel ? CacheMemory::userModel->unique_name : QString(); };
    probes.tableOnScreen = [&ui] { return ui.isScreenShowing(Screens::gameRoom); };
    probes.betweenDeals = [&client] { return client.table().isResultShowing(); };
    probes.ownTurn = [&client] { return client.hand().isOwnTurn(); };
    probes.leaveTable = [&client] { client.table().LeaveTable(); };
    m_care = new PlayTimeCare(loop, ui, *m_playTime, probes, this);
    connect(&client.accountScope(), &AccountScope::ended, m_playTime, [this] { m_playTime->setAccount({}); });
    // snapshotChanged also comes for other table events; only a snapshot whose current event is
    // CARD_DEALING counts as a deal.
    connect(&client.table(), &GameTableEventHandler::snapshotChanged, m_care, [this, &client] {
        if (client.table().currentEvent() == Constants::GAME_TABLE_EVENT::CARD_DEALING)
            m_care->dealDealt();
    });
    // One callback serves the lobby, the private tables and the tournaments. It reaches m_care
    // through this, so m_care must exist before a table can close. The tournament view is optional
    // and may be null.
    auto closed = [this] { return m_care->tablesClosed(); };
    m_needs.lobby.tablesClosed = closed;
    m_needs.privateTables.joinPrivateTable()->tablesClosed = closed;
    if (m_needs.tournaments)
        m_needs.tournaments->tablesClosed = closed;
    APIManager& api = m_needs.client.api();
    m_contact->contact = [&api](QString category, QString message) { return api.ContactUsForm(category, message); };
    m_refer->messageToSend = [&api] { return api.MessageToSend(); };
    m_report = new ReportAProblempanel(loop, ui, &ui);
    m_hosted = new HostedPrivateGamesPanel(loop, ui, &ui);
    // The set of screens is read, changed in one entry and written back, so entries put there by
    // others are kept.
    ApiScreens screens = api.screens();
    screens.hostedGames = m_hosted;
    api.setScreens(screens);
    // Wiring comes last because it uses the menu, the notifications and the report panel created
    // above.
    wireMenu();
    wireReport();
}

AccountScreens::~AccountScreens()
{
    // The entry is cleared only if it still points to this object's panel; one set by someone else
    // since then stays.
    ApiScreens screens = m_needs.client.api().screens();
    if (screens.hostedGames == m_hosted) {
        screens.hostedGames = nullptr;
        m_needs.client.api().setScreens(screens);
    }
    // These callbacks lead to m_care, so they are emptied before it is deleted.
    m_needs.lobby.tablesClosed = nullptr;
    m_needs.privateTables.joinPrivateTable()->tablesClosed = nullptr;
    if (m_needs.tournaments)
        m_needs.tournaments->tablesClosed = nullptr;
    // The care saves the play time as it goes: before the play time itself, which as the
    // older child would otherwise go first.
    delete m_care;
    // A deleted child leaves its parent's list, so the QObject destructor that follows deletes the
    // play time but not the care a second time.
    m_care = nullptr;
}

void AccountScreens::registerScreens()
{
    UIManager& ui = m_needs.client.ui();
    // The list type is spelled out because the pointers have different classes and no common type
    // would be deduced.
    for (Screen* s : std::initializer_list<Screen*>{m_accountPanel, m_pages, m_notifications, m_contact, m_refer, m_inquiry, m_playTimePanel, m_hosted, m_menu})
        ui.registerScreen(s);
}

// The report panel is registered apart from the other screens, so the caller decides when it joins
// them.
void AccountScreens::registerPopUps() { m_needs.client.ui().registerScreen(m_report); }

// The report panel follows the table menu's report entry both ways.
void AccountScreens::wireReport()
{
    GameSettingMenu* menu = m_needs.client.table().tableHeader()->menu();
    followTableMenu(*menu, &GameSettingMenu::reportPanelVisible, *m_report, m_needs.client.ui(),
                    [this] { m_report->DisableReportPanelPanelView(); });
    m_report->closed = [menu] { menu->closeReportPanel(); };
}

// One panel serves several texts: it is shown first, then the given member function fills it. For
// "EnableAboutUsPanelView" that means showScreen(readOnlyPanel), then m_pages->SetAboutUsText().
void AccountScreens::showPage(void (ReadOnlyPanel::*load)())
{
    m_needs.client.ui().showScreen(Screens::readOnlyPanel);
    (m_pages->*load)();
}

void AccountScreens::wireMenu()
{
    UIManager& ui = m_needs.client.ui();
    LobbyView& lobby = m_needs.lobby;
    m_menu->clickSound = [this] { m_needs.audio.OnClick(); };
    m_menu->closePanels = [&lobby] { lobby.CheckforActivepanels(); };
    // Looked up at call time: this wiring runs in the constructor, before registerScreens has
    // added this object's screens.
    m_menu->hasScreen = [&ui](const QString& name) { return ui.screen(name) != nullptr; };
    m_menu->cashOffered = [&lobby] { return lobby.cashOffered(); };
    // The flag is text, and only exactly "0" means a registered player; an empty or other value
    // counts as not registered.
    m_menu->registeredPlayer = [] { return CacheMemory::IsGuestUser == QLatin1String("0"); };
    m_menu->logout = [this] { logout(); };
    m_menu->actions.insert(QStringLiteral("EnableGameHistory"), [this] { m_needs.wallet.games().EnableGameHistory(); });
    m_shareMessage = std::make_unique<ShareMessage>(m_needs.loop, m_needs.share, m_needs.device);
    // Without the offer no "RateUs" action exists at all. The lambda uses m_shareMessage, which
    // therefore lives as long as this object.
    if (ShareMessage::rateUsOffered())
        m_menu->actions.insert(QStringLiteral("RateUs"), [this] { m_shareMessage->RateUs(); });
    m_menu->actions.insert(QStringLiteral("EnableHostedGamesPanel"), [this] {
        m_needs.loop.start(m_needs.client.api().HostedGameDetails({}));
    });
    m_menu->actions.insert(QStringLiteral("EnableOnGoingGames"), [&lobby] { lobby.FetchOnGoingGameList(); });
    m_menu->actions.insert(QStringLiteral("HowToPlayPanel"), [&lobby] {
        // Tested at each click, as the lobby's callback may be unset.
        if (lobby.howToPlay)
            lobby.howToPlay();
    });
    m_menu->actions.insert(QStringLiteral("EnableTermsConditionsPanelView"), [this] { showPage(&ReadOnlyPanel::SetTermsConditionsText); });
    m_menu->actions.insert(QStringLiteral("EnablePrivatePolicyPanelView"), [this] { showPage(&ReadOnlyPanel::SetPrivatePolicyText); });
    m_menu->actions.insert(QStringLiteral("EnableAboutUsPanelView"), [this] { showPage(&ReadOnlyPanel::SetAboutUsText); });

    lobby.menu = [&ui] { ui.showScreen(Screens::accountMenuView); };
    lobby.notifications = [&ui] { ui.showScreen(Screens::notificationPanel); };
    lobby.contactUs = [this, &ui] {
        m_needs.audio.OnClick();
        ui.showScreen(Screens::contactUsForm);
    };
    connect(m_notifications, &NotificationPanel::unreadChanged, &lobby,
            [this, &lobby] { lobby.setUnreadNotifications(m_notifications->unreadCount()); });
    // The unread count is followed only while the lobby is on screen: its shown signal starts this
    // and its hidden signal stops it.
    connect(&lobby, &Screen::shown, m_notifications, [this] { m_notifications->followUnreadCount(true); });
    connect(&lobby, &Screen::hidden, m_notifications, [this] { m_notifications->followUnreadCount(false); });
    connect(&lobby, &LobbyView::gameTypeChanged, m_menu, &AccountMenuView::refresh);
}

// Logout: the panels close, the server is told, and every stored setting of the
// account goes at once; the server's confirmation brings the sign-in screen. With
// no connection there is no confirmation to wait for, so the road runs now.
void AccountScreens::logout()
{
    UIManager& ui = m_needs.client.ui();
    ServerManager& server = m_needs.client.server();
    m_needs.lobby.CheckforActivepanels();
    ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Logging Out...")));
    // Read before the request goes out, so the choice at the end rests on the connection as it was
    // when logout began.
    const bool confirmed = server.isConnected();
    server.LogoutRequest();
    SettingsStore& store = SettingsStore::instance();
    // The order matters: deleteAll would also wipe the language, so it is stored again afterwards,
    // and save comes last to cover both steps.
    store.deleteAll();
    LanguageChoice::instance().storeAgain(); // the device's language is no account's
    store.save();
    m_needs.client.accountScope().end();
    m_needs.lobby.CheckforActivepanels();
    if (!confirmed) {
        qCInfo(lcApp) << "logout without a connection: back to sign-in now";
        ui.LogoutView();
    }
}

} // namespace rummy
