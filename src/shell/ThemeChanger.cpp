/*
 * Holds the table theme in use and the two deck options, and offers the other theme for selection.
 * The picture name in m_tableImage decides which theme is applied, while m_select is only the
 * index on offer in the preview. The theme lives in memory, but the deck options are written to
 * the settings store as soon as they change. Separate signals for preview, theme and deck let the
 * views redraw only what changed.
 */
#include "shell/ThemeChanger.h"

#include "foundation/UiServices.h"
#include "platform/settings/SettingsStore.h"

namespace rummy {

namespace {
const QString kFourColourKey = QStringLiteral("deck/four_colour");
const QString kLargeIndexKey = QStringLiteral("deck/large_index");
} // namespace

const std::array<Theme, 2>& ThemeChanger::Themes()
{
    // Built on the first call and kept for the rest of the run, so applied() can return references
    // into it. The preview takes 1 - m_select as the theme in use, which works only with exactly
    // two entries.
    static const std::array<Theme, 2> themes{
        Theme{QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Classic green")), QStringLiteral("theme-green"), QStringLiteral("table-green"),
              QColor("#2e7d32"), QColor("#124116"), QStringLiteral("BACK")},
        Theme{QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Royal maroon")), QStringLiteral("theme-maroon"), QStringLiteral("table-maroon"),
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
    // Only a stored 1 turns an option on; a missing key or another number means off.
    m_fourColour = SettingsStore::instance().getInt(kFourColourKey, 0) == 1;
    m_largeIndex = SettingsStore::instance().getInt(kLargeIndexKey, 0) == 1;
}

void ThemeChanger::setFourColourDeck(bool on)
{
    if (on == m_fourColour)
        return;
    m_fourColour = on;
    SettingsStore::instance().setInt(kFourColourKey, on ? 1 : 0);
    // Saved before the signal, so a listener that reads the store finds the new value.
    SettingsStore::instance().save();
    emit deckChanged();
}

void ThemeChanger::setLargeIndex(bool on)
{
    if (on == m_largeIndex)
        return;
    m_largeIndex = on;
    SettingsStore::instance().setInt(kLargeIndexKey, on ? 1 : 0);
    SettingsStore::instance().save();
    emit deckChanged();
}

QString ThemeChanger::faceFolder() const
{
    // Both options are tested together first, or a deck with both would get the plain "four/"
    // faces.
    if (m_fourColour && m_largeIndex)
        return QStringLiteral("four-large/");
    if (m_fourColour)
        return QStringLiteral("four/");
    return m_largeIndex ? QStringLiteral("large/") : QString();
}

const Theme& ThemeChanger::applied() const
{
    // Any name other than the first theme's counts as the second theme.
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
    // Worked out on each showing, because a selection changes m_tableImage only. With the first
    // theme applied, 1 is on offer; after it is selected, the next showing offers 0. Until then
    // the preview keeps its pictures while the panel closes.
    m_select = m_tableImage == Themes()[0].ThemeTableBg ? 1 : 0;
    emit previewChanged();
}

void ThemeChanger::OnSelectTheme()
{
    // A second tap while the panel is closing is ignored.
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
    // Called as soon as the close starts, not when the panel is hidden, and also when the panel
    // was not showing.
    if (closed)
        closed();
}

} // namespace rummy
