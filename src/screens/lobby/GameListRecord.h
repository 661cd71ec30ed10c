#pragma once
// One row of the all-tables list: the entry fee as a number, the seats, who is
// playing, "Play Now" and a join button, which goes through the lobby's restriction
// check. `shown` is what the filter decides.
#include "foundation/GameListModel.h"

#include <QObject>

namespace rummy {

class LobbyView;

class GameListRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString EntryFee READ EntryFee CONSTANT)
    Q_PROPERTY(QString Players READ Players NOTIFY playersChanged)
    Q_PROPERTY(QString StatusOfGame READ StatusOfGame CONSTANT)
    Q_PROPERTY(int MaxPlayers READ MaxPlayers CONSTANT)
    Q_PROPERTY(QString variantText READ variantText CONSTANT)
    Q_PROPERTY(QString feeCaption READ feeCaption CONSTANT)
    Q_PROPERTY(QString entryFeeText READ entryFeeText CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    GameListRecord(LobbyView& lobby, QObject* parent = nullptr);

    void SetGameRecordData(const GameListModel& game);
    void SetRegisteredPlayers(const QString& text);
    const GameListModel& game() const { return m_game; }

    QString EntryFee() const { return m_entryFee; }
    QString Players() const { return m_players; }
    QString StatusOfGame() const { return m_status; }
    int MaxPlayers() const { return m_maxPlayers; }
    QString variantText() const; // "Points · 0.5 a point", "101 Pool", "Deals · best of 2"
    QString feeCaption() const;
    QString entryFeeText() const; // "₹80.00" at cash tables, "80" in chips  // what the fee is in: "CHIPS ENTRY" or "₹ ENTRY"
    bool shown() const { return m_shown; }
    void setShown(bool on);

    // The join button: the lobby's restriction check, then OnJoinBtnClick().
    Q_INVOKABLE void join();
    void OnJoinBtnClick();

signals:
    void playersChanged();
    void shownChanged();

private:
    LobbyView& m_lobby;
    GameListModel m_game;
    QString m_entryFee;
    QString m_players;
    QString m_status;
    int m_maxPlayers = 0;
    bool m_shown = true;
};

} // namespace rummy
