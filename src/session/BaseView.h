#pragma once
// The joining flow, held by what starts a join (the lobby and its lists, the
// running games, private tables, the re-join after a log-in): public join (with
// the location step before a cash join), create or join a private table, the
// join replies, and the seat request.
#include "foundation/GameListModel.h"
#include "foundation/UserModel.h"
#include "session/PacketCallback.h"
#include "session/PrivateTableModel.h"
#include "platform/sfs2x/SfsObject.h"

#include <QObject>
#include <optional>

namespace rummy {

class BaseView : public QObject {
    Q_OBJECT
public:
    explicit BaseView(QObject* parent = nullptr) : QObject(parent) {}

    // Entry to every public join; `model` is the chosen game record, when there is one.
    void JoinTable(const GameListModel* model, const QString& table_id, const QString& game_id);
    void PlayGame(const GameListModel* model, const QString& table_id, const QString& game_id);
    void TableResponseHandler(const QString& table_id, const QString& id);
    void CreatePrivateTableResponseHandler(const QString& game_Id);
    void JoinPrivateTableResponseHandler(const QString& table_Id);
    void SendGameTableRequest(const QString& tableEventType, const QString& tableId);
    void SendGameTableRequest(const sfs2x::SfsObject& request);
    void SendProfileRequest(ReplyCallback<UserModel> callback);
    void DeactivateSubGameView();

    // The join reply handlers (Algorithms 2 to 4), public so a screen can reuse them.
    static void OnJoinTableReply(const Response<QString>& reply);
    static void OnCreatePrivateTableReply(const Response<PrivateTableModel>& reply);
    static void OnJoinPrivateTableReply(const Response<QString>& reply);

private:
    void joinWithoutRecord(const QString& table_id, const QString& game_id);
    static void seatAt(const QString& tableId);
};

}  // namespace rummy
