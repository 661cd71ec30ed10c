#pragma once
// The play-time panel of the account menu: today's time at the tables, the break
// reminder's interval and the daily limit, each chosen from a few steps.
#include "effects/SlidingEffect.h"
#include "shell/PlayTime.h"
#include "shell/Screen.h"

namespace rummy {

class PlayTimePanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QObject* playTime READ playTime CONSTANT)

public:
    PlayTimePanel(FrameLoop& loop, PlayTime& playTime, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    PlayTime* playTime() const { return &m_playTime; }

    Q_INVOKABLE void chooseReminder(int minutes) { m_playTime.setReminderMinutes(minutes); }
    Q_INVOKABLE void chooseDailyLimit(int minutes) { m_playTime.setDailyLimitMinutes(minutes); }
    Q_INVOKABLE void backBtn();

private:
    PlayTime& m_playTime;
    SlidingEffect* m_sliding;
};

} // namespace rummy
