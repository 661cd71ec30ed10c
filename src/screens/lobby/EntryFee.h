#pragma once
// One entry-fee row of a game-type screen: the amount with its kind, the seating
// text, and Play, which joins a table (or, in private-table mode, creates one after
// a confirmation). Play rests for 0.2 s after each press so a double tap sends once.
#include "foundation/GameListModel.h"
#include "platform/Task.h"

#include <QObject>

namespace rummy {

class FrameLoop;
class LobbyView;

class EntryFee : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString EntryAmount READ EntryAmount NOTIFY changed)
    Q_PROPERTY(QString Player READ Player NOTIFY changed)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY playEnabledChanged)
    Q_PROPERTY(QString prizeText READ prizeText NOTIFY changed)

public:
    static constexpr double playRest = 0.2;

    EntryFee(FrameLoop& loop, LobbyView& lobby, QObject* parent = nullptr);

    void SetGameData(const GameListModel& model);
    const GameListModel& record() const { return m_model; }

    QString EntryAmount() const { return m_entryAmount; }
    QString Player() const { return m_player; }
    QString prizeText() const;
    bool playEnabled() const { return m_playEnabled; }
    const std::optional<GameListModel>& selectedGameModel() const { return m_selected; }

    // The Play button: the lobby's restriction check, then PlayGame().
    Q_INVOKABLE void play();
    void PlayGame();

signals:
    void changed();
    void playEnabledChanged();

private:
    void setPlayEnabled(bool on);
    Task enableLater();

    FrameLoop& m_loop;
    LobbyView& m_lobby;
    GameListModel m_model;
    std::optional<GameListModel> m_selected;
    QString m_entryAmount;
    QString m_player;
    bool m_playEnabled = true;
    ScopedTask m_rest;
};

} // namespace rummy
