/*
 * Shows the player's past games and starts playback of the recorded ones. EnableGameHistory()
 * shows the panel and starts the call; the rows arrive through SetGameInfo(), not through a
 * callback passed by fetch(). The status text doubles as state: if it still says "Fetching..."
 * when the call ends, no reply was taken.
 */
#include "screens/account/GameHistoryPanel.h"

#include "foundation/Formatter.h"
#include "foundation/Money.h"

#include "foundation/UiServices.h"
#include "webapi/APIManager.h"

#include <QHash>
#include <QVariantMap>

namespace rummy {

GameHistoryPanel::GameHistoryPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : Screen(loop, Screens::gameHistoryPanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/GameHistoryPanel.qml")),
             Orientation::Landscape, parent)
    , m_api(api)
{
}

QVariantList GameHistoryPanel::rows() const
{
    // The view learns whether a row can be watched, not the file's path; watchBtn() looks that up
    // by index.
    QVariantList list;
    for (const Row& r : m_rows)
        list << QVariantMap{{QStringLiteral("tableId"), r.tableId},
                            {QStringLiteral("amount"), r.amount},
                            {QStringLiteral("gameType"), r.gameType},
                            {QStringLiteral("playedAt"), r.playedAt},
                            {QStringLiteral("watchable"), !r.recording.isEmpty()}};
    return list;
}

QString GameHistoryPanel::amountText(const GameHistoryModel& g)
{
    // With "-40", a cash_game of "1" gives the cash form and "0" the chips form; another value
    // gives "-40 Rs". Text that does not parse is kept as it is.
    const auto amount = Money::parse(g.amount);
    if (g.cash_game == QLatin1String("1"))
        return amount ? Formatter::cash(*amount) : g.amount;
    if (g.cash_game == QLatin1String("0"))
        return amount ? Formatter::amount(*amount, false) : g.amount;
    return g.amount + QStringLiteral(" Rs"); // a server that does not say which
}

void GameHistoryPanel::EnableGameHistory()
{
    // The panel must be showing before the call starts, because SetGameInfo() drops replies for a
    // hidden one.
    Show();
    // fetch() compares against this exact text, so the two literals must stay the same.
    m_status = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching..."));
    emit rowsChanged();
    m_fetch = loop().start(fetch());
}

Task GameHistoryPanel::fetch()
{
    co_await m_api.GameHistory();
    // Refused (the call alerted) or no answer: say so instead of fetching for ever.
    if (showing() && m_status == QLatin1String("Fetching...")) {
        m_status = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Your games could not be fetched. Please try again."));
        emit rowsChanged();
    }
}

void GameHistoryPanel::SetGameInfo(const Response<QList<GameHistoryModel>>& reply)
{
    if (!showing())
        return;
    // A fresh reply replaces an earlier showing's rows.
    m_rows.clear();
    // Rows and stored games both come newest first: the n-th row of a table is its
    // n-th newest game.
    QHash<QString, int> seen;
    for (const GameHistoryModel& g : reply.data) {
        // A new table starts at 0. For tables A, B, A the numbers are 0, 0, 1, so the third row
        // takes A's second recording; value() gives an empty string past the end of the list.
        const int nth = seen[g.table_id]++;
        const QString recording = recordingsOf ? recordingsOf(g.table_id).value(nth) : QString();
        m_rows << Row{g.table_id, amountText(g), g.game_type, Formatter::dateText(g.played_at), recording};
    }
    m_status = m_rows.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Texts", "You have not played a game yet.")) : QString();
    emit rowsChanged();
}

void GameHistoryPanel::watchBtn(int index)
{
    // Calling an empty std::function would throw, so an unset watch is checked along with the
    // index.
    if (index < 0 || index >= m_rows.size() || m_rows[index].recording.isEmpty() || !watch)
        return;
    watch(m_rows[index].recording);
}

void GameHistoryPanel::DeactivatePanel()
{
    if (!showing() || closing())
        return;
    m_rows.clear();
    emit rowsChanged();
    Close();
}

void GameHistoryPanel::clearAccount()
{
    m_rows.clear();
    // Clearing the status also keeps a fetch() that ends later from reporting a failure.
    m_status.clear();
    emit rowsChanged();
}

} // namespace rummy
