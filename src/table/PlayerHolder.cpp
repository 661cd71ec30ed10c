/*
 * Spreads the seated players over six Player widgets. SeatTable runs the steps in a fixed order:
 * ResetPlayers empties the four lists and hides the seats, the chairs fill mainList,
 * GetPlayerSequence turns it so that the own player comes first, and ArrangeSeat writes the result
 * to the slots. The lists are shared by these steps and only appended to, so skipping the reset
 * would seat players twice. Between seatings the other methods update the seats in place.
 */
#include "table/PlayerHolder.h"

#include "table/GameTableEventHandler.h"

namespace rummy {

PlayerHolder::PlayerHolder(QObject* parent) : TableBaseView(parent)
{
    // The holder is the QObject parent and so deletes the seats with itself. They are made once
    // and reused, which lets the players property be CONSTANT.
    for (int i = 0; i < kSeats; ++i)
        players[i] = new Player(i, this, this);
}

QList<QObject*> PlayerHolder::playerObjects() const
{
    QList<QObject*> list;
    for (Player* p : players)
        list.append(p);
    return list;
}

// The own player is entry 0, hence slot 0 in each row. For 0 or more than 6 players the list is
// empty and ArrangeSeat fills no seat.
QList<int> PlayerHolder::slotsFor(int n)
{
    switch (n) {
    case 1: return {0};
    case 2: return {0, 3};
    case 3: return {0, 2, 3};
    case 4: return {0, 2, 3, 4};
    case 5: return {0, 1, 2, 3, 4};
    case 6: return {0, 1, 2, 3, 4, 5};
    default: return {};
    }
}

void PlayerHolder::SeatTable()
{
    ResetPlayers();
    if (const GameTableResponse* s = snapshot())
        for (const ChairModel& chair : s->chairListModel.chairModels)
            if (const PlayerModel* p = chair.seated())
                mainList.append(*p);
    GetPlayerSequence();
    ArrangeSeat();
}

void PlayerHolder::GetPlayerSequence()
{
    const QString own = ownToken();
    bool ownSeen = false;
    for (const PlayerModel& p : mainList) {
        if (p.hasAuthToken(own)) {
            selfPlayer.append(p);
            ownSeen = true;
        } else if (ownSeen) {
            postPlayer.append(p);
        } else {
            prePlayer.append(p);
        }
    }
    // Chairs A, B, own, C give prePlayer A, B and postPlayer C, so selfPlayer ends as own, C, A,
    // B. If no entry matches the own token, all are in prePlayer and the first chair takes slot 0.
    postPlayer.append(prePlayer);
    selfPlayer.append(postPlayer);
}

void PlayerHolder::ArrangeSeat()
{
    const QList<int> places = slotsFor(int(selfPlayer.size()));
    for (int i = 0; i < places.size(); ++i) {
        Player* seat = players[places[i]];
        // Filled before it is shown, so the seat does not appear with its former player's data.
        seat->SetPlayerInfo(selfPlayer[i]);
        seat->setVisible(true);
    }
}

void PlayerHolder::SetPlayerTurn()
{
    // Stops the rings of all seats first, so the last player's ring ends even when nobody has the
    // turn now.
    ResetPlayersTurn();
    const GameTableResponse* s = snapshot();
    const PlayerModel* turn = s ? s->GetTurnPlayer() : nullptr;
    if (!turn || !turn->userModel)
        return;
    if (Player* seat = visibleSeatOf(turn->userModel->auth_token))
        seat->SetPlayerInfo(*turn);
}

Player* PlayerHolder::visibleSeatOf(const QString& authToken) const
{
    if (authToken.isEmpty())
        return nullptr;
    // Hidden seats keep their last token, so the visible test is what rules out a former player.
    for (Player* p : players)
        if (p->isVisible() && p->authToken == authToken)
            return p;
    return nullptr;
}

void PlayerHolder::ResetPlayersTurn()
{
    for (Player* p : players) {
        p->ResetTime();
        p->closeHistory();
    }
}

void PlayerHolder::UpdatePlayerStatus()
{
    for (Player* p : players)
        if (p->isVisible())
            p->SetPlayerStatus();
}

void PlayerHolder::ResetPlayers()
{
    mainList.clear();
    selfPlayer.clear();
    prePlayer.clear();
    postPlayer.clear();
    for (Player* p : players) {
        p->ResetTime();
        p->setVisible(false);
    }
}

void PlayerHolder::ResetPlayerHolder()
{
    for (Player* p : players)
        p->closeHistory();
}

bool PlayerHolder::IsSelfPlayer() const
{
    const GameTableResponse* s = snapshot();
    return s && s->GetPlayerFromChair(ownToken());
}

void PlayerHolder::SinglePlayerDiscardHistory(Player* seat)
{
    setCloseButton(true);
    for (Player* p : players)
        if (p != seat && p->isVisible())
            p->closeHistory();
}

void PlayerHolder::CloseDiscardpanel()
{
    for (Player* p : players)
        if (p->isVisible())
            p->closeHistory();
    setCloseButton(false);
}

// Hidden seats are stepped too; ResetPlayers has stopped their rings, so PlayTimer finds nothing
// to do there.
void PlayerHolder::PlayTimers()
{
    for (Player* p : players)
        p->PlayTimer();
}

void PlayerHolder::setCloseButton(bool visible)
{
    if (m_closeButton == visible)
        return;
    m_closeButton = visible;
    emit changed();
}

} // namespace rummy
