#pragma once
// One tournament row: title, the entry, the joined/maximum count with its fill, the
// start date and time, the state in words, and Register, usable only while
// registration is open and the player is not registered yet. A registered player
// sees it on the button and beside the state for as long as the tournament lasts.
#include "foundation/TournamentListModel.h"

#include <QObject>
#include <functional>

namespace rummy {

class TournamentHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tournamentTitle READ tournamentTitle NOTIFY changed)
    Q_PROPERTY(QString tournamentJoinedPlayersCount READ tournamentJoinedPlayersCount NOTIFY changed)
    Q_PROPERTY(QString entryFeeValue READ entryFeeValue NOTIFY changed)
    Q_PROPERTY(double playersFilledDetailsIntoTournament READ fill NOTIFY changed)
    Q_PROPERTY(bool registerButton READ registerUsable NOTIFY changed)
    Q_PROPERTY(QString startsText READ startsText NOTIFY changed)
    Q_PROPERTY(QString stateText READ stateText NOTIFY changed)
    Q_PROPERTY(bool registered READ registered NOTIFY changed)
    Q_PROPERTY(QString registerText READ registerText NOTIFY changed)

public:
    explicit TournamentHolder(QObject* parent = nullptr) : QObject(parent) {}

    // Set by the screen: the registration call for this row's tournament.
    std::function<void(const QString& tournamentId)> registerAction;
    // "₹50", "500 chips" or "Free".
    static QString entryText(const TournamentListModel& t);

    QString tournamentId() const { return m_id; }
    QString tournamentTitle() const { return m_title; }
    QString tournamentJoinedPlayersCount() const { return m_count; }
    QString entryFeeValue() const { return m_fee; }
    double fill() const { return m_fill; }
    bool registerUsable() const { return m_open && !registered(); }
    QString startsText() const { return m_starts; }
    QString stateText() const;
    bool registered() const { return (m_serverRegistered || m_registeredHere) && !ended(); }
    QString registerText() const;
    // The server took this player's registration (its answer to Register).
    void markRegistered();

    static QString stateInWords(const QString& status);

    void ShowTournamentDetails(const TournamentListModel& tournament);
    void UpdateTournamentJoinedPlayerCount(const TournamentListModel& tournament, const QString& tournamentId);
    void ChangeRegisterButtonVisibility(const TournamentListModel& tournament, const QString& tournamentId,
                                        const QString& tournamentStatus);
    Q_INVOKABLE void registerBtn();

signals:
    void changed();

private:
    void setCount(const TournamentListModel& t);
    void setStatus(const QString& status);
    bool ended() const;

    QString m_id, m_title, m_count, m_fee, m_starts, m_status;
    double m_fill = 0;
    bool m_open = false;
    bool m_serverRegistered = false; // as the server's list says
    bool m_registeredHere = false;   // as its answer to Register said
};

} // namespace rummy
