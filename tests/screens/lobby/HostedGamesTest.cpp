// The hosted private games panel: one row per hosted table in reply order, the
// game type's icon, and closing removing the rows at once.
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/HostedPrivateGamesPanel.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Feeds one hand-built reply to a panel registered with a UI manager, checks the rows it makes,
// sends the same reply again, then closes the panel and lets the manual clock run until it is
// hidden. The settings store is one process-wide instance, so it is set before the UI manager is
// built and cleared only after the inner block has destroyed it.
TEST(HostedGames, RowsFollowTheReplyAndCloseAtOnce)
{
    test::ManualFrames frames;
    MemorySettingsStore store;
    SettingsStore::setInstance(&store);
    {
        UIManager ui(frames.loop, nullptr);
        auto* panel = new HostedPrivateGamesPanel(frames.loop, ui, &ui);
        ui.registerScreen(panel);
        Response<QList<HostedGameDetailsModel>> reply;
        reply.status = QStringLiteral("valid");
        // "Something" is a sub-type with no icon of its own; the check below expects it to fall
        // back to the pool icon.
        for (const char* type : {"Deals", "Pool", "Points", "Something"}) {
            HostedGameDetailsModel g;
            g.table_id = QStringLiteral("PT-%1").arg(QLatin1String(type));
            g.bet_amount = QStringLiteral("50");
            g.game_sub_type = QString::fromLatin1(type);
            reply.data << g;
        }
        panel->SetGameInfo(reply);
        EXPECT_TRUE(panel->showing());
        ASSERT_EQ(panel->rowList().size(), 4);
        EXPECT_EQ(panel->rowList()[0].TableID, QStringLiteral("PT-Deals"));
        const QStringList icons{panel->rowList()[0].GameTypeIcon, panel->rowList()[1].GameTypeIcon,
                                panel->rowList()[2].GameTypeIcon, panel->rowList()[3].GameTypeIcon};
        EXPECT_EQ(icons, (QStringList{"DealsGameIcon", "PoolGameIcon", "PointsGameIcon", "PoolGameIcon"}));
        panel->SetGameInfo(reply);
        EXPECT_EQ(panel->rowList().size(), 4) << "a fresh list replaces the old one";
        panel->backBtn();
        EXPECT_TRUE(panel->rowList().isEmpty());
        // The rows are gone as soon as backBtn() returns, but the panel needs clock time before
        // showing() turns false.
        frames.advance(0.8);
        EXPECT_FALSE(panel->showing());
    }
    SettingsStore::setInstance(nullptr);
}

} // namespace
