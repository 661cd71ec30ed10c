/*
 * Gives each test its own UIManager on a hand-stepped clock, with settings held in memory. SetUp
 * installs the store before it makes the manager and registers plain screens; a test then moves
 * time with frames.advance and asks showing() what is up.
 */
#pragma once
// A screen manager on the manual clock with a memory settings store and a
// few recording screens, no session behind it.
#include "platform/settings/MemorySettingsStore.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

namespace rummy::test {

class ShellFixture : public ::testing::Test
{
protected:
    ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;

    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        for (const QString& name : {Screens::splashView, Screens::loginView, Screens::registerView,
                                    Screens::verificationPopUpView, Screens::lobbyView, Screens::accountMenuView,
                                    Screens::gameRoom})
            ui->registerScreen(new Screen(frames.loop, name, {},
                                          name == Screens::lobbyView || name == Screens::gameRoom
                                              ? Screen::Orientation::Landscape
                                              : Screen::Orientation::Portrait));
    }
    void TearDown() override
    {
        // The manager goes first, while the store is still installed. The instance pointer is then
        // cleared because the store dies with the fixture.
        ui.reset();
        SettingsStore::setInstance(nullptr);
    }
    bool showing(const QString& name) const { return ui->isScreenShowing(name); }
};

} // namespace rummy::test
