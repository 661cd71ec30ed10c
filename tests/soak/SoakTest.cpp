// The soak: one guest plays Points at two seats against the house's bots in the real
// window, deal after deal, for RUMMY_SOAK_MINUTES (10 by default), with every own
// turn's pick and discard checked as in the whole-game tests, with the app's own
// device, position and sound layers. The client's resident memory, its anonymous part
// and the allocator's bytes in use are sampled every half minute into
// <build>/soak/memory.csv (RUMMY_SOAK_DIR to put it elsewhere); after the warm-up the
// anonymous resident memory may grow at most RUMMY_SOAK_GOAL_MB_PER_HOUR (5) an hour.
// (The whole resident set is printed too; its file-backed pages come and go with the
// kernel's page cache, on a shared machine by tens of MB.) scripts/soak runs it under
// a virtual X server.
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"
#include "tests/soak/MemorySampler.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace rummy;
using rummy::test::GameCase;
namespace {

double envNumber(const char* name, double fallback)
{
    bool ok = false;
    const double v = qEnvironmentVariable(name).toDouble(&ok);
    return ok && v > 0 ? v : fallback;
}

class Soak : public test::GamePlayer<test::WindowRun>
{
protected:
    // The app's layers but the settings store (the key vault needs a desktop session).
    void SetUp() override
    {
        adjustLayers = [](ShellSession::Layers& layers) {
            ShellSession::Layers real = ShellSession::realLayers();
            layers.device = std::move(real.device);
            layers.location = std::move(real.location);
            layers.sounds = std::move(real.sounds);
        };
        GamePlayer::SetUp();
    }

    // One game from the lobby to the lobby; false when no seat was had.
    bool playOneGame(const GameCase& game)
    {
        m_leaving = false;
        rounds.clear();
        lobby().RefreshChips(); // a guest's practice chips run out over hundreds of deals
        if (!sit(game) || !pump([&] { return hand().handCardCount() == 13; }, 40000))
            return false;
        playGame(game);
        deals += int(rounds.size());
        return backInLobby();
    }

    // After a stuck game: whatever alert is up is answered and the lobby shown again.
    void backToLobby()
    {
        for (int i = 0; i < 3 && ui().alertPopUp().showing(); ++i)
            ui().alertPopUp().OnAccept();
        if (seated()) {
            client().table().tableHeader()->leaveTableBtn();
            acceptQuestion();
        }
        pump([&] { return !seated() && ui().isScreenShowing(Screens::lobbyView); }, 30000);
    }

    int deals = 0;
};

TEST_F(Soak, PointsDealAfterDealKeepsTheClientsMemoryFlat)
{
    const double minutes = envNumber("RUMMY_SOAK_MINUTES", 10);
    const double warmUp = envNumber("RUMMY_SOAK_WARMUP_MINUTES", std::min(10.0, minutes / 3));
    const double goal = envNumber("RUMMY_SOAK_GOAL_MB_PER_HOUR", 5);
    realTimeClock = true; // the client's clock is the wall's, as on a device
    ASSERT_TRUE(load({1280, 720})) << view->errors().value(0).toString().toStdString();
    std::printf("[ soak ] %.0f minutes on the %s platform, warm-up %.0f minutes\n", minutes,
                qPrintable(QGuiApplication::platformName()), warmUp);

    const QString dir = qEnvironmentVariable("RUMMY_SOAK_DIR", QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/soak"));
    QDir().mkpath(dir);
    test::MemorySampler memory(dir + QStringLiteral("/memory.csv"));
    QTimer every;
    QObject::connect(&every, &QTimer::timeout, [&] {
        const test::MemorySample& s = memory.sample(deals);
        if (int(s.minutes * 2) % 10 == 0)
            std::printf("[ soak ] %6.1f min  %4d deals  resident %7.1f MB  anonymous %7.1f MB  heap %7.1f MB\n",
                        s.minutes, s.deals, s.residentMb, s.anonymousMb, s.heapMb);
        std::fflush(stdout);
    });
    every.start(30000);
    memory.sample(0);

    const GameCase game{"PointsSoak", "points", 2};
    signInAndSit(game);
    ASSERT_FALSE(HasFatalFailure());
    playGame(game);
    deals += int(rounds.size());
    int games = 1, stuck = 0, stuckInARow = 0;
    while (memory.minutes() < minutes && stuckInARow < 3) {
        if (playOneGame(game)) {
            ++games;
            stuckInARow = 0;
        } else {
            ++stuck;
            ++stuckInARow;
            ADD_FAILURE() << "game " << games + 1 << " got stuck: " << why();
            backToLobby();
        }
    }
    every.stop();
    memory.sample(deals);

    using test::MemorySample;
    const double slope = memory.slopePerHour(warmUp, &MemorySample::anonymousMb);
    std::printf("[ soak ] %d games, %d deals, %d stuck in %.1f minutes; after %.0f minutes of warm-up, over %d samples, "
                "MB an hour: anonymous resident %.2f, whole resident set %.2f, heap in use %.2f; curve in "
                "%s/memory.csv\n",
                games, deals, stuck, memory.minutes(), warmUp, memory.samplesFrom(warmUp), slope,
                memory.slopePerHour(warmUp, &MemorySample::residentMb), memory.slopePerHour(warmUp, &MemorySample::heapMb),
                qPrintable(dir));
    EXPECT_GE(deals, int(minutes)) << "a deal a minute at least";
    ASSERT_GE(memory.samplesFrom(warmUp), 3) << "too short a run to judge";
    EXPECT_LT(slope, goal) << "MB an hour after the warm-up";
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
