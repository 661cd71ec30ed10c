/*
 * Keeps a panel's visibility in step with one flag of the table menu.
 */
#include "app/TableMenuPanel.h"

#include "foundation/UiServices.h"

namespace rummy {

void followTableMenu(GameSettingMenu& menu, bool (GameSettingMenu::*flag)() const, Screen& panel, UiServices& ui,
                     std::function<void()> close)
{
    // The panel is the connection's context object, so the link ends with it; ui is held by
    // reference and must outlive it.
    QObject::connect(&menu, &GameSettingMenu::changed, &panel, [&menu, flag, &panel, &ui, close] {
        const bool wanted = (menu.*flag)();
        if (wanted && !panel.showing())
            ui.showScreen(panel.name());
        else if (!wanted && panel.showing())
            close();
    });
}

} // namespace rummy
