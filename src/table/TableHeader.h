#pragma once
// The strip above the table: table id, game type, balances, prize, bet, and
// the settings, leave and last-deal buttons.
#include "table/GameSettingMenu.h"
#include "table/TableBaseView.h"

namespace rummy {

class TableHeader : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString tableId READ tableId NOTIFY changed)
    Q_PROPERTY(QString gameType READ gameType NOTIFY changed)
    Q_PROPERTY(QString walletAmount READ walletAmount NOTIFY changed)
    Q_PROPERTY(QString walletAmountV2 READ walletAmountV2 NOTIFY changed)
    Q_PROPERTY(QString prize READ prize NOTIFY changed)
    Q_PROPERTY(QString entryFeesText READ entryFeesText NOTIFY changed)
    Q_PROPERTY(bool chipsImage READ chipsImage NOTIFY changed)
    Q_PROPERTY(bool prizeMoneyVisible READ prizeMoneyVisible NOTIFY changed)
    Q_PROPERTY(rummy::GameSettingMenu* gameSettingMenu READ menu CONSTANT)

public:
    explicit TableHeader(QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    QString tableId() const { return m_tableId; }
    QString gameType() const { return m_gameType; }
    QString walletAmount() const { return m_wallet; }
    QString walletAmountV2() const { return m_walletV2; }
    QString prize() const { return m_prize; }
    QString entryFeesText() const { return m_entryFees; }
    bool chipsImage() const { return m_chips; }
    bool rupeesImage() const { return !m_chips; }
    bool prizeMoneyVisible() const { return m_prizeMoney; }
    GameSettingMenu* menu() const { return m_menu; }

    void SetTableHeader();
    // The room closed: the header goes with it, so the next table's header shows anew.
    void hide() { setVisible(false); }
    void LastRoundResult();
    void ShowScoreboard();

    // Buttons and the result panel's two switches.
    Q_INVOKABLE void settingBtn();
    Q_INVOKABLE void leaveTableBtn();
    // What leaving costs now, read from the snapshot; empty when it costs nothing.
    QString leaveCost() const;
    Q_INVOKABLE void lastDealBtn();
    Q_INVOKABLE void lastDealSwitch(bool on);
    Q_INVOKABLE void scoreboardSwitch(bool on);

signals:
    void changed();

private:
    void setVisible(bool visible);

    GameSettingMenu* m_menu;
    bool m_visible = false;
    QString m_tableId;
    QString m_gameType;
    QString m_wallet;
    QString m_walletV2;
    QString m_prize;
    QString m_entryFees;
    bool m_chips = true;
    bool m_prizeMoney = false;
};

} // namespace rummy
