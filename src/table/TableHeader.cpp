/*
 * Builds the header's texts from the dispatcher's current snapshot and carries out its buttons.
 * SetTableHeader rebuilds every text and shows the header, and it runs again when the language
 * changes. Leaving first asks for confirmation, with the cost worked out from the same snapshot.
 * The last deal and the scoreboard are requested from the server, and their replies go to the
 * result panels, which are looked up only when the reply arrives.
 */
#include "table/TableHeader.h"

#include "foundation/LanguageChoice.h"

#include "foundation/CacheMemory.h"
#include "session/WalletModel.h"
#include "foundation/Constants.h"
#include "foundation/Formatter.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "table/DropCost.h"
#include "table/GamePlayManagerInterface.h"
#include "table/GameTableEventHandler.h"
#include "table/ResultPanelsInterface.h"
#include "table/TableAudioInterface.h"
#include "table/TableRequests.h"
#include "table/TableText.h"

#include <QCoreApplication>

// The variants as the server names them, shown in the chosen language.
[[maybe_unused]] static const char* const kVariants[] = {QT_TRANSLATE_NOOP("Texts", "Points"), QT_TRANSLATE_NOOP("Texts", "Pool"),
                                                         QT_TRANSLATE_NOOP("Texts", "Deals")};

namespace rummy {

namespace C = Constants;

namespace {
// The macro only marks the text for the translation tools; the string itself stays untranslated.
const QString kWaiting = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Waiting..."));

// "₹1,500.00" at a cash table, "1,500" chips elsewhere.
QString amount(double value, bool cash) { return cash ? Formatter::cash(value) : Formatter::chips(value); }
} // namespace

// The menu is a child of the header, so Qt deletes it along with the header.
TableHeader::TableHeader(QObject* parent) : TableBaseView(parent), m_menu(new GameSettingMenu(this))
{
    // The header's texts are made here, in the chosen language.
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &TableHeader::SetTableHeader);
}

// Acts only on a real change. SetTableHeader asks for visibility on every refresh, and without the
// early return each of those would check the screens and hide the lobby again.
void TableHeader::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit changed();
    auto* ui = UiServices::instance();
    if (visible && ui->isScreenShowing(Screens::gameRoom))
        ui->hideScreen(Screens::lobbyView);
}

void TableHeader::SetTableHeader()
{
    // Without a snapshot the old texts and visibility stay as they are.
    const GameTableResponse* s = snapshot();
    if (!s)
        return;
    const GameListModel& game = s->gameModel;
    const bool cash = game.game_type == C::GAME_TYPE::CASH;
    m_tableId = TableText::tableIdText(s->id, s->round);
    m_chips = game.game_type == C::GAME_TYPE::PRACTICE;
    // Points tables have no prize to show; the other variants do.
    m_prizeMoney = game.game_sub_type != C::GAME_SUB_TYPE::POINT;
    // The table's own seat count: a player who joined by a code or came back after a
    // restart chose none in the lobby (and an older choice may be another table's).
    const QString count = game.number_of_players_per_table > 0 ? QString::number(game.number_of_players_per_table)
                                                                : CacheMemory::NumberOfPlayers;
    const QString players = count.isEmpty() ? QString() : QLatin1Char('(') + count + QLatin1Char(')');
    const QString variant = LanguageChoice::shown(game.game_sub_type);
    // A Pool table with a pool type of 101 and 6 seats reads "Pool-101(6)", a Points table with 2
    // seats "Points(2)". With no known seat count the brackets are left out.
    m_gameType = game.game_sub_type == C::GAME_SUB_TYPE::POOL ? variant + QLatin1Char('-') + game.pool_game_type + players
                                                              : variant + players;

    // Before the deal the own player sits in a chair but not yet in the game.
    const PlayerModel* own = s->GetPlayer(ownToken());
    // An entry without its user counts as not found, because the wallet is read from the user.
    if (!own || !own->userModel)
        own = s->GetPlayerFromChair(ownToken());
    if (own && own->userModel) {
        const Wallet wallet = own->userModel->wallet;
        m_wallet = cash ? amount(wallet.cash, true) : Formatter::chips(wallet.chips);
        // A starting value only: the wallet model or the cached user replaces it below when either
        // is there.
        m_walletV2 = m_wallet;
    } else {
        m_wallet = kWaiting;
    }
    // The running game's details, else the table's own: both are known once seated.
    const LiveGameModel* live = liveGame();
    const GameListModel& detail = live && live->gameDetail ? *live->gameDetail : game;
    m_prize = amount(detail.prize_after_deduction, cash);
    // A fee that does not parse as money is shown as the server sent it.
    const auto fee = Money::parse(detail.entry_fee);
    m_entryFees = QCoreApplication::translate("Texts", "Bet : %1").arg(fee ? Formatter::amount(*fee, cash) : detail.entry_fee);
    // The wallet model comes first once its balance is known, then the cached user's cash. With
    // neither, the text set above stays.
    if (const WalletModel* w = WalletModel::instance(); w && w->known())
        m_walletV2 = w->cashText();
    else if (CacheMemory::userModel)
        m_walletV2 = Formatter::cash(CacheMemory::userModel->wallet.cash);
    emit changed();
    // Comes after the texts are in place, so the header never appears with those of an earlier
    // table.
    setVisible(true);
}

void TableHeader::settingBtn()
{
    m_menu->toggle();
}

// Gives the sentence added to the leave question. A Points game costs a drop, the other variants
// the entry fee. It is empty when no deal is running or the player is already out of it.
QString TableHeader::leaveCost() const
{
    const GameTableResponse* s = snapshot();
    const LiveGameModel* live = liveGame();
    if (!s || !live || live->gameEnum.isEmpty() || live->gameEnum == C::GAME_ENUM::GAME_RESULT
        || live->gameEnum == C::GAME_ENUM::GAME_END)
        return {};
    // There is no fallback to the chair here, unlike in SetTableHeader: a player who only sits in
    // a chair is not in the game yet and has nothing to lose.
    const PlayerModel* own = s->GetPlayer(ownToken());
    if (!own || own->playerEnum == C::PLAYER_ENUM::DROP || own->playerEnum == C::PLAYER_ENUM::MIDDLE_DROP || own->leave)
        return {};
    const GameListModel& game = s->gameModel;
    const bool cash = game.game_type == C::GAME_TYPE::CASH;
    if (game.game_sub_type == C::GAME_SUB_TYPE::POINT) {
        const GamePlayManagerInterface* hand = gameTableEventHandler ? gameTableEventHandler->hand() : nullptr;
        // The cost depends on whether a card has been picked this turn; with no hand attached it
        // counts as not picked.
        const auto cost = DropCost::of(*s, *own, hand && hand->isCardPicked());
        if (!cost)
            return {};
        return QCoreApplication::translate("Texts", "Leaving now counts as a %1: %2.")
            .arg(cost->middle ? QCoreApplication::translate("Texts", "middle drop") : QCoreApplication::translate("Texts", "drop"), cost->text());
    }
    const auto fee = Money::parse(game.entry_fee);
    return QCoreApplication::translate("Texts", "Leaving now gives up the game and its entry fee of %1.")
        .arg(fee ? DropCost::money(*fee, cash) : game.entry_fee);
}

void TableHeader::leaveTableBtn()
{
    m_menu->hide();
    // Worked out when the button is pressed; the question does not follow the game while it is
    // open.
    const QString cost = leaveCost();
    const QString question = cost.isEmpty() ? C::MESSAGE::LEAVE_TABLE_CONFIRMATION
                                            : C::MESSAGE::LEAVE_TABLE_CONFIRMATION + QLatin1Char('\n') + cost;
    // The dispatcher is checked when the callback runs, not when the question opens, as the
    // pointer may have changed in between. A table without audio simply skips the last step.
    UiServices::instance()->showConfirmation(question, [this] {
        if (!gameTableEventHandler)
            return;
        gameTableEventHandler->LeaveTable();
        if (auto* audio = gameTableEventHandler->audio())
            audio->StopSounds();
    });
}

void TableHeader::lastDealBtn()
{
    m_menu->hide();
    LastRoundResult();
}

// Only switching on sends a request; switching off does nothing here.
void TableHeader::lastDealSwitch(bool on)
{
    if (on)
        LastRoundResult();
}

void TableHeader::scoreboardSwitch(bool on)
{
    if (on)
        ShowScoreboard();
}

void TableHeader::LastRoundResult()
{
    const GameTableResponse* s = snapshot();
    TableRequests* requests = gameTableEventHandler ? gameTableEventHandler->requests() : nullptr;
    if (!s || !requests)
        return;
    requests->LAST_ROUND_RESULT(s->id, [this](const Response<std::optional<LiveGameModel>>& reply) {
        // Looked up now rather than captured with the request, since the panels may have been
        // detached while the reply was under way.
        ResultPanelsInterface* results = gameTableEventHandler ? gameTableEventHandler->results() : nullptr;
        if (!reply.isValid() || !results) {
            UiServices::instance()->showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Last deal data not available")));
            return;
        }
        results->SetSwitchGroupVisible(true);
        results->SelectLastDealSwitch();
        // A valid reply may still carry no deal; the panel then gets nullptr. The flag marks this
        // as the last deal, not the one just ended.
        results->ShowResult(reply.data ? &*reply.data : nullptr, true);
    });
}

void TableHeader::ShowScoreboard()
{
    const GameTableResponse* s = snapshot();
    TableRequests* requests = gameTableEventHandler ? gameTableEventHandler->requests() : nullptr;
    if (!s || !requests)
        return;
    requests->SCORE_BOARD(s->id, [this](const QByteArray& packet) {
        // The packet arrives unparsed, so bad JSON has to be caught here. It is logged, while the
        // player sees the same alert as for a refused reply or missing panels.
        const auto reply = json::parse<Response<ScoreboardModel>>(packet);
        ResultPanelsInterface* results = gameTableEventHandler ? gameTableEventHandler->results() : nullptr;
        if (!reply || !reply->isValid() || !results) {
            if (!reply)
                qCWarning(lcTable) << "scoreboard reply is not valid JSON";
            UiServices::instance()->showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Scoreboard data not available")));
            return;
        }
        results->ShowScoreboard(reply->data);
    });
}

} // namespace rummy
