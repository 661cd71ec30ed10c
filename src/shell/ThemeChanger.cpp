#include "shell/ThemeChanger.h"

#include "foundation/UiServices.h"

namespace rummy {

const std::array<Theme, 2>& ThemeChanger::Themes()
{
    static const std::array<Theme, 2> themes{
        Theme{QStringLiteral("Classic green"), QStringLiteral("theme-green"), QStringLiteral("table-green"),
              QColor("#2e7d32"), QColor("#124116"), QStringLiteral("BACK")},
        Theme{QStringLiteral("Royal maroon"), QStringLiteral("theme-maroon"), QStringLiteral("table-maroon"),
              QColor("#8e2a3a"), QColor("#3e0b14"), QStringLiteral("BACK_RED")}};
    return themes;
}

ThemeChanger::ThemeChanger(FrameLoop& loop, QObject* parent)
    : Screen(loop, Screens::themeChangePanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/ThemeChanger.qml")),
             Orientation::Landscape, parent)
    , m_scaling(new ScalingEffect(loop, 1.0, this))
    , m_tableImage(Themes()[0].ThemeTableBg)
{
    addEffect(m_scaling);
}

const Theme& ThemeChanger::applied() const
{
    return m_tableImage == Themes()[0].ThemeTableBg ? Themes()[0] : Themes()[1];
}

QVariantMap ThemeChanger::look(const Theme& theme)
{
    return {{QStringLiteral("top"), theme.feltTop}, {QStringLiteral("bottom"), theme.feltBottom},
            {QStringLiteral("back"), theme.cardBack}};
}

// The preview: the theme in use beside the one on offer.
void ThemeChanger::onShown()
{
    m_select = m_tableImage == Themes()[0].ThemeTableBg ? 1 : 0;
    emit previewChanged();
}

void ThemeChanger::OnSelectTheme()
{
    if (!showing() || closing())
        return;
    m_tableImage = Themes()[m_select].ThemeTableBg;
    emit themeChanged();
    closeBtn();
}

void ThemeChanger::DisableThemeChnagePanelPanelView()
{
    if (showing() && !closing())
        Close();
}

void ThemeChanger::closeBtn()
{
    DisableThemeChnagePanelPanelView();
    if (closed)
        closed();
}

} // namespace rummy
