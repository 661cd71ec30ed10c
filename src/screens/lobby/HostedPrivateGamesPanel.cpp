/*
 * Shows the rows of a hosted-games reply and drops them on close. SetGameInfo opens the screen,
 * turns each reply entry into a row with its icon name and emits rowsChanged, upon which rows()
 * hands the view a fresh list of maps. The slide is registered as an effect, but the header starts
 * it from onShown and leaves playEntry empty.
 */
#include "screens/lobby/HostedPrivateGamesPanel.h"

#include "foundation/UiServices.h"

#include <QVariantMap>

namespace rummy {

HostedPrivateGamesPanel::HostedPrivateGamesPanel(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::hostedPrivateGamesPanel,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/HostedPrivateGamesPanel.qml")), Orientation::Landscape,
             parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

QString HostedPrivateGamesPanel::iconFor(const QString& gameType)
{
    // The match is exact and case-sensitive. Anything else, an empty type included, falls through
    // to the pool icon.
    if (gameType == QLatin1String("Points"))
        return QStringLiteral("PointsGameIcon");
    if (gameType == QLatin1String("Deals"))
        return QStringLiteral("DealsGameIcon");
    return QStringLiteral("PoolGameIcon");
}

QVariantList HostedPrivateGamesPanel::rows() const
{
    QVariantList list;
    for (const HostedPrivateGame& g : m_rows)
        list << QVariantMap{{QStringLiteral("TableID"), g.TableID},
                            {QStringLiteral("BetAmount"), g.BetAmount},
                            {QStringLiteral("GameType"), g.GameType},
                            {QStringLiteral("CreatedDateTime"), g.CreatedDateTime},
                            {QStringLiteral("GameTypeIcon"), g.GameTypeIcon}};
    return list;
}

void HostedPrivateGamesPanel::SetGameInfo(const Response<QList<HostedGameDetailsModel>>& reply)
{
    m_ui.showScreen(Screens::hostedPrivateGamesPanel);
    // A fresh list replaces what an earlier showing left.
    m_rows.clear();
    for (const HostedGameDetailsModel& g : reply.data)
        m_rows << HostedPrivateGame{g.table_id, g.bet_amount, g.game_sub_type, g.created_date, iconFor(g.game_sub_type)};
    emit rowsChanged();
}

void HostedPrivateGamesPanel::DisableHostedGamesPanel()
{
    // A second press during the closing animation stops here, so the rows are cleared and Close
    // runs once per showing.
    if (!showing() || closing())
        return;
    m_rows.clear();
    emit rowsChanged();
    Close();
}

} // namespace rummy
