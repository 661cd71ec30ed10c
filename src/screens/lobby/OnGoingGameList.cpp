/*
 * Fetches the player's running tables, lists them and rejoins the chosen one. Fetch puts up the
 * loader and sends the request; OnReply takes the loader down and either alerts or passes the
 * games to ShowOnGoingGames, which opens the screen, so the panel appears only after a valid
 * reply. Choosing a row closes the panel and starts the delayed rejoin.
 */
#include "screens/lobby/OnGoingGameList.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "session/PacketCallback.h"
#include "session/ServerManager.h"

#include <QCoreApplication>

namespace rummy {

OnGoingGameList::OnGoingGameList(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::onGoingGameList, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Lobby/OnGoingGameList.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
{
    m_sliding = new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this);
}

QVariantList OnGoingGameList::rows() const
{
    QVariantList out;
    for (const OnGoingGameListModel& g : m_games)
        out << QVariantMap{{QStringLiteral("label"), QCoreApplication::translate("Texts", "Table ID - #%1").arg(g.id)},
                           {QStringLiteral("title"), g.title},
                           {QStringLiteral("id"), g.id}};
    return out;
}

void OnGoingGameList::Fetch()
{
    ServerManager* sm = ServerManager::instance();
    // Leaves before the loader is shown: only a reply hides it, and without a connection none
    // would come.
    if (!sm || !sm->isConnected())
        return;
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching...")));
    sm->OnGoingGameListRequest(parsedAs<QList<OnGoingGameListModel>>(
        [this](const Response<QList<OnGoingGameListModel>>& reply) { OnReply(reply); }, "ongoing games"));
}

void OnGoingGameList::OnReply(const Response<QList<OnGoingGameListModel>>& reply)
{
    m_ui.hideLoader();
    if (!reply.isValid()) {
        m_ui.showAlert(reply.message);
        return;
    }
    ShowOnGoingGames(reply.data);
}

void OnGoingGameList::ShowOnGoingGames(const QList<OnGoingGameListModel>& games)
{
    m_ui.showScreen(name());
    m_sliding->playEntry();
    qCDebug(lcScreens) << "On going game list on Enable is Trigger";
    ClearGameList();
    m_games = games;
    emit rowsChanged();
}

void OnGoingGameList::ClearGameList()
{
    m_games.clear();
    emit rowsChanged();
}

void OnGoingGameList::DisableActiveGamesPanel()
{
    if (showing() && !closing()) {
        m_sliding->playExit();
        Close();
    }
}

void OnGoingGameList::JoinOnGoingGameList(int row)
{
    // The row comes from the screen, so a negative or outdated index is dropped here, as is a
    // second press while the panel closes.
    if (!showing() || closing() || row < 0 || row >= m_games.size())
        return;
    const QString id = m_games.at(row).id;
    DisableActiveGamesPanel();
    m_rejoin = loop().start(rejoin(id));
}

// The id is taken by value: the coroutine resumes after the 0.2 second wait, when the caller's
// local string no longer exists.
Task OnGoingGameList::rejoin(QString tableId)
{
    co_await seconds(joinDelay);
    m_joiner.JoinTable(nullptr, tableId, {});
    if (gameStarted)
        gameStarted();
}

} // namespace rummy
