/*
 * Turns a tournament record into the texts and flags that one list row shows.
 * ShowTournamentDetails must come first, since the two update methods compare ids with the one it
 * stored. Registration is held in two flags: one is overwritten from each record applied, the
 * other is set by markRegistered and not cleared here, so a late record can't undo an accepted
 * registration. The state and button texts are worked out on reading, so the public methods that
 * change a row end in changed().
 */
#include "screens/lobby/TournamentHolder.h"

#include "foundation/Formatter.h"

#include <QHash>
#include <QCoreApplication>

namespace rummy {

namespace {
const QString kOpen = QStringLiteral("REGISTRATION_START");
const QString kCreated = QStringLiteral("CREATED");
} // namespace

QString TournamentHolder::stateInWords(const QString& status)
{
    static const QHash<QString, QString> words{
        {kCreated, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Registration opens soon"))},
        {kOpen, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Registration open"))},
        {QStringLiteral("REGISTRATION_CLOSE"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Registration closed"))},
        {QStringLiteral("RUNNING"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Running"))},
        {QStringLiteral("COMPLETED"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Completed"))},
        {QStringLiteral("REJECTED"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Cancelled"))},
        {QStringLiteral("CALL_OFF"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Called off"))},
    };
    // A status missing from the table is shown as it came: "PAUSED" would read "PAUSED".
    return words.value(status, status);
}

// Money in rupees, chips as chips, nothing to pay as "Free".
QString TournamentHolder::entryText(const TournamentListModel& t)
{
    if (t.entry_value == 0)
        return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Free"));
    // An entry type other than chips, an empty one included, is written as cash.
    if (t.entry_type.compare(QLatin1String("Chips"), Qt::CaseInsensitive) == 0)
        return Formatter::amount(t.entry_value, false);
    return Formatter::cash(t.entry_value);
}

void TournamentHolder::ShowTournamentDetails(const TournamentListModel& t)
{
    m_id = t.id;
    m_title = t.tournament_title;
    m_fee = entryText(t);
    // Trimming drops the joining space when the date or the time is missing; with both missing
    // nothing is left, and the start text stays empty.
    const QString starts = (t.tournament_start_date + QLatin1Char(' ') + t.tournament_start_time).trimmed();
    m_starts = starts.isEmpty() ? QString() : tr("Starts %1").arg(Formatter::dateText(starts));
    setCount(t);
    setStatus(t.tournament_status);
    m_serverRegistered = t.is_registered;
    emit changed();
}

void TournamentHolder::setCount(const TournamentListModel& t)
{
    // With 3 of 6 seats taken the fill is 0.5; 7 of 6 would be held at 1.0.
    m_count = Formatter::count(t.joined_players_count) + QLatin1Char('/') + Formatter::count(t.max_players);
    // No seat limit, no meaningful fill: an empty bar.
    m_fill = t.max_players > 0 ? std::clamp(double(t.joined_players_count) / t.max_players, 0.0, 1.0) : 0.0;
}

void TournamentHolder::setStatus(const QString& status)
{
    m_open = status == kOpen;
    m_status = status;
}

// Finished, cancelled or called off: a registration no longer means anything to show.
bool TournamentHolder::ended() const
{
    return m_status == QLatin1String("COMPLETED") || m_status == QLatin1String("REJECTED")
           || m_status == QLatin1String("CALL_OFF");
}

QString TournamentHolder::stateText() const
{
    // registered() turns false once the tournament has ended, so the suffix can't follow
    // "Completed" or "Cancelled".
    const QString words = stateInWords(m_status);
    return registered() ? words + tr("  ·  You are registered") : words;
}

QString TournamentHolder::registerText() const
{
    // Tested before m_open, or a registered player would still read "Register" while registration
    // is open.
    if (registered())
        return tr("Registered");
    if (m_open)
        return tr("Register");
    return m_status == kCreated ? tr("Soon") : tr("Closed");
}

void TournamentHolder::markRegistered()
{
    if (m_registeredHere)
        return;
    m_registeredHere = true;
    emit changed();
}

void TournamentHolder::UpdateTournamentJoinedPlayerCount(const TournamentListModel& t, const QString& tournamentId)
{
    // The view offers its records to all rows, so a record with another id is normal and is passed
    // over.
    if (tournamentId != m_id)
        return;
    setCount(t);
    m_serverRegistered = t.is_registered;
    emit changed();
}

void TournamentHolder::ChangeRegisterButtonVisibility(const TournamentListModel& t, const QString& tournamentId,
                                                      const QString&)
{
    if (tournamentId != m_id)
        return;
    setStatus(t.tournament_status);
    m_serverRegistered = t.is_registered;
    emit changed();
}

void TournamentHolder::registerBtn()
{
    // A tap that arrives after the state has changed is dropped here, as is one on a row with no
    // action set.
    if (registerUsable() && registerAction)
        registerAction(m_id);
}

} // namespace rummy
