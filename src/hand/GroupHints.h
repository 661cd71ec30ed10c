#pragma once
// The hand says what it holds: a label on every group of the own hand, the points
// the hand would count if the deal ended now, and whether the grouping is a valid
// show. Worked out when the hand changes (a card dealt, picked, discarded, dragged
// or grouped), never per frame. It only informs: the server still judges a show.
// The "Group hints" switch is kept per kind of table: on for practice, off for cash
// until the player says otherwise.
#include "table/GroupHintsSwitch.h"

#include <functional>

namespace rummy {

class HandRow;

class GroupHints : public GroupHintsSwitch
{
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int points READ points NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(bool readyToDeclare READ readyToDeclare NOTIFY changed)
    Q_PROPERTY(QString readyText READ readyText CONSTANT)

public:
    explicit GroupHints(HandRow& row, QObject* parent = nullptr);

    // The table the hand sits at is a cash table (asked at each recount).
    std::function<bool()> cashTable;

    bool shown() const { return m_shown; }
    int points() const { return m_points; }
    // "Points now: 23".
    QString pointsText() const { return m_pointsText; }
    bool readyToDeclare() const { return m_ready; }
    QString readyText() const { return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ready to declare")); }

    // The switch for the table the hand sits at now.
    bool enabled() const override;
    void setEnabled(bool on) override;

    // Recounts the hand as it is grouped now.
    void refresh();
    // How many recounts ran (the on-change rule is tested and measured by it).
    int recounts() const { return m_recounts; }

signals:
    void changed();

private:
    bool isCash() const { return cashTable && cashTable(); }
    // The switch's two values, read from the settings file when first wanted.
    void load() const;

    HandRow& m_row;
    mutable bool m_loaded = false;
    mutable bool m_practiceOn = true;
    mutable bool m_cashOn = false;
    bool m_shown = false;
    int m_points = 0;
    QString m_pointsText;
    bool m_ready = false;
    int m_recounts = 0;
};

} // namespace rummy
