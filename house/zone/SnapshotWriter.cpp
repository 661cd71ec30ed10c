/*
 * Writes a table or a running game as JSON for one viewer, so the same state reads differently for
 * each player. A View holds the viewer's token, the aliases and two flags taken from the game
 * state; writePlayer and writeUserCard use it to pass tokens through the aliases and to drop hands
 * and cards the viewer may not see. tableEvent wraps writeTable in an envelope, and writeTable
 * calls writeLiveGame, which derives its own View by the same rule. Records are altered only as
 * copies, so the table stays as it was.
 */
#include "SnapshotWriter.h"

namespace house {

namespace {

// Holds references, so it must not outlive the call that made it. An empty viewer token matches no
// player, not even one whose own token is empty.
struct View {
    const QString& viewer;
    TokenAliases& aliases;
    bool reveal;          // the deal's result is out
    bool declarePhase;    // melds of a show are coming in

    QString token(const QString& real) const { return aliases.forViewer(real, viewer); }
    bool isViewer(const WirePlayer& p) const
    {
        return !viewer.isEmpty() && p.userModel.auth_token == viewer;
    }
};

// The viewer's own record goes out whole. For others the user details are cut to the public view
// and the hand is emptied, unless the result is out or this player's melds have arrived during the
// declare phase. Hands therefore open one by one: with two players in GAME_DECLARE and one meld
// received, only that hand is shown.
void writePlayer(JsonOut& out, const WirePlayer& p, const View& v)
{
    const bool own = v.isViewer(p);
    if (own) {
        write(out, p);
        return;
    }
    WirePlayer shown = p;
    shown.userModel = p.userModel.publicView(v.token(p.userModel.auth_token));
    shown.displayChips = p.stakeChips;  // a wallet is its owner's business
    const bool handFinal = v.declarePhase && p.meldCardReceived;
    if (!v.reveal && !handFinal)
        shown.inHandCardList.clear();
    write(out, shown);
}

// Ownership is tested on the original record, as the copy's token may be an alias. Hiding drops
// only the card; closeDeck still tells that a closed card was taken.
void writeUserCard(JsonOut& out, const WireUserCard& c, const View& v, bool hideClosedPick)
{
    WireUserCard shown = c;
    const bool mine = !v.viewer.isEmpty() && c.auth_token == v.viewer;
    shown.auth_token = v.token(c.auth_token);
    if (hideClosedPick && c.closeDeck && !mine)
        shown.cardModel.reset();
    write(out, shown);
}

}  // namespace

// Any other state keeps hands hidden, the empty string of a table without a game included.
bool SnapshotWriter::handsRevealed(const QString& gameEnum)
{
    return gameEnum == QLatin1String("GAME_RESULT") || gameEnum == QLatin1String("GAME_END");
}

void SnapshotWriter::writeLiveGame(JsonOut& out, const WireLiveGame& g, const QString& viewerToken,
                                   TokenAliases& aliases)
{
    const View v{viewerToken, aliases, handsRevealed(g.gameEnum), g.gameEnum == QLatin1String("GAME_DECLARE")};

    out.beginObject();
    out.key("timer").beginObject().field("elapsedCounter", g.timerElapsed).endObject();
    out.key("gameDetail");
    write(out, g.gameDetail);
    out.key("gamePlayCardModel").beginObject().key("cutJoker");
    if (g.cutJoker)
        write(out, *g.cutJoker);
    else
        out.null();
    out.key("openDeckCardList");
    writeList(out, g.openDeckCardList);
    // The next closed card is nobody's to know before it is drawn, the turn player's
    // included: with the open card in view it would decide the pick. The picker
    // learns it from the pick's own event ("picked").
    out.key("closeDeck").null();
    out.key("declared");
    writeUserCard(out, g.declared, v, false);
    out.key("picked");
    // A closed pick stays hidden from the others until the result is out; the declared and
    // discarded cards are written for everyone.
    writeUserCard(out, g.picked, v, !v.reveal);
    out.key("discarded");
    writeUserCard(out, g.discarded, v, false);
    out.endObject();
    out.key("playerModels").beginArray();
    for (const WirePlayer& p : g.playerModels)
        writePlayer(out, p, v);
    out.endArray();
    out.field("gameEnum", g.gameEnum)
        .field("playerInitialTurnTime", g.playerInitialTurnTime)
        .field("playerExtraTurnTime", g.playerExtraTurnTime)
        .field("playerAutoPlayTime", g.playerAutoPlayTime)
        .field("gameDeclareTime", g.gameDeclareTime)
        .field("gameResultTime", g.gameResultTime)
        .field("eventType", g.eventType);
    out.key("baseStateModel").beginObject();
    out.key("timer").beginObject().field("elapsedCounter", g.stateElapsed).endObject();
    out.endObject();
    out.field("firstTurn", g.firstTurn).endObject();
}

void SnapshotWriter::writeTable(JsonOut& out, const WireTable& t, const QString& viewerToken,
                                TokenAliases& aliases)
{
    // Without a running game neither flag is set, so a seated player's hand goes only to that
    // player.
    const QString gameEnum = t.liveGameModel ? t.liveGameModel->gameEnum : QString();
    const View v{viewerToken, aliases, handsRevealed(gameEnum), gameEnum == QLatin1String("GAME_DECLARE")};
    out.beginObject().field("id", t.id);
    out.key("chairListModel").beginObject().key("chairModels").beginArray();
    for (const WireChair& chair : t.chairModels) {
        out.beginObject().field("id", chair.id).field("chairState", chair.chairState).key("playerModel");
        if (chair.playerModel && t.liveGameModel) {
            // The running game's record carries the discards; once per snapshot is enough.
            WirePlayer seated = *chair.playerModel;
            seated.discardedCardList.clear();
            writePlayer(out, seated, v);
        } else if (chair.playerModel) {
            writePlayer(out, *chair.playerModel, v);
        }
        else
            out.null();
        out.endObject();
    }
    out.endArray().endObject();
    out.key("gameModel");
    write(out, t.gameModel);
    out.key("liveGameModel");
    if (t.liveGameModel)
        writeLiveGame(out, *t.liveGameModel, viewerToken, aliases);
    else
        out.null();
    out.field("tableEnum", t.tableEnum);
    out.key("timer").beginObject().field("elapsedCounter", t.timerElapsed).endObject();
    out.field("gameWaitingTime", t.gameWaitingTime)
        .field("round", t.round)
        .field("rejoinedUserAuthToken", aliases.forViewer(t.rejoinedUserAuthToken, viewerToken))
        .endObject();
}

QByteArray SnapshotWriter::tableEvent(const WireTable& table, const QString& eventType, const QString& message,
                                      const QString& viewerToken, TokenAliases& aliases)
{
    JsonOut out;
    // Reserved up front to spare repeated growth while the table is written. Unlike
    // Envelope::make, this envelope carries eventType even when it is empty.
    out.reserve(48 * 1024);
    out.beginObject()
        .field("status", "valid")
        .field("message", message)
        .field("eventType", eventType)
        .field("error", "")
        .key("data");
    writeTable(out, table, viewerToken, aliases);
    out.endObject();
    return out.take();
}

}  // namespace house
