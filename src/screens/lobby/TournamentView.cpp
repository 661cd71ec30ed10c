/*
 * Keeps one TournamentHolder per entry of CacheMemory::TournamentList and gives the rows to QML.
 * The rows are rebuilt whole when the screen enters, refreshes or changes account, and updated in
 * place when new counts or states arrive. Accepted registrations are kept in m_registered, outside
 * the rows, so they survive a rebuild. A tap on Register runs from the row through the lambda set
 * in ShowTournaments to registerTournament.
 */
#include "screens/lobby/TournamentView.h"

#include "foundation/CacheMemory.h"
#include "foundation/UiServices.h"
#include "screens/lobby/TournamentHolder.h"

namespace rummy {

TournamentView::TournamentView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::tournamentView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/TournamentView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

QList<QObject*> TournamentView::rows() const
{
    QList<QObject*> list;
    for (TournamentHolder* r : m_rows)
        list << r;
    return list;
}

// The rows come after the entry wait, with the slide.
void TournamentView::playEntry()
{
    Screen::playEntry();
    ShowTournaments();
}

// Always the list as it stands now: a push during the entry wait or the exit must not
// add its rows to the ones already made.
void TournamentView::ShowTournaments()
{
    // The old rows leave m_rows before they are deleted, and deleteLater holds the deletion back
    // until control returns to the event loop, so QML can let go of them at rowsChanged first.
    const QList<TournamentHolder*> gone = std::exchange(m_rows, {});
    for (TournamentHolder* r : gone)
        r->deleteLater();
    for (const TournamentListModel& t : CacheMemory::TournamentList) {
        auto* row = new TournamentHolder(this);
        row->registerAction = [this](const QString& id) {
            if (tablesClosed && tablesClosed())
                return;
            if (registerTournament)
                loop().start(registerTournament(id));
        };
        row->ShowTournamentDetails(t);
        // Puts back an accepted registration that the cached record may not carry.
        if (m_registered.contains(t.id))
            row->markRegistered();
        m_rows << row;
    }
    emit rowsChanged();
}

void TournamentView::ClearTournament()
{
    if (m_rows.isEmpty())
        return;
    const QList<TournamentHolder*> gone = std::exchange(m_rows, {});
    emit rowsChanged();
    for (TournamentHolder* r : gone)
        r->deleteLater();
}

void TournamentView::RefreshTournaments()
{
    // Closing: the next showing builds its rows from the cache.
    if (!showing() || closing())
        return;
    m_refresh = loop().start(refresh());
}

Task TournamentView::refresh()
{
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please wait tournaments are Updating...")));
    ClearTournament();
    co_await seconds(0.2);
    // The screen may have been closed during the wait: no rows are built then, but the loader is
    // still hidden.
    if (showing() && !closing())
        ShowTournaments();
    m_ui.hideLoader();
}

void TournamentView::UpdateTournamentJoinedPlayersCount()
{
    // Each row takes only the record with its own id; a row whose tournament has left the cached
    // list keeps its last count.
    for (const TournamentListModel& t : CacheMemory::TournamentList)
        for (TournamentHolder* row : std::as_const(m_rows))
            row->UpdateTournamentJoinedPlayerCount(t, t.id);
}

void TournamentView::ChangeRegisterButtonVisibility(const QList<TournamentListModel>& list)
{
    for (const TournamentListModel& t : list)
        for (TournamentHolder* row : std::as_const(m_rows))
            row->ChangeRegisterButtonVisibility(t, t.id, t.tournament_status);
}

void TournamentView::markRegistered(const QString& tournamentId)
{
    m_registered.insert(tournamentId);
    for (TournamentHolder* row : std::as_const(m_rows))
        if (row->tournamentId() == tournamentId)
            row->markRegistered();
}

void TournamentView::clearAccount()
{
    // Both sources must be emptied before the rebuild, or the new rows would be marked registered
    // again. The rebuild also drops the flag each old row held itself.
    m_registered.clear();
    for (TournamentListModel& t : CacheMemory::TournamentList)
        t.is_registered = false;
    if (showing())
        ShowTournaments();
}

void TournamentView::DisableTournamentPanel()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
