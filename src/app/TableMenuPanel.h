#pragma once
// A panel of the table menu (report, theme) that is a screen of its own: it shows
// while the menu's flag for it is on and closes when the flag goes off.
#include "shell/Screen.h"
#include "table/GameSettingMenu.h"

#include <functional>

namespace rummy {

class UiServices;

// `flag` reads the menu's state for the panel; `close` plays the panel's exit.
void followTableMenu(GameSettingMenu& menu, bool (GameSettingMenu::*flag)() const, Screen& panel, UiServices& ui,
                     std::function<void()> close);

} // namespace rummy
