#pragma once
// Counts the time a table is on screen into the account's play time, offers a
// break between deals (never during the player's own turn), and tells whether
// new tables are closed for today (the daily limit); a running game plays on.
// The reminder stands through the table's own closings (a game's end among them)
// and is put away as "Keep playing" when the next deal deals, to come back between
// the next two deals.
#include "platform/FrameLoop.h"
#include "shell/PlayTime.h"

#include <QObject>
#include <functional>

namespace rummy {

class UiServices;

class PlayTimeCare : public QObject
{
    Q_OBJECT

public:
    static inline const QString limitMessage =
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "You have reached today's play limit. New tables open again tomorrow."));

    // What the care reads of the running client.
    struct Probes
    {
        std::function<QString()> account;     // whose time it is; empty: nobody signed in
        std::function<bool()> tableOnScreen;
        std::function<bool()> betweenDeals;   // a deal's result is on show
        std::function<bool()> ownTurn;
        std::function<void()> leaveTable;
    };

    PlayTimeCare(FrameLoop& loop, UiServices& ui, PlayTime& playTime, Probes probes, QObject* parent = nullptr);
    ~PlayTimeCare() override;

    // True, having told the player, when no new table may start today.
    bool tablesClosed();
    // The break reminder's question for this much play.
    static QString reminderText(double seconds);
    // The next deal is being dealt at the table.
    void dealDealt();
    bool asking() const { return m_asking; }

private:
    void tick(double dt);
    void offerBreak();

    FrameLoop& m_loop;
    UiServices& m_ui;
    PlayTime& m_playTime;
    Probes m_probes;
    FrameLoop::DutyId m_duty = 0;
    bool m_asking = false;
    bool m_owed = false; // put away unanswered: offered again between the next two deals
    double m_lastTick = 0;
};

} // namespace rummy
