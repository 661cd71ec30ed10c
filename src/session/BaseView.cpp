/*
 * Turns a chosen table into a join request and its reply into a seat. JoinTable sends practice
 * games straight to PlayGame and other records through the location check first; PlayGame and the
 * path without a record meet in TableResponseHandler, which passes the request to ServerManager.
 * The reply handlers are static, so they need no living view when the answer comes. A valid reply
 * with a table id leads to seatAt, which swaps the lobby for the game room and requests the seat.
 */
#include "session/BaseView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "session/LocationCheck.h"
#include "session/ServerManager.h"

#include <QPointer>

namespace rummy {

namespace {
const QString kInvalidJoin = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Invalid join request, please rejoin new game"));

ServerManager* session()
{
    ServerManager* sm = ServerManager::instance();
    if (!sm)
        qCWarning(lcSession) << "no session manager: request not sent";
    return sm;
}
}  // namespace

void BaseView::JoinTable(const GameListModel* model, const QString& table_id, const QString& game_id)
{
    if (!model) {
        joinWithoutRecord(table_id, game_id);
        return;
    }
    // Only the practice type skips the location step; a record with any other game_type is handled
    // as a cash game.
    if (model->game_type == Constants::GAME_TYPE::PRACTICE) {
        PlayGame(model, table_id, game_id);
        return;
    }
    LocationCheck* location = LocationCheck::instance();
    if (!location || !location->hasCoordinates()) {
        qCInfo(lcSession) << "cash join waits for the device location";
        if (location)
            location->fetchLocation();
        return;
    }
    // The check's reply never stops the join; the record is copied, since the
    // row it came from may be rebuilt before the reply arrives.
    QPointer<BaseView> self(this);
    // The QPointer turns null if the view is destroyed while the check is out, and the reply then
    // does nothing.
    location->postLocationCheck([self, record = *model, table_id, game_id] {
        if (self)
            self->PlayGame(&record, table_id, game_id);
    });
}

void BaseView::PlayGame(const GameListModel* model, const QString& table_id, const QString& game_id)
{
    if (!model) {
        joinWithoutRecord(table_id, game_id);
        return;
    }
    // With a record, its own id is what gets sent; game_id counts only when there is no record.
    TableResponseHandler(table_id, model->id);
    if (ServerManager* sm = ServerManager::instance(); sm && sm->hooks.onPlayGame)
        sm->hooks.onPlayGame();
}

// The table id wins over the game id. ("T7", "G3") asks for table T7 with an empty game id, ("",
// "G3") asks for game G3 with an empty table id, and two empty ids raise the alert without sending
// anything.
void BaseView::joinWithoutRecord(const QString& table_id, const QString& game_id)
{
    if (!table_id.isEmpty())
        TableResponseHandler(table_id, {});
    else if (!game_id.isEmpty())
        TableResponseHandler({}, game_id);
    else
        UiServices::instance()->showAlert(kInvalidJoin);
}

void BaseView::TableResponseHandler(const QString& table_id, const QString& id)
{
    // JoinTableRequest takes the game id first, the reverse of this method's own order; both are
    // strings, so a swap would compile unnoticed.
    if (ServerManager* sm = session())
        sm->JoinTableRequest(id, table_id, &BaseView::OnJoinTableReply);
}

void BaseView::CreatePrivateTableResponseHandler(const QString& game_Id)
{
    if (ServerManager* sm = session())
        sm->CreatePrivateTableRequest(game_Id, &BaseView::OnCreatePrivateTableReply);
}

void BaseView::JoinPrivateTableResponseHandler(const QString& table_Id)
{
    if (ServerManager* sm = session())
        sm->JoinPrivateTableRequest(table_Id, &BaseView::OnJoinPrivateTableReply);
}

void BaseView::SendGameTableRequest(const QString& tableEventType, const QString& tableId)
{
    // The struct lists table_id before table_event_type, the reverse of this method's parameters.
    if (ServerManager* sm = session())
        sm->SendGameTableRequest(GameTableRequest{tableId, tableEventType});
}

void BaseView::SendGameTableRequest(const sfs2x::SfsObject& request)
{
    if (ServerManager* sm = session())
        sm->SendGameTableRequest(request);
}

void BaseView::SendProfileRequest(ReplyCallback<UserModel> callback)
{
    if (ServerManager* sm = session())
        sm->UserProfileRequest(std::move(callback));
}

void BaseView::DeactivateSubGameView()
{
    UiServices* ui = UiServices::instance();
    for (const QString& screen : {Screens::poolRummyView, Screens::pointRummyView, Screens::dealRummyView,
                                  Screens::privateTableView, Screens::sharePrivateTableCode})
        if (ui->isScreenShowing(screen))
            ui->playExit(screen);
}

void BaseView::seatAt(const QString& tableId)
{
    UiServices* ui = UiServices::instance();
    ui->hideLoader();
    ui->hideScreen(Screens::lobbyView);
    ui->showScreen(Screens::gameRoom);
    // The id is cached before the seat request goes out, so RunningTableId already names this
    // table when the answer arrives.
    CacheMemory::RunningTableId = tableId;
    if (ServerManager* sm = session())
        sm->SendGameTableRequest(GameTableRequest{tableId, Constants::GAME_TABLE_EVENT::PLAYER_TAKE_SEAT});
}

// A "valid" reply that names no table seats nobody: the player is told, not left
// pressing Play with nothing happening.
static QString withoutTable(const char* what, const QString& message)
{
    qCWarning(lcSession) << "valid" << what << "reply without a table id";
    UiServices::instance()->hideLoader();
    return message.trimmed().isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Could not join the table. Please try again.")) : message;
}

void BaseView::OnJoinTableReply(const Response<QString>& reply)
{
    if (reply.isValid() && !reply.data.isEmpty()) {
        seatAt(reply.data);
        return;
    }
    // withoutTable also logs and hides the loader, so it is called only for a valid reply that
    // lacks an id; a refused reply keeps its own message.
    const QString message = reply.isValid() ? withoutTable("join", reply.message) : reply.message;
    UiServices::instance()->showAlert(
        message,
        [] {
            // The way back to the lobby is taken only if the game room is up, and the card slots
            // are reset before the room is hidden. With the lobby still showing, the callback
            // changes nothing.
            UiServices* ui = UiServices::instance();
            if (!ui->isScreenShowing(Screens::gameRoom))
                return;
            if (ServerManager* sm = ServerManager::instance(); sm && sm->hooks.resetCardSlots)
                sm->hooks.resetCardSlots();
            ui->hideScreen(Screens::gameRoom);
            ui->showScreen(Screens::lobbyView);
        },
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ok")));
}

void BaseView::OnCreatePrivateTableReply(const Response<PrivateTableModel>& reply)
{
    if (!reply.isValid()) {
        UiServices::instance()->showAlert(reply.message);
        return;
    }
    if (reply.data.privateTableId.isEmpty()) {
        UiServices::instance()->showAlert(withoutTable("create-private-table", reply.message));
        return;
    }
    // Both values are written only once the reply is valid and names a table, so a failed creation
    // leaves the earlier ones in place.
    CacheMemory::privateTableCode = reply.data.privateTableId;
    CacheMemory::privateTableHostAuthToken = reply.data.userAuthToken;
    seatAt(reply.data.privateTableId);
}

void BaseView::OnJoinPrivateTableReply(const Response<QString>& reply)
{
    if (!reply.isValid()) {
        UiServices::instance()->showAlert(reply.message);
        return;
    }
    if (reply.data.isEmpty()) {
        UiServices::instance()->showAlert(withoutTable("join-private-table", reply.message));
        return;
    }
    seatAt(reply.data);
}

}  // namespace rummy
