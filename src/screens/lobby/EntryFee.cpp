/*
 * Turns one game record into the texts of a row and runs its Play button. play() passes PlayGame()
 * to the lobby's restriction check as a callback; PlayGame() disables the button, joins or
 * confirms a table, and starts the wait that enables it again.
 */
#include "screens/lobby/EntryFee.h"

#include "foundation/Constants.h"
#include "platform/FrameLoop.h"
#include "screens/lobby/LobbyView.h"
#include "table/TableText.h"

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
    // The kind goes on a second line under a two-decimal fee: 100 with Pool gives 100.00 over
    // Pool. Text that is not a number becomes 0.00.
    const auto fee = [&](const char* kind) {
        return QString::number(model.entry_fee.toDouble(), 'f', 2) + QLatin1Char('\n') + QLatin1String(kind);
    };
    if (model.game_sub_type == Sub::POINT)
        m_entryAmount = TableText::plainNumber(model.point_value) + QStringLiteral("\nPoint");
    else if (model.game_sub_type == Sub::POOL)
        m_entryAmount = fee("Pool");
    else if (model.game_sub_type == Sub::DEALS)
        m_entryAmount = fee("Deal");
    m_player = QStringLiteral("Open Table: ") + model.lobby_seating;
    emit changed();
}

QString EntryFee::prizeText() const
{
    if (m_model.game_sub_type == Sub::POINT)
        return QStringLiteral("Entry ") + m_model.entry_fee;
    return QStringLiteral("Prize ") + QString::number(m_model.prize_after_deduction);
}

void EntryFee::play()
{
    if (!m_playEnabled)
        return;
    // Recorded before the check, so it is kept even if the check never calls back.
    m_selected = m_model;
    m_lobby.RestrictBlockPlayer([this] { PlayGame(); });
}

void EntryFee::PlayGame()
{
    // Off before the lobby is called, so play() refuses further presses until enableLater() has
    // waited.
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
