#pragma once
// The games the player has played: one row per game (table id, what was played and
// when, the amount won or lost: "₹-40" for cash, "120 chips" for practice), in reply
// order. Opening it starts the game-history call; closing removes the rows. A row
// whose game this device recorded can be watched again.
#include "foundation/Response.h"
#include "shell/Screen.h"
#include "webapi/ApiScreens.h"

#include <QVariantList>
#include <functional>

namespace rummy {

class APIManager;

class GameHistoryPanel : public Screen, public GameHistoryList
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY rowsChanged)

public:
    struct Row
    {
        QString tableId, amount, gameType, playedAt;
        QString recording; // the stored game's file, if any
    };

    GameHistoryPanel(FrameLoop& loop, APIManager& api, QObject* parent = nullptr);

    QVariantList rows() const;
    const QList<Row>& rowList() const { return m_rows; }
    QString statusText() const { return m_status; }

    // The account menu's entry: show the panel and ask for the games.
    Q_INVOKABLE void EnableGameHistory();
    void SetGameInfo(const Response<QList<GameHistoryModel>>& reply) override;
    Q_INVOKABLE void backBtn() { DeactivatePanel(); }
    // The row's "Watch" button.
    Q_INVOKABLE void watchBtn(int index);
    // The stored games of a table, newest first; and what watching one does.
    std::function<QStringList(const QString& tableId)> recordingsOf;
    std::function<void(const QString& path)> watch;
    Q_INVOKABLE void DeactivatePanel();
    void clearAccount();
    static QString amountText(const GameHistoryModel& game);

signals:
    void rowsChanged();

private:
    Task fetch();

    APIManager& m_api;
    QList<Row> m_rows;
    QString m_status;
    ScopedTask m_fetch;
};

} // namespace rummy
