#pragma once
// The six seats. The own player always takes slot 0, the others follow in the
// server's seat order; slots by player count come from one table.
#include "table/Player.h"

#include <QList>
#include <array>
#include <memory>

namespace rummy {

class PlayerHolder : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> players READ playerObjects CONSTANT)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible NOTIFY changed)

public:
    static constexpr int kSeats = 6;

    explicit PlayerHolder(QObject* parent = nullptr);

    std::array<Player*, kSeats> players{};
    QList<PlayerModel> mainList;
    QList<PlayerModel> selfPlayer;
    QList<PlayerModel> prePlayer;
    QList<PlayerModel> postPlayer;

    // The slot of each entry of `selfPlayer`, for n seated players; empty for any other n.
    static QList<int> slotsFor(int n);

    void SeatTable();
    void GetPlayerSequence();
    void ArrangeSeat();
    void SetPlayerTurn();
    void ResetPlayersTurn();
    void UpdatePlayerStatus();
    void ResetPlayers();
    void ResetPlayerHolder();
    bool IsSelfPlayer() const;
    void SinglePlayerDiscardHistory(Player* seat);
    Q_INVOKABLE void CloseDiscardpanel();
    // The per-frame ring step of every seat.
    void PlayTimers();

    // The first visible seat showing this token, or nullptr.
    Player* visibleSeatOf(const QString& authToken) const;

    QList<QObject*> playerObjects() const;
    bool isCloseButtonVisible() const { return m_closeButton; }

signals:
    void changed();

private:
    void setCloseButton(bool visible);
    bool m_closeButton = false;
};

} // namespace rummy
