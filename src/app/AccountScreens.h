#pragma once
// The account menu and the screens only it and the lobby's corner buttons open:
// the account panel, the information pages, the notifications, the contact form
// and refer-a-friend; and the logout road.
#include <QObject>
#include <memory>

namespace rummy {

class AccountMenuView;
class AccountPanelView;
class AudioController;
class CommonWebView;
class ContactUsForm;
class Device;
class FrameLoop;
class ShareMessage;
class InquiryFormView;
class HostedPrivateGamesPanel;
class PlayTime;
class PlayTimeCare;
class PlayTimePanel;
class PrivateTableView;
class ReportAProblempanel;
class LiveClient;
class LobbyView;
class NotificationPanel;
class ReadOnlyPanel;
class ReferFriendPanel;
class ShareSheet;
class TournamentView;
class WalletScreens;

class AccountScreens : public QObject
{
    Q_OBJECT

public:
    struct Needs
    {
        FrameLoop& loop;
        LiveClient& client;
        LobbyView& lobby;
        WalletScreens& wallet;
        AudioController& audio;
        ShareSheet& share;
        PrivateTableView& privateTables;
        Device* device = nullptr;
        TournamentView* tournaments = nullptr;
    };

    explicit AccountScreens(Needs needs, QObject* parent = nullptr);
    ~AccountScreens() override;

    // The panels, then the menu over them.
    void registerScreens();
    // Over the game room.
    void registerPopUps();

    AccountMenuView& menu() { return *m_menu; }
    AccountPanelView& accountPanel() { return *m_accountPanel; }
    ReadOnlyPanel& pages() { return *m_pages; }
    NotificationPanel& notifications() { return *m_notifications; }
    ContactUsForm& contact() { return *m_contact; }
    ReferFriendPanel& refer() { return *m_refer; }
    InquiryFormView& inquiry() { return *m_inquiry; }
    PlayTime& playTime() { return *m_playTime; }
    ReportAProblempanel& report() { return *m_report; }
    HostedPrivateGamesPanel& hostedGames() { return *m_hosted; }
    PlayTimePanel& playTimePanel() { return *m_playTimePanel; }

    // The Yes of the logout confirmation.
    void logout();

private:
    void wireMenu();
    void wireReport();
    void showPage(void (ReadOnlyPanel::*load)());

    Needs m_needs;
    AccountMenuView* m_menu = nullptr;
    AccountPanelView* m_accountPanel = nullptr;
    ReadOnlyPanel* m_pages = nullptr;
    NotificationPanel* m_notifications = nullptr;
    ContactUsForm* m_contact = nullptr;
    ReferFriendPanel* m_refer = nullptr;
    InquiryFormView* m_inquiry = nullptr;
    PlayTime* m_playTime = nullptr;
    PlayTimePanel* m_playTimePanel = nullptr;
    PlayTimeCare* m_care = nullptr;
    ReportAProblempanel* m_report = nullptr;
    HostedPrivateGamesPanel* m_hosted = nullptr;
    std::unique_ptr<ShareMessage> m_shareMessage;
};

} // namespace rummy
