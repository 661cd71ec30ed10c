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

void ButtonStats::SortBtnStats(const GamePlayManagerInterface& hand)
{
    if (!roomShowing() || hand.handSlotCount() < 1)
        return;
    const GameTableResponse* s = snapshot();
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    set(m_sort, hand.firstSlotCardCount() > 12 && hand.isFirstSlotVisible() && isGameSarted && own && !isDropped(*own));
}

void ButtonStats::DropBtnStats(const GamePlayManagerInterface& hand)
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    set(m_drop, hand.handCardCount() == 13 && own && own->turn && !isDeals() && isGameSarted && !hand.isCardPicked());
}

void ButtonStats::RefreshDropCost()
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    // The button shows only before the turn's pick, so the pick does not count here.
    const auto cost = own ? DropCost::of(*s, *own, false) : std::nullopt;
    const QString text = cost ? cost->buttonText() : QString();
    if (text == m_dropCost)
        return;
    m_dropCost = text;
    emit dropCostChanged();
}

void ButtonStats::AutoDropStats(const GamePlayManagerInterface& hand)
{
    const GameTableResponse* s = snapshot();
    if (!s)
        return;
    const PlayerModel* own = s->GetPlayer(ownToken());
    set(m_autoDropVisible, hand.isHandAreaVisible() && isGameSarted && own && roomShowing() && !own->turn
                               && !isDropped(*own) && !isDeals());
}

void ButtonStats::FinishAndDiscardBtnStats(const GamePlayManagerInterface& hand)
{
    const GameTableResponse* s = snapshot();
    const PlayerModel* own = s ? s->GetPlayer(ownToken()) : nullptr;
    const int selected = SettingsStore::instance().getInt(C::KEYS::Selection_Counter, 0);
    const bool show = hand.handCardCount() == 14 && selected == 1 && isGameSarted && own && own->turn;
    set(m_finish, show);
    set(m_discard, show);
}

void ButtonStats::GroupBtnStats(bool isEnable)
{
    if (isGameSarted)
        set(m_group, isEnable);
}

void ButtonStats::DeactivateAllButton(bool isHide)
{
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
    if (!roomShowing())
        return;
    if (!isGameSarted) {
        DeactivateAllButton(true);
        return;
    }
    SortBtnStats(hand);
    DropBtnStats(hand);
    AutoDropStats(hand);
    FinishAndDiscardBtnStats(hand);
}

void ButtonStats::setAutoDropSwitch(bool on)
{
    if (!on) {
        SwitchOffAutoDrop();
        return;
    }
    set(m_autoDropOn, true); // the switch moved; the answer settles it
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
