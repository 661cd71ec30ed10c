/*
 * Decides which table buttons show by gathering a RuleInputs, running rules() on it and writing
 * back the outputs that hold a value. EvaluateFrame drives this and does nothing while the inputs
 * equal those of its last run. GroupBtnStats and DeactivateAllButton write the same flags
 * directly, while the share button, the auto-drop switch and the drop cost lie outside the rules.
 */
#include "table/ButtonStats.h"

#include "foundation/Constants.h"
#include "foundation/UiServices.h"
#include "platform/settings/SettingsStore.h"
#include "table/DropCost.h"
#include "table/GamePlayManagerInterface.h"
#include "table/GameTableEventHandler.h"

namespace rummy {

namespace C = Constants;

namespace {
// A wrong show counts as dropped, so it hides Sort and auto-drop as well.
bool isDropped(const PlayerModel& p)
{
    return p.playerEnum == C::PLAYER_ENUM::DROP || p.playerEnum == C::PLAYER_ENUM::MIDDLE_DROP
        || p.playerEnum == C::PLAYER_ENUM::WRONG_SHOW;
}
} // namespace

ButtonStats::ButtonStats(QObject* parent) : TableBaseView(parent) {}

void ButtonStats::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

bool ButtonStats::roomShowing() const
{
    return UiServices::instance()->isScreenShowing(Screens::gameRoom);
}

bool ButtonStats::isDeals() const
{
    const GameTableResponse* s = snapshot();
    return s && s->gameModel.game_sub_type == C::GAME_SUB_TYPE::DEALS;
}

ButtonStats::RuleInputs ButtonStats::ruleInputs(const GamePlayManagerInterface& hand) const
{
    RuleInputs in;
    in.roomShowing = roomShowing();
    in.gameStarted = isGameSarted;
    const GameTableResponse* s = snapshot();
    // Null without a snapshot or when the own player is not in it; every own flag below is then
    // false.
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    in.hasSnapshot = s != nullptr;
    in.deals = isDeals();
    in.hasOwn = own != nullptr;
    in.ownTurn = own && own->turn;
    in.ownDropped = own && isDropped(*own);
    in.cardPicked = hand.isCardPicked();
    in.handAreaVisible = hand.isHandAreaVisible();
    in.firstSlotVisible = hand.isFirstSlotVisible();
    in.handCards = hand.handCardCount();
    in.slotCount = hand.handSlotCount();
    in.firstSlotCards = hand.firstSlotCardCount();
    // The count comes from the settings store, not from the hand, and a missing key reads as 0.
    in.selected = SettingsStore::instance().getInt(C::KEYS::Selection_Counter, 0);
    return in;
}

ButtonStats::RuleOutputs ButtonStats::rules(const RuleInputs& in)
{
    RuleOutputs out;
    if (!in.roomShowing)
        return out;
    if (!in.gameStarted) {
        // The one place where the rules give Group a value; during play it is left to
        // GroupBtnStats.
        out.sort = out.drop = out.autoDrop = out.finish = out.discard = out.group = false;
        return out;
    }
    if (in.slotCount >= 1) // no slot at all: Sort is left as it was
        out.sort = in.firstSlotCards > 12 && in.firstSlotVisible && in.hasOwn && !in.ownDropped;
    // With 13 cards on the own turn and no pick, Drop shows outside a deals game. After the pick
    // makes 14, Drop hides, and Finish and Discard show once exactly one card is selected.
    out.drop = in.handCards == 13 && in.ownTurn && !in.deals && !in.cardPicked;
    if (in.hasSnapshot)
        out.autoDrop = in.handAreaVisible && in.hasOwn && !in.ownTurn && !in.ownDropped && !in.deals;
    out.finish = out.discard = in.handCards == 14 && in.selected == 1 && in.ownTurn;
    return out;
}

void ButtonStats::RefreshDropCost()
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    // The button shows only before the turn's pick, so the pick does not count here.
    const auto cost = own ? DropCost::of(*s, *own, false) : std::nullopt;
    // An empty text clears the cost when there is no own player or no drop to price.
    const QString text = cost ? cost->buttonText() : QString();
    if (text == m_dropCost)
        return;
    m_dropCost = text;
    emit dropCostChanged();
}

void ButtonStats::GroupBtnStats(bool isEnable)
{
    // Ignored while play is off, so a call then cannot bring back the Group button the rules have
    // hidden.
    if (isGameSarted)
        set(m_group, isEnable);
}

void ButtonStats::DeactivateAllButton(bool isHide)
{
    m_lastInputs.reset(); // set from outside the rules: they run again at the next step
    // A false isHide shows all six at once, whatever the rules say; the next EvaluateFrame then
    // resets those its rules have a value for.
    const bool show = !isHide;
    set(m_drop, show);
    set(m_sort, show);
    set(m_finish, show);
    set(m_discard, show);
    set(m_group, show);
    set(m_autoDropVisible, show);
}

void ButtonStats::SharePrivateTableButtonStats(bool value)
{
    set(m_share, value);
}

void ButtonStats::EvaluateFrame(const GamePlayManagerInterface& hand)
{
    const RuleInputs in = ruleInputs(hand);
    // An empty m_lastInputs equals no inputs, so the first call and the one after
    // DeactivateAllButton always run the rules.
    if (m_lastInputs == in)
        return;
    m_lastInputs = in;
    const RuleOutputs out = rules(in);
    for (auto [field, value] : {std::pair{&m_sort, out.sort}, {&m_drop, out.drop}, {&m_autoDropVisible, out.autoDrop},
                                {&m_finish, out.finish}, {&m_discard, out.discard}, {&m_group, out.group}})
        if (value)
            set(*field, *value);
}

void ButtonStats::setAutoDropSwitch(bool on)
{
    if (!on) {
        SwitchOffAutoDrop();
        return;
    }
    set(m_autoDropOn, true); // the switch moved; the answer settles it
    // Only accepting sets isAutoDrop; until then the switch shows on with nothing newly armed, and
    // rejecting turns it back.
    UiServices::instance()->showConfirmation(
        C::MESSAGE::AUTO_DROP_CONFIRMATION,
        [this] {
            isAutoDrop = true;
            set(m_autoDropOn, true);
        },
        [this] { SwitchOffAutoDrop(); });
}

void ButtonStats::SwitchOffAutoDrop()
{
    isAutoDrop = false;
    set(m_autoDropOn, false);
}

void ButtonStats::pressShare()
{
    UiServices::instance()->showScreen(Screens::sharePrivateTableCode);
}

} // namespace rummy
