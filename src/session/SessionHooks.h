#pragma once
// The session's seam towards the folders built on top of it. The session runs
// the connection, the requests and the routing; where it has to act on the
// table, the hand, the shell, a screen or the device, it calls one of these.
// Each is set once by its owner (src/table, src/hand, src/shell, the screens,
// src/app); an unset hook is skipped (a predicate reads as its default).
#include "foundation/TournamentListModel.h"

#include <QList>
#include <functional>

namespace rummy {

struct SessionHooks {
    // Device: the network is reachable (default true).
    std::function<bool()> networkReachable;

    // Table and hand.
    std::function<void()> clearGameStarted;      // ButtonStats game-started flag off (no network)
    std::function<void()> onPlayGame;            // game-started flag off and auto-drop toggle off
    std::function<void()> resetCardSlots;        // a failed join while the game room shows
    std::function<bool()> isResultPanelShowing;  // "SPLIT" offers pass only then (default false)
    std::function<void(const QString&)> requestSent;  // a realtime request's name went out (never its params)

    // Shell: the four follow-ups of a valid log-in, in this order. When unset, the
    // request goes out with no callback (tournament list, game list, coin value).
    std::function<void()> requestTournamentList;
    std::function<void()> webProfileCall;
    std::function<void()> requestGameList;
    std::function<void()> requestCoinValue;
    std::function<void()> logoutView;     // the logout confirmation
    std::function<void()> closeWebView;   // a kick closes the in-app web page
    std::function<void()> googleSignOut;  // a kick while the sign-in screen shows
    std::function<void()> accountEnded;   // logout or kick: forget what was cached for the account

    // Screens, after the reply callbacks ran.
    std::function<void()> gameListRefreshed;
    std::function<void()> tournamentsRefreshed;
    std::function<void()> tournamentJoinedCountsUpdated;
    std::function<void(const QList<TournamentListModel>&)> tournamentData;
    std::function<void(bool isPaid)> cashSwitch;  // the lobby's Toggle_Changed
};

}  // namespace rummy
