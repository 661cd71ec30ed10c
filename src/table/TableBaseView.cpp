/*
 * Gives table components null-tolerant access to the dispatcher's snapshot, its running game and
 * the stored own token.
 */
#include "table/TableBaseView.h"

#include "foundation/StoredSettingsManager.h"
#include "table/GameTableEventHandler.h"

namespace rummy {

const GameTableResponse* TableBaseView::snapshot() const
{
    return gameTableEventHandler ? gameTableEventHandler->snapshot() : nullptr;
}

const LiveGameModel* TableBaseView::liveGame() const
{
    const GameTableResponse* s = snapshot();
    // Points into the snapshot, so it must not be kept beyond it.
    return s && s->liveGameModel ? &*s->liveGameModel : nullptr;
}

QString TableBaseView::ownToken()
{
    return StoredSettingsManager::GetAuthToken().value_or(QString());
}

} // namespace rummy
