#pragma once
// The scoreboard of a Pool or Deals table: one column per player, one row per deal.
#include "foundation/Record.h"

#include <QStringList>

namespace rummy {

struct ScoreRow
{
    QStringList scoreList;

    RUMMY_RECORD(ScoreRow, scoreList)
    bool operator==(const ScoreRow&) const = default;
};

struct ScoreboardModel
{
    bool isPointsRummy = false;
    QStringList userNameList;
    QStringList userTotalScoreList;
    QString userTotalScore;
    QList<ScoreRow> scoreRows;

    RUMMY_RECORD(ScoreboardModel, isPointsRummy, userNameList, userTotalScoreList, userTotalScore, scoreRows)
    bool operator==(const ScoreboardModel&) const = default;
};

} // namespace rummy
