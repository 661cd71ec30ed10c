#pragma once
// Plays bot-only games across every variant and seat count at full speed and checks
// them: every game must end, every command a bot sends must be accepted, and the money
// of each game must balance (entries plus rake sum to zero).
#include <QString>
#include <QtGlobal>

namespace house {

struct SimulationSummary {
    int games = 0;
    int errors = 0;
    qint64 chipsDrift = 0;  // practice games: sum of every ledger and rake (must be 0)
    qint64 cashDrift = 0;   // cash games, in paise
    QString firstError;     // what went wrong first, for the log
    // "games=N errors=E chips_drift=D cash_drift=C"
    QString line() const;
};

class Simulator {
public:
    static SimulationSummary run(int games, quint64 seed);
};

}  // namespace house
