#pragma once
// The player's money as the house last stated it: cash, withdrawable cash, cash in
// play, bonus, practice chips and coins, and when the next free wheel spin is due.
// Every header, panel and button that shows money reads this one model. Every
// profile reply of the game server (USER_INFORMATION) updates it, whoever asked;
// a money event (a settled payment, a withdrawal, a game's end, a wheel prize, a
// chip refill) and each showing of the lobby ask it to refresh. It is emptied
// when the account ends, so nothing of one account shows for the next.
#include "foundation/Wallet.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace rummy {

class WalletModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(double cash READ cash NOTIFY changed)
    Q_PROPERTY(double withdrawable READ withdrawable NOTIFY changed)
    Q_PROPERTY(double inPlayCash READ inPlayCash NOTIFY changed)
    Q_PROPERTY(double bonus READ bonus NOTIFY changed)
    Q_PROPERTY(int chips READ chips NOTIFY changed)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(QString cashText READ cashText NOTIFY changed)
    Q_PROPERTY(QString withdrawableText READ withdrawableText NOTIFY changed)
    Q_PROPERTY(QString inPlayCashText READ inPlayCashText NOTIFY changed)
    Q_PROPERTY(QString bonusText READ bonusText NOTIFY changed)
    Q_PROPERTY(QString chipsText READ chipsText NOTIFY changed)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY changed)
    Q_PROPERTY(int replies READ replies NOTIFY refreshed)

public:
    // The first model made to be the instance is the running client's (the session's).
    explicit WalletModel(QObject* parent = nullptr, bool asInstance = true);
    ~WalletModel() override;

    static WalletModel* instance();
    // The instance, else a model of the screen's own (a screen driven without a
    // session, as in its tests, which then feeds it the replies it is handed).
    static WalletModel* forScreen(QObject* screen);
    // Whether replies reach this model through the session, not through `screen`.
    bool fedElsewhere(const QObject* screen) const { return parent() != screen; }

    bool known() const { return m_known; }
    const Wallet& wallet() const { return m_wallet; }
    double cash() const { return m_wallet.cash; }
    double withdrawable() const { return m_wallet.cash_withdrawal; }
    double inPlayCash() const { return m_wallet.in_play_cash; }
    double bonus() const { return m_wallet.total_bonus; }
    int chips() const { return m_wallet.chips; }
    int coins() const { return m_wallet.coins; }
    // "₹1,500.00"; empty while nothing is known.
    QString cashText() const;
    QString withdrawableText() const;
    QString inPlayCashText() const;
    QString bonusText() const;
    // "9820"; empty while nothing is known.
    QString chipsText() const;
    QString coinsText() const;
    // Profile replies taken in so far (a refresh that changed nothing counts too).
    int replies() const { return m_replies; }

    // Seconds from the last reply until the next free spin (0: due now); nullopt
    // when the server has not said.
    std::optional<int> nextFreeSpinSeconds() const { return m_nextFreeSpin; }

    // A reply of the server: the figures it states.
    void take(const Wallet& wallet, std::optional<int> nextFreeSpinSeconds = std::nullopt);
    // The account ended: nothing is known any more.
    void clear();

    // Asks the server for the figures again; false when it cannot be asked now.
    bool refresh();
    // Set by the session: sends the profile request.
    std::function<bool()> fetch;

signals:
    void changed();
    void refreshed();

private:
    Wallet m_wallet;
    bool m_known = false;
    int m_replies = 0;
    std::optional<int> m_nextFreeSpin;
};

} // namespace rummy
