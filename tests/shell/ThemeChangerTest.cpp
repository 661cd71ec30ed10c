// The table theme panel: the preview compares the table's picture with theme 0's,
// opening twice without choosing keeps it, and Select applies the offered theme
// (felt and card backs) and closes.
#include "ShellFixture.h"
#include "shell/ThemeChanger.h"

using namespace rummy;

namespace {

using ThemePanel = test::ShellFixture;

TEST_F(ThemePanel, TheThemePanelOffersTheOtherThemeAndAppliesIt)
{
    auto* themes = new ThemeChanger(frames.loop, ui.get());
    ui->registerScreen(themes);
    int closed = 0;
    themes->closed = [&] { ++closed; };
    EXPECT_EQ(themes->cardBack(), QStringLiteral("BACK"));
    for (int i = 0; i < 2; ++i) {
        ui->showScreen(Screens::themeChangePanel);
        frames.advance(0.3);
        EXPECT_EQ(themes->Selectindex(), 1) << "showing " << i;
        EXPECT_EQ(themes->currentIcon(), ThemeChanger::Themes()[0].Themeicon);
        ui->hideScreen(Screens::themeChangePanel);
    }
    ui->showScreen(Screens::themeChangePanel);
    frames.advance(0.3);
    themes->OnSelectTheme();
    EXPECT_EQ(themes->TableImage(), ThemeChanger::Themes()[1].ThemeTableBg);
    EXPECT_EQ(themes->cardBack(), QStringLiteral("BACK_RED"));
    EXPECT_EQ(themes->feltTop(), ThemeChanger::Themes()[1].feltTop);
    EXPECT_EQ(closed, 1);
    frames.advance(0.8);
    EXPECT_FALSE(showing(Screens::themeChangePanel));
    ui->showScreen(Screens::themeChangePanel);
    frames.advance(0.3);
    EXPECT_EQ(themes->Selectindex(), 0) << "now the classic one is on offer";
}

} // namespace
