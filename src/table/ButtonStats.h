#pragma once
// The action buttons, the auto-drop switch and the share button. No event
// shows or hides them: each control is visible exactly when its rule holds, and
// the rules are a pure function (rules()) of what they read from the snapshot,
// the hand and `isGameSarted` (RuleInputs), run again only when that changes.
#include "table/TableBaseView.h"

#include <optional>

namespace rummy {

class GamePlayManagerInterface;

class ButtonStats : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool dropVisible READ dropVisible NOTIFY changed)
    Q_PROPERTY(bool sortVisible READ sortVisible NOTIFY changed)
    Q_PROPERTY(bool finishVisible READ finishVisible NOTIFY changed)
    Q_PROPERTY(bool discardVisible READ discardVisible NOTIFY changed)
    Q_PROPERTY(bool groupVisible READ groupVisible NOTIFY changed)
    Q_PROPERTY(bool autoDropVisible READ autoDropVisible NOTIFY changed)
    Q_PROPERTY(bool autoDropOn READ autoDropOn NOTIFY changed)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY changed)
    Q_PROPERTY(QString dropCost READ dropCost NOTIFY dropCostChanged)

public:
    explicit ButtonStats(QObject* parent = nullptr);

    bool dropVisible() const { return m_drop; }
    bool sortVisible() const { return m_sort; }
    bool finishVisible() const { return m_finish; }
    bool discardVisible() const { return m_discard; }
    bool groupVisible() const { return m_group; }
    bool autoDropVisible() const { return m_autoDropVisible; }
    bool autoDropOn() const { return m_autoDropOn; }
    bool shareVisible() const { return m_share; }
    // What the Drop button's drop costs now ("First drop: 20 points (10 chips)"); empty
    // when the own player cannot drop. Read again with every table event.
    QString dropCost() const { return m_dropCost; }
    void RefreshDropCost();

    // Play is on for the own player; while false every action control is hidden.
    bool isGameSarted = false;
    // An automatic drop is armed for the own player's next turn.
    bool isAutoDrop = false;

    // Everything the button rules read.
    struct RuleInputs
    {
        bool roomShowing = false;
        bool gameStarted = false;
        bool hasSnapshot = false;
        bool deals = false;
        bool hasOwn = false; // the own player is in the snapshot
        bool ownTurn = false;
        bool ownDropped = false;
        bool cardPicked = false;
        bool handAreaVisible = false;
        bool firstSlotVisible = false;
        int handCards = 0;
        int slotCount = 0;
        int firstSlotCards = 0;
        int selected = 0; // cards selected in the hand
        bool operator==(const RuleInputs&) const = default;
    };
    // Each control as its rule has it; empty: the rule leaves it as it is.
    struct RuleOutputs
    {
        std::optional<bool> sort, drop, autoDrop, finish, discard, group;
    };
    // What the player may do now: Sort, Drop, auto-drop, Finish and Discard by
    // their rules while play is on, every action hidden while it is off, nothing
    // touched while the room is not on screen.
    static RuleOutputs rules(const RuleInputs& in);
    RuleInputs ruleInputs(const GamePlayManagerInterface& hand) const;

    void GroupBtnStats(bool isEnable);
    void DeactivateAllButton(bool isHide);
    void SharePrivateTableButtonStats(bool value);
    // Runs the rules when what they read changed since they last ran (the frame
    // loop steps only when something happened, and this asks for no frames).
    void EvaluateFrame(const GamePlayManagerInterface& hand);

    // The player moved the auto-drop switch.
    Q_INVOKABLE void setAutoDropSwitch(bool on);
    // Off and disarmed, by a new join or after the armed drop was sent.
    void SwitchOffAutoDrop();
    Q_INVOKABLE void pressShare();

signals:
    void changed();
    void dropCostChanged();

private:
    void set(bool& field, bool value);
    bool roomShowing() const;
    bool isDeals() const;

    bool m_drop = false;
    bool m_sort = false;
    bool m_finish = false;
    bool m_discard = false;
    bool m_group = false;
    bool m_autoDropVisible = false;
    bool m_autoDropOn = false;
    bool m_share = false;
    std::optional<RuleInputs> m_lastInputs;
    QString m_dropCost;
};

} // namespace rummy
