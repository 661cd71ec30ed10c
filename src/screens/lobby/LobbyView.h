#pragma once
// The lobby: the header (avatar, name, practice chips, cash), the Cash / Practice
// selector, the variant tiles that open the game-type screens, private tables and
// ongoing games. It decides what Play on an entry-fee row does: the restriction
// check, then a join (cash joins wait for the location check) or, in private-table
// mode, the create confirmation. The header refreshes on every showing.
#include "effects/ScalingEffect.h"
#include "effects/SlidingEffect.h"
#include "foundation/CoinCredit.h"
#include "foundation/GameListModel.h"
#include "foundation/Response.h"
#include "foundation/UserModel.h"
#include "session/BaseView.h"
#include "session/WalletModel.h"
#include "shell/Screen.h"

#include <QVariantList>
#include <functional>

namespace rummy {

class APIManager;
class OnGoingGameList;
class PictureCache;
class PoolRummyView;
class UiServices;

class LobbyView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QObject* scalingEffect READ scalingEffect CONSTANT)
    Q_PROPERTY(QString usernameText READ usernameText NOTIFY headerChanged)
    Q_PROPERTY(QString funchipsText READ funchipsText NOTIFY headerChanged)
    Q_PROPERTY(QString CashText READ CashText NOTIFY headerChanged)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY headerChanged)
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY headerChanged)
    Q_PROPERTY(bool avatarShown READ avatarShown NOTIFY headerChanged)
    Q_PROPERTY(bool cashOffered READ cashOffered NOTIFY gameTypeChanged)
    Q_PROPERTY(bool cashSelected READ cashSelected NOTIFY gameTypeChanged)
    Q_PROPERTY(bool isPrivateTable READ isPrivateTable NOTIFY isPrivateTableChanged)
    Q_PROPERTY(QVariantList variants READ variants NOTIFY variantsChanged)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY lastResultChanged)
    Q_PROPERTY(int unreadNotifications READ unreadNotifications NOTIFY unreadNotificationsChanged)
    Q_PROPERTY(QObject* ads READ ads NOTIFY adsChanged)

public:
    LobbyView(FrameLoop& loop, UiServices& ui, APIManager& api, PictureCache& pictures, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QObject* scalingEffect() const { return m_scaling; }
    QString usernameText() const { return m_usernameText; }
    // The figures are the wallet model's (what the house last stated).
    QString funchipsText() const { return m_wallet->chipsText(); }
    QString CashText() const;
    QString coinsText() const { return m_wallet->coinsText(); }
    WalletModel& wallet() const { return *m_wallet; }
    QString avatarSource() const;
    // The avatar picture has arrived; until then the header shows the name's initial.
    bool avatarShown() const;
    bool cashOffered() const;
    bool cashSelected() const;
    bool isPrivateTable() const { return m_isPrivateTable; }
    // One tile per variant: key, title, seats and fee range of the selected game type.
    QVariantList variants() const;

    void setPoolView(PoolRummyView* pool) { m_pool = pool; }
    void setOnGoingGames(OnGoingGameList* list) { m_onGoing = list; }
    // Set by the app: the table's reset before a new join, and the click sound.
    std::function<void()> resetTable;
    std::function<void()> clickSound;
    // Opens the help page in the in-app web page.
    std::function<void()> howToPlay;
    // Set by the app: the add-cash screen, the wallet (cash details) screen, and
    // who else reads each header reply (the withdrawal screen's figures).
    std::function<void()> addCash;
    std::function<void()> cashDetails;
    std::function<void(const Response<UserModel>&)> headerUpdated;
    // Set by the app: the account menu, the notifications and the contact form.
    std::function<void()> menu;
    std::function<void()> notifications;
    std::function<void()> contactUs;
    // Set by the app: true (having told the player) when no new table may start today.
    std::function<bool()> tablesClosed;

    // ---- the Part's operations ----
    void Toggle_Changed(bool isPaid);
    Q_INVOKABLE void FunAndCashToggle(const QString& gameType);
    Q_INVOKABLE void UpdateHeader();
    void UpdateHeaderData(const Response<UserModel>& response);
    Q_INVOKABLE void RefreshChips();
    // The wheel's prize: "UPDATE_COINS"; the server's message is shown and, once
    // credited, the wallet refreshed. False when it could not be sent.
    bool RefreshCoins(int coins, std::function<void(const Response<CoinCredit>&)> answered = {});
    void RestrictBlockPlayer(const std::function<void()>& playGame);
    Q_INVOKABLE void CheckforActivepanels();

    // The lobby's buttons.
    Q_INVOKABLE void pointRummyBtn();
    Q_INVOKABLE void poolRummyBtn101();
    Q_INVOKABLE void poolRummyBtn201();
    Q_INVOKABLE void dealRummyBtn();
    Q_INVOKABLE void privateTableBtn();
    Q_INVOKABLE void FetchOnGoingGameList();
    Q_INVOKABLE void profileButton();
    Q_INVOKABLE void howToPlayBtn();
    Q_INVOKABLE void addCashBtn();
    Q_INVOKABLE void CashDetails();
    Q_INVOKABLE void menuBtn();
    Q_INVOKABLE void TorunamentView();
    // Every table type of the mode in one filterable list.
    Q_INVOKABLE void AllTablesView();
    Q_INVOKABLE void fortuneWheelBtn();
    Q_INVOKABLE void notificationButton();
    Q_INVOKABLE void EnableContactUs();
    int unreadNotifications() const { return m_unread; }
    void setUnreadNotifications(int count);
    // The banner strip (set by the app).
    QObject* ads() const { return m_ads; }
    void setAds(QObject* ads)
    {
        m_ads = ads;
        emit adsChanged();
    }

    // The road of Play on an entry-fee row (after the restriction check).
    void joinTable(const GameListModel& record);
    void confirmPrivateTable(const GameListModel& record);
    void setPrivateTable(bool on);
    // Lists every variant again (the cached game list changed).
    void refreshVariants() { emit variantsChanged(); }
    // The last deal's outcome, shown until the next join.
    QString lastResult() const { return m_lastResult; }
    void setLastResult(const QString& text);
    // The account ended: its name, picture, last-game line and unread count go.
    void clearAccount();

signals:
    void headerChanged();
    void gameTypeChanged();
    void isPrivateTableChanged();
    void variantsChanged();
    void lastResultChanged();
    void unreadNotificationsChanged();
    void adsChanged();

protected:
    void onShown() override;
    void playEntry() override;

private:
    bool ready() const { return showing() && !closing(); }
    void openGameType(const QString& screen, const QString& poolType = {});
    QString absolute(const QString& path) const;

    UiServices& m_ui;
    APIManager& m_api;
    PictureCache& m_pictures;
    PoolRummyView* m_pool = nullptr;
    OnGoingGameList* m_onGoing = nullptr;
    BaseView m_joiner;
    SlidingEffect* m_sliding = nullptr;
    ScalingEffect* m_scaling = nullptr;
    WalletModel* m_wallet = nullptr;
    QString m_usernameText, m_avatar, m_lastResult;
    bool m_isPrivateTable = false;
    bool m_firstShown = false;
    int m_unread = 0;
    QObject* m_ads = nullptr;
};

} // namespace rummy
