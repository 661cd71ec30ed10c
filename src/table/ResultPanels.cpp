/*
 * Wires the panels to the table's dispatcher and to each other, and registers itself as the
 * dispatcher's result panels until it is destroyed. Requests made in the result panel for the last
 * deal or the scoreboard go back to the table header, which asks the server and returns the reply
 * through this object.
 */
#include "table/ResultPanels.h"

#include "table/GameTableEventHandler.h"
#include "table/TableHeader.h"

namespace rummy {

ResultPanels::ResultPanels(FrameLoop& loop, GameTableEventHandler& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_result(loop)
    , m_winner(loop)
    , m_split(loop)
    , m_rejoin(loop)
{
    m_result.gameTableEventHandler = &table;
    m_scoreboard.gameTableEventHandler = &table;
    m_rejoin.gameTableEventHandler = &table;
    m_split.gameTableEventHandler = &table;
    m_result.setSplitAndRejoin(&m_split, &m_rejoin);
    // The header is looked up at the time of the call, not when the callback is set.
    m_result.lastDealRequested = [this] { m_table.tableHeader()->LastRoundResult(); };
    m_result.scoreboardRequested = [this] { m_table.tableHeader()->ShowScoreboard(); };
    table.setResultPanels(this);
}

ResultPanels::~ResultPanels()
{
    // Detaches only if this object is still the registered one, so panels that have since taken
    // its place stay attached.
    if (m_table.results() == this)
        m_table.setResultPanels(nullptr);
}

void ResultPanels::HideResult()
{
    m_result.HideResult();
    m_scoreboard.hide();
}

void ResultPanels::ShowResult(const LiveGameModel* gameModel, bool isLastDeal)
{
    // Every showing starts on the deal, not on the scoreboard.
    m_scoreboard.hide();
    m_result.ShowResult(gameModel, isLastDeal);
}

void ResultPanels::ShowWinnerPopup(const QString& message, const QString& gameDetails, const QString& entryFee,
                                   std::function<void()> btnCallback)
{
    // Fetched at each showing, so the pop-up uses the audio the table has at that moment.
    m_winner.audio = m_table.audio();
    m_winner.ShowView(message, gameDetails, entryFee, std::move(btnCallback));
}

} // namespace rummy
