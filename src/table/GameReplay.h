#pragma once
// Plays a stored game back through the table's own dispatcher: the same seats,
// decks, message line and result panels, driven from the recording instead of
// the server, which meanwhile reaches neither the room nor is sent anything. Forward is one event at a time; back empties the room and runs
// the game forward again from its first event to the target.
#include "platform/FrameLoop.h"
#include "table/GameRecording.h"
#include "table/GameTableEventHandler.h"

#include <QList>
#include <QObject>
#include <functional>

namespace rummy {

class GameReplay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY changed)
    Q_PROPERTY(int turn READ turn NOTIFY changed)
    Q_PROPERTY(int turnCount READ turnCount NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY changed)

public:
    static inline const QString cannotPlayBack = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "This game cannot be played back."));

    GameReplay(FrameLoop& loop, GameTableEventHandler& table, QObject* parent = nullptr);
    ~GameReplay() override;

    // Opens the stored game at its first event; a bad file opens nothing and the
    // player is told it cannot be played back.
    Q_INVOKABLE bool openFile(const QString& path);
    bool openRecording(const GameRecording& recording);
    Q_INVOKABLE void close();
    // The replay's Back: closes it and asks to return where it was opened.
    Q_INVOKABLE void back();

    Q_INVOKABLE void stepForward();
    Q_INVOKABLE void stepBack();
    Q_INVOKABLE void nextTurn();
    Q_INVOKABLE void nextDeal();
    Q_INVOKABLE void seekTurn(int turn);
    void seek(int index);
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    void setSpeed(int speed); // 1, 2 or 4

    bool isOpen() const { return !m_events.isEmpty(); }
    int position() const { return m_position; }
    int eventCount() const { return int(m_events.size()); }
    int turn() const;
    int turnCount() const { return int(m_turnStarts.size()); }
    bool isPlaying() const { return m_playing; }
    int speed() const { return m_speed; }
    // Where the events of each turn and each deal start.
    const QList<int>& turnStarts() const { return m_turnStarts; }
    const QList<int>& dealStarts() const { return m_dealStarts; }
    // The type of each event, in order.
    QString eventType(int index) const { return m_events.value(index).eventType; }

    // Runs between the events replayed to reach a target, so that what an event
    // set moving has landed before the next (the room's flights and deal).
    std::function<void()> settle;

signals:
    void changed();
    void failed(const QString& message);
    void backRequested();

private:
    void apply(int index);
    void rebuildTo(int index);
    void frame(double dt);
    bool refuse(const QString& why);

    FrameLoop& m_loop;
    GameTableEventHandler& m_table;
    FrameLoop::DutyId m_duty = 0;
    QString m_tableId;
    QList<GameTableReply> m_events;
    QList<quint32> m_times;
    QList<int> m_turnStarts;
    QList<int> m_dealStarts;
    int m_position = -1;
    bool m_playing = false;
    int m_speed = 1;
    double m_waited = 0;
};

} // namespace rummy
