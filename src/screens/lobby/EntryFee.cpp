/*
 * Formats one table type for display and carries a press on Play to the lobby. SetGameData() fixes
 * the amount and seating texts, while prizeText() is worked out on each read. play() hands
 * PlayGame() to the lobby's restriction check; PlayGame() then joins or asks to confirm a private
 * table and starts the button's rest.
 */
#include "screens/lobby/EntryFee.h"

#include "foundation/Constants.h"
#include "platform/FrameLoop.h"
#include "screens/lobby/LobbyView.h"
#include "foundation/Formatter.h"
#include "foundation/Money.h"

#include <QCoreApplication>

namespace rummy {

namespace Sub = Constants::GAME_SUB_TYPE;

EntryFee::EntryFee(FrameLoop& loop, LobbyView& lobby, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_lobby(lobby)
{
}

void EntryFee::SetGameData(const GameListModel& model)
{
    m_model = model;
    const bool cash = model.game_type == Constants::GAME_TYPE::CASH;
    // The kind goes on a second line under the amount; a fee that can't be parsed counts as 0.
    const auto fee = [&](const QString& kind) {
        const double value = Money::parse(model.entry_fee).value_or(0);
        return (cash ? Formatter::cash(value) : Formatter::chips(value)) + QLatin1Char('\n') + kind;
    };
    // Points rows lead with the value of one point, the others with the entry fee. Any other
    // sub-type leaves the amount text as it was.
    if (model.game_sub_type == Sub::POINT)
        m_entryAmount = (cash ? Formatter::cash(model.point_value) : Formatter::number(model.point_value)) + QLatin1Char('\n') + tr("Point");
    else if (model.game_sub_type == Sub::POOL)
        m_entryAmount = fee(tr("Pool"));
    else if (model.game_sub_type == Sub::DEALS)
        m_entryAmount = fee(tr("Deal"));
    m_player = QCoreApplication::translate("Texts", "Open Table: %1").arg(model.lobby_seating);
    emit changed();
}

QString EntryFee::prizeText() const
{
    const bool cash = m_model.game_type == Constants::GAME_TYPE::CASH;
    if (m_model.game_sub_type == Sub::POINT) {
        // The amount of a Points row shows no entry fee, so it is given here; one that can't be
        // parsed appears as received.
        const auto fee = Money::parse(m_model.entry_fee);
        return tr("Entry %1").arg(fee ? Formatter::amount(*fee, cash) : m_model.entry_fee);
    }
    return tr("Prize %1").arg(Formatter::amount(m_model.prize_after_deduction, cash));
}

void EntryFee::play()
{
    if (!m_playEnabled)
        return;
    m_selected = m_model;
    // The rest begins in PlayGame(), so a press that the check doesn't pass on leaves Play
    // enabled.
    m_lobby.RestrictBlockPlayer([this] { PlayGame(); });
}

void EntryFee::PlayGame()
{
    // Disabled before the lobby is called, so play() already refuses a second tap while the first
    // is being handled.
    setPlayEnabled(false);
    if (m_lobby.isPrivateTable())
        m_lobby.confirmPrivateTable(m_model);
    else
        m_lobby.joinTable(m_model);
    m_rest = m_loop.start(enableLater());
}

Task EntryFee::enableLater()
{
    co_await seconds(playRest);
    setPlayEnabled(true);
}

void EntryFee::setPlayEnabled(bool on)
{
    if (m_playEnabled == on)
        return;
    m_playEnabled = on;
    emit playEnabledChanged();
}

} // namespace rummy
