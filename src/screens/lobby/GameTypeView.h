#pragma once
// What the Points, Pool and Deals screens share: the 2/4/6 selector, one entry-fee
// row per matching table type of the lobby's game type, the empty-list message, and
// back. The rows are rebuilt on every selection and every showing, never updated.
#include "effects/SlidingEffect.h"
#include "screens/lobby/EntryFee.h"
#include "shell/Screen.h"

namespace rummy {

class LobbyView;

class GameTypeView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(int players READ players NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> rows READ rowObjects NOTIFY rowsChanged)
    Q_PROPERTY(bool messageVisible READ messageVisible NOTIFY rowsChanged)
    Q_PROPERTY(QString messageText READ messageText CONSTANT)
    Q_PROPERTY(QString headerTitleText READ headerTitleText NOTIFY headerChanged)
    Q_PROPERTY(QString gameType READ gameType NOTIFY rowsChanged)
    Q_PROPERTY(bool privateMode READ privateMode NOTIFY rowsChanged)

public:
    QObject* panelEffect() const { return m_panelEffect; }
    int players() const { return m_players; }
    QList<QObject*> rowObjects() const;
    const QList<EntryFee*>& entryFees() const { return m_rows; }
    const QList<GameListModel>& gameListModel() const { return m_gameListModel; }
    bool messageVisible() const { return m_messageVisible; }
    QString messageText() const;
    virtual QString headerTitleText() const = 0;
    QString gameType() const;
    bool privateMode() const;

    // The 2, 4 and 6 buttons; another count leaves the selection but still rebuilds.
    Q_INVOKABLE void PlayerSelectionToggle(int players);
    // Back: the screen's exit.
    Q_INVOKABLE void back();
    void ClearEntryFeeHolder();

signals:
    void rowsChanged();
    void headerChanged();

protected:
    GameTypeView(FrameLoop& loop, LobbyView& lobby, const QString& name, QString subType, QObject* parent);

    // The sub-type's list for `n` seats (FetchPointGameList and its kin).
    void rebuild(int n);
    virtual QString poolType() const { return {}; }

    LobbyView& m_lobby;

private:
    SlidingEffect* m_panelEffect = nullptr;
    QString m_subType;
    int m_players = 2;
    QList<EntryFee*> m_rows;
    QList<GameListModel> m_gameListModel;
    bool m_messageVisible = false;
};

} // namespace rummy
