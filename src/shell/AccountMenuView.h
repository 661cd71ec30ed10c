#pragma once
// The account menu: the side list over the lobby that leads to every account,
// wallet, history, support and information screen, with the two collapsible
// sub-lists and the logout. Each entry plays its click sound or not, closes the
// lobby's panels or not, plays the menu's exit, then opens its target. An entry
// whose screen is not part of this run is not listed. Cash entries show only
// while cash play is offered; the profile only to registered players.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

#include <QHash>
#include <QVariantList>
#include <functional>

namespace rummy {

class UiServices;

class AccountMenuView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool aboutUsSubMenuList READ aboutUsOpen NOTIFY entriesChanged)
    Q_PROPERTY(bool transactionsSubMenuList READ transactionsOpen NOTIFY entriesChanged)
    Q_PROPERTY(QObject* language READ language CONSTANT)

public:
    // How an entry behaves (the columns of the menu's table).
    struct Entry
    {
        QString key;       // the operation's name, also the QML object name
        QString caption;
        QString group;     // "", "transactions" or "about": the sub-list it sits in
        QString target;    // the screen it shows, empty when `action` does it all
        bool clickSound = false;
        bool closesPanels = true;
        bool cashOnly = false;
        bool registeredOnly = false;
    };
    static const QList<Entry>& table();

    AccountMenuView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app.
    std::function<void()> clickSound;
    std::function<void()> closePanels;      // the lobby's closing of all panels
    std::function<bool(const QString&)> hasScreen;
    std::function<bool()> cashOffered;
    std::function<bool()> registeredPlayer;
    std::function<void()> logout;           // runs after the Yes of the confirmation
    // Extra steps of an entry after its screen shows (the game-history request, the
    // page text); an entry without a target is listed only when it has one.
    QHash<QString, std::function<void()>> actions;

    QObject* slidingEffect() const { return m_sliding; }
    QObject* language() const;
    QVariantList entries() const;
    bool aboutUsOpen() const { return m_aboutOpen; }
    bool transactionsOpen() const { return m_transactionsOpen; }
    bool listed(const Entry& e) const;

    // The menu's entries by their key; unknown or unlisted keys do nothing.
    Q_INVOKABLE void open(const QString& key);
    Q_INVOKABLE void EnableAboutUsList();
    Q_INVOKABLE void EnableTransactionSubList();
    Q_INVOKABLE void DisableAccountMenuList();
    Q_INVOKABLE void Logout();
    void PlayEndEffect();
    // Recomputes what is listed (the cash offer or the account changed).
    void refresh() { emit entriesChanged(); }

signals:
    void entriesChanged();

protected:
    void onShown() override { emit entriesChanged(); }

private:
    void exitMenu();

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    bool m_aboutOpen = false;
    bool m_transactionsOpen = false;
};

} // namespace rummy
