#pragma once
// Writes a table snapshot as one player may see it. The zone keeps one full snapshot
// per event; every seated player gets it filtered here:
//  - its own hand, and no other player's inHandCardList until the deal's result
//    (a hand whose melds were received is final, so it may show during the declare phase);
//  - no card of another player's closed-deck pick in `picked`;
//  - the `closeDeck` card only to the player whose turn it is (the client needs it
//    before its pick);
//  - every other player's auth token replaced by the table alias, and their user
//    record cut down to name and pictures.
#include "house/zone/TokenAliases.h"
#include "house/zone/WireRecords.h"

#include <QByteArray>
#include <QString>

namespace house {

class SnapshotWriter {
public:
    // The table event reply: the Response envelope around the viewer's snapshot.
    static QByteArray tableEvent(const WireTable& table, const QString& eventType, const QString& message,
                                 const QString& viewerToken, TokenAliases& aliases);
    // The viewer's snapshot alone (the envelope's data).
    static void writeTable(JsonOut& out, const WireTable& table, const QString& viewerToken,
                           TokenAliases& aliases);
    static void writeLiveGame(JsonOut& out, const WireLiveGame& game, const QString& viewerToken,
                              TokenAliases& aliases);
    // True when the deal is over and every hand may be shown.
    static bool handsRevealed(const QString& gameEnum);
};

}  // namespace house
