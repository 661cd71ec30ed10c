/*
 * Decides which rows of the table list are shown, from seat and entry-fee toggles. After a delay
 * it takes in the shown rows and works out the lowest, highest and medium fees. Toggle presses are
 * only noted until OnApplyChanges() puts them on the rows; DisableFilterPanel() takes the
 * unapplied ones back. Seats are filtered first, and the fees then act on the rows left.
 */
#include "screens/lobby/GamesFilter.h"

#include "platform/FrameLoop.h"
#include "screens/lobby/GameListRecord.h"

namespace rummy {

namespace {

double feeOf(const GameListRecord* row) { return row->EntryFee().toDouble(); }
// Same default formatting as the rows' own fee text, so 100.0 becomes 100 and can be matched as a
// string.
QString textOf(double fee) { return QString::number(fee); }

} // namespace

GamesFilter::GamesFilter(FrameLoop& loop, Rows rowsUnderHolder, QObject* parent)
    : QObject(parent)
    , m_rowsUnderHolder(std::move(rowsUnderHolder))
{
    m_bounds = loop.start(boundsLater());
}

Task GamesFilter::boundsLater()
{
    co_await seconds(boundsDelay);
    GetHighandLowFees();
}

QVariantList GamesFilter::toggles() const
{
    QVariantList out;
    for (bool on : m_on)
        out << on;
    return out;
}

void GamesFilter::setToggle(int toggle, bool on)
{
    if (toggle < 0 || toggle >= toggleCount || m_on[toggle] == on)
        return;
    m_on[toggle] = on;
    ToggleValueChanged(Toggle(toggle));
    emit togglesChanged();
}

// m_changed holds the toggles that differ from the last applied state: pressing High on and off
// again leaves it empty, and Apply then only closes the panel.
void GamesFilter::ToggleValueChanged(Toggle toggle)
{
    if (m_changed.contains(toggle))
        m_changed.removeOne(toggle); // changed back
    else
        m_changed.append(toggle);
}

void GamesFilter::GetHighandLowFees()
{
    m_total.clear();
    for (GameListRecord* row : m_rowsUnderHolder())
        if (row->shown())
            m_total << row;
    for (const GameListRecord* row : std::as_const(m_total)) {
        const double fee = feeOf(row);
        if (fee > m_highest)
            m_highest = fee;
        if (fee < m_lowest || m_lowest == 0)
            m_lowest = fee;
    }
    // Needs a pass of its own, because the bounds must be final: with fees 20, 50 and 100 only 50
    // lies strictly between them.
    m_medium.clear();
    for (const GameListRecord* row : std::as_const(m_total))
        if (feeOf(row) < m_highest && feeOf(row) > m_lowest)
            m_medium << row->EntryFee();
}

bool GamesFilter::CheckForFilterMode()
{
    m_filterMode = CheckForPlayerFilterMode() || CheckForEntryfeeFilterMode();
    emit togglesChanged();
    return m_filterMode;
}

bool GamesFilter::CheckForPlayerFilterMode() const
{
    return m_on[Two_Players] || m_on[FOUR_Players] || m_on[SIX_Players];
}

bool GamesFilter::CheckForEntryfeeFilterMode() const { return m_on[High] || m_on[Low] || m_on[Medium]; }

void GamesFilter::OnApplyChanges()
{
    if (m_changed.isEmpty()) {
        setPanelShown(false);
        return;
    }
    if (!CheckForFilterMode()) {
        for (GameListRecord* row : std::as_const(m_total))
            row->setShown(true);
    } else {
        const bool seats = CheckForPlayerFilterMode();
        // With no seat toggle on, each of the three calls shows its rows, which also undoes an
        // earlier seat filter.
        FilterWithPlayersNo(2, !seats || m_on[Two_Players], m_total);
        FilterWithPlayersNo(4, !seats || m_on[FOUR_Players], m_total);
        FilterWithPlayersNo(6, !seats || m_on[SIX_Players], m_total);
        UpdateCurrentGameList();
        if (CheckForEntryfeeFilterMode()) {
            // With seats chosen, the fee pass is kept to the rows that survived them; over
            // m_total, High would bring back a table just hidden for its seats. With 2 players and
            // High on and fees 20, 50 and 100, only the two-seat rows at 100 stay.
            const QList<GameListRecord*>& over = seats ? m_current : m_total;
            FilterMediuimEntryFee(m_on[Medium], over);
            FilterWithEntryFee(m_highest, m_on[High], over);
            FilterWithEntryFee(m_lowest, m_on[Low], over);
        }
    }
    // What is applied now becomes the state a later cancel returns to.
    m_changed.clear();
    setPanelShown(false);
}

// Flips each noted toggle back once, writing m_on directly because setToggle() would edit
// m_changed while it is being walked.
void GamesFilter::DisableFilterPanel()
{
    // The restore is not a change of its own.
    for (Toggle t : std::as_const(m_changed))
        m_on[t] = !m_on[t];
    m_changed.clear();
    emit togglesChanged();
    setPanelShown(false);
}

void GamesFilter::FilterWithPlayersNo(int players, bool RecordStatus, const QList<GameListRecord*>& Gameslist)
{
    for (GameListRecord* row : Gameslist)
        if (row->MaxPlayers() == players)
            row->setShown(RecordStatus);
}

void GamesFilter::FilterWithEntryFee(double fee, bool RecordStatus, const QList<GameListRecord*>& Gameslist)
{
    const QString text = textOf(fee);
    for (GameListRecord* row : Gameslist)
        if (row->EntryFee() == text)
            row->setShown(RecordStatus);
}

void GamesFilter::FilterMediuimEntryFee(bool RecordStatus, const QList<GameListRecord*>& Gameslist)
{
    for (GameListRecord* row : Gameslist)
        if (m_medium.contains(row->EntryFee()))
            row->setShown(RecordStatus);
}

void GamesFilter::UpdateCurrentGameList()
{
    m_current.clear();
    for (GameListRecord* row : std::as_const(m_total))
        if (row->shown())
            m_current << row;
}

void GamesFilter::setPanelShown(bool on)
{
    if (on == m_panelShown)
        return;
    m_panelShown = on;
    emit panelChanged();
}

void GamesFilter::setGridShown(bool on)
{
    if (on == m_gridShown)
        return;
    m_gridShown = on;
    emit gridChanged();
}

} // namespace rummy
