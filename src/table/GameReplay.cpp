/*
 * Plays a recorded game back by handing its table events to the same handler that shows a live
 * table. Opening parses and indexes the events, empties the room and applies the first one; the
 * step, turn and deal moves then all go through seek(). The room can only be carried forward, so
 * going back runs the game again from the start. A frame duty drives playback from the recorded
 * arrival times, and m_position is the event last applied, or -1 when closed.
 */
#include "table/GameReplay.h"

#include "foundation/Constants.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"

#include <algorithm>

namespace rummy {

namespace E = Constants::GAME_TABLE_EVENT;

namespace {
// A long think at the table is not worth waiting through again.
constexpr double kLongestPause = 2.0;
} // namespace

GameReplay::GameReplay(FrameLoop& loop, GameTableEventHandler& table, QObject* parent)
    : QObject(parent), m_loop(loop), m_table(table)
{
    // The duty captures this, so the destructor removes it before anything else.
    m_duty = m_loop.addDuty([this](double dt) { frame(dt); });
}

GameReplay::~GameReplay()
{
    m_loop.removeDuty(m_duty);
    close();
}

bool GameReplay::refuse(const QString& why)
{
    // The exact reason goes to the log, while the user and the signal get one general text.
    // Returning false lets callers pass the refusal straight on.
    qCWarning(lcTable) << "game recording not played back:" << why;
    m_events.clear();
    m_times.clear();
    if (UiServices* ui = UiServices::instance())
        ui->showAlert(cannotPlayBack, nullptr, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ok")));
    emit failed(cannotPlayBack);
    emit changed();
    return false;
}

bool GameReplay::openFile(const QString& path)
{
    QString why;
    const auto recording = GameRecording::load(path, &why);
    if (!recording) {
        // openRecording() closes the game before it, but is not reached when loading fails, so
        // that is done here.
        close();
        return refuse(why);
    }
    return openRecording(*recording);
}

bool GameReplay::openRecording(const GameRecording& recording)
{
    close();
    const QByteArray own = StoredSettingsManager::GetAuthToken().value_or(QString()).toUtf8();
    for (const GameRecording::Entry& e : recording.entries) {
        if (e.kind != GameRecording::Kind::TableEvent)
            continue;
        QByteArray packet = e.payload;
        // The mark left in stored files becomes the token of whoever is signed in now, so the own
        // seat is recognised. Without a token the mark stays.
        if (!own.isEmpty())
            packet.replace(GameRecording::ownTokenMark, own);
        auto reply = json::parse<GameTableReply>(packet);
        // One unreadable event, or one of another table, refuses the whole game, since later
        // events build on earlier ones. The number logged counts table events from 0.
        if (!reply || !reply->isValid() || !reply->data || reply->data->id != recording.tableId)
            return refuse(QStringLiteral("table event %1 does not read").arg(m_events.size()));
        // A turn starts at the first event and after each turn finish or dealing. With a dealing
        // at 0 and a finish at 2, turns start at 0, 1 and 3. Both index lists grow in order, as
        // the binary searches below need.
        const bool turnEnded = !m_events.isEmpty()
            && (m_events.last().eventType == E::PLAYER_TURN_FINISH || m_events.last().eventType == E::CARD_DEALING);
        if (reply->eventType == E::CARD_DEALING)
            m_dealStarts.append(int(m_events.size()));
        if (m_events.isEmpty() || turnEnded)
            m_turnStarts.append(int(m_events.size()));
        // The reply is moved from here, so its event type has to be read above.
        m_events.append(std::move(*reply));
        m_times.append(e.ms);
    }
    if (m_events.isEmpty())
        return refuse(QStringLiteral("no table event"));
    m_tableId = recording.tableId;
    m_table.setReplayTable(m_tableId);
    m_table.ClearRoom();
    apply(0);
    emit changed();
    return true;
}

void GameReplay::close()
{
    // With nothing loaded this does nothing, so it can be called before every open and again on
    // destruction.
    if (m_events.isEmpty())
        return;
    m_playing = false;
    m_table.ClearRoom();
    m_events.clear();
    m_times.clear();
    m_turnStarts.clear();
    m_dealStarts.clear();
    m_position = -1;
    m_table.setReplayTable({});
    emit changed();
}

void GameReplay::back()
{
    close();
    emit backRequested();
}

void GameReplay::apply(int index)
{
    // The position changes only after the handler returns; during the dispatch it still names the
    // event before.
    m_table.GameTableResponseHandler(m_events[index]);
    m_position = index;
}

void GameReplay::rebuildTo(int index)
{
    // The room at an event is what every event before it left (seats placed at
    // the toss, a result panel standing over the next deal, the line's countdown):
    // no single snapshot rebuilds it exactly, so the room starts empty and the
    // game runs again from its first event, which costs a dispatch per event.
    const int from = 0;
    m_table.ClearRoom();
    for (int i = from; i <= index; ++i) {
        apply(i);
        // The optional settle callback runs between events but not after the target, whose effects
        // are left to play out.
        if (i < index && settle)
            settle();
    }
}

void GameReplay::seek(int index)
{
    if (!isOpen())
        return;
    index = std::clamp(index, 0, eventCount() - 1);
    // Seeking to the current event changes nothing and sends no signal.
    if (index == m_position)
        return;
    if (index > m_position) {
        // Forward, only the missing events are applied. Back from 200 to 199 takes the other
        // branch and dispatches all 200 events from 0 to 199.
        for (int i = m_position + 1; i <= index; ++i) {
            apply(i);
            if (i < index && settle)
                settle();
        }
    } else {
        rebuildTo(index);
    }
    // The event reached gets its full pause, whatever had been waited before.
    m_waited = 0;
    emit changed();
}

void GameReplay::stepForward()
{
    if (m_position + 1 < eventCount())
        seek(m_position + 1);
    else if (m_playing)
        pause();
}

void GameReplay::stepBack()
{
    // Also false at -1, when no game is open.
    if (m_position > 0)
        seek(m_position - 1);
}

void GameReplay::nextTurn()
{
    // Finds the first start strictly after the position: with starts 0, 1 and 3, position 1 goes
    // to 3, and position 3 to the last event.
    const auto next = std::upper_bound(m_turnStarts.cbegin(), m_turnStarts.cend(), m_position);
    seek(next == m_turnStarts.cend() ? eventCount() - 1 : *next);
}

void GameReplay::nextDeal()
{
    const auto next = std::upper_bound(m_dealStarts.cbegin(), m_dealStarts.cend(), m_position);
    seek(next == m_dealStarts.cend() ? eventCount() - 1 : *next);
}

int GameReplay::turn() const
{
    // The turn is the last start at or before the position: with starts 0, 1 and 3, position 2 is
    // turn 1. Before the first start it is 0.
    const auto after = std::upper_bound(m_turnStarts.cbegin(), m_turnStarts.cend(), m_position);
    return after == m_turnStarts.cbegin() ? 0 : int(after - m_turnStarts.cbegin()) - 1;
}

void GameReplay::seekTurn(int turn)
{
    if (!m_turnStarts.isEmpty())
        seek(m_turnStarts[std::clamp(turn, 0, turnCount() - 1)]);
}

void GameReplay::play()
{
    if (!isOpen() || m_playing)
        return;
    m_playing = true;
    m_waited = 0;
    emit changed();
}

void GameReplay::pause()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit changed();
}

void GameReplay::setSpeed(int speed)
{
    // Rounds down to 1, 2 or 4: 3 becomes 2, 9 becomes 4, and 0 or less becomes 1.
    speed = speed >= 4 ? 4 : speed >= 2 ? 2 : 1;
    if (speed == m_speed)
        return;
    m_speed = speed;
    emit changed();
}

void GameReplay::frame(double dt)
{
    if (!m_playing)
        return;
    // At the last event playback pauses itself, and there is no next time to read below.
    if (m_position + 1 >= eventCount()) {
        pause();
        return;
    }
    // Speed scales the time waited, not the gap: a gap of 900 ms at speed 2 passes in 0.45 s, and
    // the longest pause at speed 4 in half a second.
    m_waited += dt * m_speed;
    const double gap = std::min(kLongestPause, (m_times[m_position + 1] - m_times[m_position]) / 1000.0);
    // At most one event per frame; the seek behind it sets the wait back to 0.
    if (m_waited >= gap)
        stepForward();
}

} // namespace rummy
